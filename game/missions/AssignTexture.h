// Applies the robot skin of the chosen ambulance to the robot's materials in the gameplay
// scene (rescue modes only).
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/fx/material.h"

class AssignTexture : public engine::Component {
public:
    bool cape = false;
    engine::MaterialRef bodyMat;
    engine::MaterialRef headMat;
    engine::MaterialRef capeMat;
    // Indexed by the vehicle number.
    std::vector<std::string> bodyTextures;
    std::vector<std::string> headTextures;
    std::vector<std::string> capeTextures;

    void start() override;
};
