// Hiding the hold-to-move button releases it.
#include "game/flight/FlyInputDisable.h"

#include "game/flight/VT_FlyingCarController.h"

void FlyInputDisable::on_disable() {
    // At scene end the switcher may already be gone.
    if (VT_FlyingCarController* controller = flyController.get()) controller->move_forward(false);
}
