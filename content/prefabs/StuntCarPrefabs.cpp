// The twelve stunt cars, one template per "CurrentStuntCar" number ("StuntCar0" ..
// "StuntCar11"): the vehicle selection's models on a raycast vehicle, tagged "Player" for the
// finish line and the fail zones. Each carries the robot figure ("Hero") that rises out of it
// for a hero stunt and strikes a finish pose, and the sound holder "All Audio Sources".
#include "content/prefabs/StuntPrefabs.h"

#include <string>

#include "content/prefabs/PrefabParts.h"
#include "content/prefabs/StuntTrackBuilder.h"
#include "content/scenes/VehicleModels.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/missions/AllAudioSources.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/FailCheck.h"
#include "game/stunt/HandleTyreGrip.h"
#include "game/stunt/HeroStunt.h"
#include "game/stunt/StuntLevels.h"

namespace content {

namespace {

using engine::Primitive;

// The buggy and the monster truck sit high on big wheels, as on the selection screen.
bool RidesHigh(int number) { return number == 3 || number == 9; }

// The figure's moves: "Magic" while it performs a hero stunt, "Random" 1..4 its finish pose.
void HeroAnimator(engine::Object* hero) {
    auto* a = hero->add_component<engine::Animator>();
    a->add_parameter("Magic", engine::ParameterKind::boolean);
    a->add_parameter("Random", engine::ParameterKind::integer);
    a->add_state(0, {"Ride", 1, 1, true});
    a->add_state(0, {"Magic", 1.5, 1, true});
    a->add_transition(0, {"Ride", "Magic", {{"Magic", engine::ConditionMode::if_true, 0}}, false, 0.2});
    a->add_transition(0, {"Magic", "Ride", {{"Magic", engine::ConditionMode::if_false, 0}}, false, 0.2});
    for (int pose = 1; pose <= EndPointCheck::FinishPoses; ++pose) {
        const std::string state = "Finish" + std::to_string(pose);
        a->add_state(0, {state, 2, 1, true});
        a->add_transition(0, {"", state, {{"Random", engine::ConditionMode::equals, double(pose)}}, false, 0.2});
    }
}

engine::Object* Hero(engine::Object* car, double lift) {
    engine::Object* hero = parts::anchor("Hero", car, {0, 0.4 + lift, -0.3});
    const engine::MaterialRef body = parts::colour("HeroBody", 0.75, 0.78, 0.82);
    parts::shape("Torso", hero, Primitive::capsule, body, {0, 0.5, 0}, {0.5, 0.35, 0.4});
    parts::shape("Head", hero, Primitive::sphere, parts::colour("HeroHead", 0.85, 0.88, 0.9), {0, 1.05, 0},
                 {0.35, 0.35, 0.35});
    parts::shape("Cape", hero, Primitive::box, parts::colour("RobotCape", 0.8, 0.1, 0.1), {0, 0.55, -0.25},
                 {0.45, 0.7, 0.04});
    HeroAnimator(hero);
    hero->set_active(false);
    return hero;
}

engine::Object* BuildStuntCar(int number) {
    const double lift = RidesHigh(number) ? 0.4 : 0;
    engine::Object* root = engine::create_object(StuntCarTemplate(number));
    root->set_tag("Player");
    auto* body = root->add_component<engine::Rigidbody>();
    auto* hull = root->add_component<engine::BoxCollider>();
    hull->set_size({1.9, 0.9, 4.2});
    hull->set_center({0, 0.8 + lift, 0});
    auto* car = root->add_component<engine::VehicleController>();
    car->tuning.mass = 1300 + 20 * number;
    car->tuning.half_track = 1.0;
    car->tuning.front_axle = 1.4;
    car->tuning.rear_axle = -1.4;
    car->tuning.wheel_radius = 0.35 + lift;
    car->tuning.connection_height = 0.65 + lift;
    car->tuning.center_of_mass_height = 0.3 + lift;
    // Stiffer springs than a city car: the extra gravity presses it down three-fold.
    car->tuning.suspension_stiffness = 60;
    // The better the car, the faster: 100 km/h for the first, 122 for the last.
    car->tuning.top_speed_kmh = 100 + 2 * number;
    car->tuning.acceleration = 5 + 0.1 * number;
    body->set_mass(car->tuning.mass);

    engine::Object* model = vehicle_models::stunt_car(number, root);
    model->set_active(true);
    const char* corners[] = {"FL", "FR", "RL", "RR"};
    for (int w = 0; w < 4; ++w) {
        // The raycast vehicle turns each wheel object about its axle: the tyre hangs under a
        // holder of its own.
        engine::Transform* tyre = model->transform().find(std::string("Wheel") + corners[w]);
        engine::Object* holder = parts::anchor(std::string("Wheel_") + corners[w], root, tyre->local_position());
        tyre->set_parent(&holder->transform());
        tyre->set_local_position({0, 0, 0});
        car->wheel_models[w] = holder;
    }

    auto* stunt = root->add_component<HeroStunt>();
    stunt->hero = Hero(root, lift);
    stunt->startPos = parts::anchor("startPos", root, {0, 0.4 + lift, -0.3});
    stunt->targetPos = parts::anchor("targetPos", root, {0, 1.9 + lift, -0.3});
    root->add_component<HandleTyreGrip>();
    root->add_component<FailCheck>();
    root->add_component<AllAudioSources>();
    engine::Object* sounds = engine::create_object("All Audio Sources", root);
    auto* engine_sound = sounds->add_component<engine::AudioSource>();
    engine_sound->clip = {"ambulance_engine", 0};
    engine_sound->loop = true;
    return root;
}

}  // namespace

std::string StuntCarTemplate(int number) { return "StuntCar" + std::to_string(number); }

void register_stunt_prefabs() {
    for (int n = 0; n < StuntLevels::CarCount; ++n)
        engine::register_template(StuntCarTemplate(n), [n] { return BuildStuntCar(n); });
    register_stunt_tracks();
}

}  // namespace content
