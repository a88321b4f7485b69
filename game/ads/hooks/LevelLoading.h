// A loading screen that gives way to `EverythingPanel` after 8 s.
#pragma once

#include "engine/core/component.h"

class LevelLoading : public engine::Component {
public:
    engine::Ref<engine::Object> EverythingPanel;

    void on_enable() override;
    void on_disable() override;
    void LoadingDone();
};
