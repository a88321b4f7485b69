// Blinks the light on its object while enabled.
#include "game/scenes/LightOnOff.h"

namespace {
// LightOn and LightOff each schedule the other, so the blink keeps itself going from on_enable
// until on_disable cancels the pending call.
constexpr double BlinkSeconds = 0.5;
}

void LightOnOff::on_enable() {
    light = get_component<engine::Light>();
    LightOn();
}

void LightOnOff::LightOn() {
    light->set_enabled(true);
    invoke(&LightOnOff::LightOff, BlinkSeconds);
}

void LightOnOff::LightOff() {
    light->set_enabled(false);
    invoke(&LightOnOff::LightOn, BlinkSeconds);
}

void LightOnOff::on_disable() {
    cancel_invoke();
}
