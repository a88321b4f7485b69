// Shows the panel when the scene says so; hides its camera with the scene.
#include "game/scenes/DogAttackScene.h"

#include "game/scenes/SceneSteps.h"

void DogAttackScene::OnPanel() {
    scenes::ShowInstructionPanel();
}

void DogAttackScene::on_disable() {
    scenes::HideIfThere(cam);
}
