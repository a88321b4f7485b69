// The level bot's path on the ground, measured flat (the height of a point does not count).
#include "app/autoplay/bot/RoutePath.h"

#include <algorithm>
#include <cmath>

namespace {

// Segments searched beyond the current one each frame; enough for a frame's travel on a
// route whose points stand a few metres apart.
constexpr size_t LookSegments = 4;

engine::Vec3 Flat(const engine::Vec3& v) { return {v.x, 0, v.z}; }

double FlatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return engine::magnitude(Flat(b - a));
}

}  // namespace

RoutePath::RoutePath(std::vector<engine::Vec3> points) : points_(std::move(points)) {
    arc_.reserve(points_.size());
    double along = 0;
    for (size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) along += FlatDistance(points_[i - 1], points_[i]);
        arc_.push_back(along);
    }
}

double RoutePath::advance(const engine::Vec3& position) {
    if (points_.size() < 2) return 0;
    const engine::Vec3 p = Flat(position);
    double best = -1;
    const size_t last = std::min(segment_ + LookSegments, points_.size() - 2);
    for (size_t i = segment_; i <= last; ++i) {
        const engine::Vec3 a = Flat(points_[i]);
        const engine::Vec3 ab = Flat(points_[i + 1]) - a;
        const double len2 = glm::dot(ab, ab);
        const double t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0) : 0.0;
        const double d = engine::magnitude(p - (a + ab * t));
        if (best < 0 || d < best) {
            best = d;
            segment_ = i;
            progress_ = std::max(progress_, arc_[i] + t * std::sqrt(len2));
        }
    }
    return progress_;
}

engine::Vec3 RoutePath::ahead(double distance) const {
    if (points_.size() < 2) return points_.empty() ? engine::Vec3(0) : points_.back();
    const double want = progress_ + distance;
    for (size_t i = segment_; i + 1 < points_.size(); ++i) {
        if (arc_[i + 1] < want) continue;
        const double len = arc_[i + 1] - arc_[i];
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
        const engine::Vec3 in = Flat(points_[i] - points_[i - 1]);
        const engine::Vec3 out_dir = Flat(points_[i + 1] - points_[i]);
        if (engine::magnitude(in) < 1e-6 || engine::magnitude(out_dir) < 1e-6) continue;
        const double cosine =
            std::clamp(glm::dot(engine::normalized(in), engine::normalized(out_dir)), -1.0, 1.0);
        out.push_back({glm::degrees(std::acos(cosine)), away});
    }
    return out;
}
