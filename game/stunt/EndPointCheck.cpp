// The finish line.
#include "game/stunt/EndPointCheck.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/vehicle/vehicle_controller.h"
#include "game/missions/AllAudioSources.h"
#include "game/missions/KR_Ui_Handler.h"
#include "game/stunt/HeroStunt.h"
#include "game/stunt/StuntGameManager.h"

namespace {

// Applies only after the body stops being kinematic, so the car settles on its finish place
// instead of rolling off.
constexpr double SettleDrag = 40;
constexpr double CompleteDelay = 5;

}  // namespace

// The upper bound is exclusive: 1 and 5 give poses 1 to 4.
int EndPointCheck::FinishPose() { return engine::random_range(1, FinishPoses + 1); }

void EndPointCheck::on_trigger_enter(engine::Collider& other) {
    engine::Object& car = other.object();
    // Other objects return before the flag is set, so they don't use up the single finish.
    if (finished_ || !car.compare_tag("Player")) return;
    finished_ = true;
    auto* body = car.get_component<engine::Rigidbody>();
    // Kinematic while it is moved, so physics doesn't push the car during placement; undone below.
    if (body) body->set_kinematic(true);
    car.transform().set_position(endCarPos->transform().position());
    car.transform().set_rotation(endCarPos->transform().rotation());
    particles->set_active(true);
    finalCam->set_active(true);
    if (auto* stunt = car.get_component<HeroStunt>()) {
        // Perform would otherwise hide the hero when its timer ran out, and HeroStunt::update
        // would go on moving the figure. With brake off, update also writes drag 0.05 every frame,
        // which would undo SettleDrag.
        stunt->stop_all_routines();
        stunt->set_enabled(false);
        engine::Object& hero = *stunt->hero;
        hero.set_active(true);
        hero.transform().set_position(stunt->targetPos->transform().position() - engine::Vec3(0, 0.1, 0));
        auto* animator = hero.get_component<engine::Animator>();
        animator->set_integer("Random", FinishPose());
        animator->apply_root_motion = true;
    }
    if (body) {
        body->set_kinematic(false);
        body->drag = SettleDrag;
    }
    if (auto* controller = car.get_component<engine::VehicleController>()) {
        controller->set_enabled(false);
        for (AllAudioSources* sources : engine::world().find_objects_of_type<AllAudioSources>())
            if (sources->source) sources->source->set_active(false);
    }
    // Hidden now, so the player has no controls during the wait before CallLevelComplete.
    StuntGameManager::instance->HideControlles();
    invoke(&EndPointCheck::CallLevelComplete, CompleteDelay);
}

void EndPointCheck::CallLevelComplete() { KR_Ui_Handler::instance->GameCompleted(); }
