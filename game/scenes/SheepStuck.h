// The stuck-sheep scene: the drinking sheep slips forward into the mud and sinks; then the
// instruction panel.
#pragma once

#include "engine/core/component.h"

class SheepStuck : public engine::Component {
public:
    engine::Ref<engine::Object> sheep;
    bool forward = false;

    // Bound: the sheep starts drinking.
    void StartDoing();
    void ForwardTrue();
    void ForwardFalse();
    void OnPanel();

    void update() override;
    void on_disable() override;
};
