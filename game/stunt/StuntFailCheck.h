// A fail zone of a stunt track: the car that touches it loses the level at once.
#pragma once

#include "engine/core/component.h"

class StuntFailCheck : public engine::Component {
public:
    void on_trigger_enter(engine::Collider& other) override;

private:
    bool failed_ = false;
};
