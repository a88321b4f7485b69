// Camera change after 4 s; the panel 2 s after the accident.
#include "game/scenes/CrocoAccidentScene.h"

#include "engine/core/world.h"
#include "game/scenes/SceneSteps.h"

// Two separate timers run here: the one from start leads to the camera change, and the one from
// Complete, set off by the accident, leads to the panel.
void CrocoAccidentScene::start() {
    engine::set_time_scale(1);
    invoke(&CrocoAccidentScene::OnCamera, 4);
}

void CrocoAccidentScene::OnCamera() {
    scenes::SwitchCamera(cam1, cam2);
}

void CrocoAccidentScene::Complete() {
    // An accident signalled while the scene is hidden queues no panel.
    if (object().active_in_hierarchy()) invoke(&CrocoAccidentScene::OnPanel, 2);
}

void CrocoAccidentScene::OnPanel() {
    scenes::ShowInstructionPanel();
}

void CrocoAccidentScene::on_disable() {
    scenes::EndChain(*this);
    scenes::HideIfThere(cam2);
}
