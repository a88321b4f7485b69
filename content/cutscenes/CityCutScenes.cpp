// The City openings that end with a call or a short look: the electric fire (CutScene1),
// the town accident (CutScene2), the burst tyre (CutScene3), the junction crash (CutScene4),
// the heart attack (CutScene5) and the plain opening (CutScene6).
#include "content/cutscenes/CutSceneKit.h"
#include "content/cutscenes/CutScenes.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/path/nav_move.h"
#include "engine/path/spline_move.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/scenes/AttendCall1.h"
#include "game/scenes/AttendCall2.h"
#include "game/scenes/AttendCall3.h"
#include "game/scenes/AttendCall4.h"
#include "game/scenes/AttendCall5.h"
#include "game/scenes/CameraAnimation.h"
#include "game/scenes/CutScene1.h"
#include "game/scenes/CutScene2.h"
#include "game/scenes/CutScene3.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/CutScene5.h"
#include "game/scenes/CutScene6.h"
#include "game/scenes/FanRotate.h"
#include "game/scenes/Hitcar.h"
#include "game/scenes/LightOnOff.h"
#include "game/scenes/StopCar.h"

namespace content::cutscenes {

namespace {

using engine::Object;
using engine::Primitive;
using engine::Vec3;

constexpr engine::Color policeWhite{0.95, 0.95, 0.97, 1};

// A roof bar that blinks red.
void light_bar(Object* car) {
    // The cabin top is at 1.25 + 0.55 / 2 = 1.525 and the bar's underside at 1.6 - 0.15 / 2, the
    // same height, so the bar rests on the roof. A change to the cabin in car() has to be matched
    // here.
    Object* bar =
        prim("LightBar", car, Primitive::box, {0.9, 0.1, 0.1, 1}, {0, 1.6, -0.2}, {1.2, 0.15, 0.3});
    bar->add_component<engine::Light>()->color = {1, 0.1, 0.1, 1};
    bar->add_component<LightOnOff>();
}

// The car is built active and there is no argument to hide it. A scene that wants it later puts it
// under an inactive group, as CutScene1 does, which holds the light bar and siren back with it.
Object* police_car(const std::string& name, Object* parent, const Vec3& at, double heading) {
    Object* c = car(name, parent, at, heading, policeWhite);
    light_bar(c);
    auto* siren = c->add_component<engine::AudioSource>();
    siren->clip = {"PoliceSiren", 0};
    siren->loop = true;
    return c;
}

// Everything the scene plays is built up front and handed to CutScene1 by pointer. Two callbacks
// lead back into the components: the lead police car reaching its last waypoint calls PlayerOn(),
// and a click on the answer button calls AttendCall().
Object* buildCutScene1() {
    Object* root = scene_root("CutScene1");
    auto* scene = root->add_component<CutScene1>();
    auto* call = root->add_component<AttendCall1>();
    street(root, asphalt);
    // Children of the station take positions from its origin, 10 units up the street, while the
    // cameras on root use scene positions. The sparks at {0, 3.2, -1} are thus at the {0, 3.2, 9}
    // that SparkCam looks at; if the station moves, those camera targets must move too.
    Object* station = group("Substation", root, {0, 0, 10});
    prim("Transformer", station, Primitive::box, {0.45, 0.5, 0.45, 1}, {0, 1.5, 0}, {3, 3, 2});
    prim("Pole", station, Primitive::cylinder, {0.35, 0.3, 0.25, 1}, {4, 4, 0}, {0.3, 4, 0.3});
    Object* fan = prim("CoolingFan", station, Primitive::cylinder, {0.2, 0.2, 0.2, 1}, {0, 3.1, 0},
                       {1.2, 0.05, 1.2});
    fan->add_component<FanRotate>()->speed = 6;
    fan->require_component<FanRotate>().RotateAxis = 1;
    person("Worker", station, {-2.5, 0, -1.5}, 30, {0.9, 0.55, 0.1, 1});

    scene->SparkParticle = effect("SparkParticle", station, {0, 3.2, -1}, {1, 0.9, 0.4, 1}, 40);
    scene->BlastParticle = effect("BlastParticle", station, {0, 1.5, 0}, {1, 0.5, 0.1, 1}, 200);
    scene->fireparticle = effect("fireparticle", station, {0, 2, 0}, {1, 0.35, 0.05, 1}, 80);
    scene->CutSceneCameras = refs({
        camera("WideCam", root, {-18, 9, -12}, {0, 1, 10}),
        camera("WorkerCam", root, {-5, 2, 5}, {-2.5, 1.5, 8.5}),
        camera("SparkCam", root, {3, 3.5, 4}, {0, 3.2, 9}),
        camera("BlastCam", root, {-8, 4, -4}, {0, 1.5, 10}),
    });
    // The police arrive from down the street; the lead car's stop is the cue for the fade.
    Object* police = group("PoliceCars", root, {}, 0, false);
    scene->PoliceCars = police;
    Object* lead = police_car("LeadPoliceCar", police, {6, 0, -14}, 0);
    // Waypoints count from 0, so 1 is the end of this route: 2 units at speed 12, about a sixth of
    // a second after the car starts.
    spline(lead, {{6, 0, -14}, {6, 0, -12}}, 12, true)->on_waypoint(1, [scene] {
        scene->PlayerOn();
    });
    police_car("SecondPoliceCar", police, {6, 0, -22}, 0);
    // Added after the list above is assigned, because the camera needs the police group as its
    // parent. It becomes the fifth entry; placed before the assignment, it would be overwritten.
    scene->CutSceneCameras.push_back(
        camera("PoliceArrivalCam", police, {0, 3, -6}, {6, 1, -13}, true));
    scene->FadeInPannel = fade_panel("FadeInPannel", root);
    Object* officers = group("Police", root, {}, 0, false);
    scene->Police = officers;
    person("Officer1", officers, {4, 0, 2}, -60, policeBlue);
    person("Officer2", officers, {5, 0, 4}, -80, policeBlue);
    camera("SceneCam", officers, {12, 5, -8}, {2, 1, 8}, true);

    scene->PoliceMan = police_on_phone(root, {8, 0, -4}, -30);
    scene->DoctorMan = doctor_room(root);
    ring_sound(root);
    CallUi ui =
        call_ui(root, "Doctor: City Hospital, Dr. Reed. What happened?",
                "Police: A transformer blew up on Mill Road. A worker is burnt, come quickly!",
                [call] { call->AttendCall(); });
    scene->CallButton = ui.button;
    call->First = ui.first;
    call->Second = ui.second;
    return root;
}

Object* buildCutScene2() {
    Object* root = scene_root("CutScene2");
    auto* scene = root->add_component<CutScene2>();
    auto* call = root->add_component<AttendCall2>();
    street(root, asphalt);
    // The first civilian flags the cars off; the end of the wave starts the scene.
    Object* flagger = person("Flagger", root, {-4, 0, -20}, 90, {0.8, 0.2, 0.2, 1});
    auto* wave = states(flagger, {"Waving"});
    wave->on_event("Waving", 0.5, [scene] { scene->SartMoving(); });
    Object* carA = car("BlueCar", root, {-2, 0, -40}, 0, {0.2, 0.35, 0.8, 1});
    // Both car routes end at z 30, half a unit apart in x, which is where the cars meet. The blue
    // car covers about 70 units at speed 7 in 10 seconds. Neither route starts by itself, so the
    // moment each car leaves is up to the scene.
    spline(carA, {{-2, 0, -40}, {-2, 0, 0}, {-1, 0, 30}}, 7, false);
    Object* carB = car("RedCar", root, {20, 0, 28}, -90, {0.75, 0.1, 0.1, 1});
    spline(carB, {{40, 0, 30}, {10, 0, 30}, {-0.5, 0, 30}}, 6, false);
    scene->Cars = refs({carA, carB});
    // A bus pulls up short of the junction as the crash happens.
    Object* bus = car("Bus", root, {-6, 0, 58}, 180, {0.95, 0.75, 0.1, 1});
    // Scaling the whole object stretches the wheels and cabin with the body: the length goes from
    // 4.2 to about 9.2 units.
    bus->transform().set_local_scale({1.2, 1.5, 2.2});
    auto* busRoute = nav_path(bus, {{-6, 0, 58}, {-6, 0, 48}, {-6, 0, 38}, {-6, 0, 0}}, 3, true);
    auto* stop = bus->add_component<StopCar>();
    // Waypoint 2 is z 38, 20 units into the route, or about 6.7 seconds at speed 3. The last
    // point, at z 0, lies beyond the place where the bus is told to stop.
    busRoute->on_waypoint(2, [stop] { stop->StopIt(); });
    Object* runners[2];
    // The runners start 3 units apart, at x -9 and -6, and close to 1 unit, at -3 and -2, just
    // short of the junction at z 30. They are built hidden with their routes held, so they have to
    // be both shown and started.
    for (int i = 0; i < 2; ++i) {
        runners[i] = person(i ? "Runner2" : "Runner1", root, {-9.0 + 3 * i, 0, 20}, 45,
                            {0.3, 0.6 + 0.2 * i, 0.3, 1}, false);
        spline(runners[i], {{-9.0 + 3 * i, 0, 20}, {-3.0 + i, 0, 27}}, 3, false);
        runners[i]->require_component<engine::Animator>().add_state(0, {"Running", 0.7, 1, true});
    }
    scene->Civilian = refs({flagger, runners[0], runners[1]});
    scene->Cameras = refs({
        camera("FlaggerCam", root, {-8, 2, -15}, {-4, 1.5, -20}, true),
        camera("StartCam", root, {6, 3, -45}, {-2, 1, -38}),
        camera("BlueCarCam", root, {-10, 4, -10}, {-2, 1, 0}),
        camera("JunctionCam", root, {12, 6, 18}, {0, 0, 30}),
        camera("RedCarCam", root, {30, 4, 22}, {15, 1, 30}),
        camera("CrashCam", root, {-8, 3, 36}, {-1, 1, 30}),
        camera("RunnersCam", root, {-14, 4, 14}, {-4, 1, 26}),
    });
    scene->FadeinPannel = fade_panel("FadeinPannel", root);
    scene->PoliceMan = police_on_phone(root, {6, 0, 22}, -40);
    scene->DoctorMan = doctor_room(root);
    ring_sound(root);
    CallUi ui = call_ui(root, "Doctor: Emergency desk, Dr. Reed speaking.",
                        "Police: Two cars collided on Main Street. The drivers are hurt!",
                        [call] { call->AttendCall(); });
    scene->CallButton = ui.button;
    call->First = ui.first;
    call->Second = ui.second;
    return root;
}

// The tyre, the hidden passenger and the camera mount hang from the van, so they keep their place
// beside it wherever it has got to. The smoke and the wreck belong to root and stand near the end
// of the route at z 42.
Object* buildCutScene3() {
    Object* root = scene_root("CutScene3");
    auto* scene = root->add_component<CutScene3>();
    auto* call = root->add_component<AttendCall3>();
    street(root, asphalt);
    // A van on the highway; the front-left tyre comes off at the bend.
    Object* van = car("Van", root, {0, 0, -150}, 0, {0.9, 0.8, 0.3, 1});
    spline(van, {{0, 0, -150}, {0, 0, -40}, {3, 0, 42}}, 8, true);
    // Placed over the front-left wheel that car() builds at x -0.9 and z 1.4, a little further out
    // and slightly larger, so it covers that wheel.
    Object* tyre = prim("Tyre", van, Primitive::cylinder, {0.05, 0.05, 0.05, 1}, {-1.1, 0.35, 1.4},
                        {0.75, 0.14, 0.75});
    tyre->transform().set_local_euler_angles({0, 0, 90});
    auto* roll = states(tyre, {"OnCar"});
    roll->add_state(0, {"Rolling", 1, 1, true});
    roll->add_transition(0, {"OnCar", "Rolling", {{"TyreOut", engine::ConditionMode::if_true, 0}}});
    Object* passenger = person("Passenger", van, {1.5, 0, 0}, 90, {0.4, 0.3, 0.6, 1}, false);
    scene->Tyres = refs({tyre});
    scene->Passangers = refs({passenger});
    scene->Objects = refs(
        {effect("Smoke", root, {3, 0.5, 42}, {0.5, 0.5, 0.5, 1}, 30),
         prim("Wreck", root, Primitive::box, {0.3, 0.3, 0.3, 1}, {3, 0.2, 44}, {2, 0.4, 1.5})});
    // prim() has no argument for starting hidden, so the wreck is switched off here. Index 1
    // depends on the order of the list above.
    scene->Objects.at(1)->set_active(false);
    scene->Cameras = refs({
        camera("HighwayCam", root, {-12, 10, -120}, {0, 0, -100}),
        camera("VanCam", root, {8, 3, -70}, {0, 1, -40}),
        camera("BendCam", root, {-10, 3, 40}, {3, 0.5, 42}),
        camera("FollowCam", root, {10, 5, -20}, {1, 1, 5}),
        camera("WreckCam", root, {6, 2.5, 50}, {3, 0.5, 43}),
    });
    // Past the first camera the follow camera rides behind the van.
    Object* mount = group("CameraMount", van, {3, 3, -9});
    // look_at() takes a world point, hence the conversion from the van's frame. As the mount is
    // the van's child, the view fixed here, from 9 units back and 3 up, stays the same while the
    // van drives.
    mount->transform().look_at(van->transform().transform_point({0, 1, 4}));
    auto* ride = mount->add_component<CameraAnimation>();
    // Index 3 is FollowCam, so Cameras has to be filled first and keep its order. Waypoint 1 below
    // is z -40, 110 units in, or 13.75 seconds at speed 8.
    ride->ThisCamera = scene->Cameras.at(3);
    van->require_component<engine::SplineMove>().on_waypoint(1, [ride] { ride->CameraAnim(); });
    scene->PoliceMan = police_on_phone(root, {-6, 0, 48}, 60);
    scene->DoctorMan = doctor_room(root);
    ring_sound(root);
    CallUi ui = call_ui(
        root, "Doctor: Hospital here. Tell me what you see.",
        "Police: A van lost a wheel on the highway and rolled. A passenger is lying on the road!",
        [call] { call->AttendCall(); });
    scene->CallButton = ui.button;
    call->First = ui.first;
    call->Second = ui.second;
    return root;
}

Object* buildCutScene4() {
    Object* root = scene_root("CutScene4");
    auto* scene = root->add_component<CutScene4>();
    auto* call = root->add_component<AttendCall4>();
    street(root, asphalt);
    Object* waiting = car("WaitingCar", root, {0, 0, 0}, 90, {0.2, 0.6, 0.3, 1});
    Object* parked = car("ParkedCar", root, {-6, 0, -8}, 0, {0.5, 0.5, 0.55, 1});
    Object* driver1 = person("Driver1", root, {-4.5, 0, -8}, -90, {0.6, 0.4, 0.2, 1});
    Object* driver2 = person("Driver2", root, {2.5, 0, 2}, 120, {0.2, 0.4, 0.6, 1}, false);
    driver2->transform().set_local_euler_angles({90, 120, 0}); // lying by the wreck

    // The speeding car: its crash pose comes from the crash spot, its dent from the texture.
    Object* speeding = car("SpeedingCar", root, {0, 0, -62}, 0, {0.85, 0.15, 0.1, 1}, false);
    speeding->set_tag("DrivingCar");
    auto* body = speeding->add_component<engine::Rigidbody>();
    // The spline moves the car, so physics must not push it as well. The body is there so that the
    // car's collider can meet the trigger at the crash spot.
    body->set_kinematic(true);
    speeding->add_component<engine::BoxCollider>()->set_size({1.8, 1.4, 4.2});
    auto* pose = states(speeding, {"Driving"});
    pose->add_state(0, {"Crashed", 0.6, 1, false});
    pose->add_transition(0, {"Driving", "Crashed", {{"Count", engine::ConditionMode::equals, 2}}});
    auto* crash = speeding->add_component<engine::AudioSource>();
    crash->clip = {"CarCrash", 2};
    crash->play_on_awake = false;
    // Three seconds from the second waypoint to the junction: the crash sound lands on impact.
    spline(speeding, {{0, 0, -62}, {0, 0, -38}, {0, 0, -2}}, 12, false)->on_waypoint(1, [scene] {
        scene->PlayCrashSound();
    });
    // The trigger reaches from z -1.5 to 1.5. The car is 4.2 long, so its nose touches the box
    // when its centre is at -3.6, 1.6 units before the route ends at -2, or about 0.13 seconds at
    // speed 12. Shortening the route by more than that would keep the car out of the trigger.
    Object* spot = group("CrashSpot", root, {0, 1, 0});
    auto* trigger = spot->add_component<engine::BoxCollider>();
    trigger->set_trigger(true);
    trigger->set_size({4, 2, 3});
    spot->add_component<Hitcar>();

    scene->Drivers = refs({driver1, driver2});
    scene->cars = refs({waiting, parked, speeding});
    scene->crashSound = crash;
    // car() names the painted box "Body", and prim() makes a new material for it, so changing the
    // texture on this one leaves the other cars as they are.
    scene->carMat = speeding->transform()
                        .find("Body")
                        ->object()
                        .require_component<engine::MeshRenderer>()
                        .shared_material();
    scene->normalTexture = "CarBody";
    scene->breakTexture = "CarBodyDented";
    scene->Cameras = refs({
        camera("JunctionCam", root, {-20, 12, -20}, {0, 0, 0}),
        camera("WaitingCarCam", root, {5, 2, 4}, {0, 1, 0}),
        camera("StreetCam", root, {8, 4, -30}, {0, 1, -10}),
        camera("DriverCam", root, {-2, 1.8, -4}, {-4.5, 1.5, -8}),
        camera("CrashCam", root, {7, 2.5, 6}, {0, 1, -4}),
    });
    scene->PoliceMan = police_on_phone(root, {-8, 0, 6}, 120);
    scene->DoctorMan = doctor_room(root);
    ring_sound(root);
    CallUi ui =
        call_ui(root, "Doctor: City Hospital, Dr. Reed speaking.",
                "Police: Officer Kane. A car ran the light at Fifth Street. The driver is trapped!",
                [call] { call->AttendCall(); });
    scene->CallButton = ui.button;
    call->First = ui.first;
    call->Second = ui.second;
    return root;
}

Object* buildCutScene5() {
    Object* root = scene_root("CutScene5");
    auto* scene = root->add_component<CutScene5>();
    auto* call = root->add_component<AttendCall5>();
    street(root, asphalt);
    // The man talks with two friends; the end of his talk is the collapse.
    Object* man = group("Man", root, {0, 0, 0});
    auto* talk = man->add_component<engine::Animator>();
    talk->add_state(0, {"Talking", 27, 1, false});
    talk->add_state(0, {"Collapse", 1, 1, false});
    talk->add_transition(
        0, {"Talking", "Collapse", {{"HeartAttack", engine::ConditionMode::if_true, 0}}});
    talk->on_event("Talking", 1, [scene] { scene->HeartAttack(); });
    // Both figures wear the same colour and belong to the group that has the Animator, so one can
    // take the other's place without looking like a different person and without touching the
    // state of the talk.
    Object* standing = person("Standing", man, {}, 0, {0.5, 0.5, 0.3, 1});
    Object* lying = person("Collapsed", man, {0, 0.3, 0.6}, 0, {0.5, 0.5, 0.3, 1}, false);
    lying->transform().set_local_euler_angles({-90, 0, 0});
    Object* friends[2];
    for (int i = 0; i < 2; ++i) {
        // The friends stand at x -1.5 and 1.5 with headings 120 and -120, which turns both of them
        // in towards the man at the origin.
        friends[i] = person(i ? "Friend2" : "Friend1", root, {i ? 1.5 : -1.5, 0, 1.2},
                            i ? -120 : 120, {0.3, 0.3, 0.7 - 0.3 * i, 1});
        auto* a = friends[i]->get_component<engine::Animator>();
        a->add_state(0, {"Kneel", 1, 1, true});
        a->add_state(0, {"Pulse", 1, 1, true});
        // One integer drives both poses, 1 for Kneel and 2 for Pulse. No transition back to Idle
        // is added here, so setting another value does not by itself get a friend up again.
        a->add_transition(0, {"", "Kneel", {{"Checking", engine::ConditionMode::equals, 1}}});
        a->add_transition(0, {"", "Pulse", {{"Checking", engine::ConditionMode::equals, 2}}});
    }
    scene->Characters = refs({man, friends[0], friends[1]});
    scene->orgman = standing;
    scene->heartattckman = lying;
    scene->Cameras = refs({
        camera("StreetCam", root, {-15, 8, -15}, {0, 1, 0}),
        camera("GroupCam", root, {3, 2, -4}, {0, 1.6, 0.5}),
        camera("FaceCam", root, {0.6, 1.9, 2.2}, {0, 1.8, 0}),
        camera("FloorCam", root, {-3, 1.5, -2}, {0, 0.3, 0.6}),
    });
    scene->PoliceMan = police_on_phone(root, {6, 0, 6}, -130);
    scene->DoctorMan = doctor_room(root);
    ring_sound(root);
    CallUi ui = call_ui(root, "Doctor: Hospital. Is he breathing?",
                        "Police: A man collapsed on Park Avenue, I think it is his heart. Hurry!",
                        [call] { call->AttendCall(); });
    scene->CallButton = ui.button;
    call->First = ui.first;
    call->Second = ui.second;
    return root;
}

// The one scene in this file without a call: no button or speech bubbles are built, CutScene6 is
// handed no objects, and the single camera is active from the start.
Object* buildCutScene6() {
    Object* root = scene_root("CutScene6");
    root->add_component<CutScene6>();
    street(root, asphalt);
    police_car("PoliceCar", root, {3, 0, 4}, 30);
    person("Onlooker", root, {-2, 0, 3}, 150, {0.6, 0.3, 0.5, 1});
    camera("OverviewCam", root, {-12, 7, -10}, {0, 1, 3}, true);
    return root;
}

} // namespace

// A name here must be the one its builder passes to scene_root(), because the place on the stage
// is found by that name.
void register_city_cutscenes() {
    engine::register_template("CutScene1", buildCutScene1);
    engine::register_template("CutScene2", buildCutScene2);
    engine::register_template("CutScene3", buildCutScene3);
    engine::register_template("CutScene4", buildCutScene4);
    engine::register_template("CutScene5", buildCutScene5);
    engine::register_template("CutScene6", buildCutScene6);
}

} // namespace content::cutscenes
