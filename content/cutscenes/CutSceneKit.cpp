// Builders the cut-scene templates share.
#include "content/cutscenes/CutSceneKit.h"

#include "content/cutscenes/CutScenes.h"
#include "content/prefabs/AnimalFigures.h"
#include "content/prefabs/PatientFigures.h"
#include "content/prefabs/PrefabParts.h"
#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "engine/fx/particle_system.h"
#include "engine/path/nav_agent.h"
#include "engine/path/nav_move.h"
#include "engine/path/spline_move.h"
#include "engine/physics/box_collider.h"
#include "game/scenes/OffThis.h"

#include <iterator>

namespace content::cutscenes {

namespace {

// Scene cameras draw over the level's driving and robot cameras.
constexpr double SceneCameraDepth = 5;

// Makes a new material on each call, so recolouring or retexturing one object leaves the others
// alone; the dented car in CutScene4 relies on this.
engine::MaterialRef paint(const engine::Color& c) {
    auto m = engine::make_material("Paint");
    m->set_color(c);
    return m;
}

// The scenes in the order they stand on the stage row.
constexpr const char* StageOrder[] = {
    "CutScene1",      "CutScene2",          "CutScene3",        "CutScene4",         "CutScene5",
    "CutScene6",      "Shooting",           "TowerShockScene",  "BombAttackScene",   "ChaseScene",
    "TigerLionFight", "CrocoAccidentScene", "DogAccidentScene", "BearAccidentScene", "ManThings",
    "SheepStuck",     "DogAttackScene",     "ElephantAttack",   "AnimalShootScene",
};
// South of the City set (its ground reaches 700 units from the origin), 400 units apart.
constexpr engine::Vec3 StageStart{-3600, 0, -1800};
// Nineteen scenes put the last slot at -3600 + 18 * 400 = 3600, so the row is centred on x 0. A
// name inserted in the middle of the list moves the scenes after it by one place.
constexpr double StageSpacing = 400;

// Paths are written in scene positions, whatever the object's parent is, so the topmost transform
// is used. The object must already hang under its placed root: CutScene4 stands at x -2400, so {0,
// 0, -2} becomes {-2400, 0, -1802}. The conversion is done once, and a root moved later leaves its
// paths behind.
std::vector<engine::Vec3> in_scene_frame(engine::Object* object, std::vector<engine::Vec3> points) {
    const engine::Transform* frame = object->transform().root();
    for (engine::Vec3& p : points)
        p = frame->transform_point(p);
    return points;
}

engine::Color darker(engine::Color c, double f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

template <typename T>
T* ui(const std::string& name, engine::Object* parent, engine::Vec2 center, engine::Vec2 size,
      engine::Color color, bool active = true) {
    engine::Object* o = engine::create_object(name, parent);
    auto* e = o->add_component<T>();
    e->rect = {center, size};
    e->color = color;
    o->set_active(active);
    return e;
}

// Takes its size from the parent's rect, so the parent needs its UI component and final size
// first; a later resize does not carry over. The text starts white, and call_ui() recolours it for
// the pale bubbles.
engine::Text* label(engine::Object* parent, const std::string& text, double size) {
    auto* t = ui<engine::Text>("Text", parent, {0, 0},
                               parent->require_component<engine::UiElement>().rect.size, {1, 1, 1, 1});
    t->text = text;
    t->font_size = size;
    return t;
}

} // namespace

Refs refs(std::initializer_list<engine::Object*> objects) {
    return Refs(objects.begin(), objects.end());
}

// The place comes from the name's index in StageOrder: Shooting is slot 6, so x is -3600 + 6 * 400
// = -1200. An unlisted name runs off the end to slot 19, x 4000, and two such scenes would stand
// in the same place.
engine::Object* scene_root(const std::string& name) {
    int slot = 0;
    while (slot < static_cast<int>(std::size(StageOrder)) && name != StageOrder[slot])
        ++slot;
    return group(name, nullptr, StageStart + engine::Vec3(StageSpacing * slot, 0, 0));
}

engine::Object* group(const std::string& name, engine::Object* parent, const engine::Vec3& position,
                      double heading, bool active) {
    engine::Object* o = engine::create_object(name, parent);
    o->transform().set_local_position(position);
    o->transform().set_local_euler_angles({0, heading, 0});
    o->set_active(active);
    return o;
}

// The scale also applies to whatever is later hung under the object, so children of a scaled box,
// such as the misile points on the rack, give their offsets as fractions of its size.
engine::Object* prim(const std::string& name, engine::Object* parent, engine::Primitive primitive,
                     engine::Color color, const engine::Vec3& position, const engine::Vec3& scale) {
    engine::Object* o = group(name, parent, position);
    o->transform().set_local_scale(scale);
    o->add_component<engine::MeshRenderer>(primitive, paint(color));
    return o;
}

// Worked out on each call, so the answer follows the parent when it moves or turns after the
// camera was built.
engine::Vec3 ShotSubject::world_point() const { return frame->transform().transform_point(point); }

// Both points are in the parent's frame, so parent must not be null and must already stand in its
// place, since the aim is worked out once here. look_at() takes a world point, hence the
// conversion.
engine::Object* camera(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, const engine::Vec3& target, bool active) {
    engine::Object* o = group(name, parent, position);
    o->transform().look_at(parent->transform().transform_point(target));
    parts::game_camera(o)->depth = SceneCameraDepth;
    auto* subject = o->add_component<ShotSubject>();
    subject->point = target;
    subject->frame = parent->ref();
    o->set_active(active);
    return o;
}

// The origin is at the feet. The Animator starts with the phone states, where Call 2 leads to
// Talking and 3 to HangUp, and scenes add their own states to the same component, so it has to
// stay on the outer object and not on the body.
engine::Object* person(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, double heading, engine::Color clothes,
                       bool active) {
    engine::Object* o = group(name, parent, position, heading);
    group("Body", o, {0, 0.85, 0})->add_component<engine::MeshRenderer>()->mesh = figures::standing_person_mesh(clothes);
    prim("Head", o, engine::Primitive::sphere, {0.93, 0.76, 0.6, 1}, {0, 1.55, 0},
         {0.32, 0.32, 0.32});
    auto* a = o->add_component<engine::Animator>();
    a->add_parameter("Call", engine::ParameterKind::integer);
    a->add_state(0, {"Idle", 2, 1, true});
    a->add_state(0, {"Talking", 1.5, 1, true});
    a->add_state(0, {"HangUp", 0.8, 1, false});
    a->add_transition(0, {"", "Talking", {{"Call", engine::ConditionMode::equals, 2}}});
    a->add_transition(0, {"", "HangUp", {{"Call", engine::ConditionMode::equals, 3}}});
    o->set_active(active);
    return o;
}

engine::Object* car(const std::string& name, engine::Object* parent, const engine::Vec3& position,
                    double heading, engine::Color color, bool active) {
    engine::Object* o = group(name, parent, position, heading);
    prim("Body", o, engine::Primitive::box, color, {0, 0.65, 0}, {1.8, 0.7, 4.2});
    prim("Cabin", o, engine::Primitive::box, darker(color, 0.7), {0, 1.25, -0.2}, {1.6, 0.55, 2.1});
    for (double x : {-0.9, 0.9})
        for (double z : {-1.4, 1.4}) {
            engine::Object* w = prim("Wheel", o, engine::Primitive::cylinder, {0.08, 0.08, 0.08, 1},
                                     {x, 0.35, z}, {0.7, 0.12, 0.7});
            w->transform().set_local_euler_angles({0, 0, 90});
        }
    o->set_active(active);
    return o;
}

// The mesh is chosen by name. An object called "Model" takes its parent's name instead, or keeps
// "Model" when it has no parent. With an empty clip list no Animation component is added, so a
// caller must not count on finding one.
engine::Object* animal(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, double heading, engine::Color fur,
                       double length, std::initializer_list<const char*> clipNames, bool active) {
    engine::Object* o = group(name, parent, position, heading);
    // A fighter's model is named "Model" under its kind.
    const std::string kind = name == "Model" && parent ? parent->name() : name;
    o->add_component<engine::MeshRenderer>()->mesh = figures::animal_mesh({kind, fur, length});
    if (clipNames.size() > 0) clips(o, clipNames);
    o->set_active(active);
    return o;
}

engine::Object* effect(const std::string& name, engine::Object* parent,
                       const engine::Vec3& position, engine::Color color, double rate,
                       bool active) {
    engine::Object* o = group(name, parent, position);
    o->transform().set_local_euler_angles({-90, 0, 0}); // the cone points up
    auto* p = o->add_component<engine::ParticleSystem>();
    p->start_color = color;
    p->rate_over_time = rate;
    p->start_lifetime = 1.2;
    p->start_speed = 3;
    p->start_size = 0.4;
    o->set_active(active);
    return o;
}

engine::Animation* clips(engine::Object* object, std::initializer_list<const char*> names) {
    auto* anim = object->add_component<engine::Animation>();
    for (const char* n : names) {
        const std::string name = n;
        // These four names hold their last pose, so a dead animal stays down; other names loop.
        // The match is exact, case included.
        const bool once =
            name == "Death" || name == "Attack" || name == "Attack Paw" || name == "JumpLow";
        anim->add_clip(
            {name, 1, once ? engine::WrapMode::clamp_forever : engine::WrapMode::loop, {}});
    }
    return anim;
}

engine::Animator* states(engine::Object* object, std::initializer_list<const char*> names) {
    auto* a = object->add_component<engine::Animator>();
    for (const char* n : names)
        a->add_state(0, {n, 1, 1, true});
    return a;
}

engine::SplineMove* spline(engine::Object* object, std::vector<engine::Vec3> points, double speed,
                           bool start_on_start, engine::LoopType loop) {
    auto* m = object->add_component<engine::SplineMove>();
    m->points = in_scene_frame(object, std::move(points));
    m->speed = speed;
    m->start_on_start = start_on_start;
    m->loop_type = loop;
    return m;
}

engine::NavMove* nav_path(engine::Object* object, std::vector<engine::Vec3> points, double speed,
                          bool start_on_start) {
    // The speed goes to the agent, and the path component below is not given it, so a change of
    // pace has to be made on the NavAgent.
    object->add_component<engine::NavAgent>()->speed = speed;
    auto* m = object->add_component<engine::NavMove>();
    m->points = in_scene_frame(object, std::move(points));
    m->start_on_start = start_on_start;
    return m;
}

CallUi call_ui(engine::Object* root, const std::string& doctorLine, const std::string& policeLine,
               std::function<void()> answer) {
    engine::Object* canvas = group("CallCanvas", root);
    // The panel only frames the button: clear, so nothing shows until the button does.
    auto* panel = ui<engine::Image>("CallPannel", canvas, {0, -380}, {720, 180}, {0, 0, 0, 0});
    auto* button = ui<engine::Button>("CallButton", &panel->object(), {0, 0}, {420, 120},
                                      {0.1, 0.65, 0.2, 1}, false);
    label(&button->object(), "Answer the call", 44);
    // The handler keeps answer for itself, as the argument ends with this call. The button is made
    // inert before answer() runs, so a second click cannot start the call twice. An empty function
    // would throw on the click.
    button->on_click = [button, answer = std::move(answer)] {
        button->interactable = false;
        answer();
    };
    // Measured from the centre, this bubble spans x -880 to 20 and y 220 to 440, and the second
    // one x -20 to 880 and y -30 to 190, so they overlap slightly in x but not in y.
    auto* first =
        ui<engine::Image>("First", canvas, {-430, 330}, {900, 220}, {1, 1, 1, 0.9}, false);
    label(&first->object(), doctorLine, 36)->color = {0.1, 0.1, 0.1, 1};
    auto* second =
        ui<engine::Image>("Second", canvas, {430, 80}, {900, 220}, {0.85, 0.9, 1, 0.9}, false);
    label(&second->object(), policeLine, 36)->color = {0.1, 0.1, 0.1, 1};
    return {&button->object(), &first->object(), &second->object()};
}

engine::Object* ring_sound(engine::Object* root) {
    engine::Object* o = group("CallRingSound", root);
    auto* s = o->add_component<engine::AudioSource>();
    s->clip = {"PhoneRing", 6};
    s->play_on_awake = false;
    return o;
}

engine::Object* fade_panel(const std::string& name, engine::Object* root) {
    auto* fade = ui<engine::Image>(name, root, {0, 0}, {1920, 1080}, {0, 0, 0, 1});
    fade->object().add_component<OffThis>()->time = 1.5;
    fade->object().set_active(false);
    return &fade->object();
}

engine::Object* doctor_room(engine::Object* root) {
    // The room, the doctor and the camera share one inactive parent, so switching the room on also
    // brings DoctorCam on, and switching it off takes the view away again.
    engine::Object* room = group("DoctorMan", root, {0, 0, 140}, 0, false);
    prim("Floor", room, engine::Primitive::box, {0.85, 0.88, 0.9, 1}, {0, -0.05, 0}, {8, 0.1, 8});
    prim("Wall", room, engine::Primitive::box, {0.7, 0.85, 0.9, 1}, {0, 2, 3}, {8, 4, 0.2});
    prim("Desk", room, engine::Primitive::box, {0.55, 0.4, 0.25, 1}, {0, 0.45, 0.9}, {2.2, 0.9, 1});
    person("Doctor", room, {0, 0, 1.8}, 180, doctorWhite);
    camera("DoctorCam", room, {0.8, 1.7, -2.2}, {0, 1.6, 1.8}, true);
    return room;
}

engine::Object* police_on_phone(engine::Object* root, const engine::Vec3& position,
                                double heading) {
    engine::Object* spot = group("PoliceMan", root, position, heading, false);
    person("Officer", spot, {0, 0, 0}, 0, policeBlue);
    car("PatrolCar", spot, {2.4, 0, 1}, 10, {0.95, 0.95, 0.95, 1});
    camera("PoliceCam", spot, {-1.2, 1.8, 4}, {0, 1.5, 0}, true);
    return spot;
}

void street(engine::Object* root, engine::Color ground) {
    prim("Ground", root, engine::Primitive::plane, ground, {0, 0, 0}, {12, 1, 12});
    const engine::Color walls[] = {{0.75, 0.7, 0.62, 1}, {0.6, 0.65, 0.72, 1}, {0.7, 0.55, 0.5, 1}};
    for (int i = 0; i < 6; ++i) {
        // i % 2 picks the side, i / 2 the row at z -30, -10 or 10, and i % 3 the colour and
        // height. For i = 5 that is side 1, z 10 and height 12. Placing the centre at half the
        // height keeps the base on the ground.
        const double side = i % 2 ? 1 : -1;
        const double height = 6 + 3 * (i % 3);
        // Set back from the street, so the scene cameras beside it stand in the open.
        prim("Building", root, engine::Primitive::box, walls[i % 3],
             {side * 30, height / 2, -30 + 20 * (i / 2)}, {10, height, 14})
            ->add_component<engine::BoxCollider>();
    }
}

// The array lasts as long as the program, so the span can be kept. Its order is that of the stage
// slots.
std::span<const char* const> scene_names() { return StageOrder; }

} // namespace content::cutscenes
