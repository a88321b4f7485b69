// The emergency call of CutScene2.
#include "game/scenes/AttendCall2.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene2.h"

void AttendCall2::AttendCall() {
    CutScene2* scene = CutScene2::instance;
    start_routine(scenes::CallSequence({scene->DoctorMan, scene->PoliceMan, First, Second},
                                       scenes::CallEnding::Skip));
}
