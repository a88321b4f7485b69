// The one stored key that is built from a number, and what the stored numbers may hold.
#include "game/shared/PrefKeys.h"

#include <climits>
#include <stdexcept>

#include "engine/storage/prefs.h"
#include "game/frontend/VehicleTable.h"

namespace PrefKeys {

std::string StuntCar(int number) {
    if (number < 1 || number > 11)
        throw std::out_of_range("stunt car " + std::to_string(number) + " has no stored key");
    return "StuntCar" + std::to_string(number);
}

void CheckStoredRanges() {
    const engine::prefs::IntRange amount{0, INT_MAX, 0};
    const engine::prefs::IntRange city_or_jungle_level{0, 9, 0};
    engine::prefs::set_int_ranges({
        {std::string(Coins), amount},
        {std::string(Diamonds), amount},
        {std::string(Gems), amount},
        // 0 before the first choice; 1 City, 2 Jungle, 3 Stunt.
        {std::string(Mode), {0, 3, 0}},
        {std::string(CurrentLevel), city_or_jungle_level},
        {std::string(CurrentLevel2), city_or_jungle_level},
        {std::string(CurrentLevel3), {0, 14, 0}},
        {std::string(CurrentVehicle), {0, VehicleTable::AmbulanceCount - 1, 0}},
        {std::string(CurrentStuntCar), {0, VehicleTable::StuntCarCount - 1, 0}},
    });
}

} // namespace PrefKeys
