// 13 s on the first cameras, 5.8 s on the third, then the panel.
#include "game/scenes/TigerLionFight.h"

#include "engine/core/world.h"
#include "game/scenes/SceneSteps.h"

void TigerLionFight::start() {
    engine::set_time_scale(1);
    secondTurn = false;
    invoke(&TigerLionFight::OnCamera, 13);
}

void TigerLionFight::OnCamera() {
    scenes::Hide(cam1);
    scenes::Hide(cam2);
    scenes::Show(cam3);
    invoke(&TigerLionFight::OnPanel, 5.8);
}

void TigerLionFight::OnPanel() {
    scenes::ShowInstructionPanel();
}

void TigerLionFight::on_disable() {
    scenes::EndChain(*this);
}
