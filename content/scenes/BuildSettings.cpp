// The build settings: every scene by build index and name. The game addresses scenes 0 to 4
// by index; the others by name.
#include "content/cutscenes/CutScenes.h"
#include "content/scenes/GamePlayScene.h"
#include "content/scenes/PromotionUi.h"
#include "content/scenes/frontend_scenes.h"
#include "content/scenes/scenes.h"
#include "engine/core/world.h"

namespace content {

void register_scenes() {
    // 0 start-up consent and splash, 1 "QN_MainMenu", 2 mode selection and level lists,
    // 3 vehicle selection, 4 "QN_GamePlay", 5 the cut-scene preview,
    // 6 the house interstitial overlay "FullScrenInstertitial".
    engine::register_scene(0, "QN_Startup", build_QN_Startup);
    engine::register_scene(1, "QN_MainMenu", build_QN_MainMenu);
    engine::register_scene(2, "QN_ModeSelection", build_QN_ModeSelection);
    engine::register_scene(3, "QN_VehicleSelection", build_QN_VehicleSelection);
    engine::register_scene(4, "QN_GamePlay", build_QN_GamePlay);
    engine::register_scene(5, "QN_CutScenes", build_QN_CutScenes);
    engine::register_scene(6, "FullScrenInstertitial", build_FullScrenInstertitial);
    engine::register_scene(20, "RunnerDemo", build_RunnerDemo);
}

}  // namespace content
