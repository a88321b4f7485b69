/*
 * Holds process-wide lists of installers and pacing checks that other parts add to. A world gets
 * web polling first, then the installers in order of registration; one registered later does not
 * reach worlds already set up.
 */
#include "engine/platform/services.h"

#include <vector>

#include "engine/core/world.h"
#include "engine/net/web.h"

namespace engine {
namespace {

std::vector<std::function<void(World&)>>& installers() {
    static std::vector<std::function<void(World&)>> v;
    return v;
}
std::vector<std::function<bool()>>& pacing_checks() {
    static std::vector<std::function<bool()>> v;
    return v;
}

// Web requests complete at the start of a frame, before anything that awaits them runs.
class WebPoll : public System {
public:
    void frame_start() override { web::poll(); }
};

}  // namespace

void install_services(World& world) {
    world.add_system(std::make_shared<WebPoll>());
    // Walks the live list, so an installer must not register another one while it runs.
    for (auto& install : installers()) install(world);
}

void register_service_installer(std::function<void(World&)> installer) {
    installers().push_back(std::move(installer));
}

bool needs_wall_clock_pacing() {
    if (web::in_flight() > 0) return true;
    // The first check that says yes ends the search, so a check cannot count on being called each
    // time.
    for (auto& check : pacing_checks())
        if (check()) return true;
    return false;
}

void register_pacing_check(std::function<bool()> check) {
    pacing_checks().push_back(std::move(check));
}

}  // namespace engine
