// The crash spot of the car-crash opening: the speeding car that enters it stops with its
// crash pose, the second driver appears and the car body gets its dented texture.
#pragma once

#include "engine/core/component.h"

class Hitcar : public engine::Component {
public:
    void on_trigger_enter(engine::Collider& other) override;
};
