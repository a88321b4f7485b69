// Where things stand in the two environment sets, for whoever places level points.
//
// Both sets are instantiated together at level start, side by side: "CityTheme" around
// kCity.origin, "VillageTheme" around kVillage.origin. Each is a square grid of straight roads
// (tracks in the village) `spacing` apart; junction (i, j) is where road i along x crosses
// road j along z, i and j from 0 to lines - 1. A point on a road is any point on the segment
// between two neighbouring junctions. Blocks lie between the roads; a level point placed off
// the road lands on a building or a hut.
//
// Each set also holds named anchor objects under its root, with the same positions:
//   "Road/Junction_i_j"   every junction
//   "Hospital"            the hospital building (city) or the clinic hut (village)
//   "HospitalEntrance"    on the road in front of it: the place for the hospital trigger
// At 50 km/h a drive from a junction to the hospital entrance takes 17 to 20 s per block,
// so accidents three to seven blocks away make drives of 50 to 120 s.
#pragma once

#include "engine/core/math.h"

namespace content::layout {

struct ThemeGrid {
    engine::Vec3 origin;  // the centre of the set, on the ground
    int lines;            // roads in each direction
    double spacing;       // metres between neighbouring roads
    double road_width;
    double extent;        // the ground's full side length
};

inline constexpr ThemeGrid kCity{{0, 0, 0}, 6, 240, 14, 1400};
inline constexpr ThemeGrid kVillage{{3000, 0, 0}, 5, 280, 10, 1400};

// The hospital stands in the block whose lowest corner is junction (kHospitalBlock,
// kHospitalBlock); its entrance faces the road along x through that junction's row j + 1.
inline constexpr int kHospitalBlock = 3;

// Ground level of every road; the roads are drawn a few centimetres above it.
inline constexpr double kGroundY = 0;

engine::Vec3 junction(const ThemeGrid& grid, int i, int j);
// The middle of the road between junction (i, j) and (i + 1, j).
engine::Vec3 road_along_x(const ThemeGrid& grid, int i, int j);
// The middle of the road between junction (i, j) and (i, j + 1).
engine::Vec3 road_along_z(const ThemeGrid& grid, int i, int j);
engine::Vec3 hospital_position(const ThemeGrid& grid);
engine::Vec3 hospital_entrance(const ThemeGrid& grid);

}  // namespace content::layout
