// The dog-attack scene: a dog runs at a walker and jumps him; the dog's path ends the scene.
#pragma once

#include "engine/core/component.h"

class DogAttackScene : public engine::Component {
public:
    engine::Ref<engine::Object> cam;

    // Bound: the end of the dog's path.
    void OnPanel();

    void on_disable() override;
};
