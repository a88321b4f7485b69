// The emergency call of CutScene1.
#include "game/scenes/AttendCall1.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene1.h"
#include "game/scenes/SceneSteps.h"

void AttendCall1::AttendCall() {
    // The scene is looked up on each call rather than kept. It supplies the doctor and the
    // policeman, while First and Second are this component's own.
    CutScene1& scene = scenes::Need(CutScene1::instance.get(), "the CutScene1 on show");
    start_routine(scenes::CallSequence({scene.DoctorMan, scene.PoliceMan, First, Second},
                                       scenes::CallEnding::Skip));
}
