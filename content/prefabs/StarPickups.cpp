// A few stars spread along the line from the robot's start to its first task spot.
#include "content/prefabs/StarPickups.h"

#include <string>

#include "content/prefabs/PrefabParts.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "game/missions/AmbulanceLevels.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/Stars_Disappear.h"

namespace content {

namespace {

// Sets gold stars at even steps on the straight line from the level's vehicle point to its first
// working point. Each star is a trigger box holding three crossed bars, and its Stars_Disappear
// component is given a burst that waits switched off at the same spot.
constexpr int kStars = 3;

// The burst stands beside the star, not under it, so it outlives the star it belongs to.
engine::Object* burst(engine::Object* parent, const std::string& name, const engine::Vec3& at) {
    engine::Object* holder = parts::anchor(name, parent, at);
    engine::Object* sparkle = engine::create_object("Sparkle", holder);
    sparkle->transform().set_local_position({0, 1.2, 0});
    // Turns the sparkle's forward axis straight up.
    sparkle->transform().set_local_euler_angles({-90, 0, 0});
    auto* p = sparkle->add_component<engine::ParticleSystem>();
    p->start_color = {1, 0.85, 0.2, 1};
    p->rate_over_time = 80;
    p->start_lifetime = 0.8;
    p->start_speed = 3;
    p->start_size = 0.3;
    // A single burst: 80 a second for 0.5 s makes about 40 particles, and the last are gone after
    // some 1.3 s.
    p->looping = false;
    p->duration = 0.5;
    sparkle->set_active(false);
    return holder;
}

}  // namespace

void star_pickups(engine::Object* parent, const LevelTableEntry& level) {
    // The check for an empty list also protects the WorkingPoints[0] read below.
    if (!KR_GameManager::IsRobotLevel(level.level) || level.WorkingPoints.empty()) return;
    engine::Object* all = engine::create_object("Stars", parent);
    const engine::MaterialRef gold = parts::colour("StarGold", 1, 0.9, 0.3);
    const engine::Vec3 from = level.VehiclePoint.position, to = level.WorkingPoints[0].position;
    for (int n = 0; n < kStars; ++n) {
        const std::string id = std::to_string(n);
        // Dividing by kStars + 1 keeps both ends free: three stars stand at 1/4, 1/2 and 3/4 of
        // the way. The 1.0 avoids integer division, which would give 0 for each.
        const engine::Vec3 at = from + (to - from) * ((n + 1.0) / (kStars + 1));
        engine::Object* star = parts::trigger("Star" + id, "Untagged", all, {1.6, 2.5, 1.6});
        star->transform().set_position(at);
        for (double turn : {45.0, -45.0}) {
            engine::Object* arm =
                parts::shape("Arm", star, engine::Primitive::box, gold, {0, 1.2, 0}, {0.9, 0.22, 0.12});
            arm->transform().set_local_euler_angles({0, 0, turn});
        }
        parts::shape("Point", star, engine::Primitive::box, gold, {0, 1.2, 0}, {0.22, 0.9, 0.12});
        star->add_component<Stars_Disappear>()->stars = burst(all, "StarBurst" + id, at);
    }
}

}  // namespace content
