// "CityTheme": streets with lane markings and blocks of buildings with rows of windows, street
// lights, and a hospital anyone can spot from down the street.
#include "content/prefabs/RescuePrefabs.h"

#include <string>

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
    const engine::MaterialRef glass = colour("WindowGlass", 0.16, 0.22, 0.32);
    const engine::MaterialRef pavement = colour("Pavement", 0.62, 0.6, 0.58);
    const engine::MaterialRef facades[] = {colour("FacadeSand", 0.78, 0.7, 0.55), colour("FacadeBrick", 0.6, 0.3, 0.25),
                                           colour("FacadeGlass", 0.45, 0.6, 0.72), colour("FacadeGrey", 0.55, 0.55, 0.58)};
    engine::Object* blocks = engine::create_object("Blocks", root);
    const double block = grid.spacing - grid.road_width;
    const double plot = block / 2 - 10;
    for (int i = 0; i + 1 < grid.lines; ++i) {
        for (int j = 0; j + 1 < grid.lines; ++j) {
            const Vec3 centre = block_centre(grid, i, j);
            const std::string id = std::to_string(i) + "_" + std::to_string(j);
            parts::shape("Pavement_" + id, blocks, engine::Primitive::box, pavement, centre + Vec3(0, 0.1, 0),
                         {block - 4, 0.2, block - 4});
            if (is_hospital_block(i, j)) continue;
            for (int k = 0; k < 4; ++k) {
                const Vec3 offset((k % 2 == 0 ? -1 : 1) * block / 4, 0, (k < 2 ? -1 : 1) * block / 4);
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

}  // namespace

void register_city_environment() { engine::register_template("CityTheme", build_city); }

}  // namespace content
