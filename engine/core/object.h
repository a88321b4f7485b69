// An object of the world: a name, a tag, an own active flag, a place in the hierarchy, a
// transform and components. The world owns it; everyone else holds Ref<Object>.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace engine {

class MissingComponent : public std::runtime_error {
public:
    MissingComponent(const std::string& object, const std::string& component)
        : std::runtime_error("MissingComponent: \"" + object + "\" has no " + component) {}
};

class Component;
class World;

class Object : public Entity {
public:
    Object(World& world, std::string name);
    ~Object() override;

    const std::string& name() const { return name_; }
    void set_name(std::string name);
    const std::string& tag() const { return tag_; }
    void set_tag(std::string tag) { tag_ = std::move(tag); }
    bool compare_tag(std::string_view tag) const { return tag_ == tag; }

    bool active_self() const { return active_self_; }
    // Active only when it and every parent are active.
    bool active_in_hierarchy() const { return active_in_hierarchy_; }
    void set_active(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Object* parent() const;
    Ref<Object> ref() { return Ref<Object>(this); }
    World& world() const { return world_; }
    int scene_id() const { return scene_id_; }
    // "slash/path/Name" from the scene root, for messages.
    std::string path() const;

    template <typename T, typename... Args>
    T* add_component(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        attach(std::move(owned));
        return raw;
    }

    template <typename T>
    T* get_component() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !is_dead(c.get())) return t;
        return nullptr;
    }
    // The component of type T; a missing one throws MissingComponent naming this object and
    // the type, which the hook guard logs.
    template <typename T>
    T& require_component() const {
        if (T* t = get_component<T>()) return *t;
        throw MissingComponent(path(), readable_type_name(typeid(T).name()));
    }
    template <typename T>
    std::vector<T*> get_components() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !is_dead(c.get())) out.push_back(t);
        return out;
    }
    // This object and its descendants, depth first; inactive ones only when asked.
    template <typename T>
    T* get_component_in_children(bool include_inactive = false) const {
        if (include_inactive || active_in_hierarchy_)
            if (T* t = get_component<T>()) return t;
        for (Transform* c : transform_.children())
            if (T* t = c->object().get_component_in_children<T>(include_inactive)) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> get_components_in_children(bool include_inactive = false) const {
        std::vector<T*> out;
        collect_in_children(out, include_inactive);
        return out;
    }
    template <typename T>
    T* get_component_in_parent() const {
        for (const Object* o = this; o; o = o->parent())
            if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class World;
    friend class Transform;
    void attach(std::unique_ptr<Component> component);
    static bool is_dead(const Component* c);
    void hierarchy_activation_changed(bool was_active);
    template <typename T>
    void collect_in_children(std::vector<T*>& out, bool include_inactive) const {
        if (include_inactive || active_in_hierarchy_)
            for (T* t : get_components<T>()) out.push_back(t);
        for (Transform* c : transform_.children())
            c->object().collect_in_children(out, include_inactive);
    }

    World& world_;
    std::string name_;
    uint64_t order_ = 0;  // when it was created: objects() is in this order
    std::string tag_ = "Untagged";
    bool active_self_ = true;
    bool active_in_hierarchy_ = true;
    int scene_id_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
