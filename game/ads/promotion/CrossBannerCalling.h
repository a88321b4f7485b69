// Opens a link the scene gives it: the fixed promotion links of banners and buttons.
#pragma once

#include <string>

#include "engine/core/component.h"

class CrossBannerCalling : public engine::Component {
public:
    void GotoLink(const std::string& url);
};
