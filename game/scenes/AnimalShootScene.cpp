// Shot at 8.5 s, the fall 5.4 s later, the panel 1.2 s after that.
#include "game/scenes/AnimalShootScene.h"

#include "game/scenes/SceneSteps.h"

void AnimalShootScene::start() {
    // Slows the Trot clip only; the speed of Death is not touched here.
    animalAnim->set_speed("Trot", 0.5);
    invoke(&AnimalShootScene::PlayMuzzle, 8.5);
}

void AnimalShootScene::PlayMuzzle() {
    muzzle->play();
    // Each step schedules the next, so changing one delay shifts all later steps: the shot comes
    // at 8.5 s, the fall at 13.9 s and the panel at 15.1 s.
    invoke(&AnimalShootScene::PlayDeath, 5.4);
}

void AnimalShootScene::PlayDeath() {
    animalAnim->play("Death");
    scenes::Show(bloodParticles);
    scenes::Show(blood);
    invoke(&AnimalShootScene::OnPanel, 1.2);
}

void AnimalShootScene::OnPanel() {
    scenes::ShowInstructionPanel();
}

void AnimalShootScene::on_disable() {
    scenes::EndChain(*this);
}
