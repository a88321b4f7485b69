// The level scene's hook: frees the menus' memory and asks for the banner.
#pragma once

#include "engine/core/component.h"

class Gameplayprefab : public engine::Component {
public:
    void awake() override;
};
