// A tiger that waits by the road until the robot or the ambulance comes near, then runs off
// along its points and disappears at the last one.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/nav_agent.h"

#include <vector>

class TigerEscape : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> destinationPoints;
    int count = 0;
    engine::Ref<engine::NavAgent> nm;
    engine::Ref<engine::Animation> anim;

    void start() override;
    void update() override;
    void on_trigger_enter(engine::Collider& other) override;
};
