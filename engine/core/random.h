// The game's one source of random choices; the runner's --seed fixes it for a repeatable run.
#pragma once

#include <cstdint>

namespace engine {

void seed_random(uint64_t seed);
// Integers in [min, max) (max exclusive), as the game's level and tip choices expect.
int random_range(int min, int max);
// Reals in [min, max].
double random_range(double min, double max);
double random_value();  // [0, 1]

}  // namespace engine
