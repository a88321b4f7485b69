// A loading screen that goes on to the next level after 8 s.
#pragma once

#include "engine/core/component.h"

class Loadingonnext : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;
    void LoadingDone();
};
