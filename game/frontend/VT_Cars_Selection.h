// The ambulance selection: four ambulances, 1 to 3 bought with coins, and the robot's skin
// previewed for the ambulance on show (locked ones too).
#pragma once

#include <string>
#include <vector>

#include "engine/fx/material.h"
#include "game/frontend/VehicleSelection.h"

class VT_Cars_Selection : public VehicleSelection {
public:
    static const VehicleRules Rules;

    engine::MaterialRef bodyMat;
    engine::MaterialRef headMat;
    std::vector<std::string> bodyTextures;
    std::vector<std::string> headTextures;

    VT_Cars_Selection() : VehicleSelection(Rules) {}

protected:
    void ShowSkin(int vehicle) override;
};
