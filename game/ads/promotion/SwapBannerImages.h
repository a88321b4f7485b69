// A banner of built-in images that swaps every 3 s; a tap opens the link of the image on show.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui.h"

class SwapBannerImages : public engine::Component {
public:
    engine::Ref<engine::Image> sourceImg;
    std::vector<std::string> swapImges;
    std::vector<std::string> urls;  // one per image
    int count = 0;
    int urlCount = 0;

    void on_enable() override;
    void GotoLink();

private:
    engine::Routine swap();
};
