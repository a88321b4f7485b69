/*
 * Switches the listed objects off on enabling and on destruction, and on again on disabling,
 * skipping empty references.
 */
#include "game/ads/hooks/Banner_Check.h"

#include "engine/core/log.h"

void Banner_Check::set_banners(bool shown) {
    for (const engine::Ref<engine::Object>& b : banners)
        if (b) b->set_active(shown);
}

void Banner_Check::on_enable() { set_banners(false); }
void Banner_Check::on_disable() { set_banners(true); }

void Banner_Check::on_destroy() {
    set_banners(false);
    engine::debug_log("checked destroy");
}
