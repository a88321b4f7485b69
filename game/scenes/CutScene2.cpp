// The road-accident opening: a timed sequence started by the scene (SartMoving). Hiding
// the scene stops the sequence.
#include "game/scenes/CutScene2.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/path/spline_move.h"
#include "game/scenes/SceneSteps.h"

using scenes::Hide;
using scenes::Show;
using scenes::SwitchCamera;

namespace {

// Loading the scene only sets the time scale and publishes the instance; the story waits for
// SartMoving, which starts the Moving routine. That routine plays straight through its waits, with
// SetOff sending a car along its path. Counted from the SartMoving call, the cars leave at 3 s and
// 13 s, the runners at 47 s, and the call button shows at 62 s.
void SetOff(const engine::Ref<engine::Object>& mover) {
    auto& path = scenes::Need(mover->get_component<engine::SplineMove>(), "a car's path");
    path.start_on_start = true;
    path.start_move();
}

} // namespace

void CutScene2::start() {
    engine::set_time_scale(2);
    instance = this;
}

void CutScene2::SartMoving() {
    Show(FadeinPannel);
    Hide(Civilian.at(0));
    SwitchCamera(Cameras.at(0), Cameras.at(1));
    start_routine(Moving());
}

engine::Routine CutScene2::Moving() {
    co_await engine::seconds(3);
    SetOff(Cars.at(0));
    co_await engine::seconds(10);
    SwitchCamera(Cameras.at(1), Cameras.at(2));
    SetOff(Cars.at(1));
    co_await engine::seconds(4);
    SwitchCamera(Cameras.at(2), Cameras.at(3));
    co_await engine::seconds(18);
    SwitchCamera(Cameras.at(3), Cameras.at(4));
    co_await engine::seconds(7);
    SwitchCamera(Cameras.at(4), Cameras.at(5));
    co_await engine::seconds(5);
    SwitchCamera(Cameras.at(5), Cameras.at(6));
    // Entry 0 was hidden in SartMoving, so only entries 1 and 2 run, and the list needs three
    // entries.
    for (int i : {1, 2}) {
        Show(Civilian.at(i));
        scenes::Need(Civilian.at(i)->get_component<engine::SplineMove>(), "a runner's path")
            .start_move();
        scenes::Need(Civilian.at(i)->get_component<engine::Animator>(), "a runner's animator")
            .play("Running");
    }
    co_await engine::seconds(7);
    // Off and on again restarts the fade.
    Hide(FadeinPannel);
    Show(FadeinPannel);
    Hide(Cameras.at(6));
    // Only the second runner is hidden here; the first stays active.
    Hide(Civilian.at(2));
    Show(PoliceMan);
    co_await engine::seconds(5);
    Show(DoctorMan);
    co_await engine::seconds(3);
    Show(CallButton);
}

void CutScene2::on_destroy() {
    // The comparison keeps a scene that is going away from clearing the entry of one that started
    // after it.
    if (instance == this) instance = nullptr;
}
