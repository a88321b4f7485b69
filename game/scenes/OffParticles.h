// Effects of a stunt track that burn until the robot turns into its car.
#pragma once

#include "engine/core/component.h"

#include <vector>

class OffParticles : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> particles;

    void OffThem();

    void start() override;
};
