// The emergency call of CutScene1.
#include "game/scenes/AttendCall1.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene1.h"

void AttendCall1::AttendCall() {
    CutScene1* scene = CutScene1::instance;
    start_routine(scenes::CallSequence({scene->DoctorMan, scene->PoliceMan, First, Second},
                                       scenes::CallEnding::Skip));
}
