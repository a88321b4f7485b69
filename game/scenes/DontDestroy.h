// An object that outlives its scene.
#pragma once

#include "engine/core/component.h"

class DontDestroy : public engine::Component {
public:
    void start() override;
};
