// The front end's readings for the runner's `expect state`: each reads the live component of
// the current screen and is missing when that screen is not showing.
#include <optional>
#include <string>

#include "content/scenes/frontend_scenes.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "game/frontend/Buttonclick.h"
#include "game/frontend/MenuPanelsHandler.h"
#include "game/frontend/ShowTip.h"
#include "game/frontend/StartImagecontroller.h"
#include "game/frontend/VT_Cars_Selection.h"
#include "game/frontend/VT_LevelSelection.h"
#include "game/frontend/VT_ModeSelection.h"
#include "game/frontend/VT_Stunts_CarSelection.h"

namespace content {
namespace {

// Registers a reading that looks its component up again each time it is asked. No pointer is kept
// between readings, so a scene change cannot leave one dangling. The world is tested before the
// search, and a missing world or component gives an empty reading instead of a zero.
template <typename T, typename F>
void watch_live(const std::string& name, F read) {
    engine::watch_value(name, [read]() -> std::optional<std::string> {
        if (!engine::World::has_current()) return std::nullopt;
        T* t = engine::find_object_of_type<T>();
        if (!t) return std::nullopt;
        return engine::watch_text(read(*t));
    });
}

}  // namespace

void register_frontend_watches() {
    // This counter is static, so it has a value even when no start screen exists.
    engine::watch_value("StartImagecontroller.firstcount", [] {
        return std::optional<std::string>(engine::watch_text(StartImagecontroller::firstcount));
    });
    engine::watch_value("Buttonclick.playing", []() -> std::optional<std::string> {
        // Goes through the static instance instead of a search, and gives no reading until a click
        // object has set it.
        if (!Buttonclick::instance) return std::nullopt;
        return engine::watch_text(Buttonclick::instance->audioSource->is_playing());
    });
    watch_live<MenuPanelsHandler>("MenuPanelsHandler.count", [](MenuPanelsHandler& m) { return m.count; });
    watch_live<ShowTip>("ShowTip.n", [](ShowTip& s) { return s.n; });
    watch_live<VT_ModeSelection>("VT_ModeSelection.pressed", [](VT_ModeSelection& m) { return m.pressed; });
    // True while the call to ChalChalain is scheduled but has not run yet, which lets a script
    // wait for the delayed load.
    watch_live<VT_LevelSelection>("VT_LevelSelection.loadPending", [](VT_LevelSelection& l) {
        return l.is_invoking(&VT_LevelSelection::ChalChalain);
    });
    watch_live<VT_Cars_Selection>("VT_Cars_Selection.c_no", [](VT_Cars_Selection& c) { return c.c_no; });
    watch_live<VT_Stunts_CarSelection>("VT_Stunts_CarSelection.c_no",
                                       [](VT_Stunts_CarSelection& c) { return c.c_no; });
}

}  // namespace content
