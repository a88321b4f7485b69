// The level bot's no-headway check.
#include "app/autoplay/bot/StuckWatch.h"

bool StuckWatch::stuck(const engine::Vec3& position, double dt) {
    if (!started_ || engine::distance(position, anchor_) > radius_) {
        started_ = true;
        anchor_ = position;
        waited_ = 0;
        return false;
    }
    waited_ += dt;
    if (waited_ < patience_) return false;
    // The next call sets a new anchor, so a body still stuck is reported again only after another
    // full patience.
    started_ = false;
    return true;
}
