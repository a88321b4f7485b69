// The turntable models of the vehicle selection, built from primitives: ambulances (a boxy
// van with a cab, red cross stripes and a light bar), stunt cars (low body, cockpit, spoiler)
// and the robot whose skin follows the ambulance on show.
#pragma once

#include "engine/core/object.h"
#include "engine/fx/material.h"

namespace content::vehicle_models {

engine::Object* ambulance(int number, engine::Object* parent);
engine::Object* stunt_car(int number, engine::Object* parent);
engine::Object* robot(engine::Object* parent, engine::MaterialRef body, engine::MaterialRef head);

}  // namespace content::vehicle_models
