// The fade overlay that covers a cut (lifting the patient, loading the stretcher): the game
// only shows it; it fades out and hides itself.
#pragma once

#include "engine/core/component.h"
#include "engine/ui/ui.h"

class FadeOverlay : public engine::Component {
public:
    static constexpr double Duration = 1;
    engine::Ref<engine::Image> image;

    void on_enable() override;
    void update() override;

private:
    double shown_ = 0;
};
