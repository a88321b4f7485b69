// The opening of the levels that need no call: a short look at the scene, then the
// instruction panel. The skip button has nothing to skip, so it is hidden.
#pragma once

#include "engine/core/component.h"

class CutScene6 : public engine::Component {
public:
    engine::Ref<engine::Object> skipBt;

    void OnInstruction();

    void start() override;
};
