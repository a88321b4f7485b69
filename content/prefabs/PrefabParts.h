// Small builders the rescue templates share: coloured primitives, static boxes, empty anchor
// objects, animators with one bool-driven pair of states and game cameras.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/fx/material.h"
#include "engine/fx/mesh_renderer.h"

namespace engine {
class Animator;
class Camera;
}

namespace content::parts {

engine::MaterialRef colour(const std::string& name, double r, double g, double b);

// A drawn primitive, child of `parent`, at a local position with a local scale.
engine::Object* shape(const std::string& name, engine::Object* parent, engine::Primitive primitive,
                      const engine::MaterialRef& material, const engine::Vec3& position,
                      const engine::Vec3& scale);
// A drawn box that is also solid (ground, a building, a wall): its collider fits the box.
engine::Object* solid_box(const std::string& name, engine::Object* parent, const engine::MaterialRef& material,
                          const engine::Vec3& position, const engine::Vec3& size);
// A trigger box standing on its object's origin, tagged for what meets it.
engine::Object* trigger(const std::string& name, const std::string& tag, engine::Object* parent,
                        const engine::Vec3& size);
// An empty object marking a place.
engine::Object* anchor(const std::string& name, engine::Object* parent, const engine::Vec3& position,
                       double heading = 0);
// An animator that moves between `off_state` and `on_state` as the bool `parameter` changes.
engine::Animator* toggle_animator(engine::Object* object, const std::string& parameter,
                                  const std::string& off_state, const std::string& on_state,
                                  double length);
// A gameplay or cut-scene camera on `object`: it sees as far as the stored performance tier allows.
engine::Camera* game_camera(engine::Object* object);

}  // namespace content::parts
