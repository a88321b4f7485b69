// Hides its object `time` seconds after each showing.
#include "game/scenes/OffThis.h"

void OffThis::on_enable() {
    invoke(&OffThis::HideNow, time);
}

void OffThis::HideNow() {
    object().set_active(false);
}

void OffThis::on_disable() {
    cancel_invoke();
}
