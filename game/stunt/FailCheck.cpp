// Water. One-shot: a car that splashes through several water triggers fails the level once.
#include "game/stunt/FailCheck.h"

#include "engine/physics/collider.h"
#include "game/missions/KR_Ui_Handler.h"

void FailCheck::on_trigger_enter(engine::Collider& other) {
    if (failed_ || !other.object().compare_tag("Water")) return;
    failed_ = true;
    KR_Ui_Handler::instance->invoke(&KR_Ui_Handler::GameFail, WaterDelay);
}
