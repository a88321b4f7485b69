// The single click sound of the front-end screens. Every button press asks it through
// `Buttonclick::instance`; a press while the clip still plays neither restarts nor doubles it.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/ref.h"

class Buttonclick : public engine::Component {
public:
    static inline engine::Instance<Buttonclick> instance;

    engine::Ref<engine::AudioSource> audioSource;

    void awake() override;
    void onsoundclick();
    // The click of the current screen, when it has one: screens built without a click sound
    // (tests of a single component) stay silent.
    static void Play();
};
