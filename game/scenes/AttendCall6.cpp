// The emergency call of Shooting.
#include "game/scenes/AttendCall6.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/SceneSteps.h"
#include "game/scenes/Shooting.h"

void AttendCall6::AttendCall() {
    // The scene is found by a search for its type here, not through a static instance.
    Shooting& scene = scenes::Need(engine::find_object_of_type<Shooting>(), "the shooting scene");
    start_routine(scenes::CallSequence({scene.doctorMan, scene.policeMan, First, Second},
                                       scenes::CallEnding::PanelWithText));
}

// Stops a call that is still running, so none of its remaining steps play after the object is
// disabled.
void AttendCall6::on_disable() {
    stop_all_routines();
}
