// The tiger-lion fight scene: two fixed cameras on the circling fighters, a third for the
// end of the fight, then the instruction panel.
#pragma once

#include "engine/core/component.h"
#include "engine/core/process_state.h"

class TigerLionFight : public engine::Component {
public:
    // Shared with the fighters: the tiger's second set of moves is on.
    static inline bool secondTurn = false;
    static inline const engine::ProcessState process_state{[] { secondTurn = false; }};

    engine::Ref<engine::Object> cam1, cam2, cam3;

    void OnCamera();
    void OnPanel();

    void start() override;
    void on_disable() override;
};
