// Shared pieces of the rescue templates.
#include "content/prefabs/PrefabParts.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/physics/box_collider.h"
#include "game/perf/camera_quality_set.h"

namespace content::parts {

// Small factories that either create an object under the given parent or add a component to the
// object they are handed. Each returns what it made, so the caller can go on placing, naming or
// wiring it. Positions and scales are local to the parent. A material from colour is opaque and
// can be passed to several shapes, which then share it, and solid_box is shape plus a collider.
engine::MaterialRef colour(const std::string& name, double r, double g, double b) {
    engine::MaterialRef m = engine::make_material(name);
    m->set_color({r, g, b, 1});
    return m;
}

engine::Object* shape(const std::string& name, engine::Object* parent, engine::Primitive primitive,
                      const engine::MaterialRef& material, const engine::Vec3& position,
                      const engine::Vec3& scale) {
    engine::Object* o = engine::create_object(name, parent);
    o->transform().set_local_position(position);
    o->transform().set_local_scale(scale);
    o->add_component<engine::MeshRenderer>(primitive, material);
    return o;
}

engine::Object* trigger(const std::string& name, const std::string& tag, engine::Object* parent,
                        const engine::Vec3& size) {
    engine::Object* o = engine::create_object(name, parent);
    o->set_tag(tag);
    auto* box = o->add_component<engine::BoxCollider>();
    box->set_trigger(true);
    box->set_size(size);
    // Raising the centre by half the height puts the bottom face on the object's origin: a box 2.5
    // high gets its centre at 1.25 and spans 0 to 2.5. A trigger can therefore be placed at ground
    // level.
    box->set_center({0, size.y / 2, 0});
    return o;
}

engine::Object* solid_box(const std::string& name, engine::Object* parent, const engine::MaterialRef& material,
                          const engine::Vec3& position, const engine::Vec3& size) {
    engine::Object* o = shape(name, parent, engine::Primitive::box, material, position, size);
    // The collider's unit box is scaled with the object, like the drawn one.
    o->add_component<engine::BoxCollider>();
    return o;
}

engine::Object* anchor(const std::string& name, engine::Object* parent, const engine::Vec3& position,
                       double heading) {
    engine::Object* o = engine::create_object(name, parent);
    o->transform().set_local_position(position);
    // The heading turns the anchor about the vertical axis only, in degrees, so it stays upright.
    o->transform().set_local_euler_angles({0, heading, 0});
    return o;
}

engine::Animator* toggle_animator(engine::Object* object, const std::string& parameter,
                                  const std::string& off_state, const std::string& on_state,
                                  double length) {
    auto* animator = object->add_component<engine::Animator>();
    animator->add_parameter(parameter, engine::ParameterKind::boolean);
    animator->add_state(0, {off_state, length, 1, false});
    animator->add_state(0, {on_state, length, 1, false});
    // Both transitions test the same bool for opposite values, so that one parameter decides which
    // state the animator heads for, and the caller needs no second signal to go back.
    animator->add_transition(0, {off_state, on_state, {{parameter, engine::ConditionMode::if_true, 0}}, false, 1});
    animator->add_transition(0, {on_state, off_state, {{parameter, engine::ConditionMode::if_false, 0}}, false, 1});
    return animator;
}

engine::Camera* game_camera(engine::Object* object) {
    auto* cam = object->add_component<engine::Camera>();
    // The quality component works on the camera handed to it here, so the camera has to be added
    // first.
    object->add_component<camera_quality_set>()->cam = cam;
    return cam;
}

}  // namespace content::parts
