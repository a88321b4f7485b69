/*
 * Chooses between the AdMob rectangle and the placeholder when a screen opens, and gives the place
 * up when it closes. Both functions go by checkisrectangle, so without a loaded rectangle
 * release_rectangle leaves the banner slot as it is.
 */
#include "game/ads/hooks/AdHookCalls.h"

#include "game/ads/fb/FB_BannerEventHandler.h"

namespace ad_hooks {

void admob_rectangle_or_placeholder(engine::Object* Adicon) {
    Adscaller* admob = Adscaller::instance.get();
    if (admob && admob->checkisrectangle) {
        if (Adicon) Adicon->set_active(false);
        admob->show_admob_mediumrectangle();
        if (admob->checkisbanner) admob->hide_admob_smartbanner();
        return;
    }
    if (admob) admob->request_admob_mediumrectangle();
    // Reached without an adapter too: nothing is requested then, but the placeholder still shows.
    if (Adicon) Adicon->set_active(true);
}

void release_rectangle() {
    Adscaller* admob = Adscaller::instance.get();
    if (!admob || !admob->checkisrectangle) return;
    admob->hide_admob_mediumrectangle();
    FB_BannerEventHandler* banner = FB_BannerEventHandler::instance.get();
    if (banner && !banner->is_baner_on) banner->load_Banner();
}

}  // namespace ad_hooks
