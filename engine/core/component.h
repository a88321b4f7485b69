// The base of every behaviour. A component overrides only the hooks it needs; the world calls
// them in the one order written in world.cpp, each inside a guard that logs an exception and
// goes on. Delayed calls are named by member pointer, so cancelling one is type-checked.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Collider;
struct Collision;

// The identity of a delayed operation: its member pointer's bytes and its class.
struct OperationKey {
    std::type_index type = typeid(void);
    std::array<unsigned char, 16> bytes{};

    template <typename T>
    static OperationKey of(void (T::*op)()) {
        static_assert(sizeof(op) <= 16);
        OperationKey k;
        k.type = typeid(T);
        std::memcpy(k.bytes.data(), &op, sizeof(op));
        return k;
    }
    friend bool operator==(const OperationKey&, const OperationKey&) = default;
};

class Component : public Entity {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const { return object_->transform(); }
    const std::string& name() const { return object_->name(); }
    bool compare_tag(std::string_view tag) const { return object_->compare_tag(tag); }
    template <typename T>
    T* get_component() const { return object_->get_component<T>(); }
    template <typename T>
    T& require_component() const { return object_->require_component<T>(); }
    // The readable class name, for logs.
    std::string type_name() const;

    bool is_enabled() const { return enabled_; }
    void set_enabled(bool enabled);
    // Enabled, and its object active in the hierarchy: its hooks run.
    bool is_live() const { return live_; }

    // Delayed calls by operation; they run in game time, survive the object's deactivation
    // and die with the component.
    template <typename T>
    void invoke(void (T::*op)(), double seconds) {
        schedule(OperationKey::of(op), [this, op] { (static_cast<T*>(this)->*op)(); }, seconds, -1);
    }
    template <typename T>
    void invoke_repeating(void (T::*op)(), double delay, double rate) {
        schedule(OperationKey::of(op), [this, op] { (static_cast<T*>(this)->*op)(); }, delay,
                 rate);
    }
    void cancel_invoke();
    template <typename T>
    void cancel_invoke(void (T::*op)()) { cancel(OperationKey::of(op)); }
    template <typename T>
    bool is_invoking(void (T::*op)()) const { return pending(OperationKey::of(op)); }
    bool is_invoking() const;

    // Timed sequences stop when the object is deactivated or destroyed.
    RoutineHandle start_routine(Routine routine);
    void stop_routine(RoutineHandle handle);
    void stop_all_routines();

    // Hooks.
    virtual void awake() {}
    virtual void on_enable() {}
    virtual void start() {}
    virtual void update() { wants_update_ = false; }
    virtual void fixed_update() { wants_fixed_update_ = false; }
    virtual void late_update() { wants_late_update_ = false; }
    virtual void on_disable() {}
    virtual void on_destroy() {}
    virtual void on_trigger_enter(Collider&) {}
    virtual void on_trigger_stay(Collider&) {}
    virtual void on_trigger_exit(Collider&) {}
    virtual void on_collision_enter(Collision&) {}
    virtual void on_animator_ik(int /*layer*/) {}

private:
    friend class Object;
    friend class World;
    void schedule(OperationKey key, std::function<void()> call, double delay, double repeat);
    void cancel(const OperationKey& key);
    bool pending(const OperationKey& key) const;

    Object* object_ = nullptr;
    uint64_t order_ = 0;  // when it was attached: hooks run in this order
    bool enabled_ = true;
    bool live_ = false;
    bool awoken_ = false;
    bool started_ = false;
    bool awaiting_build_ = false;
    bool wants_update_ = true;
    bool wants_fixed_update_ = true;
    bool wants_late_update_ = true;
};

template <typename T>
Ref<T> ref_of(T* component) {
    return Ref<T>(component);
}

}  // namespace engine
