/*
 * Puts a rectangle ad over a screen's placeholder and takes it down again when the screen closes.
 * on_enable shows Adicon first, so the place is held while an ad loads, then goes to LoadBanner or
 * straight to AdMob. The load callbacks drive the rest: a failure sets the next flag and calls
 * LoadBanner again, until both flags are set and the AdMob path takes over.
 */
#include "game/ads/fb/Ads_BanNativeAds.h"

#include "engine/core/log.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/hooks/AdHookCalls.h"
#include "game/shared/AdIDs.h"

void Ads_BanNativeAds::set_adicon(bool shown) {
    if (Adicon) Adicon->set_active(shown);
}

void Ads_BanNativeAds::on_enable() {
    if (AdIDs::is_AdsOff) return;
    try {
        set_adicon(true);
        if (AdIDs::Check_FB)
            LoadBanner();
        else
            admob_path();
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

void Ads_BanNativeAds::admob_path() { ad_hooks::admob_rectangle_or_placeholder(Adicon.get()); }

void Ads_BanNativeAds::LoadBanner() {
    if (adView) adView->dispose();
    engine::debug_log("print" + AdIDs::FB_BannerRecId);
    // Both flags clear picks the first id, firstIDcheck alone the second, both the third.
    const std::string& id = !firstIDcheck    ? AdIDs::FB_BannerRecId
                            : !secondIDcheck ? AdIDs::FB_2BannerRecId
                                             : AdIDs::FB_3BannerRecId;
    adView = sdk::fb::AdView::create(id, sdk::fb::AdSize::RECTANGLE_HEIGHT_250);
    adView->register_for(object());
    adView->AdViewDidLoad = [this] {
        set_adicon(false);
        // Only a successful load clears the flags, so the following LoadBanner starts at the first
        // id again.
        firstIDcheck = secondIDcheck = false;
        FB_BannerEventHandler* banner = FB_BannerEventHandler::instance.get();
        if (banner && banner->is_baner_on) banner->ondestroy_Banner();
        adView->show(sdk::fb::AdPosition::TOPLEFT, 300);
    };
    adView->AdViewDidFailWithError = [this](const std::string& error) {
        engine::debug_log("BanMedium fb failed to load with error: " + error);
        // This callback may run after on_enable has returned, when the try block there no longer
        // covers it.
        try {
            if (!firstIDcheck) {
                firstIDcheck = true;
                LoadBanner();
            } else if (!secondIDcheck) {
                secondIDcheck = true;
                LoadBanner();
            } else {
                admob_path();
            }
        } catch (const std::exception& e) {
            engine::debug_log(std::string("ex-") + e.what());
        }
    };
    adView->AdViewWillLogImpression = [] {};
    adView->AdViewDidClick = [] {};
    adView->load();
}

void Ads_BanNativeAds::on_disable() {
    set_adicon(false);
    if (adView) adView->dispose();
    ad_hooks::release_rectangle();
}

void Ads_BanNativeAds::on_destroy() {
    if (adView) adView->dispose();
    ad_hooks::release_rectangle();
}
