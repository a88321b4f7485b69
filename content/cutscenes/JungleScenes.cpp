// The Jungle openings: the tiger's chase of a gazelle, the tiger-lion fight, the crocodile,
// dog and bear accidents, the falling man, the stuck sheep, the dog attack, the elephant
// attack and the shot deer. Each ends with the instruction panel.
#include "content/cutscenes/CutSceneKit.h"
#include "content/cutscenes/CutScenes.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/fx/particle_system.h"
#include "engine/path/nav_move.h"
#include "engine/path/spline_move.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/scenes/AnimalShootCamera.h"
#include "game/scenes/AnimalShootScene.h"
#include "game/scenes/BearAccident.h"
#include "game/scenes/BearAccidentScene.h"
#include "game/scenes/CrocoAccident.h"
#include "game/scenes/CrocoAccidentScene.h"
#include "game/scenes/CrocoCam.h"
#include "game/scenes/DogAccident.h"
#include "game/scenes/DogAccidentScene.h"
#include "game/scenes/DogAttackScene.h"
#include "game/scenes/DogCam.h"
#include "game/scenes/DogThings.h"
#include "game/scenes/ElephantAttack.h"
#include "game/scenes/GoToDestination.h"
#include "game/scenes/LionFight.h"
#include "game/scenes/ManThings.h"
#include "game/scenes/SheepStuck.h"
#include "game/scenes/SheepThings.h"
#include "game/scenes/TigerFight.h"
#include "game/scenes/TigerLionFight.h"
#include "game/scenes/TigerLionFightCam.h"

#include <iterator>

