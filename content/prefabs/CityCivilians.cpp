// Who stands at which accident, and how they run and fall.
#include "content/prefabs/CityCivilians.h"

#include <cmath>
#include <string>

#include "content/cutscenes/CutSceneKit.h"
#include "content/prefabs/PrefabParts.h"
#include "content/prefabs/RescueLayout.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/path/nav_agent.h"
#include "game/missions/AmbulanceLevels.h"
#include "game/missions/SetCivillianDestination.h"

namespace content {

namespace {

using engine::Vec3;

// The fire, bomb and shooting stories: people flee them; the bomb killed one.
struct Crowd {
    // Compared with the level number of the table entry.
    int level;
    // How many people run; the victim is not counted.
    int running;
    bool dead;
};
// Level 5, for example, gets two runners and a victim. Keep one row for each level, since the
// lookup takes the last match.
constexpr Crowd kCrowds[] = {{2, 3, false}, {5, 2, true}, {6, 3, false}, {9, 2, false}};

constexpr double kSidewalk = 10.5;  // from the road's centre line: between the kerb and the walls
constexpr double kSafeDistance = 40;

// The civilian's animator learns "Run" and "Death"; dying lays the figure on its back beside
// the blood, which stays flat on the ground.
engine::Object* civilian(engine::Object* parent, const std::string& name, const Vec3& at, double heading,
                         engine::Color clothes, engine::Object* dest, bool dead) {
    // Created at the parent's origin first, then placed with `set_position`, because `at` is a
    // world position.
    engine::Object* o = cutscenes::person(name, parent, {0, 0, 0}, heading, clothes);
    o->transform().set_position(at);
    if (dead) o->set_tag("Dead");
    auto& animator = o->require_component<engine::Animator>();
    animator.add_parameter("Run", engine::ParameterKind::boolean);
    animator.add_parameter("Death", engine::ParameterKind::boolean);
    animator.add_state(0, {"Run", 0.6, 1, true});
    animator.add_state(0, {"Death", 1, 1, false});
    animator.add_transition(0, {"", "Run", {{"Run", engine::ConditionMode::if_true, 0}}});
    animator.add_transition(0, {"", "Death", {{"Death", engine::ConditionMode::if_true, 0}}});
    // The callback keeps a reference to the object and looks up the body parts only when the event
    // fires.
    engine::Ref<engine::Object> self = o->ref();
    // Body and head are separate children, so each is laid down by itself. The root stays upright,
    // and with it the blood, which is a child of the root and not of the body.
    animator.on_event("Death", 0, [self] {
        engine::Transform& body = self->transform().find("Body")->object().transform();
        body.set_local_position({0, 0.15, -0.85});
        body.set_local_euler_angles({-90, 0, 0});
        self->transform().find("Head")->set_local_position({0, 0.2, -1.6});
    });
    engine::Object* blood = parts::shape("blood", o, engine::Primitive::cylinder,
                                         parts::colour("Blood", 0.45, 0.02, 0.02), {0.3, 0.01, -0.9}, {1.6, 0.01, 1.2});
    blood->set_active(false);
    auto* agent = o->add_component<engine::NavAgent>();
    agent->speed = 4.5;
    agent->stopping_distance = 0.3;
    // Switched off so that the figure stands still at first.
    agent->set_enabled(false);
    o->add_component<SetCivillianDestination>()->dest = dest;
    return o;
}

}  // namespace

void running_civilians(engine::Object* parent, const LevelTableEntry& level) {
    // Stays null for a level without a row, and then nothing is created.
    const Crowd* crowd = nullptr;
    for (const Crowd& c : kCrowds)
        if (c.level == level.level) crowd = &c;
    if (!crowd) return;
    const layout::ThemeGrid& grid = layout::kCity;
    const Vec3 p = level.PatientPoint.position;
    // The road through the accident runs along z when the point is on a line of x.
    const double mid = (grid.lines - 1) / 2.0;
    // Snaps the point to the nearest grid line. With 5 lines, a spacing of 100 and the origin at
    // 0, x = 130 gives round(1.3 + 2) = 3, and (3 - 2) * 100 = 100.
    const double line_x = (std::round((p.x - grid.origin.x) / grid.spacing + mid) - mid) * grid.spacing + grid.origin.x;
    // Within half a road's width of that line the road runs along z; otherwise it is taken to run
    // along x. At a junction z wins.
    const bool along_z = std::abs(p.x - line_x) < grid.road_width / 2;
    const Vec3 along = along_z ? Vec3(0, 0, 1) : Vec3(1, 0, 0), across = along_z ? Vec3(1, 0, 0) : Vec3(0, 0, 1);
    // The accident moved onto the road's centre line, so the sidewalk offsets are right wherever
    // on the road it happened.
    const Vec3 centre = along_z ? Vec3(line_x, 0, p.z)
                                : Vec3(p.x, 0, (std::round((p.z - grid.origin.z) / grid.spacing + mid) - mid) * grid.spacing +
                                                   grid.origin.z);
    engine::Object* crowd_root = engine::create_object("Civilians", parent);
    const engine::Color clothes[] = {{0.8, 0.3, 0.3, 1}, {0.3, 0.6, 0.35, 1}, {0.55, 0.45, 0.7, 1}};
    for (int k = 0; k < crowd->running; ++k) {
        const std::string n = std::to_string(k);
        // The spots lie 40, 42 and 44 m up the road, so the runners do not crowd onto one point.
        engine::Object* safe = parts::anchor("SafeSpot" + n, crowd_root,
                                             centre + across * kSidewalk + along * (kSafeDistance + 2.0 * k));
        // Starts are -3, -0.5 and 2 m along the road, on the same sidewalk as the safe spots, so
        // nobody has to cross.
        const Vec3 start = centre + across * kSidewalk + along * (-3.0 + 2.5 * k);
        civilian(crowd_root, "Civilian" + n, start, along_z ? 180 : -90, clothes[k % 3], safe, false);
    }
    // The victim lies on the opposite sidewalk. He has nowhere to run, so the crowd's root fills
    // his destination.
    if (crowd->dead)
        civilian(crowd_root, "Victim", centre - across * kSidewalk + along * 6.0, 0, {0.35, 0.35, 0.4, 1}, crowd_root,
                 true);
}

}  // namespace content
