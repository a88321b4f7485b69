/*
 * Leaves the choice between rectangle and placeholder to ad_hooks and adds the placeholder's
 * clean-up.
 */
#include "game/ads/hooks/AdsFBNativeADs.h"

#include "game/ads/hooks/AdHookCalls.h"
#include "game/shared/AdIDs.h"

void AdsFBNativeADs::set_adicon(bool shown) {
    if (Adicon) Adicon->set_active(shown);
}

void AdsFBNativeADs::on_enable() {
    if (AdIDs::is_AdsOff) return;
    try {
        ad_hooks::admob_rectangle_or_placeholder(Adicon.get());
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

void AdsFBNativeADs::on_disable() {
    set_adicon(false);
    ad_hooks::release_rectangle();
}

// Unlike on_disable, this only hides the rectangle: it does not ask for the banner slot to be
// filled again.
void AdsFBNativeADs::on_destroy() {
    ad_hooks::banner_call([](Adscaller& a) {
        if (a.checkisrectangle) a.hide_admob_mediumrectangle();
    });
}
