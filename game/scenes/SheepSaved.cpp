// Heads for its first destination every frame.
#include "game/scenes/SheepSaved.h"

void SheepSaved::start() {
    count = 0;
    if (!nm) nm = get_component<engine::NavAgent>();
}

void SheepSaved::update() {
    nm->set_destination(destinations.at(count)->transform().position());
}
