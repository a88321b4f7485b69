/*
 * Ties the AdMob rectangle to a screen's enabling and disabling, going through banner_call so that
 * nothing happens before Adscaller exists. Enabling either shows a loaded rectangle or requests
 * one.
 */
#include "game/ads/hooks/AdmobNativeController.h"

#include "game/ads/hooks/AdHookCalls.h"
#include "game/shared/AdIDs.h"

void AdmobNativeController::on_enable() {
    if (AdIDs::is_AdsOff) return;
    try {
        ad_hooks::banner_call([](Adscaller& a) {
            if (a.checkisrectangle)
                a.show_admob_mediumrectangle();
            else
                a.request_admob_mediumrectangle();
        });
    } catch (const std::exception& e) {
        engine::debug_log(std::string("ex-") + e.what());
    }
}

// With no rectangle loaded, a request already made is left to run.
void AdmobNativeController::hide_rectangle() {
    ad_hooks::banner_call([](Adscaller& a) {
        if (a.checkisrectangle) a.hide_admob_mediumrectangle();
    });
}

void AdmobNativeController::on_disable() { hide_rectangle(); }
void AdmobNativeController::on_destroy() { hide_rectangle(); }
