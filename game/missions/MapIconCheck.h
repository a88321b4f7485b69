// On gameplay objects with a map icon: the icon goes back to its normal size when the object
// is hidden or destroyed, so a highlighted icon does not stay enlarged.
#pragma once

#include "engine/core/component.h"

class MapIconCheck : public engine::Component {
public:
    void on_disable() override;
    void on_destroy() override;

private:
    void ResetIcon();
};
