// The stunt world of the gameplay scene: the stunt manager with every object it references,
// named after its fields, the twelve cars, the finish line, the dive and the car choice, and
// the stunt screen's controls. Hidden until the scene setup shows it in Stunt mode.
#pragma once

#include "engine/core/object.h"

namespace content {

// What the stunt world shares with the rest of the gameplay scene.
struct StuntWorldParts {
    engine::Object* canvas;
    engine::Object* robot;
    engine::Object* robotControls;  // the robot's on-foot controls
    engine::Object* playerCamera;
    engine::Object* vehicleCamera;
    engine::Object* pauseButton;
};

// Returns the stunt world's root.
engine::Object* build_stunt_world(const StuntWorldParts& parts);

void register_stunt_watches();

}  // namespace content
