// The dog-accident scene: a dog chased across the road is hit. Two cameras; the
// accident itself calls Complete(), and the instruction panel follows.
#pragma once

#include "engine/core/component.h"

class DogAccidentScene : public engine::Component {
public:
    engine::Ref<engine::Object> cam1, cam2;

    void OnCamera();
    // Bound: the accident happened.
    void Complete();
    void OnPanel();

    void start() override;
    void on_disable() override;
};
