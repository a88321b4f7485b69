/*
 * Supplies the ambulance side of VehicleSelection: the Rules passed to its constructor and the
 * ShowSkin override that repaints two materials.
 */
#include "game/frontend/VT_Cars_Selection.h"

#include <array>

#include "game/analytics/AnalyticsEvents.h"
#include "game/shared/PrefKeys.h"

namespace {

std::string AmbulanceKey(int vehicle) {
    static constexpr std::array keys{PrefKeys::Car1, PrefKeys::Car2, PrefKeys::Car3};
    // Vehicle 1 maps to index 0; at() throws for vehicle 0 or anything above 3.
    return std::string(keys.at(vehicle - 1));
}

}  // namespace

const VehicleRules VT_Cars_Selection::Rules{PrefKeys::CurrentVehicle, 3, AmbulanceKey,
                                            AnalyticsEvents::Selected_Ambulance, true};

void VT_Cars_Selection::ShowSkin(int vehicle) {
    // Both lookups come before any material changes, so an index out of range throws without
    // leaving a half-applied skin.
    const std::string& body = bodyTextures.at(vehicle);
    const std::string& head = headTextures.at(vehicle);
    for (auto& [mat, texture] : {std::pair{bodyMat, body}, std::pair{headMat, head}}) {
        mat->enable_keyword("_DetailAlbedoMap");
        mat->set_main_texture(texture);
        mat->set_texture("_DetailAlbedoMap", texture);
    }
}
