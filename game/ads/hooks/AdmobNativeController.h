// A screen's AdMob rectangle: shown while the screen is, requested when none is loaded.
#pragma once

#include "engine/core/component.h"

class AdmobNativeController : public engine::Component {
public:
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void hide_rectangle();
};
