// Sits on each level list: showing the list applies the mode's unlocked state to it.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/frontend/VT_LevelSelection.h"

class ForLevelsUnlock : public engine::Component {
public:
    engine::Ref<VT_LevelSelection> levelSelection;

    void on_enable() override;
};
