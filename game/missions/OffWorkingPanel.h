// On the working panel: 5 s after the panel shows, if it still shows, it hides and the next
// task step begins. Hiding the panel earlier drops the pending advance.
#pragma once

#include "engine/core/component.h"

class OffWorkingPanel : public engine::Component {
public:
    static constexpr double Delay = 5;

    void on_enable() override;
    void on_disable() override;

private:
    void CheckPanel();
};
