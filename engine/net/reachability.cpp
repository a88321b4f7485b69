// The forced internet reachability of the run.
#include "engine/net/reachability.h"

#include "engine/core/process_state.h"

namespace engine {
namespace {

constexpr Reachability fresh = Reachability::local_area_network;
Reachability g_reachability = fresh;
const ProcessState process_state([] { g_reachability = fresh; });

} // namespace

Reachability internet_reachability() {
    return g_reachability;
}
void set_internet_reachability(Reachability reachability) {
    g_reachability = reachability;
}

} // namespace engine
