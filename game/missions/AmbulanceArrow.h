// A guide arrow over the robot or the ambulance: every frame it turns to look at its target
// (the next task marker, the accident or the hospital).
#pragma once

#include "engine/core/component.h"

class AmbulanceArrow : public engine::Component {
public:
    // Unset while no target is spawned yet, and gone once a marker is used up.
    engine::Ref<engine::Object> target;

    void update() override;
};
