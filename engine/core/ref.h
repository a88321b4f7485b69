// Weak handles to objects and components. A Ref is a slot index and a generation into the
// world's table, and the serial of that world: it turns null the moment its target is
// destroyed or its world ends, and using a null Ref throws MissingReference instead of
// touching freed memory. A Ref kept from an earlier world never resolves in a later one.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class MissingReference : public std::runtime_error {
public:
    explicit MissingReference(const std::string& what)
        : std::runtime_error("MissingReference: " + what) {}
};

// Objects and components share one slot table; both derive from Entity.
class Entity {
public:
    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    uint32_t slot_index() const { return slot_; }
    uint32_t slot_generation() const { return generation_; }
    uint32_t world_serial() const { return world_serial_; }
    bool is_destroying() const { return destroying_; }

private:
    friend class World;
    uint32_t slot_ = UINT32_MAX;
    uint32_t generation_ = 0;
    uint32_t world_serial_ = 0;
    bool destroying_ = false;
};

// Looks a slot up in the current world; null when the generation no longer matches or the
// current world is not the one the handle was made in.
Entity* resolve_slot(uint32_t index, uint32_t generation, uint32_t world_serial);
std::string readable_type_name(const char* mangled);

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            index_ = target->slot_index();
            generation_ = target->slot_generation();
            world_ = target->world_serial();
        }
    }
    template <typename U, typename = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const {
        if (index_ == UINT32_MAX) return nullptr;
        return static_cast<T*>(resolve_slot(index_, generation_, world_));
    }
    T& operator*() const { return *checked(); }
    T* operator->() const { return checked(); }
    explicit operator bool() const { return get() != nullptr; }

    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* checked() const {
        T* p = get();
        if (!p) throw MissingReference("a reference to " + readable_type_name(typeid(T).name()) +
                                       " is not set or its object was destroyed");
        return p;
    }

    uint32_t index_ = UINT32_MAX;
    uint32_t generation_ = 0;
    uint32_t world_ = 0;
};

}  // namespace engine
