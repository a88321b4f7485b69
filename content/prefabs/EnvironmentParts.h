// What both environment sets are made of: the ground with its edge walls and sun, the road grid,
// the hospital or clinic, and the gifts on the roads.
#pragma once

#include <string>

#include "content/prefabs/RescueLayout.h"
#include "engine/core/object.h"
#include "engine/fx/material.h"

namespace content::environment {

// A fixed spread of values from the block's place, so every run builds the same town.
int spread(int i, int j, int k, int range);

// The set's root: ground, edge walls and the sun.
engine::Object* set_root(const std::string& name, const layout::ThemeGrid& grid, const engine::MaterialRef& ground);
// The road strips and the junction anchors under "Road"; `lines` paints the centre lines
// (none on the village's tracks).
void roads(engine::Object* root, const layout::ThemeGrid& grid, const engine::MaterialRef& surface,
           const engine::MaterialRef& lines = nullptr);
// The centre of block (i, j), between junctions (i, j) and (i + 1, j + 1), in the set's space.
engine::Vec3 block_centre(const layout::ThemeGrid& grid, int i, int j);
bool is_hospital_block(int i, int j);
// The hospital or clinic: a white building with a red cross facing its entrance road.
void hospital(engine::Object* root, const layout::ThemeGrid& grid, const engine::Vec3& size);
// Pick-ups on the roads, coins and hearts in turn.
void gifts(engine::Object* root, const layout::ThemeGrid& grid);

}  // namespace content::environment
