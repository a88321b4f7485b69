// Objects that give way while this one is shown, and come back when it hides.
#pragma once

#include "engine/core/component.h"

#include <vector>

class OffOnObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objects;

    void on_enable() override;
    void on_disable() override;
};
