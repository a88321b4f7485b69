/*
 * Draws every random number from one shared generator, seeded from the clock until seed_random
 * replaces its state.
 */
#include "engine/core/random.h"

#include <chrono>
#include <random>

namespace engine {
namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 g(
        static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    return g;
}

}  // namespace

void seed_random(uint64_t seed) { generator().seed(seed); }

int random_range(int min, int max) {
    if (max <= min) return min;
    // The distribution includes both ends, hence max - 1: random_range(0, 3) gives 0, 1 or 2.
    return std::uniform_int_distribution<int>(min, max - 1)(generator());
}

double random_range(double min, double max) {
    if (max <= min) return min;
    return std::uniform_real_distribution<double>(min, max)(generator());
}

double random_value() { return random_range(0.0, 1.0); }

}  // namespace engine
