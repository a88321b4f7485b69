/*
 * Adds single plants, rocks and huts to a mesh the caller supplies, working outward from `base`,
 * and returns the box of each that should be solid. grow() picks a plant's builder by kind; the
 * plant builders share one helper for shades and one for directions. Nothing is kept between calls
 * except the position of the caller's Dice. Adding, dropping or reordering a draw therefore
 * changes whatever is later built from the same Dice.
 */
#include "content/prefabs/JunglePlants.h"

#include <cmath>
#include <numbers>

namespace content::jungle {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;

constexpr double kPi = std::numbers::pi;

Color vary(const Color& c, Dice& dice, double amount = 0.12) {
    const double f = 1 + dice(-amount, amount);
    return {c.r * f, c.g * f * (1 + dice(-amount, amount) / 2), c.b * f, c.a};
}

// Unit vector on the flat: 0 points along +x, a quarter turn along +z.
Vec3 around(double angle) { return {std::cos(angle), 0, std::sin(angle)}; }

constexpr Color kBark{0.36, 0.25, 0.15, 1}, kPalmBark{0.5, 0.4, 0.28, 1};
constexpr Color kLeaf{0.13, 0.42, 0.12, 1}, kPalmLeaf{0.25, 0.55, 0.16, 1}, kDarkLeaf{0.08, 0.3, 0.14, 1};
constexpr Color kFern{0.3, 0.62, 0.18, 1}, kGrass{0.42, 0.6, 0.2, 1}, kRock{0.45, 0.43, 0.4, 1};

// A slim palm leaning one way, its fronds arching out and down from the top.
Solid palm(MeshBuilder& m, const Vec3& base, double height, Dice& dice) {
    // The four lengths take this lean 1, 2, 3 and 4 times, so the top ends 2.5 * height * lean
    // aside: 2.5 m for a 10 m palm leaning 0.1. Each length still rises height / 4, so the top
    // stays at full height.
    const Vec3 lean = around(dice(0, 2 * kPi)) * dice(0.08, 0.22);
    Vec3 at = base;
    const int segments = 4;
    for (int s = 0; s < segments; ++s) {
        // Each length leans a little more, so the trunk curves.
        const Vec3 step = (Vec3(0, 1, 0) + lean * (s + 1.0)) * (height / segments);
        m.column(at, step, 0.34 - s * 0.04, 0.3 - s * 0.04, vary(kPalmBark, dice), 5, false);
        at += step;
    }
    const int fronds = 6 + dice.pick(3);
    for (int f = 0; f < fronds; ++f) {
        const Vec3 out = around(2 * kPi * f / fronds + dice(-0.2, 0.2));
        const double length = height * dice(0.28, 0.36);
        const Vec3 side = glm::cross(out, Vec3(0, 1, 0));
        const Color leaf = vary(kPalmLeaf, dice);
        // The first card climbs 0.18 of the length and the second drops 0.35, so a 3 m frond ends
        // 0.51 m below the crown.
        const Vec3 rise = out * (length * 0.5) + Vec3(0, length * 0.18, 0);
        m.card(at, rise, side, 1.1, leaf);
        m.card(at + rise, out * (length * 0.5) - Vec3(0, length * 0.35, 0), side, 0.9, leaf);
    }
    for (int c = 0; c < 2; ++c)
        m.ellipsoid(at + around(kPi * c) * 0.3 - Vec3(0, 0.3, 0), Vec3(0.22), {0.35, 0.25, 0.1, 1}, 2);
    return {{0.7, height, 0.7}};
}

// A spreading tree: a short trunk forking into a crown of a few rounded masses.
Solid broadleaf(MeshBuilder& m, const Vec3& base, double height, Dice& dice) {
    const double trunk = height * 0.5;
    m.column(base, {0, trunk, 0}, 0.45, 0.3, vary(kBark, dice), 6, false);
    const Color leaf = vary(kLeaf, dice);
    const double spread = height * 0.28;
    for (int b = 0; b < 3; ++b) {
        const Vec3 out = around(b * 2 * kPi / 3 + dice(-0.4, 0.4));
        const Vec3 limb = out * spread * 0.6 + Vec3(0, height * 0.22, 0);
        if (b < 2) m.column(base + Vec3(0, trunk * 0.9, 0), limb, 0.22, 0.12, vary(kBark, dice), 4, false);
        m.ellipsoid(base + Vec3(0, trunk * 0.9, 0) + limb, Vec3(spread * dice(0.6, 0.8), spread * 0.5, spread * dice(0.6, 0.8)),
                    vary(leaf, dice, 0.08), 3);
    }
    m.ellipsoid(base + Vec3(0, height * 0.85, 0), Vec3(spread * 0.8, spread * 0.55, spread * 0.8), leaf, 3);
    // Only the trunk is solid; the crown above it has no box.
    return {{0.9, trunk, 0.9}};
}

// The forest's giant: a tall bare trunk on buttress roots, its flat crown above the rest.
Solid giant(MeshBuilder& m, const Vec3& base, double height, Dice& dice) {
    const Color bark = vary({0.55, 0.5, 0.42, 1}, dice);
    m.column(base, {0, height * 0.8, 0}, 0.9, 0.55, bark, 6, false);
    for (int r = 0; r < 4; ++r) {
        const double a = 2 * kPi * r / 4 + dice(-0.2, 0.2);
        // The box's long side is its local x. around() turns from +x towards +z, against a
        // positive turn about y, hence the minus; the angle goes over in degrees.
        m.box(base + around(a) * 1.3 + Vec3(0, 1.2, 0), {2.4, 2.4, 0.25}, bark,
              engine::quat_euler(0, -a * 180 / kPi, 0));
    }
    const Vec3 top = base + Vec3(0, height * 0.8, 0);
    const double spread = height * 0.32;
    const Color leaf = vary(kDarkLeaf, dice);
    m.ellipsoid(top + Vec3(0, height * 0.06, 0), Vec3(spread, height * 0.1, spread), leaf, 4);
    for (int c = 0; c < 3; ++c)
        m.ellipsoid(top + around(2 * kPi * c / 3 + 0.5) * spread * 0.6 + Vec3(0, height * 0.12, 0),
                    Vec3(spread * 0.5, height * 0.09, spread * 0.5), vary(leaf, dice, 0.1), 3);
    return {{2.2, height * 0.8, 2.2}};
}

// A tall evergreen of stacked cones, for the hill tops.
Solid conifer(MeshBuilder& m, const Vec3& base, double height, Dice& dice) {
    m.column(base, {0, height * 0.3, 0}, 0.3, 0.22, vary(kBark, dice), 4, false);
    const Color needles = vary({0.1, 0.3, 0.2, 1}, dice);
    for (int t = 0; t < 3; ++t) {
        // Each cone starts below the tip of the one beneath, leaving no gap: they span 0.2 to
        // 0.62, 0.42 to 0.78 and 0.64 to 0.94 of the height.
        const double radius = height * (0.3 - t * 0.07);
        m.column(base + Vec3(0, height * (0.2 + t * 0.22), 0), {0, height * (0.42 - t * 0.06), 0}, radius, 0,
                 vary(needles, dice, 0.06), 6, false);
    }
    return {{0.6, height * 0.3, 0.6}};
}

void bush(MeshBuilder& m, const Vec3& base, double height, Dice& dice) {
    const Color leaf = vary(kLeaf, dice, 0.2);
    for (int b = 0; b < 3; ++b) {
        const double r = height * dice(0.5, 0.8);
        // The centre sits at 0.6 r with a vertical radius of 0.75 r, so the foot sinks 0.15 r into
        // the ground and shows no gap.
        m.ellipsoid(base + around(2 * kPi * b / 3 + dice(0, 1)) * height * 0.45 + Vec3(0, r * 0.6, 0),
                    Vec3(r, r * 0.75, r), vary(leaf, dice, 0.1), 3);
    }
}

void fern(MeshBuilder& m, const Vec3& base, Dice& dice) {
    const int fronds = 6 + dice.pick(3);
    const double length = dice(1.0, 1.8);
    const Color leaf = vary(kFern, dice);
    for (int f = 0; f < fronds; ++f) {
        const Vec3 out = around(2 * kPi * f / fronds + dice(-0.3, 0.3));
        const Vec3 side = glm::cross(out, Vec3(0, 1, 0));
        const Vec3 rise = out * (length * 0.5) + Vec3(0, length * 0.45, 0);
        m.card(base, rise, side, 0.45, leaf);
        m.card(base + rise, out * (length * 0.5) - Vec3(0, length * 0.2, 0), side, 0.35, leaf);
    }
}

void grass(MeshBuilder& m, const Vec3& base, Dice& dice) {
    const Color blade = vary(kGrass, dice, 0.2);
    for (int b = 0; b < 5; ++b) {
        const double a = dice(0, 2 * kPi);
        const Vec3 lean = around(a) * dice(0.1, 0.4);
        m.card(base + around(a) * 0.15, Vec3(0, dice(0.5, 0.9), 0) + lean, around(a + kPi / 2), 0.12, blade);
    }
}

}  // namespace

