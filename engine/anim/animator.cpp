/*
 * Runs layered state machines over one shared set of named parameters. In each update() every
 * layer in turn takes at most one transition, then advances its state and runs the events it
 * crossed; the IK passes follow once all layers have moved. State changes go through enter(),
 * which sets the normalised time and counts the entry, and advance() compares that count to notice
 * a callback that changed the state. Because parameters are shared, a trigger consumed by one
 * layer already reads 0 when later layers test it.
 */
#include "engine/anim/animator.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

namespace {

size_t goal_index(IkGoal goal) { return goal == IkGoal::left_hand ? 0 : 1; }

}  // namespace

// Creates layer 0, which the methods with a default layer argument rely on; its current stays -1
// until a state is added.
Animator::Animator() { layers_.push_back(Layer{"Base Layer", 1, false, {}, {}, {}}); }

// Checks the index for the public methods, so -1 or layer_count() throws. update() and advance()
// index layers_ directly, with indices from the loop over the layers.
Animator::Layer& Animator::layer_at(int layer) {
    if (layer < 0 || layer >= layer_count())
        throw std::out_of_range("animator layer " + std::to_string(layer) + " of " + object().path());
    return layers_[layer];
}

const Animator::Layer& Animator::layer_at(int layer) const {
    return const_cast<Animator*>(this)->layer_at(layer);
}

int Animator::add_layer(std::string name, double weight, bool ik) {
    layers_.push_back(Layer{std::move(name), weight, ik, {}, {}, {}});
    return layer_count() - 1;
}

void Animator::add_state(int layer, AnimatorState state) {
    Layer& l = layer_at(layer);
    l.states.push_back(std::move(state));
    // The first state is entered as soon as it is added, so entries() reads 1 before any update().
    if (l.current < 0) enter(l, 0, 0);
}

void Animator::add_transition(int layer, AnimatorTransition transition) {
    layer_at(layer).transitions.push_back(std::move(transition));
}

void Animator::add_parameter(const std::string& name, ParameterKind kind, double value) {
    // Declaring an existing name again replaces both its kind and its value, unlike the setters.
    parameters_[name] = {kind, value};
}

void Animator::on_event(const std::string& state, double normalized_time,
                        std::function<void()> callback, int layer) {
    layer_at(layer).events.push_back({state, normalized_time, std::move(callback)});
}

// ---- parameters ----

void Animator::set_parameter(const std::string& name, ParameterKind kind, double value) {
    // The first declaration or setter fixes the kind; later setters change only the value.
    // set_float() on a declared integer therefore stores the fraction, and the parameter stays an
    // integer.
    auto [it, added] = parameters_.try_emplace(name, Parameter{kind, value});
    if (!added) it->second.value = value;
}

void Animator::set_bool(const std::string& name, bool v) { set_parameter(name, ParameterKind::boolean, v); }
void Animator::set_integer(const std::string& name, int v) { set_parameter(name, ParameterKind::integer, v); }
void Animator::set_float(const std::string& name, double v) { set_parameter(name, ParameterKind::floating, v); }
void Animator::set_trigger(const std::string& name) { set_parameter(name, ParameterKind::trigger, 1); }
void Animator::reset_trigger(const std::string& name) { set_parameter(name, ParameterKind::trigger, 0); }

bool Animator::get_bool(const std::string& name) const { return get_float(name) != 0; }
int Animator::get_integer(const std::string& name) const {
    // Rounds to the nearest integer with halves away from zero, so 2.5 reads 3 and -2.5 reads -3.
    return static_cast<int>(std::lround(get_float(name)));
}
double Animator::get_float(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? 0 : it->second.value;
}

bool Animator::has_parameter(const std::string& name) const { return parameters_.count(name) > 0; }

ParameterKind Animator::parameter_kind(const std::string& name) const {
    auto it = parameters_.find(name);
    return it == parameters_.end() ? ParameterKind::floating : it->second.kind;
}

// ---- states ----

void Animator::play(const std::string& state, int layer, double normalized_time) {
    // Playing the state that is already current enters it again, which resets its time and counts
    // another entry.
    Layer& l = layer_at(layer);
    for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == state) return enter(l, static_cast<int>(i), normalized_time);
    debug_log("Animator: no state \"" + state + "\" on layer " + std::to_string(layer) + " of " +
              object().path());
}

void Animator::enter(Layer& l, int state, double normalized_time) {
    l.current = state;
    // A negative start becomes 0, while a start above 1 is kept as given.
    l.norm = normalized_time < 0 ? 0 : normalized_time;
    // Lets the next advance() include the entry time itself, so playing a state from 0.5 also runs
    // an event bound at 0.5.
    l.fresh = true;
    ++l.entries;
}

const std::string& Animator::current_state(int layer) const {
    // A static empty string gives the returned reference something to refer to when the layer has
    // no state.
    static const std::string kNone;
    const Layer& l = layer_at(layer);
    return l.current < 0 ? kNone : l.states[l.current].name;
}

bool Animator::is_in_state(const std::string& state, int layer) const {
    const Layer& l = layer_at(layer);
    return l.current >= 0 && l.states[l.current].name == state;
}

double Animator::normalized_time(int layer) const { return layer_at(layer).norm; }
int Animator::entries(int layer) const { return layer_at(layer).entries; }
const std::string& Animator::layer_name(int layer) const { return layer_at(layer).name; }
double Animator::layer_weight(int layer) const { return layer_at(layer).weight; }
void Animator::set_layer_weight(int layer, double weight) {
    layer_at(layer).weight = weight < 0 ? 0 : weight > 1 ? 1 : weight;
}
bool Animator::ik_pass(int layer) const { return layer_at(layer).ik_pass; }
void Animator::set_ik_pass(int layer, bool on) { layer_at(layer).ik_pass = on; }

