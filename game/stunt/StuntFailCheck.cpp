// Fail zones. One-shot: a car that lies in the zone, or comes back to it, fails the level once.
#include "game/stunt/StuntFailCheck.h"

#include "engine/physics/collider.h"
#include "game/missions/KR_Ui_Handler.h"

void StuntFailCheck::on_trigger_enter(engine::Collider& other) {
    if (failed_ || !other.object().compare_tag("Player")) return;
    failed_ = true;
    KR_Ui_Handler::instance->GameFail();
}
