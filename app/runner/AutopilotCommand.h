// The runner's `autopilot on|off`: the level bot plays for the player from that line on.
#pragma once

namespace runner {

void register_autopilot_commands();

}  // namespace runner
