// The level classes and the car-choice table.
#include "game/stunt/StuntLevels.h"

namespace StuntLevels {

Opening OpeningOf(int level) {
    switch (level) {
        case 0: case 3: case 6: case 7: return Opening::dive;
        case 1: case 4: case 8: return Opening::carChoice;
        default: return Opening::carAtOnce;
    }
}

std::optional<CarChoice> CarChoiceOf(int level, int selectedCar) {
    // Per level: the second car and its stand-in, the third car, its stand-in and its place.
    struct Row {
        int level, second, secondElse, third, thirdElse, thirdPlace;
    };
    constexpr Row Table[] = {{1, 1, 0, 2, 3, 4}, {4, 3, 0, 4, 5, 1}, {8, 5, 0, 6, 7, 4}};
    for (const Row& r : Table) {
        if (r.level != level) continue;
        return CarChoice{{r.second == selectedCar ? r.secondElse : r.second, SecondCarPlace},
                         {r.third == selectedCar ? r.thirdElse : r.third, r.thirdPlace}};
    }
    return std::nullopt;
}

int StoredLevel(int stored) { return stored >= 0 && stored < LevelCount ? stored : 0; }
int StoredCar(int stored) { return stored >= 0 && stored < CarCount ? stored : 0; }

}  // namespace StuntLevels
