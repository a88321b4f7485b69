// "VillageTheme": a jungle village of tracks, huts and trees round a clinic.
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

// A hut: walls and a pitched roof of two tilted slabs.
void hut(engine::Object* parent, const std::string& name, const Vec3& at, double heading,
         const engine::MaterialRef& walls, const engine::MaterialRef& thatch) {
    engine::Object* o = parts::anchor(name, parent, at, heading);
    parts::solid_box("Walls", o, walls, {0, 2, 0}, {8, 4, 6});
    for (int side = -1; side <= 1; side += 2) {
        engine::Object* slab = parts::shape("Roof" + std::to_string(side + 1), o, engine::Primitive::box, thatch,
                                            {side * 2.1, 5.1, 0}, {4.8, 0.3, 7});
        slab->transform().set_local_euler_angles({0, 0, -side * 30.0});
    }
}

// A tree: a solid trunk and a round crown.
void tree(engine::Object* parent, const std::string& name, const Vec3& at, double height,
          const engine::MaterialRef& bark, const engine::MaterialRef& leaves) {
    engine::Object* o = parts::anchor(name, parent, at);
    parts::solid_box("Trunk", o, bark, {0, height / 2, 0}, {0.8, height, 0.8});
    parts::shape("Crown", o, engine::Primitive::sphere, leaves, {0, height, 0}, {height * 0.6, height * 0.5, height * 0.6});
}

engine::Object* build_village() {
    const ThemeGrid& grid = layout::kVillage;
    engine::Object* root = set_root("VillageTheme", grid, colour("JungleFloor", 0.2, 0.42, 0.16));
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
            for (int k = 0; k < 6; ++k) {
                const Vec3 at((k % 3 - 1) * block / 3.5, 0, 10 + (k / 3) * block / 4.0 + spread(i, j, k, 5) * 4.0);
                tree(blocks, "Tree_" + id + "_" + std::to_string(k), centre + at, 8 + spread(i, j, k, 4) * 3,
                     bark, leaves[spread(i, j, k, 2)]);
            }
        }
    }
    hospital(root, grid, {30, 8, 20});
    gifts(root, grid);
    return root;
}

}  // namespace

void register_jungle_environment() { engine::register_template("VillageTheme", build_village); }

}  // namespace content
