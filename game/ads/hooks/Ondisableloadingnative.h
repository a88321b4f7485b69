// Hides a loading screen's native ad object together with the screen.
#pragma once

#include "engine/core/component.h"

class Ondisableloadingnative : public engine::Component {
public:
    engine::Ref<engine::Object> native;

    void on_disable() override;
};
