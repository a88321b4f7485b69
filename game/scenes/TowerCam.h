// The tower camera: it flies up to the worker, then slides sideways round him for a while.
#pragma once

#include "engine/core/component.h"

class TowerCam : public engine::Component {
public:
    engine::Ref<engine::Object> target;
    bool right = false;

    void TrueRight();
    void FalseRight();

    void start() override;
    void update() override;
    void on_disable() override;
};
