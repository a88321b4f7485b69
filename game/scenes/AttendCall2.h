// The emergency call that answers the crash in town (CutScene2): the doctor and the policeman on
// the phone, then the hand-over to the instruction panel. Wired to the call button.
#pragma once

#include "engine/core/component.h"

class AttendCall2 : public engine::Component {
public:
    engine::Ref<engine::Object> First;
    engine::Ref<engine::Object> Second;

    void AttendCall();
};
