// The emergency call of CutScene5.
#include "game/scenes/AttendCall5.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene5.h"
#include "game/scenes/SceneSteps.h"

void AttendCall5::AttendCall() {
    // Resolved before the routine starts, because the sequence is given the scene's doctor and
    // policeman up front, along with this component's First and Second.
    CutScene5& scene = scenes::Need(CutScene5::instance.get(), "the CutScene5 on show");
    start_routine(scenes::CallSequence({scene.DoctorMan, scene.PoliceMan, First, Second},
                                       scenes::CallEnding::PanelWithText));
}
