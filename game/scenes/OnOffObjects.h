// Objects that show with this one and hide with it.
#pragma once

#include "engine/core/component.h"

#include <vector>

class OnOffObjects : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> objects;

    void on_enable() override;
    void on_disable() override;
};
