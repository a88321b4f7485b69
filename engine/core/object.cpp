/*
 * Handles an object's name, path, activity and component list, and tells the world of renames,
 * activity changes and new components. Each object caches whether it is active in the hierarchy,
 * and a change is pushed down from parent to children.
 */
#include "engine/core/object.h"

#include "engine/core/world.h"

namespace engine {

Object::Object(World& world, std::string name)
    : world_(world), name_(std::move(name)), transform_(*this) {}

Object::~Object() = default;

void Object::set_name(std::string name) {
    if (name == name_) return;
    std::string old = std::exchange(name_, std::move(name));
    world_.renamed(this, old);
}

Object* Object::parent() const {
    return transform_.parent() ? &transform_.parent()->object() : nullptr;
}

std::string Object::path() const {
    return parent() ? parent()->path() + "/" + name_ : name_;
}

void Object::set_active(bool active) {
    if (active == active_self_) return;
    const bool was = active_in_hierarchy_;
    active_self_ = active;
    hierarchy_activation_changed(was);
}

void Object::hierarchy_activation_changed(bool was_active) {
    const Object* p = parent();
    active_in_hierarchy_ = active_self_ && (!p || p->active_in_hierarchy_);
    // An unchanged result ends the walk: a child whose own flag is off stays inactive, so its
    // branch is skipped.
    if (active_in_hierarchy_ == was_active) return;
    world_.activation_changed(this);
    // Walks a copy, so changes to the child list during the loop do not disturb it.
    for (Transform* c : std::vector<Transform*>(transform_.children())) {
        Object& child = c->object();
        child.hierarchy_activation_changed(child.active_in_hierarchy_);
    }
}

void Object::attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    // Set before the world is told, since the component reaches its world through object_.
    c->object_ = this;
    components_.push_back(std::move(component));
    world_.component_attached(c);
}

// Defined here because object.h only forward-declares Component.
bool Object::is_dead(const Component* c) { return c->is_destroying(); }

}  // namespace engine
