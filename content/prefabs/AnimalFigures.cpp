/*
 * Builds each animal as one mesh of boxes, ellipsoids and columns, sized as fractions of the body
 * length so that the proportions hold at different sizes. `animal_mesh` lays down the shared body,
 * head and legs, then `marks` adds the shapes that belong to the kind. Both must agree on the
 * length and body height, because `marks` works out the head's place again instead of receiving
 * it. `animal_figure` puts the finished mesh on a new object, and each call builds the mesh
 * afresh.
 */
#include "content/prefabs/AnimalFigures.h"

#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"

namespace content::figures {

namespace {

using engine::Color;
using engine::MeshBuilder;
using engine::Vec3;

constexpr int kRings = 7;

Color darker(const Color& c, double f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A round rod of `radius` centred at `at`, `length` long, its axis turned from up by `euler`.
void rod(MeshBuilder& m, const Vec3& at, double radius, double length, const Vec3& euler, const Color& c) {
    // `column` starts at its base and follows the axis, so half the axis is taken off to centre
    // the rod on `at`.
    const Vec3 axis = engine::quat_euler(euler) * Vec3(0, length, 0);
    m.column(at - axis / 2.0, axis, radius, radius, c, 8);
}

// `size` is the full extent, while the ellipsoid takes half of it.
void ball(MeshBuilder& m, const Vec3& at, const Vec3& size, const Color& c) { m.ellipsoid(at, size / 2.0, c, kRings); }

// A kind that matches no branch adds nothing and keeps the plain body.
void marks(MeshBuilder& m, const std::string& kind, const Color& fur, double L, double h) {
    // Must equal the head centre used in `animal_mesh`, or the facial features come away from the
    // head.
    const Vec3 head{0, h + L * 0.15, L * 0.55};
    const Color black{0.08, 0.07, 0.06, 1}, white{0.95, 0.93, 0.88, 1};
    const auto tail = [&](const Color& c, double size) {
        rod(m, {0, h + L * 0.05, -L * 0.6}, L * 0.02 * size, L * 0.4 * size, {-60, 0, 0}, c);
    };
    if (kind == "Tiger") {
        // Five bands from -0.36 L to 0.36 L, slightly wider than the body's 0.35 L so that they
        // show on its flanks.
        for (int i = 0; i < 5; ++i) m.box({0, h + L * 0.01, -L * 0.36 + i * L * 0.18}, {L * 0.37, L * 0.31, L * 0.05}, black);
        ball(m, head + Vec3(0, -L * 0.06, L * 0.12), {L * 0.16, L * 0.12, L * 0.12}, white);
        tail(darker(fur, 0.8), 1);
    } else if (kind == "Lion") {
        // The mane sits 0.05 L behind the head's centre, so the face still sticks out in front.
        ball(m, head + Vec3(0, 0, -L * 0.05), {L * 0.5, L * 0.5, L * 0.32}, {0.5, 0.3, 0.12, 1});
        ball(m, head + Vec3(0, -L * 0.03, L * 0.14), {L * 0.2, L * 0.18, L * 0.16}, fur);
        tail(fur, 1.2);
    } else if (kind == "Elephant") {
        rod(m, head + Vec3(0, -L * 0.22, L * 0.16), L * 0.04, L * 0.4, {15, 0, 0}, fur);
        for (double x : {-1.0, 1.0}) {
            m.box(head + Vec3(x * L * 0.18, 0, -L * 0.06), {L * 0.04, L * 0.3, L * 0.22}, darker(fur, 0.9));
            rod(m, head + Vec3(x * L * 0.07, -L * 0.12, L * 0.14), L * 0.015, L * 0.18, {60, 0, 0}, white);
        }
        tail(fur, 0.6);
    } else if (kind == "Bear") {
        ball(m, {0, h + L * 0.12, L * 0.2}, {L * 0.4, L * 0.3, L * 0.45}, fur);
        for (double x : {-1.0, 1.0})
            ball(m, head + Vec3(x * L * 0.1, L * 0.13, 0), {L * 0.08, L * 0.08, L * 0.05}, darker(fur, 0.8));
        ball(m, head + Vec3(0, -L * 0.04, L * 0.15), {L * 0.12, L * 0.1, L * 0.12}, {0.5, 0.38, 0.25, 1});
    } else if (kind == "Crocodile") {
        // Long and low: a snout ahead, a tail behind, the back ridged.
        m.box({0, h * 0.7, L * 0.78}, {L * 0.16, L * 0.08, L * 0.4}, darker(fur, 0.9));
        // The two tail boxes overlap by 0.05 L, which leaves no gap where the tail narrows.
        m.box({0, h * 0.8, -L * 0.7}, {L * 0.2, L * 0.14, L * 0.5}, fur);
        m.box({0, h * 0.75, -L * 1.05}, {L * 0.1, L * 0.08, L * 0.3}, fur);
        for (int i = 0; i < 6; ++i) m.box({0, h + L * 0.16, -L * 0.4 + i * L * 0.15}, {L * 0.05, L * 0.05, L * 0.06}, darker(fur, 0.6));
        for (double x : {-1.0, 1.0}) ball(m, head + Vec3(x * L * 0.08, L * 0.08, 0), Vec3(L * 0.05), {0.9, 0.8, 0.2, 1});
    } else if (kind == "Dog") {
        for (double x : {-1.0, 1.0})
            m.box(head + Vec3(x * L * 0.12, L * 0.06, -L * 0.02), {L * 0.05, L * 0.18, L * 0.1}, darker(fur, 0.6));
        m.box(head + Vec3(0, -L * 0.04, L * 0.17), {L * 0.12, L * 0.1, L * 0.16}, darker(fur, 0.9));
        tail(fur, 1);
    } else if (kind == "Sheep") {
        ball(m, {0, h + L * 0.02, 0}, {L * 0.55, L * 0.45, L * 1.05}, white);
        // Smaller than the head but pushed forward, so the dark colour shows only at the face.
        ball(m, head + Vec3(0, 0, L * 0.04), {L * 0.2, L * 0.24, L * 0.26}, {0.15, 0.13, 0.12, 1});
    } else if (kind == "Deer" || kind == "Gazelle") {
        // The opposite signs of the tilt splay the antlers outwards.
        for (double x : {-1.0, 1.0})
            rod(m, head + Vec3(x * L * 0.07, L * 0.22, 0), L * 0.0125, L * 0.28, {0, 0, x * -20}, {0.45, 0.35, 0.25, 1});
        ball(m, {0, h + L * 0.05, -L * 0.5}, {L * 0.2, L * 0.2, L * 0.08}, white);
    } else if (kind == "Monkey") {
        // A pale face, round ears and a long tail curling up behind.
        ball(m, head + Vec3(0, -L * 0.02, L * 0.12), {L * 0.18, L * 0.16, L * 0.1}, {0.85, 0.7, 0.55, 1});
        for (double x : {-1.0, 1.0}) ball(m, head + Vec3(x * L * 0.15, L * 0.04, 0), {L * 0.04, L * 0.1, L * 0.1}, darker(fur, 0.8));
        // The first rod runs back almost level and the second rises from its far end.
        rod(m, {0, h + L * 0.05, -L * 0.75}, L * 0.025, L * 0.6, {-100, 0, 0}, fur);
        rod(m, {0, h + L * 0.3, -L * 1.05}, L * 0.025, L * 0.5, {-10, 0, 0}, fur);
    }
}

}  // namespace

engine::MeshRef animal_mesh(const AnimalLook& look) {
    MeshBuilder m;
    // A length of 2 gives h = 0.8, the height of the legs and the middle of the body.
    const double L = look.length, h = 0.3 + L * 0.25;
    m.box({0, h, 0}, {L * 0.35, L * 0.3, L}, look.fur);
    ball(m, {0, h + L * 0.15, L * 0.55}, {L * 0.28, L * 0.28, L * 0.3}, darker(look.fur, 0.85));
    for (double x : {-1.0, 1.0})
        for (double z : {-1.0, 1.0}) m.column({x * L * 0.12, 0, z * L * 0.38}, {0, h, 0}, 0.06 * L, 0.06 * L, darker(look.fur, 0.7), 8);
    marks(m, look.kind, look.fur, L, h);
    return m.build();
}

engine::Object* animal_figure(const std::string& name, engine::Object* parent, const AnimalLook& look) {
    engine::Object* o = engine::create_object(name, parent);
    o->add_component<engine::MeshRenderer>()->mesh = animal_mesh(look);
    return o;
}

}  // namespace content::figures
