// The village's plants, rocks and huts, each added to a mesh that holds a whole block of
// them: palms, broadleaf trees, buttressed giants, conifers, bushes, ferns, grass and rocks.
#pragma once

#include <cstdint>
#include <random>

#include "engine/fx/mesh.h"

namespace content::jungle {

// A fixed stream of numbers from a seed, so every run grows the same jungle.
class Dice {
public:
    explicit Dice(uint32_t seed) : rng_(seed) {}
    double operator()(double lo, double hi) { return lo + (hi - lo) * (rng_() / 4294967296.0); }
    int pick(int n) { return static_cast<int>(rng_() % uint32_t(n)); }

private:
    std::mt19937 rng_;
};

// What of a thing is solid: a box of `size` standing on its base; zero size for what one
// walks through (leaves, ferns, grass).
struct Solid {
    engine::Vec3 size{0};
};

enum class Plant { palm, broadleaf, giant, conifer, bush, fern, grass };

// Adds `kind` standing at `base`, `height` metres tall (grass and ferns take their own).
Solid grow(Plant kind, engine::MeshBuilder& mesh, const engine::Vec3& base, double height, Dice& dice);
// A boulder about `size` across, half sunk into the ground at `base`.
Solid rock(engine::MeshBuilder& mesh, const engine::Vec3& base, double size, Dice& dice);
// A hut of mud or bamboo walls under a thatched roof, its door towards -z once turned by `heading`.
Solid hut(engine::MeshBuilder& mesh, const engine::Vec3& base, double heading, const engine::Color& walls);

}  // namespace content::jungle
