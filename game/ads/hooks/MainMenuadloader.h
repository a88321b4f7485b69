// The menu hook: every enabling after the process's first frees unused memory and runs the
// menu interstitial moment.
#pragma once

#include "engine/core/component.h"

class MainMenuadloader : public engine::Component {
public:
    static inline bool onetime = true;

    void on_enable() override;
};
