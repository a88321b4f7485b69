// Sits in a cut-scene template shown by the cycler: after `seconds` it asks the cycler for
// the next cut scene, which replaces this one.
#pragma once

#include "engine/core/component.h"

class NextCutScene : public engine::Component {
public:
    double seconds = 0;

    void Next();

    void start() override;
    void on_destroy() override;
};