namespace content::cutscenes {

namespace {

using engine::Object;
using engine::Primitive;
using engine::Vec3;

constexpr engine::Color tigerOrange{0.95, 0.5, 0.1, 1};
constexpr engine::Color jeepGreen{0.3, 0.4, 0.2, 1};

// Lays the backdrop that each builder below puts under its own root. Anything a scene adds to the
// ground, such as a road, river or mud, sits at y 0.02 so that it shows above this plane.
void jungle(Object* root) {
    prim("Ground", root, Primitive::plane, grass, {}, {12, 1, 12});
    for (int i = 0; i < 8; ++i) {
        // Odd trees go right and even ones left, 14, 17 or 20 units out, which keeps trunks out of
        // the middle strip where most of the action runs. For i = 4 the side is -1 and the
        // distance 14 + 3 * 1, so the tree stands at x -17, z 5.
        const double x = (i % 2 ? 1 : -1) * (14 + 3 * (i % 3));
        const double z = -35 + 10 * i;
        prim("Trunk", root, Primitive::cylinder, {0.4, 0.28, 0.15, 1}, {x, 3, z}, {0.8, 3, 0.8});
        prim("Crown", root, Primitive::sphere, {0.15, 0.45, 0.15, 1}, {x, 7, z}, {5, 4, 5});
    }
}

// A camera that keeps `target` in view.
Object* follow_camera(const std::string& name, Object* parent, const Vec3& at, Object* target,
                      bool active) {
    // The first aim uses the target's local position as a point in `parent`'s frame, so the target
    // has to be a direct child of `parent`; one nested deeper would be aimed at wrongly.
    Object* cam = camera(name, parent, at, target->transform().local_position(), active);
    cam->add_component<TigerLionFightCam>()->camTarget = target;
    // It films the animal wherever it runs.
    auto* shot = cam->get_component<ShotSubject>();
    // camera() recorded a fixed point in the parent's frame. Moving the record into the target's
    // own frame, 0.6 above its origin, makes the shot's subject travel with the target.
    shot->frame = target->ref();
    shot->point = {0, 0.6, 0};
    return cam;
}

// A jeep or car that drives to `to` and calls `arrived` there.
void drive_in(Object* vehicle, std::vector<Vec3> points, double speed,
              std::function<void()> arrived) {
    // The index is taken before the points are moved into the spline, as the vector can't be
    // relied on afterwards. Waypoints count from 0, so a three-point drive reports its arrival at
    // waypoint 2. An empty list would give -1, so pass at least the start and the end.
    const int last = static_cast<int>(points.size()) - 1;
    spline(vehicle, std::move(points), speed, true)->on_waypoint(last, std::move(arrived));
}

// Both runners get the same list of five destinations, and four of those also carry a trigger zone
// tagged "Destiny". The zones are built first because the runners take the finished list.
Object* buildChaseScene() {
    Object* root = scene_root("ChaseScene");
    jungle(root);
    Object* points = group("Destinations", root);
    Refs destinations;
    // The gazelle turns at each "Destiny" zone; the last point, where it falls, has none.
    const Vec3 spots[] = {{0, 0, 10}, {8, 0, 24}, {2, 0, 40}, {-10, 0, 52}, {-14, 0, 70}};
    for (const Vec3& spot : spots) {
        Object* p = group("Destiny", points, spot);
        destinations.push_back(p);
        // The point is already in the list here, so the break skips only its tag and zone. The
        // test compares positions, so an earlier spot equal to the last would end the loop too
        // soon.
        if (spot == spots[std::size(spots) - 1]) break;
        p->set_tag("Destiny");
        auto* zone = p->add_component<engine::BoxCollider>();
        zone->set_trigger(true);
        zone->set_size({3, 2, 3});
    }
    // Makes one runner: the animal, an agent that moves it, a body and collider to meet the zones,
    // and the chase logic with its destinations. It captures by reference, so it may be used only
    // inside this builder.
    auto runner = [&](const char* name, const Vec3& at, engine::Color fur, double length,
                      double speed) {
        Object* a =
            animal(name, root, at, 0, fur, length, {"Run", "Attack Paw", "Eating", "Death"});
        a->add_component<engine::NavAgent>()->speed = speed;
        // Kinematic, so physics forces don't push the animal while the agent moves it, yet its
        // collider can still set off the trigger zones.
        a->add_component<engine::Rigidbody>()->set_kinematic(true);
        a->add_component<engine::BoxCollider>()->set_size({0.5, 1, length});
        auto* chase = a->add_component<GoToDestination>();
        chase->destinationPoints = destinations;
        return a;
    };
    Object* gazelle = runner("Gazelle", {0, 0, 0}, {0.8, 0.65, 0.4, 1}, 1.4, 4);
    // The tiger starts 14 units behind and is given the lower speed, 3.5 against 4, so at these
    // speeds it doesn't run through the gazelle.
    runner("Tiger", {0, 0, -14}, tigerOrange, 2.2, 3.5);
    follow_camera("ChaseCam", root, {-14, 5, 4}, gazelle, true);
    return root;
}

Object* buildTigerLionFight() {
    Object* root = scene_root("TigerLionFight");
    auto* scene = root->add_component<TigerLionFight>();
    jungle(root);
    // The first and last points are equal, which closes the loop. Waypoint 4 is therefore the
    // starting place again, reached after a full lap.
    const std::vector<Vec3> circle = {{-6, 0, 0}, {0, 0, 6}, {6, 0, 0}, {0, 0, -6}, {-6, 0, 0}};
    // The mover and, later, the fight component sit on an outer group, while the animated animal
    // is its child "Model". `path` is a copy, so `circle` stays whole for the lion, and its front
    // is read before the move.
    auto fighter = [&](const char* name, engine::Color fur, std::vector<Vec3> path) {
        Object* body = group(name, root, path.front());
        animal("Model", body, {}, 0, fur, 2.2, {"Walk", "Attack", "Attack Paw", "Roar", "Death"});
        spline(body, std::move(path), 2.5, true, engine::LoopType::loop);
        return body;
    };
    Object* tiger = fighter("Tiger", tigerOrange, circle);
    // The same circle backwards, so waypoint k is the tiger's 4 - k. Both start at (-6, 0, 0),
    // part, and at equal speed meet at waypoint 2, (6, 0, 0), where both roar, and again at
    // waypoint 4.
    std::vector<Vec3> across(circle.rbegin(), circle.rend());
    Object* lion = fighter("Lion", {0.8, 0.65, 0.3, 1}, across);
    auto* t = tiger->add_component<TigerFight>();
    auto* l = lion->add_component<LionFight>();
    auto* tigerPath = tiger->get_component<engine::SplineMove>();
    tigerPath->on_waypoint(2, [t] { t->PlayAnimFirst("Roar"); });
    tigerPath->on_waypoint(3, [t] { t->TrueDont(); });
    tigerPath->on_waypoint(4, [t] { t->PlayAnimSecond("Attack Paw"); });
    auto* lionPath = lion->get_component<engine::SplineMove>();
    lionPath->on_waypoint(2, [l] { l->PlayAnim("Roar"); });
    lionPath->on_waypoint(3, [l] { l->TrueDont(); });
    // The lion's last waypoint drives both animals, so the tiger's strike and the lion's death
    // start in the same call whatever the tiger's own path is doing.
    lionPath->on_waypoint(4, [l, t] {
        t->AttackNow();
        l->Death();
    });
    scene->cam1 = camera("cam1", root, {-16, 6, -16}, {0, 1, 0}, true);
    scene->cam2 = camera("cam2", root, {14, 3, 10}, {0, 1, 0}, true);
    // cam1 and cam2 both start shown. The lower depth draws cam2 first, beneath cam1, so its
    // picture comes through once cam1 is hidden.
    scene->cam2->require_component<engine::Camera>().depth -= 1;
    // An empty object that stands still, since follow_camera needs an object to look at and
    // neither fighter stays in the middle.
    Object* middle = group("FightCentre", root, {0, 1, 0});
    scene->cam3 = follow_camera("cam3", root, {6, 2.5, -9}, middle, false);
    return root;
}

Object* buildCrocoAccidentScene() {
    Object* root = scene_root("CrocoAccidentScene");
    auto* scene = root->add_component<CrocoAccidentScene>();
    jungle(root);
    prim("River", root, Primitive::box, {0.2, 0.4, 0.7, 1}, {-12, 0.02, 0}, {8, 0.05, 120});
    Object* croco =
        animal("Crocodile", root, {0, 0, 12}, 90, {0.25, 0.4, 0.2, 1}, 3, {"Walk", "Death"});
    auto* c = croco->add_component<CrocoAccident>();
    Object* jeep = car("Jeep", root, {0, 0, -40}, 0, jeepGreen);
    // The jeep covers 49 units at speed 7, so it arrives after about 7 s. It stops at z 9, and
    // half its 4.2 length brings the nose close to the crocodile at z 12. The handler keeps plain
    // pointers, so the crocodile and the scene must still exist when it runs.
    drive_in(jeep, {{0, 0, -40}, {0, 0, 0}, {0, 0, 9}}, 7, [c, scene] {
        c->Hit();
        scene->Complete();
    });
    scene->cam1 = camera("cam1", root, {10, 4, -30}, {0, 1, -20}, true);
    scene->cam2 = camera("cam2", root, {8, 3, 20}, {0, 0.5, 12}, false);
    scene->cam2->add_component<CrocoCam>()->target = croco;
    return root;
}

Object* buildDogAccidentScene() {
    Object* root = scene_root("DogAccidentScene");
    auto* scene = root->add_component<DogAccidentScene>();
    jungle(root);
    prim("Road", root, Primitive::box, asphalt, {0, 0.02, 0}, {7, 0.05, 120});
    Object* dog = animal("Dog", root, {-14, 0, 14}, 90, {0.55, 0.4, 0.25, 1}, 1.1, {});
    // The dog was made with no clips, so this animator drives it instead. It starts in "Run" and
    // goes to "Lying" once "idle" is true; no transition added here leads back.
    auto* idle = states(dog, {"Run"});
    idle->add_state(0, {"Lying", 1, 1, true});
    idle->add_transition(0, {"Run", "Lying", {{"idle", engine::ConditionMode::if_true, 0}}});
    nav_path(dog, {{-14, 0, 14}, {0, 0, 14}, {14, 0, 14}}, 2, true);
    auto* d = dog->add_component<DogAccident>();
    // A child of the dog, so its offsets are in the dog's frame: 2.5 behind, 1.2 up, turning and
    // moving with it. Hiding the dog would hide this camera too.
    Object* riding = camera("Camera1", dog, {0, 1.2, -2.5}, {0, 0.6, 1}, true);
    Object* jeep = car("Jeep", root, {1.5, 0, -40}, 0, jeepGreen);
    // The start and speed are matched to the dog's. The jeep needs 51.5 / 8, about 6.4 s, in which
    // a dog at speed 2 covers some 12.9 units, from x -14 to about -1, close to the jeep's line at
    // x 1.5. Change one and the other must follow.
    drive_in(jeep, {{1.5, 0, -40}, {1.5, 0, 11.5}}, 8, [d, scene] {
        d->Hit();
        scene->Complete();
    });
    scene->cam1 = riding;
    scene->cam2 = camera("cam2", root, {8, 2, 6}, {0, 0.5, 14}, false);
    scene->cam2->add_component<DogCam>()->target = dog;
    return root;
}

Object* buildBearAccidentScene() {
    Object* root = scene_root("BearAccidentScene");
    auto* scene = root->add_component<BearAccidentScene>();
    jungle(root);
    prim("Road", root, Primitive::box, asphalt, {0, 0.02, 0}, {7, 0.05, 120});
    Object* bear =
        animal("Bear", root, {12, 0, 10}, -90, {0.3, 0.2, 0.12, 1}, 2.2, {"Walk", "Death"});
    nav_path(bear, {{12, 0, 10}, {-12, 0, 10}}, 1.2, true);
    auto* b = bear->add_component<BearAccident>();
    Object* jeep = car("Jeep", root, {-1.5, 0, -45}, 0, jeepGreen);
    drive_in(jeep, {{-1.5, 0, -45}, {-1.5, 0, 7}}, 9, [b, scene] {
        b->Hit();
        scene->Complete();
    });
    scene->cam1 = camera("cam1", root, {-10, 6, -40}, {-1.5, 1, -30}, true);
    // Hidden at first but already tied to the bear, so when shown it films the bear wherever its
    // walk has brought it.
    scene->cam2 = follow_camera("cam2", root, {9, 3, 0}, bear, false);
    return root;
}

Object* buildManThings() {
    Object* root = scene_root("ManThings");
    jungle(root);
    // Centred at y 4 and 8 high, so its top is at y 8, the height of the hiker's path, and its
    // edges lie 5 units from the middle.
    prim("Cliff", root, Primitive::box, {0.5, 0.45, 0.4, 1}, {0, 4, 0}, {10, 8, 10});
    Object* man = person("Hiker", root, {-3, 8, -3}, 45, {0.2, 0.5, 0.7, 1});
    auto* fall = man->get_component<engine::Animator>();
    fall->add_state(0, {"Fall", 1.2, 1, false});
    fall->add_transition(0, {"", "Fall", {{"Fall", engine::ConditionMode::if_true, 0}}});
    // A child of the hiker, so it goes down with him and lies just ahead of his feet. It is hidden
    // here because prim() has no argument for that.
    prim("blood", man, Primitive::box, {0.6, 0.05, 0.05, 1}, {0, 0.02, 0.8}, {1, 0.02, 0.8})
        ->set_active(false);
    auto* m = man->add_component<ManThings>();
    // The path runs along the diagonal he faces and ends at 4.6, just short of the corner at 5. It
    // is about 10.8 units long, so at speed 1.2 the fall starts after some 9 s, within the 12 s
    // the cycler gives this scene.
    spline(man, {{-3, 8, -3}, {2, 8, 2}, {4.6, 8, 4.6}}, 1.2, true)->on_waypoint(2, [m] {
        m->Fall();
    });
    follow_camera("HikerCam", root, {-14, 10, 8}, man, true);
    return root;
}

Object* buildSheepStuck() {
    Object* root = scene_root("SheepStuck");
    auto* scene = root->add_component<SheepStuck>();
    jungle(root);
    prim("Mud", root, Primitive::box, {0.35, 0.25, 0.12, 1}, {0, 0.02, 8}, {8, 0.05, 6});
    Object* sheep =
        animal("Sheep", root, {-8, 0, -4}, 0, {0.92, 0.9, 0.85, 1}, 1.2, {"Walk", "Eat", "Run"});
    // The walk ends at z 4.5, half a unit before the mud, which spans z 5 to 11, so only the
    // sheep's front end reaches it.
    spline(sheep, {{-8, 0, -4}, {-2, 0, 2}, {0, 0, 4.5}}, 1.5, true)
        ->on_waypoint(2, [scene, sheep] {
            // Looked up on arrival, not captured, because SheepThings is added only after this
            // handler is bound.
            sheep->require_component<SheepThings>().Drinking();
            scene->StartDoing();
        });
    sheep->add_component<SheepThings>();
    scene->sheep = sheep;
    follow_camera("SheepCam", root, {6, 3, -2}, sheep, true);
    return root;
}

Object* buildDogAttackScene() {
    Object* root = scene_root("DogAttackScene");
    auto* scene = root->add_component<DogAttackScene>();
    jungle(root);
    Object* walker = person("Walker", root, {0, 0, 10}, 180, {0.7, 0.3, 0.3, 1});
    spline(walker, {{0, 0, 10}, {0, 0, 2}}, 0.8, true);
    Object* dog =
        animal("Dog", root, {-20, 0, -10}, 45, {0.2, 0.18, 0.15, 1}, 1.3, {"Run", "JumpLow"});
    // Waypoint 1 speeds the dog up, 2 starts the attack at (-4, 0, 2), and 4, the end of the run,
    // brings the panel. Waypoint 3 has no handler. Adding or removing a point shifts these
    // indices.
    auto* path =
        nav_path(dog, {{-20, 0, -10}, {-10, 0, -2}, {-4, 0, 2}, {0, 0, 3}, {6, 0, 8}}, 3, true);
    auto* d = dog->add_component<DogThings>();
    path->on_waypoint(1, [d] { d->IncreaseSpeed(); });
    path->on_waypoint(2, [d] { d->Attack(); });
    path->on_waypoint(4, [scene] { scene->OnPanel(); });
    scene->cam = follow_camera("cam", root, {10, 3, -6}, dog, true);
    return root;
}

Object* buildElephantAttack() {
    // The elephant's walk ends the scene, so the scene controller is the plain panel one.
    Object* root = scene_root("ElephantAttack");
    auto* scene = root->add_component<DogAttackScene>();
    jungle(root);
    Object* elephant = animal("Elephant", root, {-16, 0, 16}, 90, {0.5, 0.5, 0.52, 1}, 4,
                              {"Walk", "Attack", "Run"});
    auto* walk = spline(elephant, {{-16, 0, 16}, {-6, 0, 12}, {-2, 0, 6}, {8, 0, 2}}, 2.5, true);
    auto* e = elephant->add_component<ElephantAttack>();
    walk->on_waypoint(2, [e] { e->Attack(); });
    walk->on_waypoint(3, [scene] { scene->OnPanel(); });
    Object* jeep = car("Jeep", root, {0, 0, -30}, 0, jeepGreen);
    // Plain spline, as nothing waits for this arrival. The jeep needs 33 / 5 = 6.6 s and the
    // elephant at least 7.2 s to reach waypoint 2, so the jeep is already standing when the attack
    // starts.
    spline(jeep, {{0, 0, -30}, {0, 0, 3}}, 5, true);
    scene->cam = follow_camera("cam", root, {12, 5, -8}, elephant, true);
    return root;
}

Object* buildAnimalShootScene() {
    Object* root = scene_root("AnimalShootScene");
    auto* scene = root->add_component<AnimalShootScene>();
    jungle(root);
    Object* deer =
        animal("Deer", root, {-10, 0, 20}, 90, {0.6, 0.4, 0.2, 1}, 1.6, {"Trot", "Death"});
    spline(deer, {{-10, 0, 20}, {10, 0, 20}}, 1.2, true);
    // Turned -20 degrees, the hunter faces the deer's track near x -4.7, which the deer passes
    // after about 4.4 s.
    Object* hunter = person("Hunter", root, {4, 0, -4}, -20, {0.3, 0.3, 0.2, 1});
    Object* gun = group("Muzzle", hunter, {0.3, 1.4, 0.7});
    // Rate 0, no loop and no play on awake mean nothing is emitted until the system is played;
    // each play then gives a single burst of 15 particles. The object itself stays shown, unlike
    // the blood effect, which is hidden until needed.
    Object* flash = effect("MuzzleFlash", gun, {}, {1, 0.85, 0.3, 1}, 0, true);
    auto* muzzle = flash->get_component<engine::ParticleSystem>();
    muzzle->looping = false;
    muzzle->play_on_awake = false;
    muzzle->bursts = {{0, 15}};
    scene->muzzle = muzzle;
    scene->animalAnim = deer->get_component<engine::Animation>();
    scene->bloodParticles = effect("bloodParticles", deer, {0, 1, 0}, {0.7, 0, 0, 1}, 30);
    scene->blood =
        prim("blood", deer, Primitive::box, {0.5, 0, 0, 1}, {0, 0.02, 0}, {1.2, 0.02, 1.2});
    scene->blood->set_active(false);
    Object* cam = camera("ShootCam", root, {0, 3, -30}, {-10, 1, 20}, true);
    auto* moving = cam->add_component<AnimalShootCamera>();
    // The deer is listed twice on purpose of order: the list goes deer, hunter, then deer again,
    // so entries must not be made unique.
    moving->targets = refs({deer, hunter, deer});
    group("LensEffect", cam, {0, 0, 0.5}, 0, false);
    return root;
}

} // namespace

// Stores the builders under their names; a scene is built only when its template is instantiated.
// The cycler's "Preview" templates instantiate five of these by name, so a name changed here must
// change there too. Each builder has to return its root, to which the preview adds its timer.
void register_jungle_scenes() {
    engine::register_template("ChaseScene", buildChaseScene);
    engine::register_template("TigerLionFight", buildTigerLionFight);
    engine::register_template("CrocoAccidentScene", buildCrocoAccidentScene);
    engine::register_template("DogAccidentScene", buildDogAccidentScene);
    engine::register_template("BearAccidentScene", buildBearAccidentScene);
    engine::register_template("ManThings", buildManThings);
    engine::register_template("SheepStuck", buildSheepStuck);
    engine::register_template("DogAttackScene", buildDogAttackScene);
    engine::register_template("ElephantAttack", buildElephantAttack);
    engine::register_template("AnimalShootScene", buildAnimalShootScene);
}

} // namespace content::cutscenes
