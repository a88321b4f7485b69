// The emergency call of CutScene3.
#include "game/scenes/AttendCall3.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene3.h"
#include "game/scenes/SceneSteps.h"

void AttendCall3::AttendCall() {
    // Takes whichever CutScene3 is registered at the moment of the call. Unlike the calls of
    // CutScene1 and CutScene2, this one ends with PanelWithText.
    CutScene3& scene = scenes::Need(CutScene3::instance.get(), "the CutScene3 on show");
    start_routine(scenes::CallSequence({scene.DoctorMan, scene.PoliceMan, First, Second},
                                       scenes::CallEnding::PanelWithText));
}
