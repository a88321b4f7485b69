/*
 * Assembles ambulances, stunt cars and a robot from primitive shapes, each part a child object
 * with its own renderer. A builder makes an empty root and hangs the parts on it through part,
 * with materials from paint; wheels adds the four tyres of a car. Offsets are local to the root,
 * with the ground at y = 0 and the front of a car towards +z. Cars come back hidden and the caller
 * has to show them, while the robot is not hidden here.
 */
#include "content/scenes/VehicleModels.h"

#include <string>

#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"

namespace content::vehicle_models {
namespace {

// Relies on make_material giving a separate material at each call: the same name is used with
// different colours, as "StuntBody" is for the stunt cars.
engine::MaterialRef paint(const std::string& name, engine::Color c) {
    auto m = engine::make_material(name);
    m->set_color(c);
    return m;
}

// The material comes in by value and is moved into the renderer, so a caller keeps its own
// reference and can give one material to several parts, as wheels does with the tyre.
engine::Object* part(const char* name, engine::Object* parent, engine::Primitive shape,
                     engine::MaterialRef material, engine::Vec3 position, engine::Vec3 scale,
                     engine::Vec3 euler = {0, 0, 0}) {
    engine::Object* o = engine::create_object(name, parent);
    o->add_component<engine::MeshRenderer>(shape, std::move(material));
    o->transform().set_local_position(position);
    o->transform().set_local_scale(scale);
    o->transform().set_local_euler_angles(euler);
    return o;
}

// The axles sit at a height of one radius, so the tyres touch the ground whatever their size.
void wheels(engine::Object* car, double halfWidth, double halfLength, double radius) {
    auto tyre = paint("Tyre", {0.08, 0.08, 0.08, 1});
    const char* names[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
    for (int i = 0; i < 4; ++i) {
        // Even i is the left side and i below 2 the front, which matches the order of the names: i
        // = 2 gives -halfWidth and -halfLength, the rear left wheel.
        const double x = (i % 2 == 0) ? -halfWidth : halfWidth;
        const double z = (i < 2) ? halfLength : -halfLength;
        // A cylinder stands on y; turned about z it rolls along z.
        part(names[i], car, engine::Primitive::cylinder, tyre, {x, radius, z},
             {radius * 2, 0.15, radius * 2}, {0, 0, 90});
    }
}

}  // namespace

engine::Object* ambulance(int number, engine::Object* parent) {
    // The better the ambulance, the bigger and the more colourful its stripe.
    const engine::Color stripes[] = {{0.85, 0.1, 0.1, 1}, {0.95, 0.55, 0.05, 1},
                                     {0.1, 0.35, 0.85, 1}, {0.1, 0.65, 0.25, 1}};
    // Number 2 is 5.0 long: its box runs from z = -2.3 to 1.5 and its cab from 1.3 to 2.5, so the
    // two overlap by 0.2 and leave no gap. The windscreen sits at length / 2, on the cab's front
    // face.
    const double length = 4.4 + 0.3 * number;
    engine::Object* car = engine::create_object("Cars_Model[" + std::to_string(number) + "]", parent);
    auto white = paint("AmbulanceBody", {0.96, 0.96, 0.96, 1});
    auto stripe = paint("Stripe", stripes[number % 4]);
    part("Box", car, engine::Primitive::box, white, {0, 1.5, -0.4}, {2.1, 2.0, length - 1.2});
    part("Cab", car, engine::Primitive::box, white, {0, 1.1, length / 2 - 0.6}, {2.0, 1.3, 1.2});
    part("Windscreen", car, engine::Primitive::box, paint("Glass", {0.3, 0.5, 0.7, 1}),
         {0, 1.45, length / 2}, {1.8, 0.6, 0.05});
    // The stripe is 0.04 wider than the box and so stands out by 0.02 on each side; at equal width
    // the two surfaces would coincide. The cross below lies just outside it, on the +x side only.
    part("Stripe", car, engine::Primitive::box, stripe, {0, 1.3, -0.4}, {2.14, 0.3, length - 1.2});
    part("CrossH", car, engine::Primitive::box, stripe, {1.08, 1.9, -0.4}, {0.02, 0.25, 0.8});
    part("CrossV", car, engine::Primitive::box, stripe, {1.08, 1.9, -0.4}, {0.02, 0.8, 0.25});
    part("LightRed", car, engine::Primitive::box, paint("LightRed", {1, 0.1, 0.1, 1}),
         {-0.4, 2.6, 0.3}, {0.6, 0.2, 0.3});
    part("LightBlue", car, engine::Primitive::box, paint("LightBlue", {0.1, 0.3, 1, 1}),
         {0.4, 2.6, 0.3}, {0.6, 0.2, 0.3});
    wheels(car, 1.05, length / 2 - 0.8, 0.4);
    car->set_active(false);
    return car;
}

// The colour wraps after twelve, but the raised body below is tied to the exact numbers 3 and 9,
// so a number above 11 would repeat a colour without the lift.
engine::Object* stunt_car(int number, engine::Object* parent) {
    const engine::Color colours[] = {
        {0.9, 0.9, 0.2, 1}, {0.85, 0.1, 0.1, 1}, {0.1, 0.3, 0.9, 1},  {0.85, 0.7, 0.45, 1},
        {0.6, 0.1, 0.7, 1}, {0.1, 0.1, 0.2, 1},  {1, 0.5, 0.1, 1},    {0.1, 0.7, 0.2, 1},
        {0.4, 0.8, 1, 1},   {0.35, 0.35, 0.4, 1}, {0.95, 0.8, 0.1, 1}, {1, 1, 1, 1}};
    engine::Object* car = engine::create_object("Cars_Model[" + std::to_string(number) + "]", parent);
    auto body = paint("StuntBody", colours[number % 12]);
    const double lift = (number == 3 || number == 9) ? 0.4 : 0;  // the buggy and the monster sit high
    part("Body", car, engine::Primitive::box, body, {0, 0.6 + lift, 0}, {1.9, 0.5, 4.2});
    part("Cockpit", car, engine::Primitive::sphere, paint("Glass", {0.2, 0.2, 0.25, 1}),
         {0, 1.0 + lift, -0.2}, {1.3, 0.6, 1.8});
    part("Spoiler", car, engine::Primitive::box, body, {0, 1.25 + lift, -1.95}, {1.9, 0.08, 0.5});
    part("SpoilerStandL", car, engine::Primitive::box, body, {-0.7, 1.0 + lift, -1.95}, {0.08, 0.4, 0.2});
    part("SpoilerStandR", car, engine::Primitive::box, body, {0.7, 1.0 + lift, -1.95}, {0.08, 0.4, 0.2});
    // The lift is added to the wheel radius too. A raised car has wheels of 0.75 and a body whose
    // underside is at 0.75, while the others have 0.35 for both, so the body stays level with the
    // axles.
    wheels(car, 1.0, 1.4, 0.35 + lift);
    car->set_active(false);
    return car;
}

// The caller supplies both skin materials and can keep them to change the robot's look later; only
// the visor has its own. The robot stands about 4.5 units from its parent's centre.
engine::Object* robot(engine::Object* parent, engine::MaterialRef body, engine::MaterialRef head) {
    engine::Object* r = engine::create_object("Robot", parent);
    r->transform().set_local_position({-3.2, 0, 3.2});
    part("Torso", r, engine::Primitive::capsule, body, {0, 1.6, 0}, {0.9, 0.6, 0.6});
    part("Head", r, engine::Primitive::sphere, head, {0, 2.6, 0}, {0.6, 0.6, 0.6});
    part("ArmL", r, engine::Primitive::capsule, body, {-0.65, 1.6, 0}, {0.25, 0.45, 0.25});
    part("ArmR", r, engine::Primitive::capsule, body, {0.65, 1.6, 0}, {0.25, 0.45, 0.25});
    part("LegL", r, engine::Primitive::capsule, body, {-0.25, 0.5, 0}, {0.3, 0.5, 0.3});
    part("LegR", r, engine::Primitive::capsule, body, {0.25, 0.5, 0}, {0.3, 0.5, 0.3});
    part("Eye", r, engine::Primitive::box, paint("Visor", {0.2, 0.9, 1, 1}), {0, 2.65, 0.28}, {0.4, 0.1, 0.05});
    return r;
}

}  // namespace content::vehicle_models
