// Camera change after 4.5 s; the panel 2 s after the accident.
#include "game/scenes/DogAccidentScene.h"

#include "game/scenes/SceneSteps.h"

// The camera change runs on a timer from start, while the panel waits for Complete, so the two do
// not depend on each other.
void DogAccidentScene::start() {
    invoke(&DogAccidentScene::OnCamera, 4.5);
}

void DogAccidentScene::OnCamera() {
    scenes::SwitchCamera(cam1, cam2);
}

void DogAccidentScene::Complete() {
    // A hidden scene ignores the accident and queues no panel.
    if (object().active_in_hierarchy()) invoke(&DogAccidentScene::OnPanel, 2);
}

void DogAccidentScene::OnPanel() {
    scenes::ShowInstructionPanel();
}

void DogAccidentScene::on_disable() {
    scenes::EndChain(*this);
    scenes::HideIfThere(cam2);
}
