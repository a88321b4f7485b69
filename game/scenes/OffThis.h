// An object that shows for a while and hides itself (a flash, a hint).
#pragma once

#include "engine/core/component.h"

class OffThis : public engine::Component {
public:
    double time = 0;

    void HideNow();

    void on_enable() override;
    void on_disable() override;
};
