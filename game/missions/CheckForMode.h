// Gameplay scene setup by the stored mode: the stunt world in Stunt mode, otherwise the rescue
// world with the mission controller switched on.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/fx/material.h"

class KR_GameManager;

class CheckForMode : public engine::Component {
public:
    engine::Ref<KR_GameManager> managerScript;
    engine::Ref<engine::Object> pauseBt;
    engine::Ref<engine::Object> timer;
    std::vector<engine::Ref<engine::Object>> megaRampThings;
    std::vector<engine::Ref<engine::Object>> cityJungle;
    engine::MaterialRef stuntSky;
    engine::MaterialRef rescueSky;

    void start() override;
};
