// A slideshow that reveals its panels one by one, 3 s apart, then clears them and starts over.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

class MenuPanelsHandler : public engine::Component {
public:
    std::vector<engine::Ref<engine::Object>> panels;
    int count = 0;

    void start() override;

private:
    engine::Routine Slideshow();
};
