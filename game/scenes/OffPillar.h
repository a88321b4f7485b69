// A pillar that would block the first City level's road.
#pragma once

#include "engine/core/component.h"

class OffPillar : public engine::Component {
public:
    engine::Ref<engine::Object> pillar;

    void start() override;
};
