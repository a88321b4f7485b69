// Hands over to the scene's cycler after its time.
#include "game/scenes/NextCutScene.h"

#include "engine/core/world.h"
#include "game/scenes/CutScenesHandler.h"
#include "game/scenes/SceneSteps.h"

void NextCutScene::start() {
    invoke(&NextCutScene::Next, seconds);
}

void NextCutScene::Next() {
    scenes::Need(engine::find_object_of_type<CutScenesHandler>(), "the cut-scene cycler")
        .InstantiateCutScenes();
}

void NextCutScene::on_destroy() {
    cancel_invoke();
}
