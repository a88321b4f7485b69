/*
 * Turns the waypoints into a table of samples with running lengths and moves by distance along it,
 * which keeps the speed even on bends. The table is built in begin, so edited points reach it at
 * the next start_move. Each advance spends the frame's distance waypoint by waypoint and places
 * the object on a waypoint before its callbacks run.
 */
#include "engine/path/spline_move.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {

constexpr int kSamplesPerSegment = 24;

// Gives p1 at t = 0 and p2 at t = 1; p0 and p3 only shape the tangents there.
Vec3 catmull_rom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, double t) {
    const double t2 = t * t, t3 = t2 * t;
    return 0.5 * ((2.0 * p1) + (p2 - p0) * t + (2.0 * p0 - 5.0 * p1 + 4.0 * p2 - p3) * t2 +
                  (3.0 * p1 - p0 - 3.0 * p2 + p3) * t3);
}

}  // namespace

void SplineMove::build() {
    samples_.clear();
    lengths_.clear();
    waypoint_sample_.clear();
    const size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        waypoint_sample_.push_back(samples_.size());
        samples_.push_back(points[i]);
        if (path_type != PathType::curved || i + 1 == n) continue;
        // The ends repeat their point, so the curve starts and ends on them.
        const Vec3& p0 = points[i == 0 ? 0 : i - 1];
        const Vec3& p3 = points[std::min(i + 2, n - 1)];
        // Starts at 1 because the waypoint itself is already stored. Three curved points give 49
        // samples, with the waypoints at 0, 24 and 48.
        for (int s = 1; s < kSamplesPerSegment; ++s)
            samples_.push_back(catmull_rom(p0, points[i], points[i + 1], p3,
                                           static_cast<double>(s) / kSamplesPerSegment));
    }
    double total = 0;
    for (size_t i = 0; i < samples_.size(); ++i) {
        if (i > 0) total += engine::distance(samples_[i - 1], samples_[i]);
        lengths_.push_back(total);
    }
}

double SplineMove::path_length() const { return lengths_.empty() ? 0 : lengths_.back(); }

Vec3 SplineMove::point_at(double d) const {
    if (samples_.empty()) return points.empty() ? transform().position() : points.front();
    if (d <= 0) return samples_.front();
    if (d >= path_length()) return samples_.back();
    // The first sample farther than d. The checks above keep d inside the path, so hi is at least
    // 1 and within the table. With lengths 0, 2, 5 and d = 3, hi is 2 and the result lies a third
    // of the way from sample 1 to sample 2.
    const size_t hi = std::upper_bound(lengths_.begin(), lengths_.end(), d) - lengths_.begin();
    const size_t lo = hi - 1;
    const double span = lengths_[hi] - lengths_[lo];
    return lerp(samples_[lo], samples_[hi], span > 0 ? (d - lengths_[lo]) / span : 0);
}

void SplineMove::place() {
    const Vec3 here = point_at(distance_);
    transform().set_position(here);
    if (!orient_to_path) return;
    const double ahead = std::max(look_ahead, 1e-3) * direction();
    Vec3 heading = point_at(distance_ + ahead) - here;
    // point_at clamps, so at the end of the path the point ahead equals here; the stretch just
    // behind gives the heading instead.
    if (magnitude(heading) < 1e-9) heading = here - point_at(distance_ - ahead);  // at an end
    if (magnitude(heading) > 1e-9) transform().set_rotation(quat_look_rotation(heading));
}

void SplineMove::begin() {
    build();
    distance_ = 0;
    place();
    reached(0);
}

void SplineMove::advance(double dt) {
    const int this_run = run();
    double left = std::max(speed, 0.0) * dt;
    while (active()) {
        const int from = current_waypoint();
        if (at_end(from)) {
            const EndAction action = path_end();
            // On a path of no length every gap is 0, so a loop or turn would never use up the
            // distance left and the while would not end.
            if (action == EndAction::stop || path_length() <= 0) break;
            if (action == EndAction::restart) {
                distance_ = 0;
                place();
                reached(0);
                if (run() != this_run) return;
                continue;
            }
        }
        const int next = from + direction();
        const double target = lengths_[waypoint_sample_[next]];
        const double gap = std::abs(target - distance_);
        if (left < gap) {
            distance_ += left * direction();
            break;
        }
        // The rest carries over into the next segment: with 0.5 units to go and a gap of 0.2, the
        // waypoint is reported and 0.3 remains.
        left -= gap;
        distance_ = target;
        place();
        reached(next);
        if (run() != this_run) return;
    }
    place();
}

}  // namespace engine
