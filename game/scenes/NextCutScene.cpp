// Hands over to the scene's cycler after its time.
#include "game/scenes/NextCutScene.h"

#include "engine/core/world.h"
#include "game/scenes/CutScenesHandler.h"

void NextCutScene::start() { invoke(&NextCutScene::Next, seconds); }

void NextCutScene::Next() {
    engine::find_object_of_type<CutScenesHandler>()->InstantiateCutScenes();
}

void NextCutScene::on_destroy() { cancel_invoke(); }
