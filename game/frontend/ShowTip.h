// A random tip on a loading screen, picked once when the screen's scene starts.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui.h"

class ShowTip : public engine::Component {
public:
    engine::Ref<engine::Text> text;
    std::vector<std::string> tips{
        "Tip: Be on time to serve the humanity",
        "Tip: Drive fast and carefully to avoid any tragedy",
        "Tip: You are the hero show your abilities",
    };
    int n = 0;

    void start() override;
};
