// The level bot's path, measured along the ground or in space.
#include "app/autoplay/bot/RoutePath.h"

#include <algorithm>
#include <cmath>

namespace {

// Segments searched beyond the current one each frame; enough for a frame's travel on a
// route whose points stand a few metres apart.
constexpr size_t LookSegments = 4;

// Drops the height, leaving the part of a vector that lies on the ground.
engine::Vec3 Flat(const engine::Vec3& v) { return {v.x, 0, v.z}; }

// True for a slope of more than 45 degrees, up or down: (3, 4, 0) is steep, (4, 3, 0) is not.
bool Steep(const engine::Vec3& v) { return std::abs(v.y) > engine::magnitude(Flat(v)); }

}  // namespace

RoutePath::RoutePath(std::vector<engine::Vec3> points, Measure measure)
    : measure_(measure), points_(std::move(points)) {
    arc_.reserve(points_.size());
    double along = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        // Points (0,0,0), (3,0,0) and (3,0,4) give arc_ 0, 3, 7. Measured along the ground, a
        // purely vertical step adds nothing.
        if (i > 0) along += engine::magnitude(measured(points_[i] - points_[i - 1]));
        arc_.push_back(along);
    }
}

engine::Vec3 RoutePath::measured(const engine::Vec3& v) const {
    return measure_ == Measure::in_space ? v : Flat(v);
}

double RoutePath::advance(const engine::Vec3& position) {
    if (points_.size() < 2) return 0;
    // The search starts at the current segment, so segment_ cannot go back here. The last segment
    // starts at the last point but one, hence size() - 2.
    nearest(position, segment_, std::min(segment_ + LookSegments, points_.size() - 2));
    return progress_;
}

void RoutePath::restart_at(const engine::Vec3& position) {
    if (points_.size() < 2) return;
    // Both are cleared before the search because nearest() never lets progress_ fall; otherwise a
    // body put back at a checkpoint would keep its old distance.
    segment_ = 0;
    progress_ = 0;
    nearest(position, 0, points_.size() - 2);
}

void RoutePath::nearest(const engine::Vec3& position, size_t first, size_t last) {
    const engine::Vec3 p = measured(position);
    double best = -1;
    double progress = progress_;
    for (size_t i = first; i <= last; ++i) {
        const engine::Vec3 a = measured(points_[i]);
        const engine::Vec3 ab = measured(points_[i + 1]) - a;
        const double len2 = glm::dot(ab, ab);
        // Clamping keeps the nearest point on the segment itself, and a segment of no length
        // counts as its start instead of dividing by zero.
        const double t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
        const double d = engine::magnitude(p - (a + ab * t));
        if (best < 0 || d < best) {
            best = d;
            segment_ = i;
            // Compared with progress_ as it stood before the search, so a segment that is beaten
            // by a nearer one later leaves no trace in the result.
            progress = std::max(progress_, arc_[i] + t * std::sqrt(len2));
        }
    }
    progress_ = progress;
}

engine::Vec3 RoutePath::ahead(double distance) const {
    if (points_.size() < 2) return points_.empty() ? engine::Vec3(0) : points_.back();
    const double want = progress_ + distance;
    for (size_t i = segment_; i + 1 < points_.size(); ++i) {
        if (arc_[i + 1] < want) continue;
        const double len = arc_[i + 1] - arc_[i];
        // With arc_ 0, 10, 30, progress 5 and distance 15, want is 20 and t is 0.5: halfway along
        // the second segment.
        const double t = len > 0 ? (want - arc_[i]) / len : 1;
        return engine::lerp(points_[i], points_[i + 1], std::clamp(t, 0.0, 1.0));
    }
    return points_.back();
}

double RoutePath::remaining() const {
    return points_.empty() ? 0 : std::max(0.0, arc_.back() - progress_);
}

std::vector<RoutePath::Corner> RoutePath::corners_within(double distance) const {
    std::vector<Corner> out;
    for (size_t i = segment_ + 1; i + 1 < points_.size(); ++i) {
        const double away = arc_[i] - progress_;
        if (away > distance) break;
        if (away < 0) continue;
        // A corner is a turn on the ground; a path that climbs steeply (a loop) turns upwards,
        // which asks for no slowing down.
        const engine::Vec3 in3 = points_[i] - points_[i - 1];
        const engine::Vec3 out3 = points_[i + 1] - points_[i];
        if (measure_ == Measure::in_space && (Steep(in3) || Steep(out3))) continue;
        const engine::Vec3 in = Flat(in3);
        const engine::Vec3 out_dir = Flat(out3);
        if (engine::magnitude(in) < 1e-6 || engine::magnitude(out_dir) < 1e-6) continue;
        // Rounding can push the cosine just past 1, where acos would give NaN.
        const double cosine =
            std::clamp(glm::dot(engine::normalized(in), engine::normalized(out_dir)), -1.0, 1.0);
        const double turn = std::acos(cosine);
        const double side = std::min(engine::magnitude(in), engine::magnitude(out_dir));
        // Sides of 10 and 4 with a right-angle turn give 4 / 1.571, a radius of about 2.5. A
        // straight joint gets a huge radius instead of a division by zero.
        out.push_back({glm::degrees(turn), away, turn > 0 ? side / turn : 1e9});
    }
    return out;
}
