// The menu background: cycles through its images, 5 s each.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui.h"

class ChangeBg : public engine::Component {
public:
    engine::Ref<engine::Image> sourceImg;
    std::vector<std::string> bg;
    int count = 0;

    void start() override;

private:
    engine::Routine Rotate();
};
