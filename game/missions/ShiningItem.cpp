// The shine loop; it stops with the object's deactivation like every timed sequence.
#include "game/missions/ShiningItem.h"

#include "engine/core/world.h"
#include "engine/ui/ui.h"

namespace {
constexpr double kPause = 0.1;
}

void ShiningItem::on_enable() {
    if (auto* image = get_component<engine::Image>()) {
        // The image's own material wins; only an image without one takes the component's material,
        // or a new one when that is unset too.
        if (!image->material) image->material = material ? material : engine::make_material("Shine", "UI/Shine");
        material = image->material;
    }
    start_routine(Shine());
}

engine::Routine ShiningItem::Shine() {
    for (;;) {
        material->set_float("_Width", width);
        // Time is added before the value is written, so the last pass can go beyond the end: with
        // shiningTime 1 and frames of 0.4 s the factor is 0.4, 0.8, then 1.2.
        for (double elapsed = 0; elapsed <= shiningTime;) {
            elapsed += engine::time().delta_time;
            material->set_float("_TimeController", engine::lerp(Min, Max, elapsed * (1 / shiningTime)));
            co_await engine::next_frame();
        }
        co_await engine::seconds(kPause);
        material->set_float("_Width", 0);
    }
}
