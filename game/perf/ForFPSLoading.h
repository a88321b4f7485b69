// Covers the main menu with its loading panel while the first run's frame-rate probe
// measures; on later runs the menu shows at once.
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"

class ForFPSLoading : public engine::Component {
public:
    static constexpr double first_run_seconds = 10.1;

    engine::Ref<engine::Object> loading;
    engine::Ref<engine::Object> menuPanel;

    void start() override;
    void OffLoading();
};
