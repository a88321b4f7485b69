// The crocodile-accident scene: a crocodile on the river road is hit by a car. Two cameras; the
// accident itself calls Complete(), and the instruction panel follows.
#pragma once

#include "engine/core/component.h"

class CrocoAccidentScene : public engine::Component {
public:
    engine::Ref<engine::Object> cam1, cam2;

    void OnCamera();
    // Bound: the accident happened.
    void Complete();
    void OnPanel();

    void start() override;
    void on_disable() override;
};
