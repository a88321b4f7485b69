// The joystick's binding follows its visibility.
#include "game/flight/JoystickBindingOnOff.h"

#include "engine/input/joystick.h"

// The stick is looked up at each switch, and an object without one is left alone.
void JoystickBindingOnOff::on_enable() {
    if (auto* stick = get_component<engine::Joystick>()) stick->set_binding_enabled(true);
}

void JoystickBindingOnOff::on_disable() {
    if (auto* stick = get_component<engine::Joystick>()) stick->set_binding_enabled(false);
}
