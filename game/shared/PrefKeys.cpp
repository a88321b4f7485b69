// The one stored key that is built from a number.
#include "game/shared/PrefKeys.h"

#include <stdexcept>

namespace PrefKeys {

std::string StuntCar(int number) {
    if (number < 1 || number > 11)
        throw std::out_of_range("stunt car " + std::to_string(number) + " has no stored key");
    return "StuntCar" + std::to_string(number);
}

} // namespace PrefKeys
