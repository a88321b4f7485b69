// The civilian's delayed start.
#include "game/missions/SetCivillianDestination.h"

#include "engine/anim/animator.h"
#include "engine/path/nav_agent.h"

namespace {
constexpr double kStartDelay = 7.8;
}

void SetCivillianDestination::start() { invoke(&SetCivillianDestination::Begin, kStartDelay); }

// Disabling the object before the delay has passed drops the pending Begin, so he neither runs nor
// shows blood.
void SetCivillianDestination::on_disable() { cancel_invoke(&SetCivillianDestination::Begin); }

void SetCivillianDestination::Begin() {
    auto* animator = get_component<engine::Animator>();
    // The tag is read when the delay ends, not in start, so a tag changed in between still decides
    // which branch runs.
    if (compare_tag("Dead")) {
        animator->set_bool("Death", true);
        transform().find("blood")->object().set_active(true);
        return;
    }
    auto* agent = get_component<engine::NavAgent>();
    agent->set_enabled(true);
    agent->set_destination(dest->transform().position());
    animator->set_bool("Run", true);
}
