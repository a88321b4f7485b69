// Building the stunt world from the track table.
#include "content/scenes/StuntWorld.h"

#include <cmath>
#include <string>

#include "content/prefabs/PrefabParts.h"
#include "content/prefabs/StuntPrefabs.h"
#include "content/prefabs/StuntTrackBuilder.h"
#include "content/scenes/FrontendUi.h"
#include "content/scenes/VehicleModels.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/character/orbit_camera.h"
#include "engine/core/prefab.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/fx/particle_system.h"
#include "engine/input/touch_button.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/prefs.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/missions/AssignTexture.h"
#include "game/shared/PrefKeys.h"
#include "game/stunt/DivingCam.h"
#include "game/stunt/EndPointCheck.h"
#include "game/stunt/HandleTyreGrip.h"
#include "game/stunt/HeroStunt.h"
#include "game/stunt/Landing.h"
#include "game/stunt/ResetCarPos.h"
#include "game/stunt/StuntGameManager.h"
#include "game/stunt/StuntLevels.h"
#include "game/stunt/StuntRoboTextures.h"
#include "game/stunt/StuntTracks.h"

namespace content {

namespace {

using engine::Object;
using engine::Vec3;
namespace ui = frontend_ui;

// The carrier of the dive flies this high over the robot's start and stops right above it;
// the robot falls from there onto the "Destiny" trigger.
constexpr double DiveHeight = 30;
// The carrier sets off this far behind the robot's start along z, so its flight ends right above
// it. The length holds only for that speed and time; change one and this must change too.
constexpr double CarrierRun = 52;  // 4 s at its 13 units per second

// The anchor carries the heading as well as the position, so whatever is put there later can copy
// both, as build_stunt_world does for the finish.
Object* Point(const std::string& name, Object* parent, const TrackPoint& p) {
    return parts::anchor(name, parent, p.position, p.heading);
}

// Fills carPos, endPointPos and time side by side, one entry per track in table order. A track's
// own level number goes only into the object names, while build_stunt_world picks from endPointPos
// by the stored level, so the table has to list its tracks in level order from 0 for the two to
// agree.
void BuildPlaces(StuntGameManager& m, Object* root, const StuntTrackTable& table) {
    Object* places = engine::create_object("Places", root);
    m.roboPos = {Point("roboPos0", places, table.roboPos)};
    for (const StuntTrack& t : table.tracks) {
        m.carPos.emplace_back(Point("carPos" + std::to_string(t.level), places, t.carPos));
        // The finish is not read from the table as a place: it is wherever the laid-out track
        // ends, so altering a track's layout moves its finish along.
        m.endPointPos.emplace_back(Point("endPointPos" + std::to_string(t.level), places, LayOutTrack(t).end));
        m.time.push_back(static_cast<float>(t.time));
    }
    // This extra place must go in after the loop. Its index is then the number of tracks, and that
    // equals the SecondCarPlace in its name only while the table holds that many tracks.
    m.carPos.emplace_back(Point("carPos" + std::to_string(StuntLevels::SecondCarPlace), places, table.secondCarPos));
}

// A car's position in m.cars is its number, which CarNumber later reports to the watches, so the
// order of this loop matters. Each car starts hidden.
void BuildCars(StuntGameManager& m, Object* root) {
    Object* cars = engine::create_object("cars", root);
    for (int n = 0; n < StuntLevels::CarCount; ++n) {
        Object* car = engine::instantiate(StuntCarTemplate(n), &cars->transform());
        car->set_active(false);
        m.cars.emplace_back(car);
    }
    // Display cars beside the start, cleared away for the car choice.
    engine::Ref<Object>* dummies[] = {&m.dummyCar1, &m.dummyCar2, &m.dummyCar3};
    // For i = 0, 1, 2 this takes models 4, 5 and 6 and sets them in a row at x = -16, -12 and -8.
    for (int i = 0; i < 3; ++i) {
        Object* dummy = vehicle_models::stunt_car(4 + i, root);
        dummy->set_name("dummyCar" + std::to_string(i + 1));
        dummy->transform().set_position({-16.0 + 4 * i, 0, -18});
        dummy->add_component<ResetCarPos>();
        // stunt_car hands its model back hidden, so a display car has to be switched on here.
        dummy->set_active(true);
        *dummies[i] = dummy;
    }
}

// The finish: a gate across the road whose trigger freezes the car at `endCarPos`, with the
// celebration and the camera that watches the finish pose.
void BuildEndPoint(StuntGameManager& m, Object* root) {
    // Everything below hangs off this object at local offsets, so moving endPoint carries the
    // gate, the stopping place, the particles and the camera with it.
    Object* end = engine::create_object("endPoint", root);
    auto* check = end->add_component<EndPointCheck>();
    auto* gate = end->add_component<engine::BoxCollider>();
    gate->set_trigger(true);
    // The trigger is one unit wider than the road on either side, and with a height of 6 and its
    // centre at 3 it reaches from the ground up to the banner.
    gate->set_size({DefaultRoadWidth + 2, 6, 3});
    gate->set_center({0, 3, 0});
    const engine::MaterialRef white = parts::colour("FinishWhite", 0.95, 0.95, 0.95);
    const engine::MaterialRef black = parts::colour("FinishBlack", 0.05, 0.05, 0.05);
    // side takes the values -1 and 1, which puts the posts at x = -7 and 7.
    for (int side = -1; side <= 1; side += 2)
        parts::shape("Post", end, engine::Primitive::box, white, {side * 7.0, 3, 0}, {0.6, 6, 0.6});
    // Eight panels of 1.75 make 14 units. The first centre is -6.125 and the last -6.125 + 1.75 *
    // 7 = 6.125, so the row runs exactly from -7 to 7, post to post.
    for (int i = 0; i < 8; ++i)
        parts::shape("Banner", end, engine::Primitive::box, i % 2 ? white : black, {-6.125 + 1.75 * i, 6, 0},
                     {1.75, 1, 0.3});
    // The stopping place lies 8 units beyond the gate, and finalCam below looks at that same spot
    // from further on, so move the two together.
    check->endCarPos = parts::anchor("endCarPos", end, {0, 0.2, 8});
    Object* particles = parts::anchor("particles", end, {0, 6, 0});
    auto* burst = particles->add_component<engine::ParticleSystem>();
    burst->start_color = {1, 0.85, 0.2, 1};
    burst->start_speed = 9;
    burst->rate_over_time = 80;
    burst->gravity_modifier = 0.6;
    burst->shape_angle = 60;
    particles->transform().set_local_euler_angles({-90, 0, 0});
    particles->set_active(false);
    check->particles = particles;
    Object* cam = parts::anchor("finalCam", end, {5, 3.5, 15});
    cam->add_component<engine::Camera>()->depth = 3;
    // The finish still stands at the origin here, where local and world coordinates agree.
    // build_stunt_world moves it only afterwards, and the camera's turn then travels with its
    // parent.
    cam->transform().look_at(Vec3(0, 1.5, 8));
    cam->set_active(false);
    check->finalCam = cam;
    m.endPoint = end;
}

// The dive: the carrier flies over the start with the intro camera beside it; the robot
// drops from it and lands on the "Destiny" trigger at its start.
void BuildDive(StuntGameManager& m, Object* root, const StuntTrackTable& table, Object* robot) {
    const Vec3 start = table.roboPos.position;
    Object* diving = engine::create_object("diving", root);
    auto* dive = diving->add_component<DivingCam>();
    // The carrier's centre flies at 33 above the start. Its body is 2 high, so the underside is at
    // 32, two units clear of DiveHeight.
    Object* carrier = parts::anchor("ambulance", diving, start + Vec3(0, DiveHeight + 3, -CarrierRun));
    parts::shape("Body", carrier, engine::Primitive::box, parts::colour("CarrierBody", 0.95, 0.95, 0.95),
                 {0, 0, 0}, {2.4, 2, 6});
    parts::shape("Wings", carrier, engine::Primitive::box, parts::colour("CarrierWings", 0.85, 0.1, 0.1),
                 {0, 0.3, 0}, {9, 0.15, 1.6});
    Object* cam = parts::anchor("cam", diving, start + Vec3(14, DiveHeight - 6, -10));
    cam->add_component<engine::Camera>()->depth = 2;
    dive->ambulance = carrier;
    dive->cam = cam;
    dive->robot = robot;
    diving->set_active(false);
    m.diving = diving;

    // The ring marks the robot's start and stays hidden for now. The manager and the dive both
    // hold this one object, so a change made through either shows in both.
    Object* landing = parts::anchor("landing", root, start);
    parts::shape("Ring", landing, engine::Primitive::cylinder, parts::colour("LandingRing", 1, 0.85, 0.1),
                 {0, 0.02, 0}, {5, 0.02, 5});
    landing->set_active(false);
    m.landing = landing;
    dive->landing = landing;
    // The trigger hangs off the root and not off diving, so hiding the dive does not take away the
    // spot where the robot lands.
    Object* destiny = parts::trigger("Destiny", "Destiny", root, {6, 2, 6});
    destiny->transform().set_position(start);
}

// Prepares the barrier and the triggers for choosing a car; all of them start hidden. The wall is
// 3 high and is lifted by half of that, so its foot rests at the height given in the table.
void BuildCarChoice(StuntGameManager& m, Object* root, const StuntTrackTable& table) {
    Object* wall = parts::solid_box("blockCollider", root, parts::colour("BlockWall", 0.9, 0.5, 0.1),
                                    table.blockCollider.position + Vec3(0, 1.5, 0), {30, 3, 1});
    wall->transform().set_euler_angles({0, table.blockCollider.heading, 0});
    wall->set_active(false);
    m.blockCollider = wall;
    // carTriggers follows the order of these tags: index 0 is DrivingCar, 1 is DrivingCar2 and 2
    // is DrivingCar3.
    for (const char* tag : {"DrivingCar", "DrivingCar2", "DrivingCar3"}) {
        Object* trigger = parts::trigger(std::string(tag) + "Trigger", tag, root, {3.5, 3, 5.5});
        trigger->set_active(false);
        m.carTriggers.emplace_back(trigger);
    }
}

// Makes one looping source per level, so an index into m.sounds is a level number. The clips
// repeat after ten: level 12 takes music_2, the same as level 2.
void BuildSounds(StuntGameManager& m, Object* root) {
    Object* music = engine::create_object("sounds", root);
    for (int level = 0; level < StuntLevels::LevelCount; ++level) {
        Object* track = engine::create_object("StuntMusic" + std::to_string(level), music);
        auto* source = track->add_component<engine::AudioSource>();
        source->clip = {"music_" + std::to_string(level % 10), 0};
        source->loop = true;
        track->set_active(false);
        m.sounds.emplace_back(track);
    }
}

// The panels and the text made here hang off the scene's shared canvas and not off the stunt
// world, so hiding the world's root does not hide them; they have to be switched on and off by
// themselves.
void BuildControls(StuntGameManager& m, const StuntWorldParts& p) {
    Object* driving = ui::panel("StuntCarControlles", p.canvas, ui::at(0, 0, 1920, 1080), false);
    auto pedal = [&](const char* name, double x, const char* axis, double value) {
        auto* b = engine::create_object(name, driving)->add_component<engine::TouchButton>();
        b->rect = ui::at(x, -350, 180, 180);
        b->axis = axis;
        b->axis_value = value;
    };
    // Opposite pedals share one axis with opposite signs: Vertical is 1 for the accelerator and -1
    // for the brake, Horizontal is -1 for left and 1 for right.
    pedal("Accelerator", 800, "Vertical", 1);
    pedal("BrakePedal", 600, "Vertical", -1);
    pedal("SteerLeft", -800, "Horizontal", -1);
    pedal("SteerRight", -600, "Horizontal", 1);
    // The button handlers run long after this function has returned, so they copy this pointer.
    // The manager has to live as long as the buttons on the canvas.
    StuntGameManager* manager = &m;
    ui::button("RespawnVehicle", driving, "Respawn", ui::at(800, -120, 220, 100), [manager] { manager->RespawnVehicle(); });
    ui::button("ReverseCamera", driving, "Look back", ui::at(800, 0, 220, 100), [manager] { manager->ReverseCamera(); });
    // Each list pairs a camera with the controls that belong to it, one list for driving and one
    // for walking, so that a change between car and robot can switch a whole list.
    m.carControlles = {p.vehicleCamera, driving};
    m.roboControlles = {p.robotControls, p.playerCamera};
    Object* other = ui::panel("StuntOtherBts", p.canvas, ui::at(0, 0, 1920, 1080), false);
    ui::button("ShuffleSound", other, "", ui::at(-850, 470, 120, 120), [manager] { manager->ShuffleSound(); });
    m.otherBts = {p.pauseButton, other};
    m.pickCarText = ui::text("pickCarText", p.canvas, "Walk into a car to drive it", ui::at(0, 380, 1200, 90), 54)
                        ->object()
                        .ref();
    m.pickCarText->set_active(false);
}

// Gives the stunt skin the same materials and textures that the robot's AssignTexture already
// uses. The robot must therefore come with its AssignTexture, textures filled in, and its
// Animator. The root passed in is the manager's own object, not the world's root.
void DressRobot(Object* root, Object* robot) {
    auto* skin = root->add_component<StuntRoboTextures>();
    auto* rescueSkin = robot->get_component<AssignTexture>();
    skin->bodyMat = rescueSkin->bodyMat;
    skin->headMat = rescueSkin->headMat;
    skin->bodyTextures = rescueSkin->bodyTextures;
    skin->headTextures = rescueSkin->headTextures;
    // There is one entry per level, wrapping round the texture list: with four textures, level 5
    // gets index 1. The list must not be empty, since its size is the divisor.
    for (int level = 0; level < StuntLevels::LevelCount; ++level)
        skin->textureIndex.push_back(level % static_cast<int>(skin->bodyTextures.size()));
    robot->add_component<Landing>()->heroAnim = robot->get_component<engine::Animator>();
}

}  // namespace

// The order matters: the places must exist before the finish can be put on one of them, and the
// finish before it can be moved. The player camera must already have its OrbitCamera, which is
// pointed at the robot here.
Object* build_stunt_world(const StuntWorldParts& p) {
    const StuntTrackTable table = LoadStuntTracks(StuntTracksPath());
    Object* root = engine::create_object("StuntWorld");
    Object* holder = engine::create_object("StuntGameManager", root);
    auto& m = *holder->add_component<StuntGameManager>();
    m.robot = p.robot;
    BuildPlaces(m, root, table);
    BuildCars(m, root);
    BuildEndPoint(m, root);
    // The finish stands at the stored track's end from the start; the dive shows it from the air.
    const engine::Object& end = *m.endPointPos.at(StuntLevels::StoredLevel(engine::prefs::get_int(PrefKeys::CurrentLevel3)));
    // The place is copied, not shared, so moving the finish later leaves the entry in endPointPos
    // as it was.
    m.endPoint->transform().set_position(end.transform().position());
    m.endPoint->transform().set_rotation(end.transform().rotation());
    BuildDive(m, root, table, p.robot);
    BuildCarChoice(m, root, table);
    BuildSounds(m, root);
    BuildControls(m, p);
    DressRobot(holder, p.robot);
    p.playerCamera->get_component<engine::OrbitCamera>()->target = p.robot;
    // Hidden last, once all the parts are in place under it.
    root->set_active(false);
    return root;
}

namespace {

// The manager is looked up at each reading and not captured, so a watch can be registered before
// there is a manager and gives no value while there is none. read is captured by copy because the
// watch outlives this call.
template <typename F>
void Watch(const std::string& name, F read) {
    engine::watch_value(name, [read]() -> std::optional<std::string> {
        if (!StuntGameManager::instance) return std::nullopt;
        return engine::watch_text(read(*StuntGameManager::instance));
    });
}

// A place to the metre, "x,y,z".
std::string Rounded(const Vec3& at) {
    // lround goes to the nearest whole number, with halves away from zero: (12.4, 0.6, -18.5)
    // gives "12,1,-19".
    auto metre = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return metre(at.x) + "," + metre(at.y) + "," + metre(at.z);
}

// The index of `car` among the cars, -1 when it is none of them.
int CarNumber(const StuntGameManager& m, const engine::Ref<Object>& car) {
    for (size_t i = 0; i < m.cars.size(); ++i)
        if (m.cars[i] == car) return static_cast<int>(i);
    return -1;
}

}  // namespace

void register_stunt_watches() {
    Watch("StuntGameManager.currentLevel", [](auto& m) { return m.currentLevel; });
    // The three car watches give an index into m.cars; -1 stands for a car that is not in the
    // list.
    Watch("StuntGameManager.mainCar", [](auto& m) { return CarNumber(m, m.mainCar); });
    Watch("StuntGameManager.drivingCar2", [](auto& m) { return CarNumber(m, m.drivingCar2); });
    Watch("StuntGameManager.drivingCar3", [](auto& m) { return CarNumber(m, m.drivingCar3); });
    // An empty name means that no respawn place is set, which differs from no value at all,
    // meaning no manager.
    Watch("StuntGameManager.respawnPosition",
          [](auto& m) { return m.respawnPosition ? m.respawnPosition->name() : std::string(); });
    Watch("StuntGameManager.soundCounter", [](auto& m) { return m.soundCounter; });
    // m has a deduced type here, so the word template is needed for the compiler to read
    // get_component<...> as a template call.
    Watch("StuntGameManager.mainCarFrozen", [](auto& m) {
        return m.mainCar->template get_component<engine::Rigidbody>()->is_kinematic();
    });
    Watch("StuntGameManager.mainCarSpeed", [](auto& m) {
        return m.mainCar->template get_component<engine::VehicleController>()->speed_kmh();
    });
    Watch("StuntGameManager.mainCarPosition", [](auto& m) { return Rounded(m.mainCar->transform().position()); });
    Watch("StuntGameManager.robotPosition", [](auto& m) { return Rounded(m.robot->transform().position()); });
    Watch("StuntGameManager.heroRandom", [](auto& m) {
        auto* hero = m.mainCar->template get_component<HeroStunt>()->hero->template get_component<engine::Animator>();
        return hero->get_integer("Random");
    });
}

}  // namespace content
