// The video network stand-in: the placements' readiness over the shared plan.
#include "sdk/ads/unityad/unityad.h"

#include <map>
#include <memory>

#include "engine/core/process_state.h"
#include "sdk/ads/ad_plan.h"

namespace sdk::unityad {
namespace {

// Keeps one ad state per unityad format, with the format name as placement id, and tries to keep
// each of them filled. initialize starts the loads, a failed load starts the next, and the end of
// a shown ad starts another. is_ready and show go by the state's loaded flag, so before
// initialize, when the map is empty, nothing is ready and a show results in Failed.
struct Network {
    bool initialized = false;
    std::map<std::string, std::shared_ptr<ads::AdState>, std::less<>> placements;
};

Network& network() {
    static Network n;
    return n;
}

// The retry starts from a queued callback, so the calls do not nest: after a planned no-fill at 1
// s and a fill at 2 s, the placement is ready about 3 s after the first try. The weak pointer
// keeps the queue from holding on to a placement that reset() has dropped.
void load_placement(const std::shared_ptr<ads::AdState>& placement) {
    std::weak_ptr<ads::AdState> weak = placement;
    ads::start_load(
        placement, [] {},
        [weak](const std::string&) {
            // The SDK keeps trying on its own; the next try takes the next planned outcome.
            if (auto p = weak.lock()) load_placement(p);
        });
}

}  // namespace

bool is_supported() { return true; }
bool is_initialized() { return network().initialized; }

void initialize(std::string game_id, bool test_mode) {
    Network& n = network();
    // A second call would otherwise replace the placements and lose what is loaded.
    if (n.initialized) return;
    n.initialized = true;
    ads::report("unityad", "", "initialize", game_id + (test_mode ? " (test mode)" : ""));
    for (const std::string& format : ads::formats("unityad")) {
        auto p = std::make_shared<ads::AdState>();
        p->network = "unityad";
        p->format = format;
        p->id = format;
        n.placements[format] = p;
        load_placement(p);
    }
}

bool is_ready(std::string_view placement_id) {
    const Network& n = network();
    auto it = n.placements.find(placement_id);
    return it != n.placements.end() && it->second->loaded;
}

void show(std::string_view placement_id, std::function<void(ShowResult)> on_result) {
    Network& n = network();
    auto it = n.placements.find(placement_id);
    auto result = [on_result](ShowResult r) {
        if (on_result) on_result(r);
    };
    if (it == n.placements.end() || !it->second->loaded) {
        ads::report("unityad", placement_id, "show refused", "not ready");
        ads::deliver_later(0, [result] { result(ShowResult::Failed); });
        return;
    }
    std::shared_ptr<ads::AdState> placement = it->second;
    if (!ads::show_full_screen(placement, [] {}, [placement, result](ads::AdEnd end) {
            // The result comes before the reload, so is_ready is still false inside the game's
            // callback; a plain close counts as Skipped.
            result(end == ads::AdEnd::finish ? ShowResult::Finished : ShowResult::Skipped);
            load_placement(placement);
        }))
        ads::deliver_later(0, [result] { result(ShowResult::Failed); });
}

void reset() {
    Network& n = network();
    n.initialized = false;
    n.placements.clear();
}
const engine::ProcessState process_state(&reset);

}  // namespace sdk::unityad
