// A screen's rectangle place: the AdMob rectangle when one is loaded (the top banner steps
// aside), otherwise the placeholder `Adicon` while a rectangle is requested.
#pragma once

#include "engine/core/component.h"

class AdsFBNativeADs : public engine::Component {
public:
    engine::Ref<engine::Object> Adicon;

    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

private:
    void set_adicon(bool shown);
};
