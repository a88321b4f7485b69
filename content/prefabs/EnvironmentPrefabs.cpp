// The two environment sets: "CityTheme", streets and blocks of buildings with a hospital, and
// "VillageTheme", a jungle village of tracks, huts and trees with a clinic. Static boxes on a
// road grid (RescueLayout.h gives the coordinates and the anchor names).
#include "content/prefabs/RescuePrefabs.h"

#include <string>

#include "content/prefabs/PrefabParts.h"
#include "content/prefabs/RescueLayout.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/light.h"
#include "game/missions/PickGift.h"

namespace content {

namespace {

using engine::Vec3;
using layout::ThemeGrid;
using parts::colour;

// Strips are centred at half this height, so they lie on the ground's top at y = 0, and the
// painted lines are stacked from it in turn.
constexpr double kRoadThickness = 0.04;
constexpr double kEdgeWallHeight = 4;

// A fixed spread of values from the block's place, so every run builds the same town.
int spread(int i, int j, int k, int range) { return (i * 7 + j * 13 + k * 5) % range; }

// The builders below call the helpers in this unnamed namespace, not those of the same names in
// content::environment, so a change made there does not alter these two sets. The name given here
// also goes into the edge walls' material name, which keeps the city's and the village's apart.
engine::Object* set_root(const std::string& name, const ThemeGrid& grid, const engine::MaterialRef& ground) {
    engine::Object* root = engine::create_object(name);
    root->transform().set_position(grid.origin);
    parts::solid_box("Ground", root, ground, {0, -0.5, 0}, {grid.extent, 1, grid.extent});
    const double half = grid.extent / 2;
    const engine::MaterialRef wall = colour(name + "Edge", 0.35, 0.3, 0.25);
    for (int side = 0; side < 4; ++side) {
        const double sign = side % 2 == 0 ? 1 : -1;
        const bool along_x = side < 2;
        // Raising the centre by half the wall's height stands its foot on the ground.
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

// The road strips and the junction anchors under "Road"; `lines` paints the centre lines
// (none on the village's tracks).
void roads(engine::Object* root, const ThemeGrid& grid, const engine::MaterialRef& surface,
           const engine::MaterialRef& lines = nullptr) {
    engine::Object* road = engine::create_object("Road", root);
    const double length = (grid.lines - 1) * grid.spacing + grid.road_width;
    for (int n = 0; n < grid.lines; ++n) {
        const Vec3 crossing = layout::junction(grid, n, n) - grid.origin;
        parts::shape("AlongX" + std::to_string(n), road, engine::Primitive::box, surface,
                     {0, kRoadThickness / 2, crossing.z}, {length, kRoadThickness, grid.road_width});
        parts::shape("AlongZ" + std::to_string(n), road, engine::Primitive::box, surface,
                     {crossing.x, kRoadThickness / 2, 0}, {grid.road_width, kRoadThickness, length});
        // Without a line material only the paint is left out; the junction anchors after this loop
        // are still made.
        if (!lines) continue;
        // The paint along x fills heights 0.04 to 0.06 and the paint along z 0.045 to 0.065, so
        // the second lies on top at a crossing.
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

// The centre of block (i, j), between junctions (i, j) and (i + 1, j + 1), in the set's space.
Vec3 block_centre(const ThemeGrid& grid, int i, int j) {
    // The midpoint of two opposite corners is the block's centre. As i + 1 and j + 1 must be
    // junctions too, i and j may go no higher than lines - 2, which is where the builders' loops
    // stop.
    return (layout::junction(grid, i, j) + layout::junction(grid, i + 1, j + 1)) / 2.0 - grid.origin;
}

// Both builders ask this to keep their buildings, huts and trees off the hospital's block.
bool is_hospital_block(int i, int j) { return i == layout::kHospitalBlock && j == layout::kHospitalBlock; }

// The hospital or clinic: a white building with a red cross facing its entrance road.
void hospital(engine::Object* root, const ThemeGrid& grid, const Vec3& size) {
    const Vec3 at = layout::hospital_position(grid) - grid.origin;
    // The position is at ground level, so the box is lifted by half its height.
    engine::Object* building = parts::solid_box("Hospital", root, colour("HospitalWall", 0.95, 0.95, 0.95),
                                                at + Vec3(0, size.y / 2, 0), size);
    const engine::MaterialRef red = colour("HospitalCross", 0.85, 0.1, 0.1);
    // The cross on the face towards +z, in the building's unit space: a bar a tenth of the
    // width long and a post of the same size turned upright.
    const double bar_length = 0.1, bar_thickness = 0.04;
    // At z = 0.51 with a depth of 0.02 the bar starts right at the face, which is at 0.5, and
    // stands out from it. A y of 0.25 is three quarters of the way up the wall.
    parts::shape("CrossBar", building, engine::Primitive::box, red, {0, 0.25, 0.51},
                 {bar_length, bar_thickness, 0.02});
    // The post stays on the face only while the building is at most five times as wide as it is
    // high: its half height, 0.05 * size.x / size.y, must not exceed the 0.25 left above its
    // centre.
    parts::shape("CrossPost", building, engine::Primitive::box, red, {0, 0.25, 0.51},
                 {bar_thickness * size.y / size.x, bar_length * size.x / size.y, 0.02});
    parts::anchor("HospitalEntrance", root, layout::hospital_entrance(grid) - grid.origin);
}

// What makes the city's hospital stand out from down the street: a lit sign with a red cross
// on the roof, a canopy over the entrance and ambulances parked in the yard.
void hospital_front(engine::Object* root, const ThemeGrid& grid, const Vec3& size) {
    // These parts hang under an unscaled object instead of the building, so their sizes are plain
    // metres. The size passed in must be the one given to hospital(), or the sign and canopy will
    // not meet the roof and the front wall.
    const Vec3 at = layout::hospital_position(grid) - grid.origin;
    const double front = at.z + size.z / 2;
    engine::Object* front_parts = engine::create_object("HospitalFront", root);
    const engine::MaterialRef white = colour("SignBoard", 1, 1, 1), red = colour("SignCross", 0.9, 0.08, 0.08);
    // The sign's centre is 7 m above the roof and 4 m behind the front face. A board 12 m high
    // then runs from 1 m to 13 m above the roof.
    const Vec3 sign = at + Vec3(0, size.y + 7, size.z / 2 - 4);
    // This support fills the first 4 m above the roof, so it overlaps the board's lowest 3 m. It
    // is thinner than the board, 0.6 against 0.8, and stays hidden inside it there.
    parts::shape("SignPosts", front_parts, engine::Primitive::box, colour("SignPost", 0.4, 0.4, 0.45),
                 sign - Vec3(0, 5, 0), {10, 4, 0.6});
    parts::shape("Sign", front_parts, engine::Primitive::box, white, sign, {16, 12, 0.8});
    // The board's front is 0.4 m from its centre and the cross reaches 0.65 m, so the cross stands
    // out by a quarter of a metre.
    parts::shape("SignCrossBar", front_parts, engine::Primitive::box, red, sign + Vec3(0, 0, 0.5), {10, 3, 0.3});
    parts::shape("SignCrossPost", front_parts, engine::Primitive::box, red, sign + Vec3(0, 0, 0.5), {3, 10, 0.3});
    const engine::MaterialRef canopy = colour("Canopy", 0.85, 0.15, 0.15);
    // With its centre 7 m out and a depth of 14 m, the canopy begins exactly at the front wall.
    parts::shape("Canopy", front_parts, engine::Primitive::box, canopy, {at.x, 6, front + 7}, {34, 0.8, 14});
    for (int side = -1; side <= 1; side += 2)
        parts::shape("CanopyPost", front_parts, engine::Primitive::cylinder, colour("CanopyPost", 0.9, 0.9, 0.9),
                     {at.x + side * 15, 3, front + 13}, {0.6, 3, 0.6});
    const engine::MaterialRef body = colour("ParkedAmbulance", 0.96, 0.96, 0.96);
    // The step of 2 visits only -1 and 1, one bay on each side. At 38 m from the middle both are
    // well clear of the canopy, which reaches 17 m.
    for (int side = -1; side <= 1; side += 2) {
        const Vec3 bay{at.x + side * 38, 0, front + 22};
        parts::shape("ParkedAmbulance", front_parts, engine::Primitive::box, body, bay + Vec3(0, 1.4, 0), {2.4, 2.4, 5.5});
        // Being 5 cm wider and longer than the body, the stripe shows on all four sides as a thin
        // band.
        parts::shape("ParkedStripe", front_parts, engine::Primitive::box, red, bay + Vec3(0, 1.3, 0), {2.45, 0.35, 5.55});
        // The body's top is at 1.4 + 1.2 = 2.6 m and the beacon's underside at 2.75 - 0.15 = 2.6
        // m, so it rests on the roof.
        parts::shape("ParkedBeacon", front_parts, engine::Primitive::box, colour("Beacon", 0.2, 0.4, 1),
                     bay + Vec3(0, 2.75, 1.8), {1.2, 0.3, 0.4});
    }
}

// Rows of windows round a building: a band of glass at every floor.
void window_rows(engine::Object* blocks, const std::string& id, const Vec3& base, double plot, double height,
                 const engine::MaterialRef& glass) {
    constexpr double kFloor = 7.5;
    // A floor gets a band only if it ends below the roof. At a height of 30 the floors ending at
    // 7.5, 15 and 22.5 count and the one ending at 30 does not, which gives three bands; a
    // building of 7.5 m or less gets none.
    for (int floor = 0; (floor + 1) * kFloor < height; ++floor)
        parts::shape("Windows_" + id + "_" + std::to_string(floor), blocks, engine::Primitive::box, glass,
                     base + Vec3(0, floor * kFloor + 4.5, 0), {plot + 0.2, 2.2, plot + 0.2});
}

// Street lights along the roads, a pole and a lamp every so often on one side.
void street_lights(engine::Object* root, const ThemeGrid& grid) {
    engine::Object* lights = engine::create_object("StreetLights", root);
    const engine::MaterialRef pole = colour("LampPost", 0.25, 0.27, 0.3), lamp = colour("Lamp", 1, 0.95, 0.7);
    // Only the roads along x are lit, with one lamp for each stretch between two junctions: 5
    // lines give 5 * 4 = 20.
    for (int n = 0; n < grid.lines; ++n)
        for (int i = 0; i + 1 < grid.lines; ++i) {
            const Vec3 a = layout::junction(grid, i, n) - grid.origin, b = layout::junction(grid, i + 1, n) - grid.origin;
            // The pole stands halfway between the junctions, 1 m beyond the road's edge on its +z
            // side.
            const Vec3 at = (a + b) / 2.0 + Vec3(0, 0, grid.road_width / 2 + 1);
            parts::shape("LampPost", lights, engine::Primitive::cylinder, pole, at + Vec3(0, 4, 0), {0.3, 4, 0.3});
            // The lamp is 2.4 m long and shifted 1.2 m towards -z, so it starts at the pole and
            // hangs 1.4 m over the road.
            parts::shape("Lamp", lights, engine::Primitive::box, lamp, at + Vec3(0, 8, -1.2), {0.8, 0.4, 2.4});
        }
}

// Pick-ups on the roads, coins and hearts in turn: the ambulance or the robot that drives
// through one sets it sparkling, and it goes. They add nothing to any balance.
void gifts(engine::Object* root, const ThemeGrid& grid) {
    engine::Object* all = engine::create_object("Gifts", root);
    const engine::MaterialRef wrap = colour("GiftWrap", 0.85, 0.2, 0.3), ribbon = colour("GiftRibbon", 1, 0.85, 0.25);
    const engine::MaterialRef gold = colour("GiftCoin", 1, 0.8, 0.1), red = colour("GiftHeart", 0.95, 0.15, 0.25);
    int n = 0;
    // The count n runs on from row to row, so the kinds alternate over the whole set. With 6
    // lines, each of the rows j = 1, 3 and 5 holds three, and the second row starts with a heart.
    for (int j = 1; j < grid.lines; j += 2)
        for (int i = 0; i + 1 < grid.lines; i += 2, ++n) {
            const bool heart = n % 2 == 1;
            const std::string kind = heart ? "Heart" : "Gift";
            engine::Object* g = parts::trigger(kind + "_" + std::to_string(n), kind, all, {3, 3, 3});
            g->transform().set_local_position(layout::road_along_x(grid, i, j) - grid.origin);
            parts::shape("Box", g, engine::Primitive::box, wrap, {0, 0.9, 0}, {1.2, 1.2, 1.2});
            // The ribbon is larger than the box in width and height but only 0.3 deep, so it shows
            // as a band round the middle.
            parts::shape("Ribbon", g, engine::Primitive::box, ribbon, {0, 0.9, 0}, {1.3, 1.3, 0.3});
            auto* gift = g->add_component<PickGift>();
            gift->cubesound = engine::create_object("cubesound", g);
            auto* sound = gift->cubesound->add_component<engine::AudioSource>();
            sound->clip = {"Coin", 0.5};
            // The source is switched off here, like the coins and the heart below, so the gift
            // starts with just its box and ribbon in use.
            sound->set_enabled(false);
            gift->coins = engine::create_object("coins", g);
            for (int c = 0; c < 3; ++c)
                parts::shape("Coin", gift->coins.get(), engine::Primitive::cylinder, gold, {(c - 1) * 0.7, 1.6 + c * 0.3, 0},
                             {0.5, 0.08, 0.5});
            gift->heart = engine::create_object("heart", g);
            parts::shape("Heart", gift->heart.get(), engine::Primitive::sphere, red, {0, 1.8, 0}, {0.9, 0.8, 0.5});
            gift->coins->set_active(false);
            gift->heart->set_active(false);
        }
}

engine::Object* build_city() {
    const ThemeGrid& grid = layout::kCity;
    engine::Object* root = set_root("CityTheme", grid, colour("CityGround", 0.42, 0.5, 0.36));
    roads(root, grid, colour("Asphalt", 0.18, 0.18, 0.2), colour("LaneMarking", 0.95, 0.9, 0.6));
    const engine::MaterialRef glass = colour("WindowGlass", 0.16, 0.22, 0.32);
    const engine::MaterialRef pavement = colour("Pavement", 0.62, 0.6, 0.58);
    const engine::MaterialRef facades[] = {colour("FacadeSand", 0.78, 0.7, 0.55), colour("FacadeBrick", 0.6, 0.3, 0.25),
                                           colour("FacadeGlass", 0.45, 0.6, 0.72), colour("FacadeGrey", 0.55, 0.55, 0.58)};
    engine::Object* blocks = engine::create_object("Blocks", root);
    // This is the clear ground between two roads, and both the plots and the pavement are cut from
    // it.
    const double block = grid.spacing - grid.road_width;
    // Plots are centred a quarter block from the middle. With a block of 100 m, a plot is 40 m
    // wide and runs from 5 to 45 m, leaving 10 m between neighbours and 5 m to the road. The block
    // must be more than 20 m wide, or the plot has no width left.
    const double plot = block / 2 - 10;
    for (int i = 0; i + 1 < grid.lines; ++i) {
        for (int j = 0; j + 1 < grid.lines; ++j) {
            const Vec3 centre = block_centre(grid, i, j);
            const std::string id = std::to_string(i) + "_" + std::to_string(j);
            parts::shape("Pavement_" + id, blocks, engine::Primitive::box, pavement, centre + Vec3(0, 0.1, 0),
                         {block - 4, 0.2, block - 4});
            // The skip comes after the pavement, so the hospital's block is paved but gets no
            // ordinary buildings.
            if (is_hospital_block(i, j)) continue;
            for (int k = 0; k < 4; ++k) {
                // The low bit of k picks the x side and its upper half the z side, so k = 0 to 3
                // fills the four quarters.
                const Vec3 offset((k % 2 == 0 ? -1 : 1) * block / 4, 0, (k < 2 ? -1 : 1) * block / 4);
                // Heights go from 12 to 57 m in steps of 9. Block (0, 1) with k = 2 gives 23 % 6 =
                // 5, so 12 + 45 = 57 m. The four buildings of a block differ in height, and in
                // facade too, since k changes both remainders.
                const double height = 12 + spread(i, j, k, 6) * 9;
                const std::string building = id + "_" + std::to_string(k);
                parts::solid_box("Building_" + building, blocks, facades[spread(i, j, k, 4)],
                                 centre + offset + Vec3(0, height / 2, 0), {plot, height, plot});
                window_rows(blocks, building, centre + offset, plot, height, glass);
            }
        }
    }
    hospital(root, grid, {120, 30, 90});
    hospital_front(root, grid, {120, 30, 90});
    street_lights(root, grid);
    gifts(root, grid);
    return root;
}

// A hut: walls and a pitched roof of two tilted slabs.
void hut(engine::Object* parent, const std::string& name, const Vec3& at, double heading,
         const engine::MaterialRef& walls, const engine::MaterialRef& thatch) {
    // Walls and roof are placed relative to this anchor, so its heading turns the whole hut.
    engine::Object* o = parts::anchor(name, parent, at, heading);
    parts::solid_box("Walls", o, walls, {0, 2, 0}, {8, 4, 6});
    for (int side = -1; side <= 1; side += 2) {
        engine::Object* slab = parts::shape("Roof" + std::to_string(side + 1), o, engine::Primitive::box, thatch,
                                            {side * 2.1, 5.1, 0}, {4.8, 0.3, 7});
        // The slabs tilt in opposite ways, each with its outer end down. Half a slab covers 2.4 *
        // cos 30 = 2.08 m sideways, so from a centre at 2.1 the inner ends nearly meet at the
        // ridge and the outer ends pass the wall at 4 m.
        slab->transform().set_local_euler_angles({0, 0, -side * 30.0});
    }
}

// A tree: a solid trunk and a round crown.
void tree(engine::Object* parent, const std::string& name, const Vec3& at, double height,
          const engine::MaterialRef& bark, const engine::MaterialRef& leaves) {
    engine::Object* o = parts::anchor(name, parent, at);
    parts::solid_box("Trunk", o, bark, {0, height / 2, 0}, {0.8, height, 0.8});
    // The crown is centred on the trunk's top and sized from the height, so trees of different
    // heights keep the same shape.
    parts::shape("Crown", o, engine::Primitive::sphere, leaves, {0, height, 0}, {height * 0.6, height * 0.5, height * 0.6});
}

engine::Object* build_village() {
    const ThemeGrid& grid = layout::kVillage;
    engine::Object* root = set_root("VillageTheme", grid, colour("JungleFloor", 0.2, 0.42, 0.16));
    // No line material is passed, so the tracks stay unpainted.
    roads(root, grid, colour("DirtTrack", 0.5, 0.36, 0.22));
    const engine::MaterialRef walls[] = {colour("MudWall", 0.62, 0.48, 0.32), colour("BambooWall", 0.74, 0.66, 0.4)};
    const engine::MaterialRef thatch = colour("Thatch", 0.55, 0.45, 0.2);
    const engine::MaterialRef bark = colour("Bark", 0.35, 0.22, 0.12);
    const engine::MaterialRef leaves[] = {colour("Leaves", 0.12, 0.4, 0.1), colour("PalmLeaves", 0.25, 0.5, 0.15)};
    engine::Object* blocks = engine::create_object("Blocks", root);
    const double block = grid.spacing - grid.road_width;
    for (int i = 0; i + 1 < grid.lines; ++i) {
        for (int j = 0; j + 1 < grid.lines; ++j) {
            if (is_hospital_block(i, j)) continue;
            const Vec3 centre = block_centre(grid, i, j);
            const std::string id = std::to_string(i) + "_" + std::to_string(j);
            // Huts face the track along x on the block's near side.
            for (int k = 0; k < 3; ++k)
                hut(blocks, "Hut_" + id + "_" + std::to_string(k), centre + Vec3((k - 1) * 40.0, 0, -block / 2 + 20), 0,
                    walls[spread(i, j, k, 2)], thatch);
            // Six trees make two rows of three on the block's +z half, away from the huts: k % 3
            // picks the column and the whole-number k / 3 the row.
            for (int k = 0; k < 6; ++k) {
                // With a range of 5 the term k * 5 drops out of the remainder, so all six trees of
                // a block move together. Block (1, 2) gives 33 % 5 = 3, a shift of 12 m. The
                // largest shift is 16 m, so the back row stays inside the block only if the block
                // is more than 104 m wide.
                const Vec3 at((k % 3 - 1) * block / 3.5, 0, 10 + (k / 3) * block / 4.0 + spread(i, j, k, 5) * 4.0);
                tree(blocks, "Tree_" + id + "_" + std::to_string(k), centre + at, 8 + spread(i, j, k, 4) * 3,
                     bark, leaves[spread(i, j, k, 2)]);
            }
        }
    }
    // The clinic comes from the same function as the city's hospital, but without the sign, canopy
    // and parked ambulances that hospital_front adds there.
    hospital(root, grid, {30, 8, 20});
    gifts(root, grid);
    return root;
}

}  // namespace

// The functions themselves are handed over, under the same names their root objects carry, so the
// names here and in set_root should change together.
void register_environment_prefabs() {
    engine::register_template("CityTheme", build_city);
    engine::register_template("VillageTheme", build_village);
}

}  // namespace content
