// "VillageTheme": a jungle village of dirt tracks through forest, with hills away from the
// tracks, a river under five bridges, rocks, huts and a clinic. The land, plants, rocks and
// huts of a block are a few run-time meshes; only what stands within reach of a track is solid.
#include "content/prefabs/RescuePrefabs.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/prefabs/EnvironmentParts.h"
#include "content/prefabs/JunglePlants.h"
#include "content/prefabs/JungleTerrain.h"
#include "content/prefabs/PrefabParts.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"

namespace content {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec2;
using engine::Vec3;
using layout::ThemeGrid;
using namespace environment;
using namespace jungle;

const ThemeGrid& grid() { return layout::kVillage; }
double line(int n) { return (layout::junction(grid(), n, n) - grid().origin).x; }

constexpr Color kFloor{0.2, 0.42, 0.16, 1};
// Solid things further than this from every track are out of the robot's way and get no
// collider: each collider costs the physics step time, headless too.
constexpr double kReach = 20;

Color land_colour(double x, double z, double y) {
    // Darker in the folds, lighter on the slopes, bare earth on the high tops.
    const double patch = 0.5 + 0.5 * std::sin(x * 0.043 + std::cos(z * 0.031) * 2) * std::sin(z * 0.057);
    const Color low{kFloor.r * (0.85 + 0.25 * patch), kFloor.g * (0.9 + 0.2 * patch), kFloor.b, 1};
    const double high = std::clamp((y - 40) / 40, 0.0, 1.0);
    return {low.r + (0.42 - low.r) * high, low.g + (0.38 - low.g) * high, low.b + (0.28 - low.b) * high, 1};
}

void land(MeshBuilder& mesh, Vec2 min, Vec2 max, double cell) {
    mesh.height_field(min, max, cell, land_height, land_colour);
}

// The set's land, plants and river are the same in every run, so they are worked out once and
// each level's copy of the set shares their meshes.
struct SolidBox {
    std::string name;
    Vec3 centre, size;
};
struct Piece {
    std::string name;
    // Drawn in parts, so the view and the sun's shadowed square skip what they miss.
    std::vector<engine::MeshRef> meshes;
    Vec3 position{0};
    std::vector<SolidBox> solids;  // invisible colliders, in the piece's space
    // How many of the meshes, from the first, cast shadows; the rest lie too low to matter.
    size_t casting = 0;
};
struct Village {
    std::vector<Piece> blocks, river, skyline;
};

// Keeps an invisible box collider for the solid part of a thing at `base`.
void solid(Piece& piece, const std::string& name, const Vec3& base, const Solid& s) {
    if (s.size.y <= 0 || distance_to_track(base.x, base.z) > kReach) return;
    piece.solids.push_back({name, base + Vec3(0, s.size.y / 2, 0), s.size});
}

// A block's land: where its hills reach, a height field; the flat rest is the ground itself.
void block_land(MeshBuilder& mesh, Vec2 min, Vec2 max) {
    Vec2 lo(1e9), hi(-1e9);
    for (const Hill& h : hills()) {
        const Vec2 from = glm::max(h.centre - h.radius, min), to = glm::min(h.centre + h.radius, max);
        if (from.x >= to.x || from.y >= to.y) continue;
        lo = glm::min(lo, from);
        hi = glm::max(hi, to);
    }
    if (lo.x < hi.x && lo.y < hi.y) land(mesh, lo, hi, 7);
}

struct Block {
    int i, j;
    Vec2 min, max;  // the block between its tracks' edges
};

bool on_hut_row(const Block& b, const Vec3& p) {
    const double cx = (b.min.x + b.max.x) / 2;
    return p.z < b.min.y + 34 && std::abs(p.x - cx) < 64;
}

bool near_clinic(const Block& b, const Vec3& p) {
    const Vec3 clinic = layout::hospital_position(grid()) - grid().origin;
    return is_hospital_block(b.i, b.j) && std::abs(p.x - clinic.x) < 50 && p.z > clinic.z - 30;
}

// May a thing of `clearance` from the tracks stand at `p`?
bool free_at(const Block& b, const Vec3& p, double clearance) {
    return distance_to_track(p.x, p.z) >= clearance && distance_to_river(p.x, p.z) >= kRiverHalfWidth + kBankWidth + 2 &&
           !on_hut_row(b, p) && !near_clinic(b, p);
}

Vec3 on_land(double x, double z) { return {x, std::max(0.0, land_height(x, z)), z}; }

Piece block(const Block& b) {
    Piece o{"Block_" + std::to_string(b.i) + "_" + std::to_string(b.j), {}, {0, 0, 0}, {}, 0};
    // Meshes for each quarter of the block: what stands tall and casts shadows, and what
    // lies low (the land, bushes, ferns and grass) and casts none worth the shadow pass.
    const Vec2 middle = (b.min + b.max) / 2.0;
    MeshBuilder tall[4], low[4];
    const auto quarter = [&](const Vec3& p) { return (p.x > middle.x) + 2 * (p.z > middle.y); };
    const auto mesh_at = [&](const Vec3& p) -> MeshBuilder& { return tall[quarter(p)]; };
    const auto low_at = [&](const Vec3& p) -> MeshBuilder& { return low[quarter(p)]; };
    Dice dice(static_cast<uint32_t>(1000 + b.i * 31 + b.j * 7));
    int solids = 0;
    const auto stand = [&](const Vec3& base, const Solid& s) { solid(o, "Solid_" + std::to_string(solids++), base, s); };
    for (int q = 0; q < 4; ++q) {
        const Vec2 lo(q % 2 ? middle.x : b.min.x, q / 2 ? middle.y : b.min.y);
        block_land(low[q], lo, lo + (b.max - b.min) / 2.0);
    }

    // Huts face the track along x on the block's near side, unless the river runs there.
    const Color walls[] = {{0.62, 0.48, 0.32, 1}, {0.74, 0.66, 0.4, 1}};
    if (!is_hospital_block(b.i, b.j))
        for (int k = 0; k < 3; ++k) {
            const Vec3 at((b.min.x + b.max.x) / 2 + (k - 1) * 40, 0, b.min.y + 20);
            if (distance_to_river(at.x, at.z) < 30) continue;
            const Solid s = hut(mesh_at(at), at, 0, walls[spread(b.i, b.j, k, 2)]);
            solid(o, "Hut_" + std::to_string(k), at, s);
        }

    // A belt of palms, broadleaf trees, bushes and ferns along each track, grass at the verge.
    const Plant trees[] = {Plant::palm, Plant::palm, Plant::broadleaf, Plant::broadleaf, Plant::giant};
    for (int edge = 0; edge < 4; ++edge) {
        const bool along_x = edge < 2;
        const double from = along_x ? b.min.x : b.min.y, to = along_x ? b.max.x : b.max.y;
        const double side = edge % 2 == 0 ? 1 : -1;
        const double track = along_x ? (side > 0 ? b.min.y : b.max.y) : (side > 0 ? b.min.x : b.max.x);
        const auto at = [&](double s, double inward) {
            const double across = track + side * inward;
            return along_x ? on_land(s, across) : on_land(across, s);
        };
        // Trees set back from the verge, bushes and ferns in front of them.
        for (double s = from + 10; s < to - 10; s += dice(15, 24)) {
            const Plant kind = trees[dice.pick(5)];
            const Vec3 p = at(s, dice(16, 30));
            if (!free_at(b, p, kTrackClearance + 2)) continue;
            stand(p, grow(kind, mesh_at(p), p, kind == Plant::palm ? dice(9, 14) : kind == Plant::giant ? dice(22, 30) : dice(8, 13), dice));
        }
        for (double s = from + 6; s < to - 6; s += dice(14, 22)) {
            const Plant kind = dice.pick(3) ? Plant::bush : Plant::fern;
            const Vec3 p = at(s, dice(9, 16));
            if (free_at(b, p, 8)) grow(kind, low_at(p), p, dice(1.2, 2.4), dice);
        }
        for (double s = from + 4; s < to - 4; s += dice(14, 22)) {
            const Vec3 p = at(s, dice(2.5, 8));
            if (free_at(b, p, 6.5)) grow(Plant::grass, low_at(p), p, 0, dice);
        }
    }

    // Deeper in: giants and broadleaf trees on the flat, conifers up the hills, ferns and rocks.
    const Plant flat[] = {Plant::giant, Plant::broadleaf, Plant::palm, Plant::bush};
    for (int n = 0; n < 16; ++n) {
        const Vec3 p = on_land(dice(b.min.x + 30, b.max.x - 30), dice(b.min.y + 30, b.max.y - 30));
        if (!free_at(b, p, 30)) continue;
        const Plant kind = p.y > 6 ? (dice.pick(3) ? Plant::conifer : Plant::broadleaf)
                                   : flat[dice.pick(4)];
        const double height = kind == Plant::giant ? dice(24, 34) : kind == Plant::bush ? dice(1.5, 2.5) : dice(10, 16);
        stand(p, grow(kind, mesh_at(p), p, height, dice));
    }
    for (int n = 0; n < 14; ++n) {
        const Vec3 p = on_land(dice(b.min.x + 8, b.max.x - 8), dice(b.min.y + 8, b.max.y - 8));
        if (free_at(b, p, 9)) grow(Plant::fern, low_at(p), p, 0, dice);
    }
    for (int n = 0; n < 7; ++n) {
        const Vec3 p = on_land(dice(b.min.x + 10, b.max.x - 10), dice(b.min.y + 10, b.max.y - 10));
        if (!free_at(b, p, kTrackClearance + 3)) continue;
        stand(p, rock(mesh_at(p), p, dice(1.2, 4), dice));
        if (dice.pick(2)) rock(mesh_at(p), p + Vec3(dice(1.5, 3), 0, dice(-2, 2)), dice(0.6, 1.5), dice);
    }
    for (MeshBuilder& q : tall)
        if (!q.empty()) o.meshes.push_back(q.build());
    o.casting = o.meshes.size();
    for (MeshBuilder& q : low)
        if (!q.empty()) o.meshes.push_back(q.build());
    return o;
}

// The river's surface between its banks, from z0 to z1.
Piece river_reach(int n, double z0, double z1) {
    MeshBuilder mesh;
    Dice dice(static_cast<uint32_t>(77 + n));
    const Color water{0.16, 0.4, 0.5, 1}, mud{0.38, 0.3, 0.19, 1};
    const struct {
        double inner, outer, y;
        Color colour;
    } strips[] = {{-kRiverHalfWidth, kRiverHalfWidth, 0.035, water},
                  {-kRiverHalfWidth - kBankWidth, -kRiverHalfWidth + 0.5, 0.02, mud},
                  {kRiverHalfWidth - 0.5, kRiverHalfWidth + kBankWidth, 0.02, mud}};
    const double step = 6;
    for (const auto& strip : strips) {
        uint32_t previous = 0;
        for (double z = z0; z <= z1 + 1e-9; z += step) {
            const double slope = (river_x(z + 0.5) - river_x(z - 0.5));
            const Vec3 across = glm::normalize(Vec3(1, 0, -slope));
            const Vec3 centre(river_x(z), strip.y, z);
            const uint32_t left = mesh.vertex(centre + across * strip.inner, {0, 1, 0}, strip.colour);
            mesh.vertex(centre + across * strip.outer, {0, 1, 0}, strip.colour);
            if (z > z0) {
                mesh.triangle(previous, left, left + 1);
                mesh.triangle(previous, left + 1, previous + 1);
            }
            previous = left;
        }
    }
    // Reeds and stones along the banks, clear of the bridges.
    for (double z = z0; z < z1; z += dice(4, 9)) {
        if (distance_to_track(river_x(z), z) < 14) continue;
        const double side = dice.pick(2) ? 1 : -1;
        const Vec3 p(river_x(z) + side * dice(kRiverHalfWidth - 0.5, kRiverHalfWidth + kBankWidth), 0, z);
        if (dice.pick(4))
            grow(Plant::grass, mesh, p, 0, dice);
        else
            rock(mesh, p, dice(0.5, 1.4), dice);
    }
    return {"Reach_" + std::to_string(n), {mesh.build()}, {0, 0, 0}, {}, 0};
}

// A plank bridge carrying the track over the river; it lies flat on the track, so wheels and
// feet cross as on the track itself, and its rails stand outside the track's width.
Piece bridge(int n, const Vec3& at) {
    MeshBuilder mesh;
    const Color wood{0.45, 0.3, 0.17, 1}, dark{0.3, 0.2, 0.12, 1};
    const double span = 2 * (kRiverHalfWidth + kBankWidth) + 4, width = grid().road_width + 1;
    for (double x = -span / 2; x < span / 2; x += 1.2)
        mesh.box({x + 0.55, 0.06, 0}, {1.05, 0.06, width}, (int(x / 1.2) % 2) ? wood : dark);
    for (double z : {-width / 2 - 0.3, width / 2 + 0.3}) {
        mesh.box({0, 1.1, z}, {span, 0.18, 0.2}, wood);
        for (double x = -span / 2; x <= span / 2 + 1e-9; x += span / 8) mesh.box({x, 0.6, z}, {0.25, 1.2, 0.25}, dark);
    }
    return {"Bridge_" + std::to_string(n), {mesh.build()}, at, {}, 1};
}

std::vector<Piece> river() {
    std::vector<Piece> out;
    const double reach = grid().spacing, end = 1000;
    for (double z = -end; z < end; z += reach) out.push_back(river_reach(int(out.size()), z, std::min(end, z + reach)));
    int n = 0;
    for (const Vec3& crossing : river_crossings()) out.push_back(bridge(n++, crossing));
    return out;
}

// The land beyond the outer tracks, rising to hills past the edge of the set.
std::vector<Piece> skyline() {
    std::vector<Piece> out;
    const double inner = line(grid().lines - 1) + 12, outer = 1000;
    const struct {
        Vec2 min, max;
    } strips[] = {{{-outer, inner}, {outer, outer}},
                  {{-outer, -outer}, {outer, -inner}},
                  {{inner, -inner}, {outer, inner}},
                  {{-outer, -inner}, {-inner, inner}}};
    int n = 0;
    for (const auto& s : strips) {
        MeshBuilder mesh;
        land(mesh, s.min, s.max, 20);
        // A few dark conifers on the near slopes.
        Dice dice(static_cast<uint32_t>(500 + n));
        for (int t = 0; t < 40; ++t) {
            const Vec3 p = on_land(dice(s.min.x, s.max.x), dice(s.min.y, s.max.y));
            if (p.y > 3 && std::abs(p.x) < grid().extent / 2 + 150 && std::abs(p.z) < grid().extent / 2 + 150)
                grow(Plant::conifer, mesh, p, dice(12, 20), dice);
        }
        out.push_back({"Hills_" + std::to_string(n++), {mesh.build()}, {0, 0, 0}, {}, 0});
    }
    return out;
}

const Village& village() {
    static const Village built = [] {
        Village v;
        const double half_road = grid().road_width / 2;
        for (int i = 0; i + 1 < grid().lines; ++i)
            for (int j = 0; j + 1 < grid().lines; ++j)
                v.blocks.push_back(block({i, j, {line(i) + half_road, line(j) + half_road},
                                          {line(i + 1) - half_road, line(j + 1) - half_road}}));
        v.river = river();
        v.skyline = skyline();
        return v;
    }();
    return built;
}

void place(engine::Object* root, const std::string& group, const std::vector<Piece>& pieces) {
    engine::Object* folder = engine::create_object(group, root);
    for (const Piece& piece : pieces) {
        engine::Object* o = parts::anchor(piece.name, folder, piece.position);
        for (size_t m = 0; m < piece.meshes.size(); ++m) {
            auto* drawn = o->add_component<engine::MeshRenderer>();
            drawn->mesh = piece.meshes[m];
            drawn->cast_shadows = m < piece.casting;
        }
        for (const SolidBox& s : piece.solids)
            parts::anchor(s.name, o, s.centre)->add_component<engine::BoxCollider>()->set_size(s.size);
    }
}

engine::Object* build_village() {
    engine::Object* root = set_root("VillageTheme", grid(), parts::colour("JungleFloor", kFloor.r, kFloor.g, kFloor.b));
    roads(root, grid(), parts::colour("DirtTrack", 0.5, 0.36, 0.22));
    const Village& v = village();
    place(root, "Blocks", v.blocks);
    place(root, "River", v.river);
    place(root, "Skyline", v.skyline);
    hospital(root, grid(), {40, 10, 26});
    gifts(root, grid());
    return root;
}

}  // namespace

void register_jungle_environment() { engine::register_template("VillageTheme", build_village); }

}  // namespace content
