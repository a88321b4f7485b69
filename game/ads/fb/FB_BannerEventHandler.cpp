/*
 * Fills the bottom banner slot, trying three placement ids before asking Adscaller for its banner.
 * load_Banner goes ahead only while checking is set, which start does when ads are on. Failed
 * loads, and loads that the settings rule out, both end in on_failbanner, which moves to the next
 * id and calls load_Banner again.
 */
#include "game/ads/fb/FB_BannerEventHandler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/admob/Adscaller.h"
#include "game/shared/AdIDs.h"

void FB_BannerEventHandler::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}

void FB_BannerEventHandler::start() {
    if (AdIDs::is_AdsOff) return;
    is_baner_on = false;
    checking = true;
}

void FB_BannerEventHandler::on_destroy() {
    if (adView) adView->dispose();
    if (instance == this) instance = nullptr;
}

void FB_BannerEventHandler::load_Banner() {
    if (!checking) return;
    // The first id decides, even while the second or third is in use.
    if (AdIDs::FB_BannerId.empty() || !AdIDs::Check_FB || AdIDs::is_AdsOff) {
        checking = true;
        // With both flags clear this takes three passes: on_failbanner sets firstIDcheck and calls
        // back, then secondIDcheck, then finds both set and requests the AdMob banner.
        on_failbanner();
        return;
    }
    if (adView && adView->is_valid()) {
        checking = false;
        adView->dispose();
    }
    const std::string& id = !firstIDcheck    ? AdIDs::FB_BannerId
                            : !secondIDcheck ? AdIDs::FB_2BannerId
                                             : AdIDs::FB_3BannerId;
    adView = sdk::fb::AdView::create(id, sdk::fb::AdSize::BANNER_HEIGHT_50);
    adView->register_for(object());
    adView->AdViewDidLoad = [this] {
        engine::debug_log("Ad viewbaner loaded.");
        firstIDcheck = secondIDcheck = false;
        is_baner_on = true;
        if (Adscaller* admob = Adscaller::instance.get()) admob->hide_admob_smartbanner();
        adView->show(sdk::fb::AdPosition::BOTTOM, 320);
    };
    adView->AdViewDidFailWithError = [this](const std::string& error) {
        is_baner_on = false;
        // Must come before on_failbanner: load_Banner returns at once while checking is clear, and
        // the next id would go untried.
        checking = true;
        on_failbanner();
        engine::debug_log("Ad viewbaver failed to load with error: " + error);
    };
    adView->AdViewWillLogImpression = [] {};
    adView->AdViewDidClick = [] {};
    adView->load();
}

void FB_BannerEventHandler::on_failbanner() {
    is_baner_on = false;
    if (!firstIDcheck) {
        firstIDcheck = true;
        load_Banner();
    } else if (!secondIDcheck) {
        secondIDcheck = true;
        load_Banner();
    } else {
        Adscaller::instance->request_admob_smartbanner();
    }
}

// Acts only on a banner that has loaded; a view still loading is left alone.
void FB_BannerEventHandler::ondestroy_Banner() {
    if (is_baner_on) {
        is_baner_on = false;
        checking = true;
        if (adView && adView->is_valid()) adView->dispose();
    }
    engine::debug_log("AdViewTest was destroyed!");
}
