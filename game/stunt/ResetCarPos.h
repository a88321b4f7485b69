// A car prop that is hidden drops to the ground plane and stands straight, ready to be shown
// again.
#pragma once

#include "engine/core/component.h"

class ResetCarPos : public engine::Component {
public:
    void on_disable() override;
};
