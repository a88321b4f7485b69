// The emergency call of CutScene2.
#include "game/scenes/AttendCall2.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene2.h"
#include "game/scenes/SceneSteps.h"

void AttendCall2::AttendCall() {
    CutScene2& scene = scenes::Need(CutScene2::instance.get(), "the CutScene2 on show");
    // Two of the four objects come from the scene and two from this component, so both must be set
    // up before the button is pressed.
    start_routine(scenes::CallSequence({scene.DoctorMan, scene.PoliceMan, First, Second},
                                       scenes::CallEnding::Skip));
}
