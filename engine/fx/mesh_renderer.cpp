/*
 * Sets up a renderer's material list, skipping a null material and adding a default on demand.
 */
#include "engine/fx/mesh_renderer.h"

namespace engine {

MeshRenderer::MeshRenderer(Primitive p, MaterialRef m) : primitive(p) {
    if (m) materials.push_back(std::move(m));
}

Material& MeshRenderer::material() {
    if (materials.empty()) materials.push_back(make_material());
    return *materials[0];
}

}  // namespace engine
