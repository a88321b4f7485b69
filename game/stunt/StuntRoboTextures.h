// The robot's look per stunt level: its body and head skins follow the level.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/fx/material.h"

class StuntRoboTextures : public engine::Component {
public:
    engine::MaterialRef bodyMat;
    engine::MaterialRef headMat;
    std::vector<std::string> bodyTextures;
    std::vector<std::string> headTextures;
    // Per level: which skin.
    std::vector<int> textureIndex;

    void start() override;
};
