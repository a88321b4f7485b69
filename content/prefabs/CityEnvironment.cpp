// "CityTheme": streets with lane markings and zebra crossings, kerbed sidewalks, blocks of
// buildings of varied kinds with rows of windows, street lights, and a hospital anyone can spot
// from down the street.
#include "content/prefabs/RescuePrefabs.h"

#include <string>
#include <vector>

#include "content/prefabs/EnvironmentParts.h"
#include "content/prefabs/PrefabParts.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"

namespace content {

namespace {

using engine::Vec3;
using layout::ThemeGrid;
using parts::colour;
using namespace environment;

// What makes the city's hospital stand out from down the street: a lit sign with a red cross
// on the roof, a canopy over the entrance and ambulances parked in the yard.
void hospital_front(engine::Object* root, const ThemeGrid& grid, const Vec3& size) {
    const Vec3 at = layout::hospital_position(grid) - grid.origin;
    const double front = at.z + size.z / 2;
    engine::Object* front_parts = engine::create_object("HospitalFront", root);
    const engine::MaterialRef white = colour("SignBoard", 1, 1, 1), red = colour("SignCross", 0.9, 0.08, 0.08);
    const Vec3 sign = at + Vec3(0, size.y + 7, size.z / 2 - 4);
    parts::shape("SignPosts", front_parts, engine::Primitive::box, colour("SignPost", 0.4, 0.4, 0.45),
                 sign - Vec3(0, 5, 0), {10, 4, 0.6});
    parts::shape("Sign", front_parts, engine::Primitive::box, white, sign, {16, 12, 0.8});
    parts::shape("SignCrossBar", front_parts, engine::Primitive::box, red, sign + Vec3(0, 0, 0.5), {10, 3, 0.3});
    parts::shape("SignCrossPost", front_parts, engine::Primitive::box, red, sign + Vec3(0, 0, 0.5), {3, 10, 0.3});
    const engine::MaterialRef canopy = colour("Canopy", 0.85, 0.15, 0.15);
    parts::shape("Canopy", front_parts, engine::Primitive::box, canopy, {at.x, 6, front + 7}, {34, 0.8, 14});
    for (int side = -1; side <= 1; side += 2)
        parts::shape("CanopyPost", front_parts, engine::Primitive::cylinder, colour("CanopyPost", 0.9, 0.9, 0.9),
                     {at.x + side * 15, 3, front + 13}, {0.6, 3, 0.6});
    const engine::MaterialRef body = colour("ParkedAmbulance", 0.96, 0.96, 0.96);
    for (int side = -1; side <= 1; side += 2) {
        const Vec3 bay{at.x + side * 38, 0, front + 22};
        parts::shape("ParkedAmbulance", front_parts, engine::Primitive::box, body, bay + Vec3(0, 1.4, 0), {2.4, 2.4, 5.5});
        parts::shape("ParkedStripe", front_parts, engine::Primitive::box, red, bay + Vec3(0, 1.3, 0), {2.45, 0.35, 5.55});
        parts::shape("ParkedBeacon", front_parts, engine::Primitive::box, colour("Beacon", 0.2, 0.4, 1),
                     bay + Vec3(0, 2.75, 1.8), {1.2, 0.3, 0.4});
    }
}

// Rows of windows round a building: a band of glass at every floor.
void window_rows(engine::Object* blocks, const std::string& id, const Vec3& base, double plot, double height,
                 const engine::MaterialRef& glass) {
    constexpr double kFloor = 7.5;
    for (int floor = 0; (floor + 1) * kFloor < height; ++floor)
        parts::shape("Windows_" + id + "_" + std::to_string(floor), blocks, engine::Primitive::box, glass,
                     base + Vec3(0, floor * kFloor + 4.5, 0), {plot + 0.2, 2.2, plot + 0.2});
}

// A fixed, well-mixed value in [0, range) for a building's place; `salt` picks another draw.
int draw(int i, int j, int k, int salt, int range) {
    unsigned h = static_cast<unsigned>(i * 73856093) ^ static_cast<unsigned>(j * 19349663) ^
                 static_cast<unsigned>(k * 83492791) ^ static_cast<unsigned>(salt * 2654435761u);
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<int>(h % static_cast<unsigned>(range));
}

struct Looks {
    engine::MaterialRef glass, roof, kerb, paving;
    std::vector<engine::MaterialRef> facades;
};

// One storey block of a building, solid, with its window rows; returns the height of its roof.
double storey_block(engine::Object* blocks, const std::string& id, const Vec3& base, double plot, double height,
                    const engine::MaterialRef& facade, const Looks& looks) {
    parts::solid_box("Building_" + id, blocks, facade, base + Vec3(0, height / 2, 0), {plot, height, plot});
    window_rows(blocks, id, base, plot, height, looks.glass);
    return base.y + height;
}

// Plant rooms and a water tank on a flat roof, so the skyline is not all flat tops.
void roof_boxes(engine::Object* blocks, const std::string& id, const Vec3& roof, double plot, int seed,
                const Looks& looks) {
    const double s = plot / 6;
    parts::shape("RoofBox_" + id, blocks, engine::Primitive::box, looks.roof,
                 roof + Vec3((seed % 2 ? 1 : -1) * s, 1.5, s * 0.5), {s * 1.6, 3, s * 1.2});
    if (seed % 3 != 0)
        parts::shape("RoofTank_" + id, blocks, engine::Primitive::cylinder, looks.roof,
                     roof + Vec3((seed % 2 ? -1 : 1) * s, 1.8, -s), {s * 0.6, 1.8, s * 0.6});
}

// A building of one of four kinds on its plot: a plain block, a block with a set-back upper
// part, a slim tower with a crown and a mast, or a low, wide hall. Roofs carry plant rooms.
void building(engine::Object* blocks, const std::string& id, const Vec3& base, double plot, int i, int j, int k,
              const Looks& looks) {
    const engine::MaterialRef& facade = looks.facades[draw(i, j, k, 1, static_cast<int>(looks.facades.size()))];
    const int kind = draw(i, j, k, 2, 8);
    const int seed = draw(i, j, k, 3, 6);
    if (kind == 0) {  // tower
        const double slim = plot * 0.5, height = 60 + seed * 4.0;
        const double top = storey_block(blocks, id, base, slim, height, facade, looks);
        parts::shape("Crown_" + id, blocks, engine::Primitive::box, looks.roof, {base.x, top + 2, base.z},
                     {slim * 0.7, 4, slim * 0.7});
        parts::shape("Mast_" + id, blocks, engine::Primitive::cylinder, looks.roof, {base.x, top + 10, base.z},
                     {0.5, 6, 0.5});
    } else if (kind <= 3) {  // set back
        const double lower = 15 + seed * 3.0, upper = 10 + draw(i, j, k, 4, 5) * 4.0;
        const double top = storey_block(blocks, id, base, plot, lower, facade, looks);
        const engine::MaterialRef& second = looks.facades[draw(i, j, k, 5, static_cast<int>(looks.facades.size()))];
        const double up = storey_block(blocks, id + "_upper", {base.x, top, base.z}, plot * 0.62, upper, second, looks);
        roof_boxes(blocks, id, {base.x, up, base.z}, plot * 0.62, seed, looks);
    } else if (kind == 4) {  // hall
        const double top = storey_block(blocks, id, base, plot, 9 + seed, facade, looks);
        roof_boxes(blocks, id, {base.x, top, base.z}, plot, seed, looks);
    } else {
        const double top = storey_block(blocks, id, base, plot, 12 + seed * 6.0 + draw(i, j, k, 4, 3) * 3.0, facade, looks);
        roof_boxes(blocks, id, {base.x, top, base.z}, plot, seed, looks);
    }
}

// A block's sidewalk: a pale kerb round its edge, a step up from the road, and the paving
// inside it.
void sidewalk(engine::Object* blocks, const std::string& id, const Vec3& centre, double block, const Looks& looks) {
    parts::shape("Kerb_" + id, blocks, engine::Primitive::box, looks.kerb, centre + Vec3(0, 0.11, 0), {block - 4, 0.22, block - 4});
    parts::shape("Pavement_" + id, blocks, engine::Primitive::box, looks.paving, centre + Vec3(0, 0.12, 0),
                 {block - 5.2, 0.24, block - 5.2});
}

// Zebra crossings on every road leaving a junction, just clear of the crossing itself.
void crossings(engine::Object* root, const ThemeGrid& grid) {
    engine::Object* all = engine::create_object("Crossings", root);
    const engine::MaterialRef paint = colour("CrossingPaint", 0.95, 0.95, 0.92);
    constexpr int kStripes = 5;
    constexpr double kStripeLength = 3.5, kPitch = 2.4, kStripeWidth = 1.2;
    const double from_centre = grid.road_width / 2 + 1.5 + kStripeLength / 2;
    for (int i = 0; i < grid.lines; ++i)
        for (int j = 0; j < grid.lines; ++j) {
            const Vec3 at = layout::junction(grid, i, j) - grid.origin;
            const struct {
                int di, dj;
            } arms[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& arm : arms) {
                const int ni = i + arm.di, nj = j + arm.dj;
                if (ni < 0 || nj < 0 || ni >= grid.lines || nj >= grid.lines) continue;
                const Vec3 along(arm.di, 0, arm.dj), across(arm.dj, 0, arm.di);
                const std::string id = std::to_string(i) + "_" + std::to_string(j) + "_" + std::to_string(ni) +
                                       "_" + std::to_string(nj);
                for (int s = 0; s < kStripes; ++s) {
                    const Vec3 stripe = at + along * from_centre + across * ((s - (kStripes - 1) / 2.0) * kPitch);
                    const Vec3 size = arm.di != 0 ? Vec3(kStripeLength, 0.02, kStripeWidth)
                                                  : Vec3(kStripeWidth, 0.02, kStripeLength);
                    parts::shape("Zebra_" + id + "_" + std::to_string(s), all, engine::Primitive::box, paint,
                                 stripe + Vec3(0, 0.075, 0), size);
                }
            }
        }
}

// Street lights along the roads, a pole and a lamp every so often on one side.
void street_lights(engine::Object* root, const ThemeGrid& grid) {
    engine::Object* lights = engine::create_object("StreetLights", root);
    const engine::MaterialRef pole = colour("LampPost", 0.25, 0.27, 0.3), lamp = colour("Lamp", 1, 0.95, 0.7);
    for (int n = 0; n < grid.lines; ++n)
        for (int i = 0; i + 1 < grid.lines; ++i) {
            const Vec3 a = layout::junction(grid, i, n) - grid.origin, b = layout::junction(grid, i + 1, n) - grid.origin;
            const Vec3 at = (a + b) / 2.0 + Vec3(0, 0, grid.road_width / 2 + 1);
            parts::shape("LampPost", lights, engine::Primitive::cylinder, pole, at + Vec3(0, 4, 0), {0.3, 4, 0.3});
            parts::shape("Lamp", lights, engine::Primitive::box, lamp, at + Vec3(0, 8, -1.2), {0.8, 0.4, 2.4});
        }
}

engine::Object* build_city() {
    const ThemeGrid& grid = layout::kCity;
    engine::Object* root = set_root("CityTheme", grid, colour("CityGround", 0.42, 0.5, 0.36));
    roads(root, grid, colour("Asphalt", 0.18, 0.18, 0.2), colour("LaneMarking", 0.95, 0.9, 0.6));
    crossings(root, grid);
    const Looks looks{colour("WindowGlass", 0.16, 0.22, 0.32),
                      colour("RoofTop", 0.36, 0.36, 0.38),
                      colour("Kerb", 0.8, 0.79, 0.76),
                      colour("Pavement", 0.56, 0.55, 0.54),
                      {colour("FacadeSand", 0.78, 0.7, 0.55), colour("FacadeBrick", 0.6, 0.3, 0.25),
                       colour("FacadeGlass", 0.45, 0.6, 0.72), colour("FacadeGrey", 0.55, 0.55, 0.58),
                       colour("FacadeCream", 0.9, 0.86, 0.74), colour("FacadeTeal", 0.3, 0.52, 0.5),
                       colour("FacadeTerracotta", 0.76, 0.45, 0.3)}};
    engine::Object* blocks = engine::create_object("Blocks", root);
    const double block = grid.spacing - grid.road_width;
    const double plot = block / 2 - 10;
    for (int i = 0; i + 1 < grid.lines; ++i) {
        for (int j = 0; j + 1 < grid.lines; ++j) {
            const Vec3 centre = block_centre(grid, i, j);
            const std::string id = std::to_string(i) + "_" + std::to_string(j);
            sidewalk(blocks, id, centre, block, looks);
            if (is_hospital_block(i, j)) continue;
            for (int k = 0; k < 4; ++k) {
                const Vec3 offset((k % 2 == 0 ? -1 : 1) * block / 4, 0, (k < 2 ? -1 : 1) * block / 4);
                building(blocks, id + "_" + std::to_string(k), centre + offset, plot, i, j, k, looks);
            }
        }
    }
    hospital(root, grid, {120, 30, 90});
    hospital_front(root, grid, {120, 30, 90});
    street_lights(root, grid);
    gifts(root, grid);
    return root;
}

}  // namespace

void register_city_environment() { engine::register_template("CityTheme", build_city); }

}  // namespace content
