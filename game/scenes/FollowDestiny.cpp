// Re-aims its agent every frame.
#include "game/scenes/FollowDestiny.h"

void FollowDestiny::start() {
    if (!nm) nm = get_component<engine::NavAgent>();
}

void FollowDestiny::update() {
    nm->set_destination(destiny->transform().position());
}
