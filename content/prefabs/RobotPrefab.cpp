// The robot ("Player", tag "Player"): a walking capsule with its animator, the instruments it
// holds in its right hand ("Hand/Instrument_n", each with its spray effect as child 0 and a
// box collider that comes on when it is dropped), the patient it carries
// ("Carried/Patient_n", one per level index), its guide arrow and the skin materials.
#include "content/prefabs/RescuePrefabs.h"

#include "content/prefabs/PatientFigures.h"
#include "content/prefabs/PrefabParts.h"
#include "engine/anim/animator.h"
#include "engine/character/character_controller.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/minimap_marker.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider.h"
#include "game/missions/AmbulanceArrow.h"
#include "game/missions/AssignTexture.h"
#include "game/missions/RobotController.h"

namespace content {

namespace {

using engine::Primitive;
using engine::Vec3;
using parts::colour;

// The robot's moves: a bool or a number parameter leads into each state and back.
void robot_animator(engine::Object* robot) {
    auto* a = robot->add_component<engine::Animator>();
    for (const char* b : {"Pull", "PickBox", "PickPatient", "Spraying"})
        a->add_parameter(b, engine::ParameterKind::boolean);
    a->add_parameter("CheckUp", engine::ParameterKind::integer);
    a->add_state(0, {"Idle", 2, 1, true});
    const struct {
        const char* state;
        const char* parameter;
    } bool_states[] = {{"Pull", "Pull"}, {"PickBox", "PickBox"}, {"PickPatient", "PickPatient"}, {"Spraying", "Spraying"}};
    for (const auto& s : bool_states) {
        a->add_state(0, {s.state, 1, 1, true});
        // These moves are entered from Idle only, so a change from Pull to PickBox goes by way of
        // Idle: Pull has to turn false before PickBox can take effect.
        a->add_transition(0, {"Idle", s.state, {{s.parameter, engine::ConditionMode::if_true, 0}}, false, 1});
        a->add_transition(0, {s.state, "Idle", {{s.parameter, engine::ConditionMode::if_false, 0}}, false, 1});
    }
    // "CheckUp": 0 standing, 1 kneeling to examine, 2 pumping, 3 pumping stopped.
    const char* checkup_states[] = {"Kneel", "Pump", "PumpStopped"};
    for (int n = 1; n <= 3; ++n) {
        a->add_state(0, {checkup_states[n - 1], 1, 1, true});
        // The states are counted from 0 but the parameter from 1, so CheckUp 2 selects
        // checkup_states[1], "Pump". The source state is left empty instead of naming Idle; no
        // transition from Kneel to Pump is listed by name.
        a->add_transition(0, {"", checkup_states[n - 1], {{"CheckUp", engine::ConditionMode::equals, double(n)}}, false, 1});
    }
    // The way back to Idle is the value 0, which is why the numbered states start at 1.
    for (const char* s : checkup_states)
        a->add_transition(0, {s, "Idle", {{"CheckUp", engine::ConditionMode::equals, 0}}, false, 1});
    // Unlike the moves above, this state gets no transition here, so none of the parameters leads
    // into it.
    a->add_state(0, {"StuntJump", 1.8, 1, false});
    // The dive's end: the robot lands on its feet.
    a->add_parameter("Land", engine::ParameterKind::boolean);
    a->add_state(0, {"Landed", 2, 1, true});
    a->add_transition(0, {"Idle", "Landed", {{"Land", engine::ConditionMode::if_true, 0}}, false, 1});
}

engine::Object* instrument(engine::Object* hand, int n, const engine::MaterialRef& material) {
    engine::Object* o = engine::create_object("Instrument_" + std::to_string(n), hand);
    // The spray must be created before the tool's shape, because it is expected to be the
    // instrument's child 0.
    engine::Object* spray = engine::create_object("Spray", o);
    spray->transform().set_local_position({0, 0, 0.4});
    auto* particles = spray->add_component<engine::ParticleSystem>();
    particles->start_speed = 8;
    particles->start_lifetime = 1;
    // The spray has its own switch besides the instrument's: showing the instrument does not start
    // it spraying.
    spray->set_active(false);
    parts::shape("Tool", o, Primitive::box, material, {0, 0, 0}, {0.2, 0.25, 0.5});
    auto* box = o->add_component<engine::BoxCollider>();
    // The collider sits on the unscaled instrument object, not on the scaled "Tool" child, so it
    // needs the tool's dimensions spelled out. Change both together.
    box->set_size({0.2, 0.25, 0.5});
    box->set_enabled(false);
    o->set_active(false);
    return o;
}

engine::Object* build_robot() {
    engine::Object* root = engine::create_object("Player");
    root->set_tag("Player");
    root->add_component<engine::CharacterController>();
    robot_animator(root);
    // The controller's Instruments, patient and Arrow are filled further down, once the objects
    // they refer to have been built.
    auto* robot = root->add_component<RobotController>();
    auto* marker = root->add_component<engine::MinimapMarker>();
    marker->icon = "robot";

    const engine::MaterialRef body = colour("RobotBody", 0.75, 0.78, 0.82);
    const engine::MaterialRef head = colour("RobotHead", 0.85, 0.88, 0.9);
    const engine::MaterialRef cape = colour("RobotCape", 0.8, 0.1, 0.1);
    parts::shape("Torso", root, Primitive::capsule, body, {0, 0.9, 0}, {0.7, 0.45, 0.5});
    parts::shape("Head", root, Primitive::sphere, head, {0, 1.6, 0}, {0.45, 0.45, 0.45});
    parts::shape("Cape", root, Primitive::box, cape, {0, 1.0, -0.3}, {0.6, 1.0, 0.04});
    auto* skin = root->add_component<AssignTexture>();
    skin->cape = true;
    // These are the same materials the torso, head and cape are drawn with, so the skin component
    // can change the robot's look without knowing its shapes.
    skin->bodyMat = body;
    skin->headMat = head;
    skin->capeMat = cape;
    // One set of texture names per ambulance template, pushed in order, so index v in each list
    // belongs to "Ambulance" + v.
    for (int v = 0; v < static_cast<int>(kAmbulanceTemplates.size()); ++v) {
        skin->bodyTextures.push_back("robot_body_" + std::to_string(v));
        skin->headTextures.push_back("robot_head_" + std::to_string(v));
        skin->capeTextures.push_back("robot_cape_" + std::to_string(v));
    }

    engine::Object* hand = parts::anchor("Hand", root, {0.45, 1.0, 0.3});
    // The order follows the instrument numbers in RescuePrefabs.h, and the loop below reads
    // kInstrumentCount entries, so a new instrument needs a material here too.
    const engine::MaterialRef tools[] = {colour("FirstAidKit", 0.9, 0.9, 0.9), colour("Cutter", 0.3, 0.3, 0.35),
                                         colour("Extinguisher", 0.85, 0.1, 0.1), colour("Defibrillator", 0.95, 0.8, 0.1)};
    for (int n = 0; n < kInstrumentCount; ++n) robot->Instruments.emplace_back(instrument(hand, n, tools[n]));

    engine::Object* carried = parts::anchor("Carried", root, {0, 1.3, 0.2});
    // All the patients are built up front and switched off. They are added in level order, so the
    // index in robot->patient is the level index.
    for (int n = 0; n < kPatientCount; ++n) {
        // Across the arms, head to the robot's right.
        engine::Object* p = engine::create_object("Patient_" + std::to_string(n), carried);
        // With no place given, patient_figure takes the carried pose, so level 8's casualty, who
        // sits at the accident, lies down here. From n = 10 on the figure is an animal.
        engine::Object* figure = figures::patient_figure("Body", p, n);
        // The figure's own ground level ends up 1.3 - 0.2 = 1.1 above the robot's origin.
        figure->transform().set_local_position({0, -0.2, 0});
        // The figure is built with its head towards +z; the quarter turn about y brings it to +x,
        // the side the hand is on.
        figure->transform().set_local_euler_angles({0, 90, 0});
        p->set_active(false);
        robot->patient.emplace_back(p);
    }

    engine::Object* arrow = parts::anchor("Arrow", root, {0, 2.4, 0});
    const engine::MaterialRef yellow = colour("ArrowYellow", 1, 0.85, 0.1);
    parts::shape("Shaft", arrow, Primitive::box, yellow, {0, 0, 0}, {0.12, 0.12, 0.6});
    // The wider head overlaps the shaft's front end: the shaft reaches z = 0.3 and the head spans
    // 0.275 to 0.425, so the arrow points along +z with no gap.
    parts::shape("Head", arrow, Primitive::box, yellow, {0, 0, 0.35}, {0.3, 0.12, 0.15});
    arrow->add_component<AmbulanceArrow>();
    robot->Arrow = arrow;
    return root;
}

}  // namespace

void register_robot_prefab() { engine::register_template("Player", build_robot); }

}  // namespace content
