// Whether the game believes it can reach the internet, and how. Headless runs never probe the
// network: the value is online over a local area network unless the runner forces it offline.
#pragma once

namespace engine {

enum class Reachability { not_reachable, carrier_data, local_area_network };

Reachability internet_reachability();
// Forces the reported value; web requests to the network fail while it is not_reachable.
void set_internet_reachability(Reachability reachability);

} // namespace engine
