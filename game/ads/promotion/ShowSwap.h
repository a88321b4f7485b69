// A two-frame blink: the image shows its two sprites in turn, half a second each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui.h"

class ShowSwap : public engine::Component {
public:
    engine::Ref<engine::Image> img;
    std::vector<std::string> sprites;  // two

    void on_enable() override;

private:
    engine::Routine blink();
};
