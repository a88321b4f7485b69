// The ambulances, one template per "CurrentVehicle" number ("Ambulance0" .. "Ambulance3"), and
// the flying body ("FlyingAmbulance"). An ambulance at rest on its wheels has its origin on
// the road, so its spawn and parking points are road points; it faces +z, its rear doors open
// at -z, the driver's door is on its -x side.
// Named children the task steps use: "PlayerPoint", "DoorPosition0" .. "DoorPosition2",
// "Straitcher", "Patients/Patient_n", "Equipment/Equipment_n", "Doors/Door_L", "Doors/Door_R",
// "Lights", "Arrow", "All Audio Sources".
#include "content/prefabs/RescuePrefabs.h"

#include <functional>
#include <string>
#include <vector>

#include "content/prefabs/PatientFigures.h"
#include "content/prefabs/PrefabParts.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/light.h"
#include "engine/fx/minimap_marker.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/flight/FlightSystem.h"
#include "game/flight/PlayerController.h"
#include "game/missions/AllAudioSources.h"
#include "game/missions/AmbulanceArrow.h"
#include "game/missions/AmbulanceController.h"
#include "game/missions/AssignMapTarget.h"
#include "game/missions/MapCheck.h"
#include "game/missions/MapIconCheck.h"

namespace content {

namespace {

using engine::Primitive;
using engine::Vec3;
using parts::colour;

// The name is a prefix for material names, so each livery needs its own. The table is indexed by
// ambulance number and must stay in the order of kAmbulanceTemplates; the flying body's looks use
// the same numbers.
struct Livery {
    std::string name;
    engine::Color body, stripe, cabin;
};

// Distinct at a glance: white and red, yellow and green, blue and white, orange and black.
const Livery kLiveries[] = {
    {"CityResponder", {0.95, 0.95, 0.95, 1}, {0.85, 0.1, 0.1, 1}, {0.8, 0.8, 0.82, 1}},
    {"HighwayMedic", {0.95, 0.85, 0.1, 1}, {0.1, 0.6, 0.2, 1}, {0.9, 0.8, 0.2, 1}},
    {"TraumaUnit", {0.15, 0.35, 0.8, 1}, {0.95, 0.95, 0.95, 1}, {0.2, 0.3, 0.6, 1}},
    {"RescueTitan", {0.95, 0.5, 0.1, 1}, {0.1, 0.1, 0.1, 1}, {0.85, 0.45, 0.1, 1}},
};

// Passes on red, green and blue only; the alpha in the livery table has no effect.
engine::MaterialRef paint(const std::string& name, const engine::Color& c) { return colour(name, c.r, c.g, c.b); }

// Makes `count` numbered children under one folder object and returns them in that order, so index
// n in the list is the child "item_n". The folder itself stays active; `shown` sets the items
// alone.
std::vector<engine::Ref<engine::Object>> hidden_set(engine::Object* root, const std::string& folder,
                                                    const std::string& item, int count, bool shown,
                                                    const std::function<void(engine::Object*, int)>& build) {
    engine::Object* holder = engine::create_object(folder, root);
    std::vector<engine::Ref<engine::Object>> out;
    for (int n = 0; n < count; ++n) {
        engine::Object* o = engine::create_object(item + "_" + std::to_string(n), holder);
        build(o, n);
        // Set after `build`, so each item is filled while still active and then hidden or shown as
        // a whole.
        o->set_active(shown);
        out.emplace_back(o);
    }
    return out;
}

// The guide arrow above the roof, pointing along its own +z.
engine::Object* guide_arrow(engine::Object* root, double height) {
    // The shaft reaches from -0.8 to 0.8 and the head from 0.7 to 1.1, so they overlap and the
    // wide end is at +z.
    engine::Object* arrow = parts::anchor("Arrow", root, {0, height, 0});
    const engine::MaterialRef yellow = colour("ArrowYellow", 1, 0.85, 0.1);
    parts::shape("Shaft", arrow, Primitive::box, yellow, {0, 0, 0}, {0.3, 0.3, 1.6});
    parts::shape("Head", arrow, Primitive::box, yellow, {0, 0, 0.9}, {0.8, 0.3, 0.4});
    arrow->add_component<AmbulanceArrow>();
    return arrow;
}

// Shared by the ground and the flying ambulance. The marker starts disabled, so building a vehicle
// puts nothing on the map until it is switched on.
void vehicle_marker(engine::Object* root) {
    auto* marker = root->add_component<engine::MinimapMarker>();
    marker->icon = "ambulance";
    marker->rotate_with_object = true;
    marker->set_enabled(false);
    root->add_component<MapCheck>();
    root->add_component<MapIconCheck>();
}

// Builds the whole vehicle in code and hands its parts to the AmbulanceController as they are
// made. `number` indexes two tables without a check, so it must be 0 to 3.
engine::Object* build_ambulance(int number) {
    const Livery& livery = kLiveries[number];
    engine::Object* root = engine::create_object(kAmbulanceTemplates[number]);
    root->set_tag("Vehicle");
    auto* body = root->add_component<engine::Rigidbody>();
    body->set_mass(1800);
    // Spans heights 0.4 to 2.0. The gap underneath keeps the hull off the road, so the vehicle
    // rests on its wheels.
    auto* hull = root->add_component<engine::BoxCollider>();
    hull->set_size({2.1, 1.6, 5.0});
    hull->set_center({0, 1.2, 0});
    // The tuning must be set before the wheels are made, because their places and sizes are read
    // from it below.
    auto* car = root->add_component<engine::VehicleController>();
    car->tuning.half_track = 0.9;
    car->tuning.front_axle = 1.6;
    car->tuning.rear_axle = -1.6;
    car->tuning.wheel_radius = 0.38;
    car->tuning.top_speed_kmh = 100;
    auto* ambulance = root->add_component<AmbulanceController>();
    root->add_component<AssignMapTarget>();
    root->add_component<AllAudioSources>();
    vehicle_marker(root);

    const engine::MaterialRef shell = paint(livery.name + "Body", livery.body);
    // The box runs from z -2.3 to 1.5 and from height 0.4 to 2.2; the doors, light bar and
    // stretcher are placed to fit these faces.
    parts::shape("Body", root, Primitive::box, shell, {0, 1.3, -0.4}, {2.1, 1.8, 3.8});
    // Slightly larger than the body in width and length, so it stands out by 0.01 on each side
    // instead of sharing a face and flickering.
    parts::shape("Stripe", root, Primitive::box, paint(livery.name + "Stripe", livery.stripe), {0, 1.2, -0.4},
                 {2.12, 0.3, 3.82});
    parts::shape("Cabin", root, Primitive::box, paint(livery.name + "Cabin", livery.cabin), {0, 1.0, 1.9},
                 {2.0, 1.4, 1.2});
    parts::shape("Windscreen", root, Primitive::box, colour("Glass", 0.3, 0.45, 0.6), {0, 1.35, 2.51},
                 {1.8, 0.6, 0.04});

    const engine::MaterialRef tyre = colour("Tyre", 0.08, 0.08, 0.08);
    const char* wheel_names[] = {"Wheel_FL", "Wheel_FR", "Wheel_RL", "Wheel_RR"};
    for (int w = 0; w < 4; ++w) {
        // Even indices are on the left and the first two at the front, matching the order of the
        // names. Index 3 gives x 0.9 and z -1.6, the rear right. The height depends on the
        // suspension's rest length.
        const Vec3 at((w % 2 == 0 ? -1 : 1) * car->tuning.half_track, 0.3 - car->tuning.suspension_rest,
                      w < 2 ? car->tuning.front_axle : car->tuning.rear_axle);
        engine::Object* wheel = parts::anchor(wheel_names[w], root, at);
        // The raycast vehicle turns the wheel object about its x axle.
        engine::Object* rim = parts::shape("Tyre", wheel, Primitive::cylinder, tyre, {0, 0, 0},
                                           {car->tuning.wheel_radius * 2, 0.15, car->tuning.wheel_radius * 2});
        // A cylinder stands along y, so it is laid over onto the x axle. The tilt is on the child,
        // leaving the wheel object's own rotation free for the vehicle controller.
        rim->transform().set_local_euler_angles({0, 0, 90});
        // The same index ties the model to its wheel, so the name order and the axle order must
        // change together.
        car->wheel_models[w] = wheel;
    }

    // Its underside is at 2.2, flush with the body's roof.
    engine::Object* bar = parts::shape("Lights", root, Primitive::box, colour("LightBar", 0.2, 0.2, 0.2),
                                       {0, 2.3, 1.0}, {1.4, 0.2, 0.4});
    const engine::Color siren_colours[] = {{1, 0.1, 0.1, 1}, {0.1, 0.3, 1, 1}};
    for (int side = 0; side < 2; ++side) {
        engine::Object* lamp = parts::anchor(side == 0 ? "Red" : "Blue", bar, {side == 0 ? -0.3 : 0.3, 0.6, 0});
        auto* light = lamp->add_component<engine::Light>();
        light->color = siren_colours[side];
        light->intensity = 2;
        light->range = 12;
    }
    // The lamps are children of the bar, so this one reference leads to both of them.
    ambulance->lights = bar;

    engine::Object* doors = engine::create_object("Doors", root);
    for (int side = 0; side < 2; ++side) {
        // Each door is 1.04 wide and centred 0.52 from the middle, so they meet at x 0. Their
        // inner faces touch the body's back at z -2.3.
        engine::Object* door = parts::shape(side == 0 ? "Door_L" : "Door_R", doors, Primitive::box, shell,
                                            {side == 0 ? -0.52 : 0.52, 1.3, -2.33}, {1.04, 1.7, 0.06});
        ambulance->doors.emplace_back(parts::toggle_animator(door, "Open", "Closed", "Opened", 0.8));
    }

    // The top face is at 0.75 + 0.06 = 0.81, the height at which the patients are placed; change
    // the two together.
    engine::Object* stretcher = parts::shape("Straitcher", root, Primitive::box, colour("Stretcher", 0.7, 0.7, 0.75),
                                             {0, 0.75, -1.2}, {0.6, 0.12, 1.9});
    parts::toggle_animator(stretcher, "Straticher", "Inside", "Out", 2);
    ambulance->Straitcher = stretcher;

    // Each level's patient lies on the stretcher's top, head towards the cab.
    ambulance->Patients = hidden_set(root, "Patients", "Patient", kPatientCount, false, [&](engine::Object* p, int n) {
        // Patients hang under their own folder, not under the stretcher, so the stretcher's
        // movement does not carry them by parenting.
        p->transform().set_local_position({0, 0.81, -1.2});
        figures::patient_figure("Body", p, n);
    });
    const engine::MaterialRef kit = colour("Equipment", 0.9, 0.2, 0.2);
    // Unlike the patients, the equipment starts visible. Cases stand in a row along the right wall
    // at z -1.8, -1.3, -0.8 and so on, clear of the stretcher's edge at x 0.3.
    ambulance->AmbulanceObjects =
        hidden_set(root, "Equipment", "Equipment", kInstrumentCount, true, [&](engine::Object* e, int n) {
            parts::shape("Case", e, Primitive::box, kit, {0.7, 0.9, -1.8 + n * 0.5}, {0.4, 0.3, 0.4});
        });

    ambulance->PlayerPoint = parts::anchor("PlayerPoint", root, {-2.2, 0, 1.6}, 0);
    // The order matters to users of the list: 0 and 1 are on the road behind the left and right
    // rear doors, 2 is beside the cabin on the driver's side.
    ambulance->DoorPosition = {parts::anchor("DoorPosition0", root, {-0.5, 0, -3.8}, 0),
                               parts::anchor("DoorPosition1", root, {0.5, 0, -3.8}, 0),
                               parts::anchor("DoorPosition2", root, {-2.0, 0, 1.4}, 90)};
    ambulance->Arrow = guide_arrow(root, 3.6);

    // Only the clip and its looping are set here; nothing in this function starts the sound.
    engine::Object* sounds = engine::create_object("All Audio Sources", root);
    auto* engine_sound = sounds->add_component<engine::AudioSource>();
    engine_sound->clip = {"ambulance_engine", 0};
    engine_sound->loop = true;
    return root;
}

// The flying body: no gravity, its turn set by the flight model, one look per ambulance
// ("Look0" .. "Look3", shown by the switcher).
engine::Object* build_flying_ambulance() {
    // Untagged: play start finds the ground ambulance by its tag "Vehicle".
    engine::Object* root = engine::create_object("FlyingAmbulance");
    auto* body = root->add_component<engine::Rigidbody>();
    body->use_gravity = false;
    // Contacts cannot spin the body, which leaves its rotation to the flight code.
    body->constraints = engine::freeze_rotation;
    auto* hull = root->add_component<engine::BoxCollider>();
    // Covers the fuselage only. The wings reach 3 to each side and the rotors further, so they
    // pass through obstacles without contact.
    hull->set_size({2.1, 1.8, 5.0});
    hull->set_center({0, 1.1, 0});
    // Added first because the PlayerController is given a pointer to it.
    auto* flight = root->add_component<FlightSystem>();
    root->add_component<PlayerController>()->flight = flight;
    // None of its references are filled here: this body has no doors, stretcher, patients or
    // equipment, so code handling either vehicle must expect them empty.
    root->add_component<AmbulanceController>();
    vehicle_marker(root);

    engine::Object* looks = engine::create_object("Looks", root);
    // The count must match the livery table. The "Fly" material names keep these paints apart from
    // the ground ambulance's.
    for (int n = 0; n < 4; ++n) {
        const Livery& livery = kLiveries[n];
        engine::Object* look = engine::create_object("Look" + std::to_string(n), looks);
        const engine::MaterialRef shell = paint(livery.name + "FlyBody", livery.body);
        parts::shape("Body", look, Primitive::box, shell, {0, 1.2, -0.3}, {2.1, 1.8, 4.4});
        parts::shape("Stripe", look, Primitive::box, paint(livery.name + "FlyStripe", livery.stripe), {0, 1.1, -0.3},
                     {2.12, 0.3, 4.42});
        parts::shape("Wings", look, Primitive::box, paint(livery.name + "FlyCabin", livery.cabin), {0, 1.4, 0},
                     {6.0, 0.12, 1.4});
        for (int side = -1; side <= 1; side += 2)
            parts::shape(side < 0 ? "Rotor_L" : "Rotor_R", look, Primitive::cylinder, colour("Rotor", 0.2, 0.2, 0.2),
                         {side * 2.8, 1.6, 0}, {1.6, 0.05, 1.6});
        // Every look starts hidden, so a new flying ambulance is invisible until one of them is
        // activated.
        look->set_active(false);
    }
    return root;
}

}  // namespace

void register_vehicle_prefabs() {
    // Each lambda keeps its own copy of the number. The template list must not be longer than the
    // livery table, which build_ambulance indexes with it.
    for (int n = 0; n < static_cast<int>(kAmbulanceTemplates.size()); ++n)
        engine::register_template(kAmbulanceTemplates[n], [n] { return build_ambulance(n); });
    engine::register_template("FlyingAmbulance", build_flying_ambulance);
}

}  // namespace content
