// Hero stunts, checkpoints, grip zones and drag.
#include "game/stunt/HeroStunt.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/stunt/HandleTyreGrip.h"
#include "game/stunt/StuntGameManager.h"

namespace {

constexpr double HeroSpeed = 3;  // units per second, rising and sinking
constexpr double Near = 0.1;

}  // namespace

void HeroStunt::on_trigger_enter(engine::Collider& other) {
    engine::Object& zone = other.object();
    if (zone.compare_tag("HeroStunt")) {
        // Retagged, so a second pass does nothing.
        zone.set_tag("Untagged");
        hero->set_active(true);
        up = true;
        start_routine(Perform());
    } else if (zone.compare_tag("RespawnPosition")) {
        // Hiding the checkpoint makes it count once. It still serves as the respawn place, because
        // RespawnVehicle reads only its transform.
        zone.set_active(false);
        StuntGameManager::instance->respawnPosition = zone.ref();
    }
    if (zone.compare_tag("stunt_on")) get_component<HandleTyreGrip>()->set_enabled(false);
    if (zone.compare_tag("stunt_off")) get_component<HandleTyreGrip>()->set_enabled(true);
}

// Runs on a timer beside update, which does the moving. Counted from the trigger, "Magic" goes on
// at 1.1 s and off at 4.1 s, when the sinking starts, and the hero is hidden at 5.1 s. That leaves
// one second, or 3 units at HeroSpeed, for the way down.
engine::Routine HeroStunt::Perform() {
    auto* animator = hero->get_component<engine::Animator>();
    co_await engine::seconds(1.1);
    animator->set_bool("Magic", true);
    co_await engine::seconds(3);
    animator->set_bool("Magic", false);
    down = true;
    co_await engine::seconds(1);
    hero->set_active(false);
}

void HeroStunt::update() {
    const double step = HeroSpeed * engine::time().delta_time;
    engine::Transform& figure = hero->transform();
    // Rising comes first: if down is set while up still holds, the sinking waits.
    if (up) {
        // The distance counts all three axes but the figure moves along one, so targetPos must lie
        // on that line to within 0.1. At 60 frames a second a step is 0.05, small enough not to
        // jump over the stop.
        if (engine::distance(figure.position(), targetPos->transform().position()) > Near)
            figure.translate(engine::vec_up * step);
        else
            up = false;
    } else if (down) {
        if (engine::distance(figure.position(), startPos->transform().position()) > Near)
            figure.translate(-engine::vec_up * step);
        else
            down = false;
    }
    auto* body = get_component<engine::Rigidbody>();
    if (brake) {
        // Grows per frame, not per second: at time scale 1, 0.05 passes 4 after 16 frames. At time
        // scale 0 it stands still.
        if (body->drag < 4) body->drag += engine::time().time_scale * 0.25;
    } else {
        body->drag = 0.05;
    }
}
