// A path on the ground for the level bot: the route guide's points followed by the arrow's
// target. It keeps track of how far along the path the body has come (never backwards, so a
// road that passes near itself does not send the bot back) and names the point a given
// distance further on, the aim of a pure-pursuit driver.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/math.h"

class RoutePath {
public:
    // Along the ground the height of a point does not count (a road over hills); in space it
    // does (a stunt track's ramps and loops, which cross over themselves seen from above).
    enum class Measure { along_the_ground, in_space };

    RoutePath() = default;
    explicit RoutePath(std::vector<engine::Vec3> points, Measure measure = Measure::along_the_ground);

    const std::vector<engine::Vec3>& points() const { return points_; }
    bool empty() const { return points_.empty(); }
    const engine::Vec3& end() const { return points_.back(); }

    // Moves the progress to the path's point nearest to `position`, looking a few segments
    // ahead of the current one. Returns the distance along the path from its start.
    double advance(const engine::Vec3& position);
    // Moves the progress to the point nearest to `position` anywhere on the path, forwards or
    // back (the body was put back at a checkpoint).
    void restart_at(const engine::Vec3& position);
    // The point `distance` beyond the progress, along the path; the end when past it.
    engine::Vec3 ahead(double distance) const;
    // Distance along the path from the progress to the end.
    double remaining() const;
    // The sharpest turn, in degrees, at a corner within `distance` of the progress, and how
    // far away that corner is.
    struct Corner {
        double degrees = 0;
        double distance = 0;
        // The radius of the bend the corner belongs to: the shorter of its two sides over
        // the turn. A curve laid as many short chords has small corners of a tight radius.
        double radius = 0;
    };
    std::vector<Corner> corners_within(double distance) const;

private:
    engine::Vec3 measured(const engine::Vec3& v) const;
    void nearest(const engine::Vec3& position, size_t first, size_t last);

    Measure measure_ = Measure::along_the_ground;
    std::vector<engine::Vec3> points_;
    std::vector<double> arc_;  // distance along the path at each point
    size_t segment_ = 0;
    double progress_ = 0;      // distance along the path of the nearest point
};
