#include "content/prefabs/JungleTerrain.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace content::jungle {

namespace {

using layout::kVillage;

// Track centre lines in the set's space.
double line(int n) { return (n - (kVillage.lines - 1) / 2.0) * kVillage.spacing; }
double grid_half() { return line(kVillage.lines - 1) + kVillage.road_width / 2; }

// The river swings between its two banks once per block, crossing each track along x at
// the far west of its swing, square to the track.
constexpr double kRiverMiddle = -430, kRiverSwing = 80;
// How far from the river its distance is worked out exactly.
constexpr double kFar = 60;

double smoothstep(double edge0, double edge1, double v) {
    const double t = std::clamp((v - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

std::vector<Hill> make_hills() {
    std::vector<Hill> out;
    // In the blocks east of the river, one or two hills in the half away from the huts; the
    // hospital's block stays flat.
    for (int i = 1; i + 1 < kVillage.lines; ++i)
        for (int j = 0; j + 1 < kVillage.lines; ++j) {
            if (i == layout::kHospitalBlock && j == layout::kHospitalBlock) continue;
            const double cx = (line(i) + line(i + 1)) / 2, cz = (line(j) + line(j + 1)) / 2;
            const double seed = i * 7 + j * 13;
            out.push_back({{cx - 40 + std::fmod(seed, 5) * 20, cz + 30 + std::fmod(seed, 3) * 10}, 70 + std::fmod(seed, 4) * 8, 14 + std::fmod(seed, 5) * 5});
            if (std::fmod(seed, 2) == 0) out.push_back({{cx + 60 - std::fmod(seed, 3) * 15, cz + 55}, 50, 8 + std::fmod(seed, 4) * 3});
        }
    // The ring beyond the outer tracks and past the edge, so the land rises to a skyline.
    const double edge = kVillage.extent / 2;
    for (int side = 0; side < 4; ++side)
        for (int k = 0; k < 9; ++k) {
            const double along = -edge + k * kVillage.extent / 8;
            const double out_by = edge + 40 + (k * 37 + side * 11) % 60;
            const double height = 45.0 + (k * 29 + side * 17) % 50;
            const engine::Vec2 c = side == 0 ? engine::Vec2(along, out_by)
                                 : side == 1 ? engine::Vec2(along, -out_by)
                                 : side == 2 ? engine::Vec2(out_by, along)
                                             : engine::Vec2(-out_by, along);
            out.push_back({c, 150.0 + (k * 13 + side * 7) % 40, height});
        }
    return out;
}

}  // namespace

const std::vector<Hill>& hills() {
    static const std::vector<Hill> all = make_hills();
    return all;
}

double river_x(double z) {
    return kRiverMiddle - kRiverSwing * std::cos(2 * std::numbers::pi * z / kVillage.spacing);
}

double distance_to_river(double x, double z) {
    const double across = std::abs(x - river_x(z));
    // The curve is never steeper than about two across for one along, so from this far
    // across it lies beyond every distance the builders ask about.
    if (across > kFar * 2.1) return across / 2.1;
    // Otherwise the nearest point of the curve, found by sampling near z to within centimetres.
    double best = across * across;
    for (double dz = -kFar; dz <= kFar; dz += 0.5) {
        const double dx = x - river_x(z + dz);
        best = std::min(best, dx * dx + dz * dz);
    }
    return std::sqrt(best);
}

double distance_to_track(double x, double z) {
    const double half = grid_half();
    const auto to_segment = [half](double across, double along) {
        const double beyond = std::abs(along) - half;
        return beyond > 0 ? std::hypot(across, beyond) : std::abs(across);
    };
    double best = 1e9;
    for (int n = 0; n < kVillage.lines; ++n) {
        best = std::min(best, to_segment(x - line(n), z));
        best = std::min(best, to_segment(z - line(n), x));
    }
    return best;
}

double land_height(double x, double z) {
    double h = 0;
    for (const Hill& hill : hills()) {
        const double dx = x - hill.centre.x, dz = z - hill.centre.y;
        if (dx * dx + dz * dz >= hill.radius * hill.radius) continue;
        h += hill.height * 0.5 * (1 + std::cos(std::numbers::pi * std::sqrt(dx * dx + dz * dz) / hill.radius));
    }
    if (h <= 0) return -0.1;
    const double keep_clear = smoothstep(kTrackClearance + 4, kTrackClearance + 40, distance_to_track(x, z)) *
                              smoothstep(kRiverHalfWidth + kBankWidth, kRiverHalfWidth + 40, std::abs(x - river_x(z)));
    // A little below the ground where it is flat, so the ground's face shows and nothing flickers.
    return h * keep_clear - 0.1;
}

std::vector<engine::Vec3> river_crossings() {
    std::vector<engine::Vec3> out;
    for (int n = 0; n < kVillage.lines; ++n) out.push_back({river_x(line(n)), layout::kGroundY, line(n)});
    return out;
}

}  // namespace content::jungle
