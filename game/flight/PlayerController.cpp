// Stick to flight model, every frame while input is on.
#include "game/flight/PlayerController.h"

#include "engine/input/input.h"
#include "game/flight/FlightSystem.h"

void PlayerController::start() {
    // Must be read before update() runs, since simplified handling overwrites the model's flag.
    if (flight) directVelBack = flight->DirectVelocity;
}

void PlayerController::update() {
    FlightSystem* model = flight.get();
    // While inactive nothing reaches the model, so its roll and pitch keep their last values.
    if (!model || !Active) return;
    model->SimpleControl = SimpleControl;
    const double x = engine::get_axis("Mouse X");
    const double y = engine::get_axis("Mouse Y");
    model->AxisControl({x, y});
    if (SimpleControl) {
        model->DirectVelocity = false;
        model->TurnControl(x);
    } else {
        model->DirectVelocity = directVelBack;
    }
    model->TurnControl(x);
    // Only an upward stick adds speed, as SpeedUp() ignores negative values.
    model->SpeedUp(y);
}
