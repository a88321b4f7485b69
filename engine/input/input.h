// Virtual input: named axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y" and any others)
// and keys ("escape" is the back key). The runner, the window's keyboard and the on-screen
// controls write them; game code reads them. The state belongs to the current world, so every
// run starts with all axes at 0 and no key held.
//
// A key's down and up are seen for one frame: the frame after the change. A key pressed and
// released between two frames reads down and up in the next frame, held in neither.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/world.h"

namespace engine {

// An axis never written reads 0. Values are kept as written (joysticks write -1..1).
double get_axis(std::string_view name);
void set_axis(std::string_view name, double value);

bool get_key(std::string_view name);       // held
bool get_key_down(std::string_view name);  // went down before this frame
bool get_key_up(std::string_view name);    // went up before this frame
void set_key(std::string_view name, bool down);

// All axes to 0, no key held.
void reset_input();

class InputState : public System {
public:
    void frame_start() override;

    double axis(std::string_view name) const;
    void set_axis(std::string_view name, double value);
    bool key(std::string_view name) const { return held_.contains(std::string(name)); }
    bool key_down(std::string_view name) const { return down_.contains(std::string(name)); }
    bool key_up(std::string_view name) const { return up_.contains(std::string(name)); }
    void set_key(std::string_view name, bool down);
    void reset();

private:
    std::map<std::string, double, std::less<>> axes_;
    std::set<std::string, std::less<>> held_, down_, up_;
    std::set<std::string, std::less<>> pending_down_, pending_up_;
};

// The input state of `world`, installed on first use when the world has none.
InputState& input_state(World& world);
void install_input(World& world);

}  // namespace engine
