// Stars on the robot's way in the levels played on foot: the robot walking through one sets
// off a burst of gold, and the star goes.
#pragma once

#include "engine/core/object.h"

struct LevelTableEntry;

namespace content {

// Nothing for a level the ambulance starts.
void star_pickups(engine::Object* parent, const LevelTableEntry& level);

}  // namespace content
