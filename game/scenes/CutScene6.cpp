// A 3 s opening that ends with the instruction panel.
#include "game/scenes/CutScene6.h"

#include "game/missions/KR_GameManager.h"
#include "game/scenes/SceneSteps.h"

void CutScene6::start() {
    // Built as a template, the scene takes the level's skip button from the controller;
    // the preview scene has none.
    if (!skipBt && KR_GameManager::instance) skipBt = KR_GameManager::instance->skipbutton;
    if (engine::Object* button = skipBt.get()) button->set_active(false);
    invoke(&CutScene6::OnInstruction, 3);
}

void CutScene6::OnInstruction() {
    scenes::ShowInstructionPanel(true);
}
