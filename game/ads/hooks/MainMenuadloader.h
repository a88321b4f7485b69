// The menu hook: every enabling after the process's first frees unused memory and runs the
// menu interstitial moment.
#pragma once

#include "engine/core/component.h"
#include "engine/core/process_state.h"

class MainMenuadloader : public engine::Component {
public:
    static inline bool onetime = true;
    static inline const engine::ProcessState process_state{[] { onetime = true; }};

    void on_enable() override;
};
