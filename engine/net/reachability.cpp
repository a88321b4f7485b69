// The forced internet reachability of the run.
#include "engine/net/reachability.h"

namespace engine {
namespace {

Reachability g_reachability = Reachability::local_area_network;

} // namespace

Reachability internet_reachability() {
    return g_reachability;
}
void set_internet_reachability(Reachability reachability) {
    g_reachability = reachability;
}

} // namespace engine