// ---- IK goals ----

void Animator::set_ik_position(IkGoal g, const Vec3& p) { goals_[goal_index(g)].position = p; }
Vec3 Animator::ik_position(IkGoal g) const { return goals_[goal_index(g)].position; }
void Animator::set_ik_rotation(IkGoal g, const Quat& q) { goals_[goal_index(g)].rotation = q; }
Quat Animator::ik_rotation(IkGoal g) const { return goals_[goal_index(g)].rotation; }
void Animator::set_ik_position_weight(IkGoal g, double w) { goals_[goal_index(g)].position_weight = clamp01(w); }
double Animator::ik_position_weight(IkGoal g) const { return goals_[goal_index(g)].position_weight; }
void Animator::set_ik_rotation_weight(IkGoal g, double w) { goals_[goal_index(g)].rotation_weight = clamp01(w); }
double Animator::ik_rotation_weight(IkGoal g) const { return goals_[goal_index(g)].rotation_weight; }

// ---- the frame ----

bool Animator::conditions_hold(const AnimatorTransition& t) const {
    // An empty list holds at once, and an unknown parameter is compared as 0, so if_false passes
    // for it.
    for (const AnimatorCondition& c : t.conditions) {
        const double v = get_float(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::if_true: ok = v != 0; break;
            case ConditionMode::if_false: ok = v == 0; break;
            case ConditionMode::greater: ok = v > c.threshold; break;
            case ConditionMode::less: ok = v < c.threshold; break;
            // The comparison is exact, which suits whole numbers; a float parameter must match the
            // threshold to the last bit.
            case ConditionMode::equals: ok = v == c.threshold; break;
            case ConditionMode::not_equal: ok = v != c.threshold; break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::take_transition(Layer& l) {
    if (l.current < 0) return;
    const std::string& here = l.states[l.current].name;
    // Transitions are tried in the order they were added, and the first that qualifies wins.
    for (const AnimatorTransition& t : l.transitions) {
        // An any-state transition is skipped when it leads to the current state, but one that
        // names the current state as both from and to does re-enter it.
        if (t.from.empty() ? t.to == here : t.from != here) continue;
        // norm is unwrapped, so in a looping state an exit time of 0.75 remains satisfied at 1.2
        // and in later cycles.
        if (t.has_exit_time && l.norm < t.exit_time) continue;
        if (!conditions_hold(t)) continue;
        int target = -1;
        for (size_t i = 0; i < l.states.size(); ++i)
            if (l.states[i].name == t.to) target = static_cast<int>(i);
        // This test comes before the triggers are reset, so a transition to an unknown state
        // consumes nothing and later ones still get their turn.
        if (target < 0) continue;
        for (const AnimatorCondition& c : t.conditions)
            if (parameter_kind(c.parameter) == ParameterKind::trigger) reset_trigger(c.parameter);
        enter(l, target, 0);
        return;
    }
}

void Animator::advance(int layer, double dt) {
    Layer& l = layers_[layer];
    if (l.current < 0) return;
    const AnimatorState& s = l.states[l.current];
    const double from = l.norm;
    const bool inclusive = l.fresh;
    l.fresh = false;
    // With length 2 and speed 1, a dt of 0.5 adds 0.25. A state without a positive length goes
    // straight to 1.
    l.norm = s.length > 0 ? l.norm + dt * s.speed / s.length : 1;
    if (!s.loop && l.norm > 1) l.norm = 1;
    const double to = l.norm;

    // Events of this state whose time falls in (from, to], each cycle of a looping state.
    const int entry = l.entries;
    const std::string name = s.name;
    const bool loop = s.loop;
    std::vector<std::function<void()>> due;
    const auto first_cycle = static_cast<long>(std::floor(from));
    const auto last_cycle = loop ? static_cast<long>(std::floor(to)) : first_cycle;
    // For a looping state going from 0.9 to 1.1, cycles 0 and 1 are checked, so an event at 0 is
    // met at 1.0. A state that does not loop has only cycle 0.
    for (long k = loop ? first_cycle : 0; k <= (loop ? last_cycle : 0); ++k)
        for (const Event& e : l.events) {
            if (e.state != name) continue;
            const double at = static_cast<double>(k) + e.normalized_time;
            if ((inclusive ? at >= from : at > from) && at <= to) due.push_back(e.callback);
        }
    // After a callback the layer is looked up by index again, because add_layer() may have moved
    // the layers and left l dangling.
    for (auto& callback : due) {
        World::guard(this, "animation event", callback);
        // An event that played another state ends this state's events.
        if (layers_[layer].entries != entry) return;
    }
}

void Animator::run_ik_pass(int layer) {
    // The pointers are copied first because a hook may add components. Liveness is tested just
    // before each call, so a component disabled by an earlier hook is passed over.
    std::vector<Component*> hooks;
    for (const auto& c : object().components()) hooks.push_back(c.get());
    for (Component* c : hooks)
        if (c->is_live() && !c->is_destroying())
            World::guard(c, "on_animator_ik", [c, layer] { c->on_animator_ik(layer); });
}

void Animator::update() {
    const Time& clock = time();
    const double dt =
        (update_mode == AnimatorUpdateMode::normal ? clock.delta_time : clock.unscaled_delta_time) *
        speed;
    for (int i = 0; i < layer_count(); ++i) {
        take_transition(layers_[i]);
        advance(i, dt);
    }
    // A separate loop, so that IK hooks on any layer see the states and times of all layers for
    // this frame.
    for (int i = 0; i < layer_count(); ++i)
        if (layers_[i].ik_pass) run_ik_pass(i);
}

}  // namespace engine
