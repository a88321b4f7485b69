// Passers-by at some City accidents, among the objects play start shows: 7.8 s later the
// living run from the accident to a safe spot on the sidewalk up the road, and a victim
// tagged "Dead" falls and lies in his blood.
#pragma once

#include "engine/core/object.h"

struct LevelTableEntry;

namespace content {

// Nothing for a level whose story has no crowd.
void running_civilians(engine::Object* parent, const LevelTableEntry& level);

}  // namespace content
