// Shows one of the first two panels at random each time its object is shown.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class OnRandomPanel : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> panels;

    void on_enable() override;
    void on_disable() override;

private:
    void HideAll();
};
