// The start-up hook: its first creation in the process creates the configuration loader,
// which starts the whole ad system; every later start asks for the banner and runs the menu
// interstitial moment.
#pragma once

#include "engine/core/component.h"
#include "engine/core/process_state.h"
#include "engine/core/prefab.h"

class Mainplayprefab : public engine::Component {
public:
    static inline bool onetime = true;
    static inline const engine::ProcessState process_state{[] { onetime = true; }};

    engine::Template xml_Readerobj;

    void awake() override;
    void start() override;
};
