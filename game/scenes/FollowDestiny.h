// An animal that keeps walking after a moving point.
#pragma once

#include "engine/core/component.h"
#include "engine/path/nav_agent.h"

class FollowDestiny : public engine::Component {
public:
    engine::Ref<engine::Object> destiny;
    engine::Ref<engine::NavAgent> nm;

    void start() override;
    void update() override;
};
