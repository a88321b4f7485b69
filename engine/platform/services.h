// The engine services that take part in every world's frame (web requests, physics, input).
// The app, the runner and test worlds install them the same way.
#pragma once

#include <functional>

namespace engine {

class World;

// Adds every registered service to `world`.
void install_services(World& world);
// Services register an installer once, at start-up (see content's registration).
void register_service_installer(std::function<void(World&)> installer);

// True while something in flight (a web request) needs frames to keep pace with the wall
// clock, so a download takes as long in the game as on the wire.
bool needs_wall_clock_pacing();
void register_pacing_check(std::function<bool()> check);

}  // namespace engine
