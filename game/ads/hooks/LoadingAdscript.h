// A loading screen that hides itself after 8 s.
#pragma once

#include "engine/core/component.h"

class LoadingAdscript : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;
    void LoadingDone();
};
