// The stunt tracks "Level0" .. "Level14" as named resources, built from the track table: the
// pieces are laid end to end from the track's start, each advancing a cursor (a place, a
// heading and the road's height) the way a track designer lays road.
//   road pieces        solid boxes: straights, curves in short chords, ramps, a loop
//   jump gaps          no road; the landing may lie lower
//   water, fail zones  triggers below the road ahead ("Water"; a StuntFailCheck)
//   markers            "RespawnPosition", "HeroStunt", "stunt_on", "stunt_off" triggers
//                      across the road, the dive levels' "start_stunt" jump trigger
//   "WayToFinish"      the route guide: arrows on the road from the start to the finish
// The finish line itself is the scene's one end point, placed at the track's end.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "game/stunt/StuntTracks.h"

namespace engine {
class Object;
}

namespace content {

// A box of the track: its centre, rotation and size.
struct TrackBox {
    PieceKind kind;
    engine::Vec3 center{0};
    engine::Quat rotation{1, 0, 0, 0};
    engine::Vec3 size{1};
};

struct TrackMarker {
    PieceKind kind;
    TrackPoint at;
    double width = DefaultRoadWidth;
};

struct TrackLayout {
    std::vector<TrackBox> road;
    std::vector<TrackBox> zones;  // water and fail zones
    std::vector<TrackMarker> markers;
    std::vector<engine::Vec3> route;
    TrackPoint end;
};

TrackLayout LayOutTrack(const StuntTrack& track);
engine::Object* BuildTrack(const StuntTrack& track);

// Registers "Level0" .. "Level14"; each instantiation reads the shipped table.
void register_stunt_tracks();

}  // namespace content
