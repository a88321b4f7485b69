// The emergency call the call components share: the doctor and the policeman on the phone,
// two dialogue panels, and the hand-over to the instruction panel in one of three ways.
#pragma once

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace scenes {

enum class CallEnding {
    Skip,          // set the instruction text, hide the doctor, 2.4 s, the controller's skip()
    PanelWithText, // hide the doctor, 4 s, set the instruction text, show the panel
    Panel,         // hide the doctor, 4 s, show the panel with the text set at level start
};

struct CallCast {
    engine::Ref<engine::Object> doctor;
    engine::Ref<engine::Object> police;
    engine::Ref<engine::Object> first;  // the doctor's dialogue panel
    engine::Ref<engine::Object> second; // the policeman's
};

// Both characters pick up ("Call" = 2) at once; the returned sequence plays the rest.
engine::Routine CallSequence(CallCast cast, CallEnding ending);

} // namespace scenes
