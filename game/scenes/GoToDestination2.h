// A lone running animal that falls after a short run, then the instruction panel.
#pragma once

#include "engine/anim/animation.h"
#include "engine/core/component.h"
#include "engine/path/nav_agent.h"

#include <vector>

class GoToDestination2 : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> destinationPoints;
    int count = 0;
    engine::Ref<engine::NavAgent> nm;
    engine::Ref<engine::Animation> anim;

    void start() override;
    void update() override;

private:
    engine::Routine Running();
};
