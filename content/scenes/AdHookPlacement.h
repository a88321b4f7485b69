// Which screen carries which ad hook: each scene builder hands over its screens and these
// put the hooks and their scene-set fields on them.
#pragma once

namespace engine {
class Object;
}

namespace content {

// Start-up: the loader's hook under "AddLoder", the native banner's rectangle.
void place_startup_ad_hooks(engine::Object* AddLoder, engine::Object* NativeBan);
// Main menu: the banner and menu moment on every later menu, the exit prompt's moment and
// rectangle, the adless loading cover, and the rewarded-video counter.
void place_menu_ad_hooks(engine::Object* mainPanel, engine::Object* loading, engine::Object* exitPanal);
// Mode selection and level lists.
void place_mode_selection_ad_hooks(engine::Object* modePanel, engine::Object* levelPanel,
                                   engine::Object* loading);
// Vehicle selection's ad loading screen.
void place_vehicle_selection_ad_hooks(engine::Object* loadingPanalads);
// The level scene's panels.
void place_gameplay_ad_hooks(engine::Object* Pause_Pannel, engine::Object* Fail_Pannel,
                             engine::Object* Complete_Pannel, engine::Object* Loadingpanal,
                             engine::Object* Banner);

}  // namespace content
