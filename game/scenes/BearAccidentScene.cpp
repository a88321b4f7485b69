// Camera change after 3 s; the panel 2 s after the accident.
#include "game/scenes/BearAccidentScene.h"

#include "game/missions/KR_GameManager.h"
#include "game/scenes/SceneSteps.h"

void BearAccidentScene::start() {
    invoke(&BearAccidentScene::OnCamera, 3);
}

void BearAccidentScene::OnCamera() {
    scenes::SwitchCamera(cam1, cam2);
}

void BearAccidentScene::Complete() {
    if (object().active_in_hierarchy()) invoke(&BearAccidentScene::OnPanel, 2);
}

void BearAccidentScene::OnPanel() {
    // Only inside a level.
    if (KR_GameManager::instance) scenes::ShowInstructionPanel();
}

void BearAccidentScene::on_disable() {
    scenes::EndChain(*this);
    scenes::HideIfThere(cam2);
}
