/*
 * Runs the world from creation to teardown: slots behind handles, name and type indexes, hooks,
 * delayed calls, timed sequences, scene loads. A component passes through refresh, which wakes it
 * and switches it live, then run_starts, which lets it into the hook lists that step walks.
 * Destruction has two phases: marking turns handles null at once, and sweep later runs the
 * farewell hooks and frees the memory, so raw pointers held by a walk outlast a destroy call made
 * from a hook. Scene loads asked for during step wait in a queue until its sweep is done. The free
 * functions and handles reach all this through the single current world.
 */
#include "engine/core/world.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"

namespace engine {
namespace {

World* g_current = nullptr;

struct SceneEntry {
    std::string name;
    SceneBuilder builder;
};

// A function-local static, so scenes can be registered from static initialisers of other source
// files, whatever order those run in. Being an ordered map, it is walked by ascending build index.
std::map<int, SceneEntry>& scene_table() {
    static std::map<int, SceneEntry> table;
    return table;
}

// Bounds the catch-up after a slow frame: with steps of 0.02 s at most 0.2 s is simulated, so a
// frame of 0.5 s runs 10 steps and drops the rest.
constexpr int kMaxFixedStepsPerFrame = 10;
// A wait of one second is due after 60 frames of 1/60 s even though the sum of those frames
// falls a rounding error short.
constexpr double kTimeEpsilon = 1e-9;

// Reversed on purpose: the standard heap functions keep the greatest element in front, so ordering
// by "later" puts the earliest call there. Calls with the same due time run in the order they were
// queued, the lower seq first.
bool call_later(const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

// Reads the mark through each pointer, so it must run while the marked entities are still
// allocated.
template <typename T>
void drop_destroying(std::vector<T*>& list) {
    std::erase_if(list, [](T* e) { return e->is_destroying(); });
}

}  // namespace

std::string readable_type_name(const char* mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is copied into a string and then
    // released with free. On failure the mangled name is kept.
    char* out = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && out ? out : mangled;
    std::free(out);
    // Strips the leading namespace, 8 characters: "engine::Foo" reads as "Foo".
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

// The serial check keeps a handle from an earlier world from hitting a slot of the present one
// that happens to have the same index and generation.
Entity* resolve_slot(uint32_t index, uint32_t generation, uint32_t world_serial) {
    if (!g_current || g_current->serial() != world_serial) return nullptr;
    return g_current->resolve(index, generation);
}

// ---- build settings ----

void register_scene(int build_index, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its name and builder.
    scene_table()[build_index] = {std::move(name), std::move(builder)};
}

bool has_scene(int build_index) { return scene_table().count(build_index) > 0; }

int scene_index(const std::string& name) {
    for (auto& [index, entry] : scene_table())
        if (entry.name == name) return index;
    // If two scenes share a name, the one with the lowest build index has already been returned
    // above.
    return -1;
}

const std::string& scene_name(int build_index) {
    auto it = scene_table().find(build_index);
    if (it == scene_table().end())
        throw std::out_of_range("no scene with build index " + std::to_string(build_index));
    return it->second.name;
}

// ---- world ----

World::World() {
    if (g_current) throw std::logic_error("only one world may exist at a time");
    // Never reset: it tells the worlds of one process apart, so it is no run state.
    static uint32_t last_serial = 0;
    serial_ = ++last_serial;
    g_current = this;
    // Scene 0 stands for "before any load": real scenes count from 1, and loaded_scenes leaves 0
    // out. Objects created before the first scene belong to it and go when a single load replaces
    // everything.
    active_scene_ = {0, -1, ""};
    scenes_[0] = active_scene_;
}

// The world stays current until the last line, because the hooks run by the sweep may still use
// the free functions and resolve handles. Destroying the roots is enough, as marking spreads to
// their children.
World::~World() {
    stepping_ = true;  // scene loads requested by hooks below are dropped
    for (Object* o : std::vector<Object*>(objects_))
        if (!o->parent()) destroy(o);
    sweep();
    // Sequences the sweep did not finish still own a suspended coroutine frame, which is freed
    // here.
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
    g_current = nullptr;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no world exists");
    return *g_current;
}

bool World::has_current() { return g_current != nullptr; }

// Gives the entity a slot and copies the slot's generation into it. A reused slot keeps the
// generation raised when its last occupant was marked, so a handle with generation 4 misses a
// successor registered with 5.
uint32_t World::register_entity(Entity* e) {
    uint32_t index;
    if (!free_slots_.empty()) {
        index = free_slots_.back();
        free_slots_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].entity = e;
    e->slot_ = index;
    e->generation_ = slots_[index].generation;
    e->world_serial_ = serial_;
    return index;
}

// Does not touch the generation: marking has already raised it. Must be called before the entity
// is freed, since the slot number is read from it.
void World::release_slot(Entity* e) {
    Slot& s = slots_[e->slot_];
    s.entity = nullptr;
    free_slots_.push_back(e->slot_);
}

Entity* World::resolve(uint32_t index, uint32_t generation) const {
    if (index >= slots_.size()) return nullptr;
    const Slot& s = slots_[index];
    return s.generation == generation ? s.entity : nullptr;
}

// The world owns the result and frees it in sweep. Order numbers only grow, so appending keeps
// both objects_ and the name's list in creation order, which the binary searches on names rely on.
Object* World::create_object(std::string name, Transform* parent) {
    auto* o = new Object(*this, std::move(name));
    register_entity(o);
    o->order_ = next_object_order_++;
    objects_.push_back(o);
    by_name_[o->name_].push_back(o);
    if (parent) {
        o->scene_id_ = parent->object().scene_id_;
        o->transform_.parent_ = parent;
        o->transform_.touch();
        parent->children_.push_back(&o->transform_);
        o->active_in_hierarchy_ = parent->object().active_in_hierarchy_;
        // It goes with a parent on its way out; left unmarked, it would outlive its memory.
        if (parent->object().destroying_) mark_destroying(o);
    } else {
        // While a scene's builder runs, new roots belong to that scene. Otherwise, also in a batch
        // outside a scene build, they belong to the active one.
        o->scene_id_ = build_depth_ > 0 && building_scene_ ? building_scene_ : active_scene_.id;
    }
    return o;
}

// Marks the object, its components and its whole subtree, and raises their generations so that
// handles stop resolving at once. Runs no hooks and frees nothing, so it can be called in the
// middle of a walk.
void World::mark_destroying(Object* o) {
    if (o->destroying_) return;
    o->destroying_ = true;
    ++participation_changes_;
    ++slots_[o->slot_].generation;
    for (auto& c : o->components_)
        if (!c->destroying_) {
            c->destroying_ = true;
            ++slots_[c->slot_].generation;
        }
    for (Transform* child : o->transform_.children_) mark_destroying(&child->object());
}

void World::destroy(Object* o) {
    if (!o || o->destroying_) return;
    mark_destroying(o);
    // Only the object asked for is queued; its marked children are reached through it in the
    // sweep.
    doomed_.push_back(o);
}

void World::destroy(Component* c) {
    if (!c || c->destroying_) return;
    c->destroying_ = true;
    ++participation_changes_;
    ++slots_[c->slot_].generation;
    doomed_components_.push_back(c);
}

// Counts game time, so a time scale of 0 holds the countdown. The handle turns null if the object
// goes earlier, and the late destroy then does nothing.
void World::destroy_after(Object* o, double seconds) {
    timed_destroys_.emplace_back(Ref<Object>(o), time_.time + seconds);
}

// Scene id -1 exempts an object from scene loads. It is set on the root because loads destroy
// roots only, and children share their root's fate.
void World::dont_destroy_on_load(Object* o) { o->transform_.root()->object().scene_id_ = -1; }

const std::vector<Object*>& World::objects_named(std::string_view name) const {
    static const std::vector<Object*> none;
    auto it = by_name_.find(name);
    return it == by_name_.end() ? none : it->second;
}

// Expects the new name to be set on the object already. It is inserted by creation order: object 5
// joining 3, 7 and 9 lands between 3 and 7, so finds keep returning the oldest match.
void World::renamed(Object* o, const std::string& old_name) {
    forget_name(o, old_name);
    auto& named = by_name_[o->name_];
    named.insert(std::upper_bound(named.begin(), named.end(), o,
                                  [](const Object* a, const Object* b) { return a->order_ < b->order_; }),
                 o);
}

// The object must be listed under that name; neither lookup checks for a miss. An emptied list is
// dropped with its key, which ends any reference to it.
void World::forget_name(Object* o, const std::string& name) {
    auto it = by_name_.find(name);
    std::vector<Object*>& named = it->second;
    // In creation order, so found by halving: thousands of objects may share a name.
    named.erase(std::lower_bound(named.begin(), named.end(), o, [](const Object* a, const Object* b) {
        return a->order_ < b->order_;
    }));
    if (named.empty()) by_name_.erase(it);
}

// A plain name matches at any depth. In a path the first part must be a root: "A/B/C" looks for an
// active root A and asks its transform for "B/C". If that fails, the next root named A is tried.
Object* World::find_object(std::string_view name_or_path) const {
    const size_t slash = name_or_path.find('/');
    const std::string_view first = name_or_path.substr(0, slash);
    for (Object* o : objects_named(first)) {
        if (o->destroying_ || !o->active_in_hierarchy_) continue;
        if (slash == std::string_view::npos) return o;
        if (o->parent()) continue;
        Transform* t = o->transform_.find(name_or_path.substr(slash + 1));
        if (t && t->object().active_in_hierarchy_) return &t->object();
    }
    return nullptr;
}

Object* World::find_with_tag(std::string_view tag) const {
    for (Object* o : objects_)
        if (!o->destroying_ && o->active_in_hierarchy_ && o->tag_ == tag) return o;
    return nullptr;
}

std::vector<Object*> World::find_objects_with_tag(std::string_view tag) const {
    std::vector<Object*> out;
    for (Object* o : objects_)
        if (!o->destroying_ && o->active_in_hierarchy_ && o->tag_ == tag) out.push_back(o);
    return out;
}

std::vector<Transform*> World::take_moved_transforms() {
    std::vector<Transform*> moved;
    moved.swap(moved_transforms_);
    // Clearing the flag lets the transform be queued again by its next move.
    for (Transform* t : moved) t->moved_ = false;
    return moved;
}

// ---- components and activation ----

std::vector<Component*>::iterator World::HookList::place_of(const Component* c) {
    return std::lower_bound(items.begin(), items.end(), c->order_,
                            [](const Component* e, uint64_t order) { return e->order_ < order; });
}

// Keeps the list in attachment order and ignores a component already listed, so it can be called
// after any change of state.
void World::HookList::insert(Component* c) {
    auto at = place_of(c);
    if (at != items.end() && *at == c) return;
    // Joining where a walk has already passed, it waits for the next frame; further on, the
    // walk still reaches it.
    if (static_cast<size_t>(at - items.begin()) < next) ++next;
    items.insert(at, c);
}

void World::HookList::remove(Component* c) {
    auto at = place_of(c);
    if (at == items.end() || *at != c) return;
    // Closing a gap behind the walk shifts the rest down by one. If the component at index 2
    // removes itself while next is 3, next becomes 2, where its follower now stands; without this
    // the follower would miss a frame.
    if (static_cast<size_t>(at - items.begin()) < next) --next;
    items.erase(at);
}

// Brings the three hook lists in line with the component's present state. Requiring started_ keeps
// update hooks from running before start.
void World::update_hook_lists(Component* c) {
    const bool acts = c->live_ && c->started_ && !c->destroying_;
    for (HookList* list : {&updaters_, &fixed_updaters_, &late_updaters_}) {
        if (acts && c->*list->wants)
            list->insert(c);
        else
            list->remove(c);
    }
}

bool World::listed_before(const Component* a, const Component* b) {
    const uint64_t oa = a->object_->order_, ob = b->object_->order_;
    return oa != ob ? oa < ob : a->order_ < b->order_;
}

// Builds the list for a type on its first ask; from then on update_live_lists maintains it. The
// reference is good only until another type is first asked for, as that may move the lists, so
// callers copy the items first.
const std::vector<Component*>& World::live_list(std::type_index type, bool (*is)(const Component*)) const {
    for (const LiveList& list : live_lists_)
        if (list.type == type) return list.items;
    LiveList list{type, is, {}};
    for (Component* c : components_)
        if (c->live_ && !c->destroying_ && is(c)) list.items.push_back(c);
    std::sort(list.items.begin(), list.items.end(), listed_before);
    live_lists_.push_back(std::move(list));
    return live_lists_.back().items;
}

// Uses the same ordering as the first sort, so the binary search finds the exact place. Components
// marked for destruction may stay listed until the sweep, and live_components filters them out.
void World::update_live_lists(Component* c) {
    for (LiveList& list : live_lists_) {
        if (!list.is(c)) continue;
        const auto at = std::lower_bound(list.items.begin(), list.items.end(), c, listed_before);
        const bool listed = at != list.items.end() && *at == c;
        if (c->live_ && !listed)
            list.items.insert(at, c);
        else if (!c->live_ && listed)
            list.items.erase(at);
    }
}

void World::component_attached(Component* c) {
    register_entity(c);
    c->order_ = next_component_order_++;
    components_.push_back(c);
    if (c->object_->destroying_) {
        // Added to an object on its way out: gone with it, without a hook.
        c->destroying_ = true;
        ++slots_[c->slot_].generation;
        return;
    }
    // Inside a batch the hooks wait for end_build; outside one, awake and on_enable may run before
    // this call returns.
    if (build_depth_ > 0) {
        c->awaiting_build_ = true;
        build_queue_.push_back(c);
    } else {
        refresh(c);
    }
}

void World::begin_build() { ++build_depth_; }

void World::end_build() {
    if (build_depth_ == 0) throw std::logic_error("end_build without begin_build");
    // Inner batches only lower the depth, so the hooks wait for the outermost one.
    if (--build_depth_ > 0) return;
    // The queue is taken out first, since a hook may open a batch of its own and fill build_queue_
    // again.
    auto queue = std::move(build_queue_);
    build_queue_.clear();
    // An awake hook may unload a scene at once and free components still waiting here.
    std::vector<Ref<Component>> waiting;
    waiting.reserve(queue.size());
    for (Component* c : queue) {
        // Released for the whole batch before any hook runs: refresh ignores a component that
        // still waits, so an awake hook that activates a sibling would otherwise have no effect on
        // it.
        c->awaiting_build_ = false;
        waiting.emplace_back(c);
    }
    for (const Ref<Component>& c : waiting)
        if (Component* alive = c.get()) refresh(alive);
}

// Brings a component in line with its enabled flag and its object's activity, firing the hooks
// this calls for. It can be called repeatedly: awake runs once, and on_enable or on_disable only
// when the live state flips.
void World::refresh(Component* c) {
    if (c->destroying_ || c->awaiting_build_) return;
    const Object& o = *c->object_;
    if (!c->awoken_ && o.active_in_hierarchy_) {
        // Set before the hook, so that a refresh caused by awake itself does not run awake again.
        // Being disabled does not prevent awake; only an inactive object does.
        c->awoken_ = true;
        to_start_.push_back(c);
        guard(c, "awake", [c] { c->awake(); });
        if (c->destroying_) return;
    }
    // Computed after awake, which may have disabled the component or its object.
    const bool live = c->awoken_ && c->enabled_ && o.active_in_hierarchy_ && !c->destroying_;
    if (live == c->live_) return;
    // Stored and passed to the lists before the hook, so a nested refresh from on_enable or
    // on_disable compares with the new state.
    c->live_ = live;
    ++participation_changes_;
    update_hook_lists(c);
    update_live_lists(c);
    if (live)
        guard(c, "on_enable", [c] { c->on_enable(); });
    else
        guard(c, "on_disable", [c] { c->on_disable(); });
}

void World::activation_changed(Object* o) {
    // Walks by index because a hook may add components, which can move the vector's storage.
    for (size_t i = 0; i < o->components_.size(); ++i) {
        Component* c = o->components_[i].get();
        refresh(c);
        if (!o->active_in_hierarchy_) stop_routines_of(c);
    }
}

void World::report_exception(const Component* c, const char* hook, const char* what) {
    std::string where = c ? c->object().path() + " (" + c->type_name() + ")" : "engine";
    error_log(where + " " + hook + ": " + what);
}

// ---- delayed calls ----

void World::schedule(Component* owner, OperationKey key, std::function<void()> call, double delay,
                     double repeat) {
    // A negative delay counts as zero. A negative repeat means the call runs once; zero or more is
    // the interval between runs.
    calls_.push_back(
        {time_.time + std::max(0.0, delay), next_seq_++, Ref<Component>(owner), key,
         std::move(call), repeat});
    std::push_heap(calls_.begin(), calls_.end(), [](auto& a, auto& b) { return call_later(a, b); });
}

// Only flags the calls, since removing them here would break the heap. They are discarded when
// they come due, and a null key cancels every call of the owner.
void World::cancel(Component* owner, const OperationKey* key) {
    for (Call& c : calls_)
        if (c.owner == owner && (!key || c.key == *key)) c.cancelled = true;
}

bool World::pending(const Component* owner, const OperationKey* key) const {
    for (const Call& c : calls_)
        if (!c.cancelled && c.owner.get() == owner && (!key || c.key == *key)) return true;
    return false;
}

void World::run_due_calls() {
    auto later = [](auto& a, auto& b) { return call_later(a, b); };
    // Calls queued while this runs get a seq at or above the limit and wait for a later frame, so
    // a call that reschedules itself with no delay cannot keep the loop going forever.
    const uint64_t limit = next_seq_;
    while (!calls_.empty() && calls_.front().due <= time_.time + kTimeEpsilon && calls_.front().seq < limit) {
        std::pop_heap(calls_.begin(), calls_.end(), later);
        Call call = std::move(calls_.back());
        calls_.pop_back();
        Component* owner = call.owner.get();
        if (call.cancelled || !owner) continue;
        if (call.repeat >= 0) {
            // The next run is timed from when this one was due, not from when it ran, so there is
            // no drift: due at 1.0 with a repeat of 0.5 and run at 1.01, it comes next at 1.5. The
            // floor of 1e-6 makes the due time advance even for a repeat of 0. It is queued before
            // the call runs, so the call can cancel its own repeats.
            calls_.push_back({call.due + std::max(call.repeat, 1e-6), next_seq_++, call.owner,
                              call.key, call.run, call.repeat});
            std::push_heap(calls_.begin(), calls_.end(), later);
        }
        guard(owner, "delayed call", call.run);
    }
    for (auto it = timed_destroys_.begin(); it != timed_destroys_.end();) {
        if (it->second <= time_.time + kTimeEpsilon) {
            destroy(it->first.get());
            it = timed_destroys_.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- timed sequences ----

RoutineHandle World::start_routine(Component* owner, Routine routine) {
    if (!routine.handle()) return {};
    if (!owner->object().active_in_hierarchy_ || owner->destroying_) {
        error_log("a timed sequence of " + owner->object().path() + " (" + owner->type_name() +
                  ") cannot start: the object is inactive");
        return {};
    }
    auto rec = std::make_unique<RoutineRecord>();
    rec->id = next_routine_++;
    rec->owner = Ref<Component>(owner);
    rec->root = routine.release();
    rec->root.promise().record = rec.get();
    rec->leaf = rec->root;
    // Records are held by pointer, so this reference survives the body starting further sequences
    // and growing routines_.
    RoutineRecord& r = *rec;
    routines_.push_back(std::move(rec));
    resume(r);
    return {r.id};
}

// Runs the sequence until it next suspends or ends. The running flag makes a stop from inside the
// body wait, since a coroutine may not be destroyed while it executes.
void World::resume(RoutineRecord& r) {
    r.running = true;
    r.leaf.resume();
    r.running = false;
    if (r.done) {
        if (auto error = r.root.promise().error) {
            Component* owner = r.owner.get();
            // The stored exception is thrown again inside guard, so it is logged under its owner
            // like one from a hook.
            guard(owner, "timed sequence", [&] { std::rethrow_exception(error); });
        }
        finish_routine(r);
    } else if (r.stopped) {
        finish_routine(r);
    }
}

void World::finish_routine(RoutineRecord& r) {
    if (r.running) {
        r.stopped = true;  // freed when the body next suspends
        return;
    }
    // Frees the coroutine but leaves the record in routines_, so a walk in progress keeps its
    // indices. run_routines erases finished records at its end.
    if (r.root) r.root.destroy();
    r.root = {};
    r.leaf = {};
    r.done = true;
}

void World::stop_routine(RoutineHandle handle) {
    for (auto& r : routines_)
        if (r->id == handle.id && !r->done) finish_routine(*r);
}

void World::stop_routines_of(const Component* owner) {
    for (auto& r : routines_)
        if (!r->done && r->owner.get() == owner) finish_routine(*r);
    // A destroyed owner's handle is already null: sweep those too.
    for (auto& r : routines_)
        if (!r->done && !r->owner) finish_routine(*r);
}

// Called once per frame for ordinary waits and once in each fixed step for fixed-step waits; each
// pass skips the other's sequences. One whose owner is gone or inactive is ended in either pass.
void World::run_routines(WaitKind phase) {
    const bool fixed = phase == WaitKind::fixed_step;
    // Sequences started by a resumed body lie beyond this count and are not visited in this pass,
    // having already run to their first wait.
    const size_t count = routines_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineRecord& r = *routines_[i];
        if (r.done || r.running) continue;
        Component* owner = r.owner.get();
        if (!owner || !owner->object().active_in_hierarchy_) {
            finish_routine(r);
            continue;
        }
        const WaitFor& w = r.wait;
        if (fixed != (w.kind == WaitKind::fixed_step)) continue;
        bool due = false;
        switch (w.kind) {
            // With suspended_frame 7 it resumes in frame 8, even if it was suspended before this
            // pass of frame 7.
            case WaitKind::next_frame: due = time_.frame_count > r.suspended_frame; break;
            case WaitKind::game_time: due = time_.time + kTimeEpsilon >= r.wake_at; break;
            case WaitKind::real_time: due = time_.unscaled_time + kTimeEpsilon >= r.wake_at; break;
            case WaitKind::fixed_step: due = true; break;
            case WaitKind::until: {
                // Stays true if the condition throws, because guard swallows the exception. The
                // sequence is then ended instead of logging the same error every frame.
                bool failed = true;
                guard(owner, "timed sequence condition", [&] {
                    due = w.predicate();
                    failed = false;
                });
                if (failed) {
                    finish_routine(r);
                    continue;
                }
                break;
            }
        }
        if (due) resume(r);
    }
    std::erase_if(routines_, [](const auto& r) { return r->done && !r->running; });
}

// ---- the frame ----

void World::set_time_scale(double scale) {
    if (scale < 0) throw std::invalid_argument("time scale must not be negative");
    const bool changed = scale != time_.time_scale;
    time_.time_scale = scale;
    if (changed && on_time_scale_changed) on_time_scale_changed(scale);
}

void World::add_system(std::shared_ptr<System> system) { systems_.push_back(std::move(system)); }

// Runs start once for each live component. One that is awake but not live goes back in the queue
// until it is, and those woken by a start hook wait for the next frame.
void World::run_starts() {
    auto pending = std::move(to_start_);
    to_start_.clear();
    for (Component* c : pending) {
        if (c->destroying_ || c->started_) continue;
        if (!c->live_) {
            to_start_.push_back(c);
            continue;
        }
        c->started_ = true;
        guard(c, "start", [c] { c->start(); });
        // Only now does the component enter the hook lists, so a start in this frame is followed
        // by its update in the same frame.
        update_hook_lists(c);
    }
}

// The position is kept in the list itself, not in a local, so that insert and remove can correct
// it. A list can therefore be walked by only one call at a time.
template <typename Hook>
void World::run_hook_list(HookList& list, const char* hook, Hook call) {
    // Hooks may enable, disable or destroy components as the walk goes: insert and remove
    // keep `next` on the same component.
    list.next = 0;
    while (list.next < list.items.size()) {
        Component* c = list.items[list.next++];
        if (c->destroying_) continue;  // leaves the list in the sweep
        guard(c, hook, [c, &call] { call(c); });
        // The wants flag is read after the call, so a component whose hook turned out to be
        // unwanted is visited once and then dropped.
        if (!(c->*list.wants)) list.remove(c);
    }
    list.next = 0;
}

// Advances one frame. The order is part of the contract with the hooks: starts, delayed calls and
// sequences come before the fixed steps, then update and late_update, and only then are objects
// freed and scenes changed.
void World::step(double real_dt) {
    stepping_ = true;
    ++time_.frame_count;
    time_.unscaled_delta_time = real_dt;
    time_.unscaled_time += real_dt;
    // Only game time is scaled. At a scale of 0 game time stands still, while frames and real time
    // go on.
    time_.delta_time = real_dt * time_.time_scale;
    time_.time += time_.delta_time;

    for (auto& s : systems_) s->frame_start();
    run_starts();
    run_due_calls();
    run_routines(WaitKind::next_frame);

    // Unused time carries over to the next frame. With steps of 0.02, a frame of 0.05 runs two and
    // keeps 0.01; at 1/60 s per frame the first runs none and the second one.
    fixed_accumulator_ =
        std::min(fixed_accumulator_ + time_.delta_time,
                 time_.fixed_delta_time * kMaxFixedStepsPerFrame);
    const double frame_delta = time_.delta_time;
    while (fixed_accumulator_ >= time_.fixed_delta_time - 1e-9) {
        fixed_accumulator_ -= time_.fixed_delta_time;
        time_.in_fixed_step = true;
        // Within a step the hooks see the step's length as delta_time; the frame's own value is
        // put back before update.
        time_.delta_time = time_.fixed_delta_time;
        for (auto& s : systems_) s->physics_step(time_.fixed_delta_time);
        run_hook_list(fixed_updaters_, "fixed_update", [](Component* c) { c->fixed_update(); });
        run_routines(WaitKind::fixed_step);
        for (auto& s : systems_) s->physics_dispatch();
        time_.in_fixed_step = false;
        time_.delta_time = frame_delta;
    }

    run_hook_list(updaters_, "update", [](Component* c) { c->update(); });
    run_hook_list(late_updaters_, "late_update", [](Component* c) { c->late_update(); });

    for (auto& s : systems_) s->frame_end();
    // Freed before the loads, and with stepping_ still set, so a load requested by a destroy hook
    // joins the queue applied next.
    sweep();
    apply_scene_loads();
    stepping_ = false;
}

// ---- destruction ----

void World::destroy_now(Object* o) {
    for (Transform* child : std::vector<Transform*>(o->transform_.children_))
        destroy_now(&child->object());
    for (auto& owned : o->components_) {
        Component* c = owned.get();
        if (c->live_) {
            c->live_ = false;
            guard(c, "on_disable", [c] { c->on_disable(); });
        }
        if (c->awoken_) guard(c, "on_destroy", [c] { c->on_destroy(); });
        stop_routines_of(c);
    }
}

// Frees what was marked, in rounds, because on_disable and on_destroy may destroy more. Each round
// runs the hooks first, then clears the raw lists, then frees.
void World::sweep() {
    while (!doomed_.empty() || !doomed_components_.empty()) {
        auto objects = std::move(doomed_);
        auto components = std::move(doomed_components_);
        doomed_.clear();
        doomed_components_.clear();

        std::vector<Component*> lone;
        for (Component* c : components) {
            // A component whose object is going too gets its hooks from destroy_now; handling it
            // here as well would run them twice.
            if (c->object_->destroying_) continue;
            lone.push_back(c);
            if (c->live_) {
                c->live_ = false;
                guard(c, "on_disable", [c] { c->on_disable(); });
            }
            if (c->awoken_) guard(c, "on_destroy", [c] { c->on_destroy(); });
            stop_routines_of(c);
        }
        std::vector<Object*> roots;
        // If a child was destroyed before its parent, both are queued. Only the topmost is kept,
        // since collect reaches the child through it and would otherwise delete it twice.
        for (Object* o : objects)
            if (!o->parent() || !o->parent()->destroying_) roots.push_back(o);
        for (Object* o : roots) destroy_now(o);

        // Nothing may point at freed memory: drop every raw list entry first.
        drop_destroying(components_);
        drop_destroying(updaters_.items);
        drop_destroying(fixed_updaters_.items);
        drop_destroying(late_updaters_.items);
        for (LiveList& list : live_lists_) drop_destroying(list.items);
        drop_destroying(to_start_);
        drop_destroying(build_queue_);
        drop_destroying(objects_);

        for (Component* c : lone) {
            auto& list = c->object_->components_;
            auto it = std::find_if(list.begin(), list.end(),
                                   [c](auto& p) { return p.get() == c; });
            // Erasing the owning pointer frees the component, so its slot is released first.
            release_slot(c);
            list.erase(it);
        }
        std::vector<Object*> dying;
        std::function<void(Object*)> collect = [&](Object* o) {
            dying.push_back(o);
            for (Transform* t : o->transform_.children_) collect(&t->object());
        };
        for (Object* o : roots) {
            // Removes the root from a surviving parent's child list, which would otherwise point
            // at freed memory.
            o->transform_.detach_from_parent();
            collect(o);
        }
        for (Object* o : dying) {
            for (auto& c : o->components_) release_slot(c.get());
            release_slot(o);
        }
        for (Object* o : dying) {
            // Uses the object's name and order number, so it must come before the delete.
            forget_name(o, o->name_);
            delete o;
        }
    }
}

// ---- scenes ----

void World::load_scene(int build_index) {
    scene_name(build_index);  // validates the index now, where the caller can see it
    pending_loads_.push_back({PendingLoad::single, build_index, {}});
    // Outside a frame the load is applied before this returns; inside one it waits for the end of
    // step.
    if (!stepping_) apply_scene_loads();
}

void World::load_scene(const std::string& name) {
    const int index = scene_index(name);
    if (index < 0) throw std::invalid_argument("no scene named \"" + name + "\"");
    load_scene(index);
}

void World::load_scene_additive(const std::string& name) {
    const int index = scene_index(name);
    if (index < 0) throw std::invalid_argument("no scene named \"" + name + "\"");
    pending_loads_.push_back({PendingLoad::additive, index, name});
    if (!stepping_) apply_scene_loads();
}

// An unknown name is no error here: when the request is applied, no scene matches and nothing is
// unloaded.
void World::unload_scene(const std::string& name) {
    pending_loads_.push_back({PendingLoad::unload, -1, name});
    if (!stepping_) apply_scene_loads();
}

void World::load_scene_now(int build_index) {
    scene_name(build_index);
    build_scene(build_index, false);
}

bool World::is_scene_load_pending(std::string_view name) const {
    for (const PendingLoad& load : pending_loads_)
        if (load.kind == PendingLoad::additive && load.name == name) return true;
    return false;
}

std::vector<SceneInfo> World::loaded_scenes() const {
    std::vector<SceneInfo> out;
    for (auto& [id, s] : scenes_)
        if (id != 0) out.push_back(s);
    return out;
}

// Only marks; the caller must sweep. Children go with their root, whatever scene id they carry.
void World::destroy_scene_objects(int scene_id) {
    for (Object* o : std::vector<Object*>(objects_))
        if (!o->parent() && o->scene_id_ == scene_id) destroy(o);
}

void World::build_scene(int build_index, bool additive) {
    if (!additive) {
        for (Object* o : std::vector<Object*>(objects_))
            if (!o->parent() && o->scene_id_ != -1) destroy(o);
        // The old scene's destroy hooks finish before the new scene's builder runs, so the two
        // never mix.
        sweep();
        scenes_.clear();
    }
    SceneInfo info{next_scene_id_++, build_index, scene_name(build_index)};
    scenes_[info.id] = info;
    if (!additive) active_scene_ = info;
    // Restored afterwards rather than cleared, so a build started within another leaves the outer
    // scene in place.
    const int outer = building_scene_;
    building_scene_ = info.id;
    begin_build();
    try {
        scene_table().at(build_index).builder();
    } catch (...) {
        building_scene_ = outer;
        // The batch is closed on failure too; otherwise the depth would stay above zero and
        // components attached later would never wake. What was built before the error stays in the
        // world.
        end_build();
        throw;
    }
    building_scene_ = outer;
    end_build();
    if (on_scene_loaded) on_scene_loaded(info);
}

void World::apply_scene_loads() {
    while (!pending_loads_.empty()) {
        // Copied and removed before it is applied, because hooks run by the load may append
        // requests. The loop picks those up as well.
        PendingLoad load = pending_loads_.front();
        pending_loads_.erase(pending_loads_.begin());
        if (load.kind == PendingLoad::unload) {
            for (auto it = scenes_.begin(); it != scenes_.end(); ++it)
                if (it->second.name == load.name && it->first != active_scene_.id) {
                    destroy_scene_objects(it->first);
                    scenes_.erase(it);
                    break;
                }
            sweep();
        } else {
            try {
                build_scene(load.build_index, load.kind == PendingLoad::additive);
            } catch (const std::exception& e) {
                // Inside a frame nobody can take the error: log it and let the game go on.
                // Outside one (a run's first scene) the caller reports it.
                if (!stepping_) throw;
                error_log("scene \"" + scene_name(load.build_index) +
                          "\" could not be built: " + e.what());
            }
        }
    }
}

// ---- free functions ----

Object* create_object(std::string name, Transform* parent) {
    return World::current().create_object(std::move(name), parent);
}
Object* create_object(std::string name, Object* parent) {
    // A null object parent makes a root, as a null transform does.
    return World::current().create_object(std::move(name),
                                          parent ? &parent->transform() : nullptr);
}
void destroy(Object* object) { World::current().destroy(object); }
void destroy(Component* component) { World::current().destroy(component); }
Object* find_object(std::string_view name_or_path) {
    return World::current().find_object(name_or_path);
}
Object* find_with_tag(std::string_view tag) { return World::current().find_with_tag(tag); }
const Time& time() { return World::current().time(); }
void set_time_scale(double scale) { World::current().set_time_scale(scale); }

}  // namespace engine
