// The virtual input state of a world and the free functions that read and write it.
#include "engine/input/input.h"

namespace engine {

// Publishes the changes gathered since the last call and drops those published before, so a change
// made in frame 7 is seen in frame 8 and gone in frame 9. The clears are needed because a
// moved-from set has no promised content.
void InputState::frame_start() {
    down_ = std::move(pending_down_);
    up_ = std::move(pending_up_);
    pending_down_.clear();
    pending_up_.clear();
}

double InputState::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0 : it->second;
}

void InputState::set_axis(std::string_view name, double value) {
    auto it = axes_.find(name);
    if (it == axes_.end())
        axes_.emplace(std::string(name), value);
    else
        it->second = value;
}

// A repeat of the current state is ignored, so a key written down in every frame reports one
// press. The pending sets are independent: a press and release between two frames leaves the key
// in both.
void InputState::set_key(std::string_view name, bool down) {
    const std::string key(name);
    if (down == held_.contains(key)) return;
    if (down) {
        held_.insert(key);
        pending_down_.insert(key);
    } else {
        held_.erase(key);
        pending_up_.insert(key);
    }
}

// Held keys are dropped without entering pending_up_, so no release is reported for them.
void InputState::reset() {
    axes_.clear();
    held_.clear();
    down_.clear();
    up_.clear();
    pending_down_.clear();
    pending_up_.clear();
}

InputState& input_state(World& world) {
    if (auto* s = world.get_system<InputState>()) return *s;
    auto s = std::make_shared<InputState>();
    world.add_system(s);
    return *s;
}

void install_input(World& world) { input_state(world); }

// Each free function looks up the current world's state on every call.
double get_axis(std::string_view name) { return input_state(World::current()).axis(name); }
void set_axis(std::string_view name, double value) {
    input_state(World::current()).set_axis(name, value);
}
bool get_key(std::string_view name) { return input_state(World::current()).key(name); }
bool get_key_down(std::string_view name) { return input_state(World::current()).key_down(name); }
bool get_key_up(std::string_view name) { return input_state(World::current()).key_up(name); }
void set_key(std::string_view name, bool down) { input_state(World::current()).set_key(name, down); }
void reset_input() { input_state(World::current()).reset(); }

}  // namespace engine
