// The stunt-car selection: twelve cars, 1 to 11 bought with coins; no click sounds on
// browsing or buying.
#pragma once

#include "game/frontend/VehicleSelection.h"

class VT_Stunts_CarSelection : public VehicleSelection {
public:
    static const VehicleRules Rules;

    VT_Stunts_CarSelection() : VehicleSelection(Rules) {}
};
