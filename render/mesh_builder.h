// Triangle meshes of the unit primitives, in the sizes MeshRenderer documents: box 1×1×1,
// sphere diameter 1, cylinder and capsule diameter 1 and height 2, plane 10×10 facing +y.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/fx/mesh_renderer.h"

namespace render {

struct MeshVertex {
    float position[3];
    float normal[3];
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;  // triangles
};

MeshData build_mesh(engine::Primitive primitive);

}  // namespace render
