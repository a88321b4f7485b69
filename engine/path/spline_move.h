// A mover along a waypoint path at a steady speed in units per second: straight segments or
// a Catmull-Rom curve through the points, optionally turned to face along the path.
#pragma once

#include <vector>

#include "engine/path/path_follower.h"

namespace engine {

enum class PathType { linear, curved };

class SplineMove : public PathFollower {
public:
    PathType path_type = PathType::curved;
    double speed = 5;  // units per second of game time
    // Face the point `look_ahead` units further along the path (0: keep the rotation).
    bool orient_to_path = true;
    double look_ahead = 0.5;

    // Distance along the path from waypoint 0, and the path's length.
    double distance() const { return distance_; }
    double path_length() const;
    // The point `d` units along the path from waypoint 0 (clamped to the path).
    Vec3 point_at(double d) const;

protected:
    void begin() override;
    void advance(double dt) override;

private:
    void build();
    void place();

    // Arc-length table: samples along the path with their distance from the start.
    std::vector<Vec3> samples_;
    std::vector<double> lengths_;
    std::vector<size_t> waypoint_sample_;  // sample index of each waypoint
    double distance_ = 0;
};

}  // namespace engine
