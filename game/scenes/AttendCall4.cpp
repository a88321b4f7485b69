// The emergency call of CutScene4.
#include "game/scenes/AttendCall4.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/SceneSteps.h"

void AttendCall4::AttendCall() {
    // The instance is read at the time of the call, so CutScene4 must have registered itself by
    // then. The ending used here is Panel.
    CutScene4& scene = scenes::Need(CutScene4::instance.get(), "the CutScene4 on show");
    start_routine(scenes::CallSequence({scene.DoctorMan, scene.PoliceMan, First, Second},
                                       scenes::CallEnding::Panel));
}
