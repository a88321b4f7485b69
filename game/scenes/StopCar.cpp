// Stops the navigation mover on its object.
#include "game/scenes/StopCar.h"

void StopCar::start() {
    sm = get_component<engine::NavMove>();
}

void StopCar::StopIt() {
    sm->stop();
}
