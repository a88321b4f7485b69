// The cut-scene cycler of the preview: it shows one cut-scene template after the other,
// each for as long as its own NextCutScene says, and starts again after the last.
#pragma once

#include "engine/core/component.h"
#include "engine/core/prefab.h"

#include <vector>

class CutScenesHandler : public engine::Component {
public:
    std::vector<engine::Template> cutScenes;
    engine::Ref<engine::Object> currentScene;
    int cutSceneCounter = 0;

    void InstantiateCutScenes();

    void on_enable() override;
    void on_disable() override;
};
