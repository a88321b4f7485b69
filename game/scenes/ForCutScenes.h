// The cut-scene browser of the preview: it shows the cut scene whose index is stored, and
// its two buttons step the stored index within 0 to 4 and reload the scene.
#pragma once

#include "engine/core/component.h"

#include <vector>

class ForCutScenes : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> cutScenes;

    void Previous();
    void Next();

    void start() override;
};
