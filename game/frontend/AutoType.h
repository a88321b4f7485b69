// A typewriter: each time its object is shown, its UI text is typed out again one character at
// a time, and the OK button (when there is one) appears once the last character is in.
#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class AutoType : public engine::Component {
public:
    double letterPause = 0.02;
    engine::AudioClip sound;
    std::string message;
    engine::Ref<engine::Object> okBt;

    void on_enable() override;

private:
    engine::Routine TypeText();
};
