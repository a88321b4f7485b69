// The City openings with action: the street shooting (Shooting), the worker's fall from
// the power tower (TowerShockScene) and the missile attack (BombAttackScene), with the
// bullet, missile and explosion they spawn.
#include "content/cutscenes/CutSceneKit.h"
#include "content/cutscenes/CutScenes.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/fx/particle_system.h"
#include "engine/path/spline_move.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/scenes/AttendCall6.h"
#include "game/scenes/BombAttackScene.h"
#include "game/scenes/CameraBomb.h"
#include "game/scenes/CameraEffect.h"
#include "game/scenes/DestroyThis.h"
#include "game/scenes/Movement.h"
#include "game/scenes/RotateBullet.h"
#include "game/scenes/Shooting.h"
#include "game/scenes/TowerCam.h"
#include "game/scenes/TowerShockScene.h"

namespace content::cutscenes {

namespace {

using engine::Object;
using engine::Primitive;
using engine::Vec3;

// Built with no parent, because the shooting scene refers to it by template name: scene->bullet is
// {"Bullet"}, so that string and the registered one have to stay the same.
Object* buildBullet() {
    Object* bullet =
        prim("Bullet", nullptr, Primitive::capsule, {0.8, 0.7, 0.2, 1}, {}, {0.06, 0.06, 0.06});
    auto* body = bullet->add_component<engine::Rigidbody>();
    body->use_gravity = false;
    bullet->add_component<engine::SphereCollider>()->set_radius(0.5);
    bullet->add_component<RotateBullet>();
    bullet->add_component<DestroyThis>();
    return bullet;
}

Object* buildMisile() {
    Object* misile =
        prim("Misile", nullptr, Primitive::capsule, {0.5, 0.55, 0.5, 1}, {}, {0.4, 1.2, 0.4});
    // Flies towards the town, a trail of smoke behind it.
    misile->add_component<Movement>()->movementVector = {0, 2, 25};
    // The offset is scaled with the misile: -1 along its own y, stretched by 1.2, puts the smoke
    // 1.2 units from the centre, at the tail.
    effect("Trail", misile, {0, -1, 0}, {0.8, 0.8, 0.8, 1}, 60, true);
    misile->add_component<DestroyThis>();
    return misile;
}

Object* buildExplosion() {
    // A rate of 0 stops the steady stream, so the blast is the single burst of 120 particles at
    // time 0. effect() has set a lifetime of 1.2 and a speed of 3; the 9 below replaces that speed
    // and lets a particle get about 9 * 1.2 = 10.8 units away.
    Object* blast = effect("Explosion", nullptr, {}, {1, 0.45, 0.1, 1}, 0, true);
    auto* p = blast->get_component<engine::ParticleSystem>();
    p->looping = false;
    p->duration = 1;
    p->bursts = {{0, 120}};
    p->start_speed = 9;
    blast->add_component<engine::AudioSource>()->clip = {"Explosion", 1.5};
    blast->add_component<DestroyThis>();
    return blast;
}

// The people, cars and camera are built first and then handed to Shooting by pointer. Two
// callbacks lead back into the components: the gunman's animation calls StartShooting(), and the
// answer button calls AttendCall(). Both components are added at the top because the callbacks
// capture them.
Object* buildShooting() {
    Object* root = scene_root("Shooting");
    auto* scene = root->add_component<Shooting>();
    auto* call = root->add_component<AttendCall6>();
    street(root, asphalt);
    Object* gunman = person("Gunman", root, {-6, 0, -8}, 40, {0.1, 0.1, 0.1, 1});
    auto* aim = gunman->get_component<engine::Animator>();
    aim->add_state(0, {"Shooting", 2, 1, false});
    aim->add_transition(0, {"", "Shooting", {{"Shoot", engine::ConditionMode::if_true, 0}}});
    // Raising the gun: the gun is ready for the window that follows.
    aim->on_event("Shooting", 0.5, [scene] { scene->StartShooting(); });
    Object* muzzlePoint = group("bulletPoint", gunman, {0.35, 1.45, 0.6});
    Object* flash = effect("Muzzle", muzzlePoint, {}, {1, 0.85, 0.3, 1}, 0, true);
    auto* muzzle = flash->get_component<engine::ParticleSystem>();
    muzzle->looping = false;
    muzzle->play_on_awake = false;
    muzzle->duration = 0.1;
    muzzle->bursts = {{0, 12}};
    Object* victim = person("Victim", root, {0, 0, 2}, -120, {0.9, 0.9, 0.4, 1});
    Object* stand = group("shootPosition", root, {-3, 0, -3}, 35);

    Object* arriving = car("PoliceCar", root, {3, 0, -55}, 0, {0.95, 0.95, 0.97, 1});
    auto* drive = spline(arriving, {{3, 0, -55}, {3, 0, -20}, {4, 0, -4}}, 6, true);
    // The spline is marked to start by itself, so the component is switched off to hold the car
    // back. Once it runs, the route is about 35 + 16 = 51 units, or some 8.5 seconds at speed 6.
    drive->set_enabled(false);
    Object* parked = car("SecondPoliceCar", root, {-4, 0, 8}, 150, {0.95, 0.95, 0.97, 1}, false);

    Object* effectCam = camera("effectCam", root, {0, 6, -50}, {-6, 1, -8}, true);
    auto* filming = effectCam->add_component<CameraEffect>();
    filming->targets = refs({gunman, victim, stand, arriving, parked});

    scene->shooter = gunman;
    scene->bullet = {"Bullet"};
    scene->bulletPoint = muzzlePoint;
    scene->shootPosition = stand;
    scene->muzzle = muzzle;
    scene->anim = aim;
    scene->car = arriving;
    scene->policeCar = parked;
    scene->effectCam = effectCam;
    scene->policeMan = police_on_phone(root, {6, 0, 4}, -100);
    scene->doctorMan = doctor_room(root);
    ring_sound(root);
    CallUi ui = call_ui(root, "Doctor: Hospital, go ahead.",
                        "Police: Shots fired on Station Road. A man is bleeding, we need you now!",
                        [call] { call->AttendCall(); });
    scene->callButton = ui.button;
    call->First = ui.first;
    call->Second = ui.second;
    return root;
}

Object* buildTowerShockScene() {
    Object* root = scene_root("TowerShockScene");
    auto* scene = root->add_component<TowerShockScene>();
    prim("Ground", root, Primitive::plane, grass, {}, {10, 1, 10});
    prim("Tower", root, Primitive::box, {0.55, 0.55, 0.6, 1}, {0, 9, 0}, {1.2, 18, 1.2});
    // The arm is 0.4 thick around y 17, so its top is at 17.2, the height at which worker1 stands.
    // If one is raised, the other has to follow.
    prim("Arm", root, Primitive::box, {0.55, 0.55, 0.6, 1}, {0, 17, 0}, {8, 0.4, 0.4});
    prim("Wire", root, Primitive::cylinder, {0.1, 0.1, 0.1, 1}, {0, 17.6, -1.5}, {0.05, 6, 0.05})
        ->transform()
        .set_local_euler_angles({0, 0, 90});
    Object* worker = person("worker1", root, {1.5, 17.2, 0}, 180, {0.9, 0.55, 0.1, 1});
    auto* fall = worker->get_component<engine::Animator>();
    fall->add_state(0, {"Falling", 0.8, 1, true});
    fall->add_transition(0, {"", "Falling", {{"Fall", engine::ConditionMode::if_true, 0}}});
    Object* lying = person("worker2", root, {1.5, 0.3, -2.1}, 180, {0.9, 0.55, 0.1, 1}, false);
    // All three angles are written again here: -90 about x lays the body down, and 180 repeats the
    // heading given to person(), which would otherwise be lost.
    lying->transform().set_local_euler_angles({-90, 180, 0});
    // The two emitters sit on the wire at x 0.5 and 2.5, one unit to either side of worker1 at
    // 1.5.
    for (int i = 0; i < 2; ++i)
        scene->sparkParticles.push_back(effect(i ? "Sparks2" : "Sparks1", root,
                                               {i ? 2.5 : 0.5, 17.6, -1.5}, {0.7, 0.85, 1, 1}, 60)
                                            ->get_component<engine::ParticleSystem>());
    scene->workerAnim = fall;
    scene->worker1 = worker;
    scene->worker2 = lying;
    person("Colleague", root, {-4, 0, -6}, 30, {0.9, 0.55, 0.1, 1});
    Object* cam = camera("TowerCam", root, {-6, 10, -30}, {1.5, 17, 0}, true);
    cam->add_component<TowerCam>()->target = worker;
    return root;
}

Object* buildBombAttackScene() {
    Object* root = scene_root("BombAttackScene");
    auto* scene = root->add_component<BombAttackScene>();
    street(root, asphalt);
    // The launcher raises its rack; the rack's last position fires the volley.
    Object* launcher = car("Launcher", root, {0, 0, -60}, 0, {0.35, 0.4, 0.25, 1});
    Object* rack = prim("Rack", launcher, Primitive::box, {0.25, 0.3, 0.2, 1}, {0, 1.8, -0.8},
                        {1.6, 0.6, 2.4});
    // The first key repeats the position the rack is built at, so the clip starts without a jump.
    // The track finds its object by the name "Rack", and clamp_forever keeps the rack tilted after
    // the 9 seconds, along with the misile points that hang from it.
    auto* raise = launcher->add_component<engine::Animation>();
    raise->add_clip({"Raise",
                     9,
                     engine::WrapMode::clamp_forever,
                     {{"Rack",
                       true,
                       true,
                       {{0, {0, 1.8, -0.8}, engine::quat_identity()},
                        {9, {0, 2.4, -0.8}, engine::quat_euler(-35, 0, 0)}}}}});
    // The time here equals the clip's length. When one changes, change the other, or the volley
    // may leave before the rack is fully up.
    raise->on_event("Raise", 9, [scene] { scene->ShootMisile(); });
    // Offsets in the rack's frame are scaled by its size: y 0.5 * 0.6 puts the points on its top
    // face, and x 0.4 * 1.6 sets them 0.64 to either side of the middle.
    scene->misilePoint1 = group("misilePoint1", rack, {-0.4, 0.5, 0}, 0);
    scene->misilePoint2 = group("misilePoint2", rack, {0.4, 0.5, 0}, 0);
    scene->misilePoint1->transform().set_local_euler_angles({90, 0, 0});
    scene->misilePoint2->transform().set_local_euler_angles({90, 0, 0});
    for (int i = 0; i < 4; ++i)
        scene->explosionPoints.push_back(
            group("ExplosionPoint", root, {-12.0 + 8 * i, 1, 30 + 4 * (i % 2)}));
    scene->misile = {"Misile"};
    scene->explosion = {"Explosion"};
    scene->cam1 = camera("cam1", root, {14, 6, -70}, {0, 1.5, -60}, true);
    // The bomb camera films under the first one from the start, so its own timing runs
    // from the scene's start.
    Object* rig = group("BombCamRig", root, {-10, 8, -50});
    Object* cam2 = camera("cam2", rig, {0, 0, 0}, {10, -6, -10}, true);
    // camera() gives both cameras a depth of 5. At 4 this one is drawn first, and cam1 covers it
    // while both are on.
    cam2->require_component<engine::Camera>().depth -= 1;
    scene->cam2 = cam2;
    auto* cb = cam2->add_component<CameraBomb>();
    // Targets 0 and 1 are both the launcher, and target 2 is the second explosion point, at {-4,
    // 1, 34}. The explosion points have to be filled before this, or at(1) has nothing to return.
    cb->targets = refs({launcher, launcher, scene->explosionPoints.at(1).get()});
    scene->cb = cb;
    return root;
}

} // namespace

// The builders are local to this file and are reached through these names. The three scene names
// must also match the ones their builders give scene_root(), which looks up the place on the stage
// by name. The bullet, misile and explosion have no place there; the scenes that use them name
// them.
void register_city_action_scenes() {
    engine::register_template("Bullet", buildBullet);
    engine::register_template("Misile", buildMisile);
    engine::register_template("Explosion", buildExplosion);
    engine::register_template("Shooting", buildShooting);
    engine::register_template("TowerShockScene", buildTowerShockScene);
    engine::register_template("BombAttackScene", buildBombAttackScene);
}

} // namespace content::cutscenes
