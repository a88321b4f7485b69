#include "engine/platform/services.h"

#include <vector>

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

}  // namespace

void install_services(World& world) {
    for (auto& install : installers()) install(world);
}

void register_service_installer(std::function<void(World&)> installer) {
    installers().push_back(std::move(installer));
}

bool needs_wall_clock_pacing() {
    for (auto& check : pacing_checks())
        if (check()) return true;
    return false;
}

void register_pacing_check(std::function<bool()> check) {
    pacing_checks().push_back(std::move(check));
}

}  // namespace engine
