/*
 * Builds the parts an environment set is put together from: ground, walls and sun, road strips, a
 * hospital and pick-ups, all as objects under one root. set_root has to run first, because roads,
 * hospital and gifts hang their objects under the root it returns. That root stands at the grid's
 * origin, so positions taken from the layout functions have the origin subtracted before they are
 * used; leaving that out would shift a part by the origin a second time. Nothing is kept between
 * calls, so the grid and the arguments alone decide the result.
 */
#include "content/prefabs/EnvironmentParts.h"

#include "content/prefabs/PrefabParts.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/fx/light.h"
#include "game/missions/PickGift.h"

namespace content::environment {

using engine::Vec3;
using layout::ThemeGrid;
using parts::colour;

namespace {

constexpr double kRoadThickness = 0.04;
constexpr double kEdgeWallHeight = 4;

}  // namespace

// None of i, j and k may be negative, and range must be above zero, for the result to lie in 0 to
// range - 1 and serve as an index. Block (1, 2) with k = 3 and range 6 gives 7 + 26 + 15 = 48, and
// 48 % 6 = 0.
int spread(int i, int j, int k, int range) { return (i * 7 + j * 13 + k * 5) % range; }

engine::Object* set_root(const std::string& name, const ThemeGrid& grid, const engine::MaterialRef& ground) {
    engine::Object* root = engine::create_object(name);
    root->transform().set_position(grid.origin);
    // A slab 1 m thick with its centre half a metre down has its top at y = 0, the level the road
    // and building heights count from.
    parts::solid_box("Ground", root, ground, {0, -0.5, 0}, {grid.extent, 1, grid.extent});
    const double half = grid.extent / 2;
    const engine::MaterialRef wall = colour(name + "Edge", 0.35, 0.3, 0.25);
    // Sides 0 and 1 run along x at +z and -z; sides 2 and 3 run along z at +x and -x. Each wall is
    // centred on the ground's edge.
    for (int side = 0; side < 4; ++side) {
        const double sign = side % 2 == 0 ? 1 : -1;
        const bool along_x = side < 2;
        const Vec3 at = along_x ? Vec3(0, kEdgeWallHeight / 2, sign * half) : Vec3(sign * half, kEdgeWallHeight / 2, 0);
        const Vec3 size = along_x ? Vec3(grid.extent, kEdgeWallHeight, 1) : Vec3(1, kEdgeWallHeight, grid.extent);
        parts::solid_box("Edge" + std::to_string(side), root, wall, at, size);
    }
    engine::Object* sun = engine::create_object("Sun", root);
    sun->transform().set_euler_angles({50, -30, 0});
    auto* light = sun->add_component<engine::Light>();
    light->type = engine::LightType::directional;
    light->color = {1, 0.96, 0.88, 1};
    return root;
}

void roads(engine::Object* root, const ThemeGrid& grid, const engine::MaterialRef& surface,
           const engine::MaterialRef& lines) {
    engine::Object* road = engine::create_object("Road", root);
    // The outer roads' centre lines are (lines - 1) * spacing apart; adding one road width carries
    // each strip half a width further at both ends, which fills the corner junctions.
    const double length = (grid.lines - 1) * grid.spacing + grid.road_width;
    for (int n = 0; n < grid.lines; ++n) {
        // One junction on the diagonal serves two strips: its z places the nth road along x and
        // its x the nth road along z.
        const Vec3 crossing = layout::junction(grid, n, n) - grid.origin;
        parts::shape("AlongX" + std::to_string(n), road, engine::Primitive::box, surface,
                     {0, kRoadThickness / 2, crossing.z}, {length, kRoadThickness, grid.road_width});
        parts::shape("AlongZ" + std::to_string(n), road, engine::Primitive::box, surface,
                     {crossing.x, kRoadThickness / 2, 0}, {grid.road_width, kRoadThickness, length});
        if (!lines) continue;
        // The two sets of lines sit 5 mm apart in height, so their tops do not flicker against
        // each other where they cross.
        parts::shape("LaneX" + std::to_string(n), road, engine::Primitive::box, lines,
                     {0, kRoadThickness + 0.01, crossing.z}, {length, 0.02, 0.3});
        parts::shape("LaneZ" + std::to_string(n), road, engine::Primitive::box, lines,
                     {crossing.x, kRoadThickness + 0.015, 0}, {0.3, 0.02, length});
    }
    for (int i = 0; i < grid.lines; ++i)
        for (int j = 0; j < grid.lines; ++j)
            parts::anchor("Junction_" + std::to_string(i) + "_" + std::to_string(j), road,
                          layout::junction(grid, i, j) - grid.origin);
}

Vec3 block_centre(const ThemeGrid& grid, int i, int j) {
    return (layout::junction(grid, i, j) + layout::junction(grid, i + 1, j + 1)) / 2.0 - grid.origin;
}

bool is_hospital_block(int i, int j) { return i == layout::kHospitalBlock && j == layout::kHospitalBlock; }

void hospital(engine::Object* root, const ThemeGrid& grid, const Vec3& size) {
    const Vec3 at = layout::hospital_position(grid) - grid.origin;
    engine::Object* building = parts::solid_box("Hospital", root, colour("HospitalWall", 0.95, 0.95, 0.95),
                                                at + Vec3(0, size.y / 2, 0), size);
    const engine::MaterialRef red = colour("HospitalCross", 0.85, 0.1, 0.1);
    // The cross on the face towards +z, in the building's unit space: a bar a tenth of the
    // width long and a post of the same size turned upright.
    const double bar_length = 0.1, bar_thickness = 0.04;
    parts::shape("CrossBar", building, engine::Primitive::box, red, {0, 0.25, 0.51},
                 {bar_length, bar_thickness, 0.02});
    // The building's own size stretches its children, so the post's measures are converted from
    // one axis to the other. At 120 by 30, the width 0.04 * 30 / 120 = 0.01 becomes 1.2 m and the
    // height 0.1 * 120 / 30 = 0.4 becomes 12 m, matching the bar's 12 by 1.2 m.
    parts::shape("CrossPost", building, engine::Primitive::box, red, {0, 0.25, 0.51},
                 {bar_thickness * size.y / size.x, bar_length * size.x / size.y, 0.02});
    parts::anchor("HospitalEntrance", root, layout::hospital_entrance(grid) - grid.origin);
}

// The ambulance or the robot that drives through a gift sets it sparkling, and it goes. Gifts add
// nothing to any balance.
void gifts(engine::Object* root, const ThemeGrid& grid) {
    engine::Object* all = engine::create_object("Gifts", root);
    const engine::MaterialRef wrap = colour("GiftWrap", 0.85, 0.2, 0.3), ribbon = colour("GiftRibbon", 1, 0.85, 0.25);
    const engine::MaterialRef gold = colour("GiftCoin", 1, 0.8, 0.1), red = colour("GiftHeart", 0.95, 0.15, 0.25);
    int n = 0;
    // Gifts go on every second road along x and every second stretch of it. With 5 lines, j is 1
    // and 3 and i is 0 and 2, which makes four, named Gift_0, Heart_1, Gift_2 and Heart_3.
    for (int j = 1; j < grid.lines; j += 2)
        for (int i = 0; i + 1 < grid.lines; i += 2, ++n) {
            const bool heart = n % 2 == 1;
            const std::string kind = heart ? "Heart" : "Gift";
            engine::Object* g = parts::trigger(kind + "_" + std::to_string(n), kind, all, {3, 3, 3});
            g->transform().set_local_position(layout::road_along_x(grid, i, j) - grid.origin);
            parts::shape("Box", g, engine::Primitive::box, wrap, {0, 0.9, 0}, {1.2, 1.2, 1.2});
            parts::shape("Ribbon", g, engine::Primitive::box, ribbon, {0, 0.9, 0}, {1.3, 1.3, 0.3});
            auto* gift = g->add_component<PickGift>();
            gift->cubesound = engine::create_object("cubesound", g);
            auto* sound = gift->cubesound->add_component<engine::AudioSource>();
            sound->clip = {"Coin", 0.5};
            sound->set_enabled(false);
            gift->coins = engine::create_object("coins", g);
            for (int c = 0; c < 3; ++c)
                parts::shape("Coin", gift->coins.get(), engine::Primitive::cylinder, gold, {(c - 1) * 0.7, 1.6 + c * 0.3, 0},
                             {0.5, 0.08, 0.5});
            gift->heart = engine::create_object("heart", g);
            parts::shape("Heart", gift->heart.get(), engine::Primitive::sphere, red, {0, 1.8, 0}, {0.9, 0.8, 0.5});
            // Both rewards are built for either kind and start hidden, leaving the wrapped box as
            // what shows.
            gift->coins->set_active(false);
            gift->heart->set_active(false);
        }
}

}  // namespace content::environment
