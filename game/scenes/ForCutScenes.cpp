// Keeps the browsed index in the stored "CutScenes".
#include "game/scenes/ForCutScenes.h"

#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"

#include <algorithm>

namespace {

int Shown() {
    return engine::prefs::get_int(PrefKeys::CutScenes);
}

void ShowIndex(int v) {
    engine::prefs::set_int(PrefKeys::CutScenes, v);
    engine::world().load_scene(engine::world().active_scene().build_index);
}

} // namespace

void ForCutScenes::start() {
    engine::set_time_scale(2);
    // A stored index from elsewhere still shows one of the scenes.
    const int last = static_cast<int>(cutScenes.size()) - 1;
    cutScenes.at(std::clamp(Shown(), 0, last))->set_active(true);
}

void ForCutScenes::Previous() {
    const int v = Shown();
    if (v > 0) ShowIndex(v - 1);
}

void ForCutScenes::Next() {
    const int v = Shown();
    if (v <= 3) ShowIndex(v + 1);
}
