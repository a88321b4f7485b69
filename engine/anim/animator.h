// The state-machine animator: named parameters that game code sets, layers of named states
// with clip lengths, transitions on parameter conditions that content sets up, animation
// events at normalised times of a state, hand IK goals and the IK pass. Headless it keeps
// time and state; the window poses a model from each layer's current state and weight.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {

enum class ParameterKind { floating, integer, boolean, trigger };

// How a transition compares one parameter: booleans and triggers use if_true / if_false,
// numbers the comparisons with `threshold`.
enum class ConditionMode { if_true, if_false, greater, less, equals, not_equal };

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::if_true;
    double threshold = 0;
};

// A state plays one clip of `length` seconds at `speed`; a looping state wraps, any other
// holds its last pose once its normalised time reaches 1.
struct AnimatorState {
    std::string name;
    double length = 1;
    double speed = 1;
    bool loop = false;
};

// `from` empty means any state (never into the state the layer is already in). With
// `has_exit_time` the transition waits until the state's normalised time reaches `exit_time`;
// every condition must hold too. Triggers named in its conditions are consumed when it fires.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool has_exit_time = false;
    double exit_time = 1;
};

enum class IkGoal { left_hand, right_hand };

// Game time (follows the time scale) or real time.
enum class AnimatorUpdateMode { normal, unscaled_time };

class Animator : public Component {
public:
    Animator();

    // Setup by content. Layer 0 ("Base Layer", weight 1) always exists; a layer's first state
    // is its default, entered when the animator first runs.
    int add_layer(std::string name, double weight = 1, bool ik_pass = false);
    void add_state(int layer, AnimatorState state);
    void add_transition(int layer, AnimatorTransition transition);
    // Declares a parameter with its kind and starting value. Setting an undeclared name
    // creates it with the setter's kind.
    void add_parameter(const std::string& name, ParameterKind kind, double value = 0);
    // Runs `callback` each time the state's normalised time passes `normalized_time` (once
    // per play, once per cycle of a looping state).
    void on_event(const std::string& state, double normalized_time,
                  std::function<void()> callback, int layer = 0);

    // Parameters by exact name; an unknown name reads false / 0.
    void set_bool(const std::string& name, bool value);
    bool get_bool(const std::string& name) const;
    void set_integer(const std::string& name, int value);
    int get_integer(const std::string& name) const;
    void set_float(const std::string& name, double value);
    double get_float(const std::string& name) const;
    // A trigger stays set until a transition uses it or it is reset.
    void set_trigger(const std::string& name);
    void reset_trigger(const std::string& name);
    bool has_parameter(const std::string& name) const;
    ParameterKind parameter_kind(const std::string& name) const;

    // States. Playing a state (re)starts it at `normalized_time`; an unknown state writes a
    // debug-log line and changes nothing.
    void play(const std::string& state, int layer = 0, double normalized_time = 0);
    const std::string& current_state(int layer = 0) const;
    bool is_in_state(const std::string& state, int layer = 0) const;
    // Time in the current state over its length: 0 at entry, 1 at the end of one cycle;
    // a looping state goes on above 1, any other stays at 1.
    double normalized_time(int layer = 0) const;
    // How many times the current state was entered since the animator began (tests and the
    // window's cross-fades read it).
    int entries(int layer = 0) const;

    int layer_count() const { return static_cast<int>(layers_.size()); }
    const std::string& layer_name(int layer) const;
    double layer_weight(int layer) const;
    void set_layer_weight(int layer, double weight);
    bool ik_pass(int layer) const;
    void set_ik_pass(int layer, bool on);

    double speed = 1;
    bool apply_root_motion = false;
    AnimatorUpdateMode update_mode = AnimatorUpdateMode::normal;

    // Hand IK goals in world space; weights in 0..1.
    void set_ik_position(IkGoal goal, const Vec3& position);
    Vec3 ik_position(IkGoal goal) const;
    void set_ik_rotation(IkGoal goal, const Quat& rotation);
    Quat ik_rotation(IkGoal goal) const;
    void set_ik_position_weight(IkGoal goal, double weight);
    double ik_position_weight(IkGoal goal) const;
    void set_ik_rotation_weight(IkGoal goal, double weight);
    double ik_rotation_weight(IkGoal goal) const;

    // Each frame: advance each layer's state, fire its events, take at most one transition,
    // then call on_animator_ik(layer) on the live components of this object for every layer
    // with its IK pass on.
    void update() override;

private:
    struct Parameter {
        ParameterKind kind = ParameterKind::floating;
        double value = 0;
    };
    struct Event {
        std::string state;
        double normalized_time;
        std::function<void()> callback;
    };
    struct Layer {
        std::string name;
        double weight = 1;
        bool ik_pass = false;
        std::vector<AnimatorState> states;
        std::vector<AnimatorTransition> transitions;
        std::vector<Event> events;
        int current = -1;
        double norm = 0;     // normalised time in the current state, unwrapped
        bool fresh = false;  // entered since the last advance: events at the entry time fire
        int entries = 0;
    };
    struct Goal {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        double position_weight = 0;
        double rotation_weight = 0;
    };

    Layer& layer_at(int layer);
    const Layer& layer_at(int layer) const;
    void set_parameter(const std::string& name, ParameterKind kind, double value);
    void enter(Layer& layer, int state, double normalized_time);
    void advance(int layer, double dt);
    bool conditions_hold(const AnimatorTransition& t) const;
    void take_transition(Layer& layer);
    void run_ik_pass(int layer);

    std::vector<Layer> layers_;
    std::map<std::string, Parameter> parameters_;
    std::array<Goal, 2> goals_;
};

}  // namespace engine
