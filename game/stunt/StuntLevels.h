// The stunt levels' fixed tables: how each level opens, and which two cars stand beside the
// selected one in the car-choice levels.
#pragma once

#include <optional>

namespace StuntLevels {

inline constexpr int LevelCount = 15;
inline constexpr int CarCount = 12;
// carPos index of the second car's place in the car-choice levels.
inline constexpr int SecondCarPlace = 15;

enum class Opening { dive, carChoice, carAtOnce };
Opening OpeningOf(int level);

// A car beside the selected one: its index into the cars and its carPos index.
struct ChoiceCar {
    int car;
    int place;
};
struct CarChoice {
    ChoiceCar second;
    ChoiceCar third;
};
// None for a level without a car choice.
std::optional<CarChoice> CarChoiceOf(int level, int selectedCar);

// A stored level or car number outside the game's range opens the first one.
int StoredLevel(int stored);
int StoredCar(int stored);

}  // namespace StuntLevels
