// A short-lived object (a bullet, a missile, a blast): gone 4 s after it starts, or at once
// when it hits something.
#pragma once

#include "engine/core/component.h"

class DestroyThis : public engine::Component {
public:
    void DestroyNow();

    void start() override;
    void on_collision_enter(engine::Collision&) override;
    void on_destroy() override;
};
