// Marks a screen that shows no ads.
#pragma once

#include "engine/core/component.h"

class HideNative : public engine::Component {
public:
    void start() override;
};
