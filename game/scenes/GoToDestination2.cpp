// 2.5 s of running, the fall, 1.7 s, the panel with the level's instruction.
#include "game/scenes/GoToDestination2.h"

#include "game/scenes/SceneSteps.h"

void GoToDestination2::start() {
    count = 0;
    nm = get_component<engine::NavAgent>();
    anim = get_component<engine::Animation>();
    start_routine(Running());
}

void GoToDestination2::update() {
    if (nm->is_enabled()) nm->set_destination(destinationPoints.at(count)->transform().position());
}

engine::Routine GoToDestination2::Running() {
    co_await engine::seconds(2.5);
    anim->play("Death");
    nm->set_enabled(false);
    co_await engine::seconds(1.7);
    scenes::ShowInstructionPanel(true);
}
