// Hides the banner placeholders while its object is active (a screen that shows its own ad).
#pragma once

#include <vector>

#include "engine/core/component.h"

class Banner_Check : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> banners;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void set_banners(bool shown);
};
