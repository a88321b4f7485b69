// Switches the IK of the nearest IKHandler above it.
#include "game/scenes/EnableIK.h"

#include "game/scenes/IKHandler.h"

namespace {

void SetIK(engine::Object& handle, bool on) {
    if (engine::Object* parent = handle.parent())
        if (auto* handler = parent->get_component_in_parent<IKHandler>()) handler->ikActive = on;
}

} // namespace

void EnableIK::on_enable() {
    SetIK(object(), true);
}

void EnableIK::on_disable() {
    SetIK(object(), false);
}
