#include "content/prefabs/PatientFigures.h"

#include <array>
#include <iterator>
#include <map>

#include "content/prefabs/RescuePrefabs.h"
#include "engine/core/world.h"
#include "engine/fx/mesh_renderer.h"

namespace content::figures {

namespace {

using engine::Color;
using engine::Vec3;

// Each Jungle level's casualty, the animal its opening scene shows hurt, small enough for
// the stretcher.
const AnimalLook kJunglePatients[] = {
    {"Gazelle", {0.8, 0.65, 0.4, 1}, 1.3},   // the chase
    {"Tiger", {0.95, 0.5, 0.1, 1}, 1.5},     // the fight with the lion
    {"Crocodile", {0.25, 0.4, 0.2, 1}, 0.9}, // by the river
    {"Dog", {0.55, 0.4, 0.25, 1}, 1.0},      // hit by a car
    {"Bear", {0.3, 0.2, 0.12, 1}, 1.5},      // the accident
    {"Monkey", {0.4, 0.28, 0.18, 1}, 0.8},   // hurt in the village
    {"Sheep", {0.92, 0.9, 0.85, 1}, 1.1},    // stuck in the field
    {"Dog", {0.75, 0.6, 0.4, 1}, 1.0},       // attacked by wild dogs
    {"Elephant", {0.5, 0.5, 0.52, 1}, 1.6},  // a calf at the farm
    {"Deer", {0.6, 0.4, 0.2, 1}, 1.4},       // shot in the forest
};

// Shirts differ from level to level, so two casualties never look like one.
constexpr Color kShirts[] = {{0.2, 0.45, 0.75, 1}, {0.75, 0.25, 0.2, 1}, {0.25, 0.55, 0.3, 1},
                             {0.85, 0.7, 0.2, 1},  {0.5, 0.3, 0.6, 1},   {0.9, 0.9, 0.88, 1}};

// The man who fell down the stairs sits at their foot.
constexpr int kSittingCasualty = 8;

}  // namespace

const AnimalLook* jungle_patient(int level) {
    const int index = level - kPatientCount / 2;
    return index >= 0 && index < int(std::size(kJunglePatients)) ? &kJunglePatients[index] : nullptr;
}

engine::MeshRef lying_person_mesh(int level) {
    engine::MeshBuilder m;
    const Color shirt = kShirts[level % std::size(kShirts)], trousers{0.2, 0.2, 0.28, 1}, skin{0.93, 0.74, 0.58, 1};
    const Color shoes{0.12, 0.1, 0.09, 1}, hair{0.22, 0.14, 0.08, 1};
    m.ellipsoid({0, 0.2, 0.3}, {0.21, 0.13, 0.32}, shirt, 8);
    for (double x : {-1.0, 1.0}) {
        m.ellipsoid({x * 0.12, 0.12, -0.42}, {0.075, 0.075, 0.42}, trousers, 6);
        m.box({x * 0.12, 0.11, -0.88}, {0.12, 0.16, 0.12}, shoes);
        m.ellipsoid({x * 0.3, 0.12, 0.3}, {0.055, 0.055, 0.3}, shirt, 6);
        m.ellipsoid({x * 0.3, 0.12, -0.02}, Vec3(0.05), skin, 4);
    }
    m.ellipsoid({0, 0.16, 0.8}, {0.13, 0.12, 0.14}, skin, 8);
    m.ellipsoid({0, 0.15, 0.835}, {0.132, 0.115, 0.13}, hair, 8);
    return m.build();
}

engine::MeshRef sitting_person_mesh(int level) {
    engine::MeshBuilder m;
    const Color shirt = kShirts[level % std::size(kShirts)], trousers{0.2, 0.2, 0.28, 1}, skin{0.93, 0.74, 0.58, 1};
    const Color shoes{0.12, 0.1, 0.09, 1}, hair{0.22, 0.14, 0.08, 1};
    // Leaning back a little on straight arms, the hands on the ground behind.
    const engine::Quat lean = engine::quat_euler(-12, 0, 0);
    m.ellipsoid({0, 0.45, -0.06}, {0.21, 0.33, 0.13}, shirt, 8, lean);
    for (double x : {-1.0, 1.0}) {
        m.ellipsoid({x * 0.12, 0.09, 0.42}, {0.075, 0.075, 0.42}, trousers, 6);
        m.box({x * 0.12, 0.11, 0.88}, {0.12, 0.16, 0.12}, shoes);
        m.ellipsoid({x * 0.3, 0.36, -0.14}, {0.055, 0.3, 0.055}, shirt, 6, engine::quat_euler(-20, 0, 0));
        m.ellipsoid({x * 0.3, 0.07, -0.24}, Vec3(0.05), skin, 4);
    }
    m.ellipsoid({0, 0.94, -0.14}, {0.13, 0.14, 0.12}, skin, 8);
    m.ellipsoid({0, 0.98, -0.17}, {0.132, 0.12, 0.115}, hair, 8);
    return m.build();
}

bool sits_at_accident(int level) { return level == kSittingCasualty; }

const engine::MeshRef& standing_person_mesh(const Color& clothes) {
    static std::map<std::array<float, 3>, engine::MeshRef> meshes;
    engine::MeshRef& mesh = meshes[{float(clothes.r), float(clothes.g), float(clothes.b)}];
    if (mesh) return mesh;
    engine::MeshBuilder m;
    const Color trousers{0.2, 0.2, 0.28, 1}, skin{0.93, 0.74, 0.58, 1}, shoes{0.12, 0.1, 0.09, 1};
    m.ellipsoid({0, 0.25, 0}, {0.21, 0.33, 0.13}, clothes, 8);
    for (double x : {-1.0, 1.0}) {
        m.ellipsoid({x * 0.1, -0.42, 0}, {0.075, 0.42, 0.075}, trousers, 6);
        m.box({x * 0.1, -0.81, 0.04}, {0.12, 0.08, 0.22}, shoes);
        m.ellipsoid({x * 0.28, 0.24, 0}, {0.055, 0.3, 0.055}, clothes, 6);
        m.ellipsoid({x * 0.28, -0.08, 0}, Vec3(0.05), skin, 4);
    }
    mesh = m.build();
    return mesh;
}

namespace {

// Each level's figure is made once and shared by every copy of it: the accident's, the
// robot's and the ambulance's, in every run of the level; a casualty who sits up has a
// second figure for the accident.
const engine::MeshRef& patient_mesh(int level, bool sitting) {
    static engine::MeshRef meshes[kPatientCount][2];
    engine::MeshRef& mesh = meshes[level][sitting];
    if (!mesh) {
        const AnimalLook* look = jungle_patient(level);
        mesh = sitting ? sitting_person_mesh(level) : look ? animal_mesh(*look) : lying_person_mesh(level);
    }
    return mesh;
}

}  // namespace

engine::Object* patient_figure(const std::string& name, engine::Object* parent, int level, PatientPlace place) {
    engine::Object* patient = engine::create_object(name, parent);
    engine::Object* figure = engine::create_object("Figure", patient);
    auto* drawn = figure->add_component<engine::MeshRenderer>();
    const bool sitting = place == PatientPlace::accident && sits_at_accident(level);
    Vec3 head = sitting ? Vec3(0, 0.94, -0.14) : Vec3(0, 0.3, 0.8);
    if (const AnimalLook* look = sitting ? nullptr : jungle_patient(level)) {
        // On its side: turned about its length, lowered so the flank rests on the ground and
        // shifted back under the origin.
        const double L = look->length, back = 0.3 + L * 0.25;
        const engine::Quat side = engine::quat_euler(0, 0, 90);
        const Vec3 offset = -(side * Vec3(0, back, 0)) + Vec3(0, L * 0.175, 0);
        figure->transform().set_local_rotation(side);
        figure->transform().set_local_position(offset);
        head = offset + side * Vec3(0, back + L * 0.15, L * 0.55);
    }
    drawn->mesh = patient_mesh(level, sitting);
    engine::create_object("LookTarget", patient)->transform().set_local_position(head);
    return patient;
}

}  // namespace content::figures
