/*
 * Defines the static rules object that the VehicleSelection base refers to, by reference, for as
 * long as the screen exists.
 */
#include "game/frontend/VT_Stunts_CarSelection.h"

#include "game/analytics/AnalyticsEvents.h"
#include "game/shared/PrefKeys.h"

const VehicleRules VT_Stunts_CarSelection::Rules{PrefKeys::CurrentStuntCar, 11, PrefKeys::StuntCar,
                                                 AnalyticsEvents::Selected_Car, false};
