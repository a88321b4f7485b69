// The world: it owns every object, runs the frame, keeps time, runs delayed calls and timed
// sequences, loads scenes and answers finds. One world is current at a time; the free
// functions below act on it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

struct Time {
    double time = 0;             // game time since the world began
    double delta_time = 0;       // game time of this frame (of the step, inside a fixed step)
    double fixed_delta_time = 0.02;
    double unscaled_time = 0;    // real time
    double unscaled_delta_time = 0;
    double time_scale = 1;
    int64_t frame_count = 0;
    bool in_fixed_step = false;
};

// Engine services that take part in the frame (physics, web requests, input).
class System {
public:
    virtual ~System() = default;
    virtual void frame_start() {}
    virtual void physics_step(double /*dt*/) {}
    // After the step's fixed-update hooks: trigger and collision hooks.
    virtual void physics_dispatch() {}
    virtual void frame_end() {}
};

struct SceneInfo {
    int id = 0;
    int build_index = -1;
    std::string name;
};

struct RoutineRecord {
    uint64_t id = 0;
    Ref<Component> owner;
    Routine::Handle root;
    Routine::Handle leaf;
    WaitFor wait{WaitKind::next_frame, 0, {}};
    double wake_at = 0;
    int64_t suspended_frame = 0;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static bool has_current();

    // Objects.
    Object* create_object(std::string name, Transform* parent = nullptr);
    // Marks now (handles turn null at once), frees at the end of the frame.
    void destroy(Object* object);
    void destroy(Component* component);
    void destroy_after(Object* object, double seconds);
    // Survives scene loads until destroyed.
    void dont_destroy_on_load(Object* object);
    Entity* resolve(uint32_t index, uint32_t generation) const;
    // Tells this world from every earlier and later one of the process (handles carry it).
    uint32_t serial() const { return serial_; }
    const std::vector<Object*>& objects() const { return objects_; }
    // The objects of that name, active or not, in the order of objects().
    const std::vector<Object*>& objects_named(std::string_view name) const;

    // Finds see active objects only.
    Object* find_object(std::string_view name_or_path) const;
    Object* find_with_tag(std::string_view tag) const;
    std::vector<Object*> find_objects_with_tag(std::string_view tag) const;
    template <typename T>
    T* find_object_of_type() const {
        for (Object* o : objects_)
            if (o->active_in_hierarchy() && !o->is_destroying())
                if (T* t = o->get_component<T>()) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> find_objects_of_type() const {
        std::vector<T*> out;
        for (Object* o : objects_)
            if (o->active_in_hierarchy() && !o->is_destroying())
                for (T* t : o->get_components<T>()) out.push_back(t);
        return out;
    }

    // The live components of type T (enabled, on an active object, not being destroyed) in
    // the order of objects(). Kept as components come, go and switch on or off, from the
    // first ask on, so a per-frame ask walks no world.
    template <typename T>
    std::vector<T*> live_components() const {
        const std::vector<Component*>& items =
            live_list(typeid(T), [](const Component* c) { return dynamic_cast<const T*>(c) != nullptr; });
        std::vector<T*> out;
        out.reserve(items.size());
        for (Component* c : items)
            if (!c->is_destroying()) out.push_back(static_cast<T*>(c));
        return out;
    }

    // Builders create and wire a batch of objects; their awake and on_enable hooks run
    // when the outermost batch ends, so they see the wired references.
    void begin_build();
    void end_build();

    // The frame.
    void step(double real_dt);
    const Time& time() const { return time_; }
    void set_time_scale(double scale);
    void add_system(std::shared_ptr<System> system);
    template <typename T>
    T* get_system() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }

    // Scenes of the build settings.
    void load_scene(int build_index);
    void load_scene(const std::string& name);
    void load_scene_additive(const std::string& name);
    void unload_scene(const std::string& name);
    // Loads at once, outside a frame (the start of a run).
    void load_scene_now(int build_index);
    const SceneInfo& active_scene() const { return active_scene_; }
    std::vector<SceneInfo> loaded_scenes() const;
    // An additive load of that scene was asked for and has not been applied yet.
    bool is_scene_load_pending(std::string_view name) const;

    // The transforms that moved, turned, scaled or changed parent since the last call with a
    // watched one (Transform::watch) at or below them, each once: those watched ones moved.
    std::vector<Transform*> take_moved_transforms();
    // Ticks whenever a component starts or stops taking part (enabled, disabled, activated,
    // deactivated) or an object or component is marked for destruction.
    uint64_t participation_changes() const { return participation_changes_; }

    // Listeners for the runner's trace.
    std::function<void(double)> on_time_scale_changed;
    std::function<void(const SceneInfo&)> on_scene_loaded;

    // Scheduling, used through Component.
    void schedule(Component* owner, OperationKey key, std::function<void()> call, double delay,
                  double repeat);
    void cancel(Component* owner, const OperationKey* key);
    bool pending(const Component* owner, const OperationKey* key) const;
    RoutineHandle start_routine(Component* owner, Routine routine);
    void stop_routine(RoutineHandle handle);
    void stop_routines_of(const Component* owner);
    size_t routine_count() const { return routines_.size(); }
    size_t pending_call_count() const { return calls_.size(); }

