// Effects of a stunt track that burn until the robot turns into its car.
#pragma once

#include <vector>

#include "engine/core/component.h"

class OffParticles : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> particles;

    void OffThem();

    void start() override;
};
