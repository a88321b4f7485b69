// Draws a unit primitive, or a mesh made at run time in its place, scaled by the object's
// transform, with its materials. The window draws every live renderer; headless nothing reads
// it but game code.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh.h"

namespace engine {

// Unit sizes: box 1×1×1, sphere diameter 1, cylinder and capsule diameter 1 and height 2,
// plane 10×10 in x and z facing +y; all centred on the object.
enum class Primitive { box, sphere, cylinder, capsule, plane };

class MeshRenderer : public Component {
public:
    MeshRenderer() = default;
    explicit MeshRenderer(Primitive p, MaterialRef m = nullptr);

    Primitive primitive = Primitive::box;
    // When set, drawn instead of the primitive, its vertex colours tinted by the material's.
    MeshRef mesh;
    std::vector<MaterialRef> materials;
    bool cast_shadows = true;

    // The first material; an empty renderer gets a fresh default one.
    Material& material();
    MaterialRef shared_material() const { return materials.empty() ? nullptr : materials[0]; }
};

}  // namespace engine
