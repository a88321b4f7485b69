// A rescued sheep that walks back to its flock.
#pragma once

#include "engine/core/component.h"
#include "engine/path/nav_agent.h"

#include <vector>

class SheepSaved : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> destinations;
    engine::Ref<engine::NavAgent> nm;
    int count = 0;

    void start() override;
    void update() override;
};
