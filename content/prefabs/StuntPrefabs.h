// The stunt mode's templates and named resources:
//   "StuntCar0" .. "StuntCar11"   the stunt cars, one per "CurrentStuntCar" number
//   "Level0" .. "Level14"         the stunt tracks (StuntTrackBuilder.h)
#pragma once

#include <string>

namespace content {

std::string StuntCarTemplate(int number);

void register_stunt_prefabs();

}  // namespace content
