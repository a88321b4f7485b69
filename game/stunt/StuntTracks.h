// The stunt tracks as the track table file writes them: per track its time limit, the car's
// start, how it opens (the dive's jump point) and its pieces laid end to end from the start:
// road (straight, curve, ramp, loop), jump gaps, water and fail zones below the road, the
// checkpoint, hero-stunt and grip-zone triggers, and the finish. The loader checks the file
// against the level classes, so a bad table stops at load with the file, the track and the
// field.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/math.h"

// A place and a heading (degrees about y).
struct TrackPoint {
    engine::Vec3 position{0};
    double heading = 0;
};

enum class PieceKind {
    straight, curve, ramp, loop, gap,
    water, fail,
    checkpoint, hero, stunt_on, stunt_off,
    finish,
};

struct TrackPiece {
    PieceKind kind = PieceKind::straight;
    double length = 0;  // straight, ramp, gap, water, fail
    double width = 0;   // road width, or the width of a water or fail zone
    double angle = 0;   // curve: degrees, positive turns right
    double radius = 0;  // curve, loop
    double rise = 0;    // ramp: height gained (negative: downhill)
    double drop = 0;    // gap: the landing lies this much lower
    double depth = 0;   // water, fail: how far below the road the zone lies
};

struct StuntTrack {
    int level = 0;
    std::string name;  // "Level" + level
    double time = 0;   // the time limit, seconds
    TrackPoint carPos;
    TrackPoint start;  // where the road begins
    // Dive levels: the jump trigger ("start_stunt") the robot walks to after landing.
    engine::Vec3 startStunt{0};
    std::vector<TrackPiece> pieces;
};

struct StuntTrackTable {
    TrackPoint roboPos;        // the robot's start, shared by every track
    TrackPoint secondCarPos;   // the second car's place in the car-choice levels
    TrackPoint blockCollider;  // the wall in front of the cars during the choice
    std::vector<StuntTrack> tracks;
};

class StuntTrackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr double DefaultRoadWidth = 12;

// Throws StuntTrackError naming the file, the track and the field.
StuntTrackTable LoadStuntTracks(const std::filesystem::path& file);
StuntTrackTable ParseStuntTracks(const std::string& text, const std::string& file);
// The shipped table, content/data/stunt-tracks.json.
std::filesystem::path StuntTracksPath();
