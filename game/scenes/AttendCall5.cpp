// The emergency call of CutScene5.
#include "game/scenes/AttendCall5.h"

#include "engine/core/world.h"
#include "game/scenes/CallSequence.h"
#include "game/scenes/CutScene5.h"

void AttendCall5::AttendCall() {
    CutScene5* scene = CutScene5::instance;
    start_routine(scenes::CallSequence({scene->DoctorMan, scene->PoliceMan, First, Second},
                                       scenes::CallEnding::PanelWithText));
}
