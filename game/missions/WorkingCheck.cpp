// The task marker's hand-over from the finished step's marker.
#include "game/missions/WorkingCheck.h"

#include "engine/core/world.h"
#include "game/missions/AmbulanceArrow.h"
#include "game/missions/AmbulanceController.h"
#include "game/missions/KR_GameManager.h"
#include "game/missions/RobotController.h"

namespace {

// A missing arrow, or one without an AmbulanceArrow component, is skipped silently.
void AimAt(const engine::Ref<engine::Object>& arrow, engine::Object* target) {
    if (!arrow) return;
    if (auto* a = arrow->get_component<AmbulanceArrow>()) a->target = target;
}

}  // namespace

void WorkingCheck::on_enable() {
    KR_GameManager& game = *KR_GameManager::instance;
    // The comparison with this object matters when the controller already records this marker as
    // the current one: without it the marker would destroy itself on being shown.
    if (engine::Object* previous = game.newWorkingCollider.get(); previous && previous != &object())
        engine::destroy(previous);
    AimAt(game.Robot().Arrow, &object());
    // The ambulance and its controller are both optional here, while the robot is used unchecked.
    if (game.Ambulance)
        if (auto* ambulance = game.Ambulance->get_component<AmbulanceController>())
            AimAt(ambulance->Arrow, &object());
}
