// Replaces the cut scene on show with a fresh copy of the next template.
#include "game/scenes/CutScenesHandler.h"

#include "engine/core/world.h"

void CutScenesHandler::on_enable() {
    cutSceneCounter = 0;
    InstantiateCutScenes();
}

void CutScenesHandler::InstantiateCutScenes() {
    if (engine::Object* shown = currentScene.get()) engine::destroy(shown);
    currentScene = engine::instantiate(cutScenes.at(cutSceneCounter));
    cutSceneCounter += 1;
    if (cutSceneCounter == static_cast<int>(cutScenes.size())) cutSceneCounter = 0;
}

void CutScenesHandler::on_disable() {
    if (engine::Object* shown = currentScene.get()) engine::destroy(shown);
}