// Bushes, ferns and grass fall through to an empty Solid, whose zero height makes the village
// builder skip the collider. A new kind needs its own case, or it adds nothing to the mesh.
Solid grow(Plant kind, MeshBuilder& mesh, const Vec3& base, double height, Dice& dice) {
    switch (kind) {
        case Plant::palm: return palm(mesh, base, height, dice);
        case Plant::broadleaf: return broadleaf(mesh, base, height, dice);
        case Plant::giant: return giant(mesh, base, height, dice);
        case Plant::conifer: return conifer(mesh, base, height, dice);
        case Plant::bush: bush(mesh, base, height, dice); break;
        case Plant::fern: fern(mesh, base, dice); break;
        case Plant::grass: grass(mesh, base, dice); break;
    }
    return {};
}

Solid rock(MeshBuilder& mesh, const Vec3& base, double size, Dice& dice) {
    const Vec3 radii(size * dice(0.45, 0.6), size * dice(0.3, 0.45), size * dice(0.4, 0.55));
    // Three bands make the facets of broken stone.
    mesh.ellipsoid(base + Vec3(0, radii.y * 0.4, 0), radii, vary(kRock, dice, 0.15), 3,
                   engine::quat_euler(dice(-15, 15), dice(0, 360), dice(-15, 15)));
    // The top is at 0.4 + 1 = 1.4 vertical radii, which gives the box its height before tilt.
    // Solid holds no rotation, so the stone's random turn is not in the box.
    return {{radii.x * 1.6, radii.y * 1.4, radii.z * 1.6}};
}

Solid hut(MeshBuilder& mesh, const Vec3& base, double heading, const Color& walls) {
    const engine::Quat turn = engine::quat_euler(0, heading, 0);
    const Color thatch{0.58, 0.47, 0.22, 1};
    mesh.box(base + turn * Vec3(0, 2, 0), {8, 4, 6}, walls, turn);
    // Centred 0.02 m outside the wall's face at z = -3, so the door's front stands 0.07 m proud
    // and the two faces never coincide.
    mesh.box(base + turn * Vec3(0, 1.1, -3.02), {1.4, 2.2, 0.1}, {0.2, 0.13, 0.08, 1}, turn);
    // Each slope is 4.8 m wide at 30 degrees, so it reaches about 2.08 m either side of x = 2.1:
    // the two meet at the ridge and overhang the walls at 4 m.
    for (int side = -1; side <= 1; side += 2)
        mesh.box(base + turn * Vec3(side * 2.1, 5.1, 0), {4.8, 0.3, 7}, thatch, turn * engine::quat_euler(0, 0, -side * 30.0));
    // The box covers the walls, not the roof, and ignores `heading`: it fits at 0, which the
    // village passes, or a half turn.
    return {{8, 4, 6}};
}

}  // namespace content::jungle