    // Runs `body` as the component's hook: an exception is logged with the object and the
    // component, and the frame goes on.
    template <typename F>
    static void guard(const Component* component, const char* hook, F&& body) {
        try {
            body();
        } catch (const std::exception& e) {
            report_exception(component, hook, e.what());
        } catch (...) {
            report_exception(component, hook, "unknown exception");
        }
    }
    static void report_exception(const Component* component, const char* hook,
                                 const char* what);

private:
    friend class Object;
    friend class Component;
    friend class Transform;
    friend class Routine;
    friend struct WaitFor;

    struct Slot {
        Entity* entity = nullptr;
        uint32_t generation = 0;
    };
    struct Call {
        double due;
        uint64_t seq;
        Ref<Component> owner;
        OperationKey key;
        std::function<void()> run;
        double repeat;
        bool cancelled = false;
    };
    struct PendingLoad {
        enum Kind { single, additive, unload } kind;
        int build_index;
        std::string name;
    };

    uint32_t register_entity(Entity* e);
    void release_slot(Entity* e);
    void mark_destroying(Object* o);
    void component_attached(Component* c);
    void refresh(Component* c);
    void activation_changed(Object* o);
    void run_starts();
    void run_due_calls();
    void run_routines(WaitKind only_fixed);
    void resume(RoutineRecord& r);
    void finish_routine(RoutineRecord& r);
    void sweep();
    void apply_scene_loads();
    void build_scene(int build_index, bool additive);
    void destroy_scene_objects(int scene_id);
    void destroy_now(Object* o);

    uint32_t serial_ = 0;
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_slots_;
    std::vector<Object*> objects_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>> by_name_;
    uint64_t next_object_order_ = 1;
    void renamed(Object* o, const std::string& old_name);
    void forget_name(Object* o, const std::string& name);
    std::vector<Transform*> moved_transforms_;
    uint64_t participation_changes_ = 0;
    std::vector<Object*> doomed_;
    std::vector<Component*> doomed_components_;
    std::vector<Component*> components_;
    uint64_t next_component_order_ = 1;
    // The components whose hook a frame calls: live, started and not yet known to leave the
    // hook empty, in the order they were attached. Kept up to date as components change, so a
    // frame visits only those that act.
    struct HookList {
        explicit HookList(bool Component::*hook_wanted) : wants(hook_wanted) {}
        bool Component::*wants;
        std::vector<Component*> items;
        size_t next = 0;  // while a frame walks the list: the index it visits next
        void insert(Component* c);
        void remove(Component* c);
        std::vector<Component*>::iterator place_of(const Component* c);
    };
    struct LiveList {
        std::type_index type;
        bool (*is)(const Component*);
        std::vector<Component*> items;  // by object, then by attachment
    };
    mutable std::vector<LiveList> live_lists_;  // a few types
    const std::vector<Component*>& live_list(std::type_index type, bool (*is)(const Component*)) const;
    void update_live_lists(Component* c);
    // Where a component stands in the order of objects() and their components.
    static bool listed_before(const Component* a, const Component* b);
    HookList updaters_{&Component::wants_update_}, fixed_updaters_{&Component::wants_fixed_update_},
        late_updaters_{&Component::wants_late_update_};
    void update_hook_lists(Component* c);
    template <typename Hook>
    void run_hook_list(HookList& list, const char* hook, Hook call);
    std::vector<Component*> to_start_;
    std::vector<Component*> build_queue_;
    int build_depth_ = 0;

    std::vector<Call> calls_;  // a binary heap on (due, seq)
    uint64_t next_seq_ = 1;
    std::vector<std::unique_ptr<RoutineRecord>> routines_;
    uint64_t next_routine_ = 1;
    RoutineRecord* resuming_ = nullptr;

    std::vector<std::shared_ptr<System>> systems_;
    Time time_;
    double fixed_accumulator_ = 0;

    SceneInfo active_scene_;
    std::map<int, SceneInfo> scenes_;
    int next_scene_id_ = 1;
    int building_scene_ = 0;
    std::vector<PendingLoad> pending_loads_;
    std::vector<std::pair<Ref<Object>, double>> timed_destroys_;
    bool stepping_ = false;
};

// The build settings: scenes by index and name.
using SceneBuilder = std::function<void()>;
void register_scene(int build_index, std::string name, SceneBuilder builder);
bool has_scene(int build_index);
int scene_index(const std::string& name);  // -1 when absent
const std::string& scene_name(int build_index);

// Free functions on the current world.
inline World& world() { return World::current(); }
Object* create_object(std::string name, Transform* parent = nullptr);
Object* create_object(std::string name, Object* parent);
void destroy(Object* object);
void destroy(Component* component);
Object* find_object(std::string_view name_or_path);
Object* find_with_tag(std::string_view tag);
template <typename T>
T* find_object_of_type() {
    return World::current().find_object_of_type<T>();
}
const Time& time();
void set_time_scale(double scale);

}  // namespace engine
