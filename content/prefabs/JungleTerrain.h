// The shape of the village's land, in the set's own space (the origin at its centre): hills
// that rise only away from the tracks, and a river that winds down the western column of
// blocks and passes under a bridge wherever it meets a track. The builders and the checks
// read the same functions, so what is drawn and what is kept clear never drift apart.
#pragma once

#include <vector>

#include "content/prefabs/RescueLayout.h"
#include "engine/core/math.h"

namespace content::jungle {

inline constexpr double kRiverHalfWidth = 8;
inline constexpr double kBankWidth = 4;
// Nothing rises, grows solid or lies within this distance of a track's centre line.
inline constexpr double kTrackClearance = 12;

struct Hill {
    engine::Vec2 centre;  // x, z
    double radius;
    double height;
};

// The hills of the set: some in the blocks' far halves, a ring of high ones round the edge.
const std::vector<Hill>& hills();
// The land's height above the flat ground at (x, z); at or below 0 where it is flat, so the
// flat ground's own surface shows there.
double land_height(double x, double z);
// The river's centre line: its x at each z (it runs the set's whole length along z).
double river_x(double z);
// Exact within 60 m of the river; further off, some distance over 60 m.
double distance_to_river(double x, double z);
// The distance to the nearest track's centre line (the tracks span the grid, not the margin).
double distance_to_track(double x, double z);
// Where the river crosses a track along x: one bridge each, on the track's centre line.
std::vector<engine::Vec3> river_crossings();

}  // namespace content::jungle
