// On each vehicle: finds the child that holds the vehicle's sound sources, so the stunt
// finish line can silence every vehicle at once.
#pragma once

#include "engine/core/component.h"

class AllAudioSources : public engine::Component {
public:
    engine::Ref<engine::Object> source;

    void start() override;
};
