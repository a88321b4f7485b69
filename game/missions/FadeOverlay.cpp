// The fade overlay's fade-out.
#include "game/missions/FadeOverlay.h"

#include "engine/core/world.h"

void FadeOverlay::on_enable() {
    // Restarts the fade on each show; without this reset a second cut would open with the overlay
    // already faded.
    shown_ = 0;
    if (image) image->color.a = 1;
}

void FadeOverlay::update() {
    shown_ += engine::time().delta_time;
    if (image) image->color.a = 1 - engine::clamp01(shown_ / Duration);
    if (shown_ >= Duration) object().set_active(false);
}
