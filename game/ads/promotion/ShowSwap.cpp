/*
 * Enabling the component starts an endless routine, but only with two sprites or more, since
 * blink() indexes both unchecked.
 */
#include "game/ads/promotion/ShowSwap.h"

void ShowSwap::on_enable() {
    if (sprites.size() >= 2) start_routine(blink());
}

engine::Routine ShowSwap::blink() {
    for (;;) {
        co_await engine::seconds(0.5);
        img->sprite = sprites[0];
        co_await engine::seconds(0.5);
        img->sprite = sprites[1];
    }
}
