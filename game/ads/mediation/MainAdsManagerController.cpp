/*
 * Walks ordered lists of network keys supplied by ReaderXMLController, hands each key to the
 * matching adapter, and stops at the first one that reports a show. An interstitial walk that runs
 * out of keys falls back to the house interstitial scene, while a video walk just ends. Each walk
 * takes a number from AdWalkLog and records its steps under it. Lists 4 and 5 of the same store
 * are not walked but read by index: they set the ad switches in AdIDs and supply frame-rate
 * thresholds.
 */
#include "game/ads/mediation/MainAdsManagerController.h"

#include <charconv>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/fb/FBEventHandler.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/mediation/AdWalkLog.h"
#include "game/ads/unityad/UnityAdsEventHandler.h"
#include "game/shared/AdIDs.h"

namespace {

// Must equal FullScreen_IntersController::kSceneName: the scene is loaded under this name and
// unloads itself under that one.
constexpr const char* house_interstitial_scene = "FullScrenInstertitial";

void log_exception(const std::exception& e) { engine::debug_log(std::string("ex-") + e.what()); }

// The house interstitial is open while its scene is loaded or about to be.
bool house_interstitial_open() {
    for (const engine::SceneInfo& s : engine::world().loaded_scenes())
        if (s.name == house_interstitial_scene) return true;
    // A requested load may not be in the loaded list yet, so without this test two shows in quick
    // succession could add the scene twice.
    return engine::world().is_scene_load_pending(house_interstitial_scene);
}

// A ready ad is shown; one that is not is asked for, so that a later walk finds it loaded.
template <class Adapter>
bool show_or_load(Adapter& adapter, bool ready, void (Adapter::*show)(), void (Adapter::*load)()) {
    (adapter.*(ready ? show : load))();
    // Starting a load still counts as not shown, so the walk goes on to the next key at once
    // instead of waiting for this network.
    return ready;
}

}  // namespace

void MainAdsManagerController::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
}

void MainAdsManagerController::on_destroy() {
    // Clears the pointer only if it still names this object, so destroying an older manager cannot
    // unset a newer one that has taken its place.
    if (instance == this) instance = nullptr;
}

// Tries the keys of list AdOrder in turn. With "fb" then "admob", where only the second is ready,
// position 0 is recorded as "not ready" and starts a Facebook load, then position 1 is recorded as
// "shown" and ends the walk. The one record r is reused for each step, so its fields carry over
// unless they are overwritten.
void MainAdsManagerController::show_AD_Inster_NOW(int AdOrder, std::string_view moment) {
    const int walk = AdWalkLog::begin_walk();
    AdWalkRecord r{walk, std::string(moment), AdOrder, 0, "", "", ""};
    if (AdIDs::is_AdsOff) {
        r.answer = "ads off";
        AdWalkLog::record(r);
        return;
    }
    try {
        // "null" is the end marker, so a list without keys ends at position 0. The position is
        // raised before the next lookup, which leaves the final record holding "null" and the
        // position just past the last key.
        for (r.key = get_NetworkName(AdOrder, 0); r.key != "null";
             r.key = get_NetworkName(AdOrder, ++r.position)) {
            // Affects only the wording of the record: it tells a key without an operation from a
            // network that had nothing to show. "applovin" and "irns" count as known although
            // their operations return false, so they are recorded as "not ready".
            const bool known = is_network_key(r.key, false);
            if (show_AD_NetworkInster(r.key)) {
                r.answer = "shown";
                AdWalkLog::record(r);
                return;
            }
            r.answer = known ? "not ready" : "unknown key";
            AdWalkLog::record(r);
        }
        r.answer = "end of list";
        // Also recorded as "house interstitial" when the overlay was already open, because
        // show_My_Inster returns true in that case too.
        r.fallback = show_My_Inster() ? "house interstitial" : "house interstitial not available";
        AdWalkLog::record(r);
    } catch (const std::exception& e) {
        // An exception from a lookup or an adapter ends the whole walk: the remaining keys and the
        // house interstitial are not tried. The record keeps the key and position that had been
        // reached.
        log_exception(e);
        r.answer = std::string("ex-") + e.what();
        r.fallback = "none (the walk ended)";
        AdWalkLog::record(r);
    }
}

// Same walk as show_AD_Inster_NOW, fixed to list 3 and without the house interstitial, since that
// overlay grants no reward here.
void MainAdsManagerController::show_AD_Video() {
    const int walk = AdWalkLog::begin_walk();
    AdWalkRecord r{walk, "show_AD_Video", 3, 0, "", "", ""};
    if (AdIDs::is_AdsOff) {
        r.answer = "ads off";
        AdWalkLog::record(r);
        return;
    }
    try {
        for (r.key = get_NetworkName(3, 0); r.key != "null";
             r.key = get_NetworkName(3, ++r.position)) {
            // With the video flag set, "myinster" is an unknown key, matching
            // show_AD_NetworkVideo, which has no branch for it.
            const bool known = is_network_key(r.key, true);
            if (show_AD_NetworkVideo(r.key)) {
                r.answer = "shown";
                AdWalkLog::record(r);
                return;
            }
            r.answer = known ? "not ready" : "unknown key";
            AdWalkLog::record(r);
        }
        r.answer = "end of list";
        r.fallback = "none";
        AdWalkLog::record(r);
    } catch (const std::exception& e) {
        log_exception(e);
        r.answer = std::string("ex-") + e.what();
        r.fallback = "none (the walk ended)";
        AdWalkLog::record(r);
    }
}

std::string MainAdsManagerController::get_NetworkName(int adorder, int tempadordernumber) {
    return ReaderXMLController::adorderhandler.get_NetworkName(adorder, tempadordernumber);
}

// Must list the same keys as the two dispatchers below. A key added there but not here would still
// be shown when ready, yet be recorded as "unknown key" when it is not.
bool MainAdsManagerController::is_network_key(std::string_view key, bool video) {
    return key == "admob" || key == "fb" || key == "unityad" || key == "adbrwinster" ||
           key == "applovin" || key == "irns" || (!video && key == "myinster");
}

bool MainAdsManagerController::show_AD_NetworkInster(const std::string& networkname) {
    if (networkname == "admob") return show_Admob_Inster();
    if (networkname == "fb") return show_FB_Inster();
    if (networkname == "unityad") return show_Unity_Inster();
    if (networkname == "myinster") return show_My_Inster();
    // The rewarded interstitial is reachable from both kinds of list, so this key leads to the
    // same operation in show_AD_NetworkVideo.
    if (networkname == "adbrwinster") return show_Admob_RewardInster();
    if (networkname == "applovin") return show_Applovin_Inster();
    if (networkname == "irns") return show_IrnS_Inster();
    return false;
}

bool MainAdsManagerController::show_AD_NetworkVideo(const std::string& networkname) {
    if (networkname == "admob") return show_Admob_Video();
    if (networkname == "fb") return show_FB_Video();
    if (networkname == "unityad") return show_Unity_Video();
    if (networkname == "adbrwinster") return show_Admob_RewardInster();
    if (networkname == "applovin") return show_Applovin_Video();
    if (networkname == "irns") return show_Irns_Video();
    return false;
}

bool MainAdsManagerController::show_Admob_Inster() {
    Adscaller& adapter = *Adscaller::instance;
    return show_or_load(adapter, adapter.checkisinterstitial, &Adscaller::show_AdmobInsterstitial, &Adscaller::RequestInterstitial);
}

bool MainAdsManagerController::show_Admob_Video() {
    Adscaller& adapter = *Adscaller::instance;
    return show_or_load(adapter, adapter.checkisvideo, &Adscaller::show_AdmobVideo, &Adscaller::RequestVideo);
}

bool MainAdsManagerController::show_Admob_RewardInster() {
    Adscaller& adapter = *Adscaller::instance;
    return show_or_load(adapter, adapter.checkisRewardinterstitial, &Adscaller::ShowRewardedInterstitialAd, &Adscaller::Request_RewardedInterstitial);
}

bool MainAdsManagerController::show_FB_Inster() {
    FBEventHandler& adapter = *FBEventHandler::instance;
    return show_or_load(adapter, adapter.is_Available_Interest, &FBEventHandler::ShowInterstitial, &FBEventHandler::LoadInterstitial);
}

bool MainAdsManagerController::show_FB_Video() {
    FBEventHandler& adapter = *FBEventHandler::instance;
    return show_or_load(adapter, adapter.is_Available_RewardVideo, &FBEventHandler::ShowRewardedVideo, &FBEventHandler::LoadRewardedVideo);
}

bool MainAdsManagerController::show_Unity_Inster() {
    // No load is requested from here when nothing is available; the walk simply moves on.
    if (!UnityAdsEventHandler::instance->is_interestitialAD_Available()) return false;
    UnityAdsEventHandler::instance->show_Interst_Ad();
    return true;
}

bool MainAdsManagerController::show_Unity_Video() {
    if (!UnityAdsEventHandler::instance->is_VideoAD_Available()) return false;
    UnityAdsEventHandler::instance->show_RewardVideo_Ad();
    return true;
}

// Needs the configuration parsed and either the first full-screen image cached or the whole link
// list walked. The first flag alone is enough, so the overlay can open while later images are
// still downloading.
bool MainAdsManagerController::show_My_Inster() {
    if (!AdIDs::is_ParsingDone || !(AdIDs::fullinters_iterate || AdIDs::fullinters_firstload))
        return false;
    // Already on screen: a second copy would stack under the first's close button.
    if (house_interstitial_open()) return true;
    Adscaller::instance->hide_smartbanner();
    engine::world().load_scene_additive(house_interstitial_scene);
    return true;
}

void MainAdsManagerController::totalAddnetwork_traverse() { show_My_Inster(); }

void MainAdsManagerController::last_insterAd(int) { show_My_Inster(); }

void MainAdsManagerController::give_Reward() {
    engine::debug_log("Manager Controller Give Reward.");
    // Both arguments are null, so a listener must not dereference its sender or its record.
    videocomplete.notify(nullptr, nullptr);
}

// Drops every listener at once, whoever added it; the header also registers it as the
// process-state hook for this list.
void MainAdsManagerController::removeall_rewardevent() { videocomplete.clear(); }

int MainAdsManagerController::get_FPSValue(int index) {
    const std::string text = get_NetworkName(5, index);
    int value = 0;
    // The end pointer must reach the end of the text, so trailing characters are refused: "30"
    // gives 30, while "30fps" and the end marker "null" give 18. A leading space and a number too
    // large for int are refused as well.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        engine::debug_log("ex-frame-rate threshold " + std::to_string(index) +
                          " is not an integer: \"" + text + "\"");
        return 18;
    }
    return value;
}

// Turns the value at `index` of list 4 into switches. Each network branch sets both Check_AB and
// Check_FB, so an earlier decision does not linger: "fb" followed by "ab" turns Check_FB back on.
// A value that matches no branch, "null" included, changes nothing. Once all ads are off, later
// calls return at the top.
void MainAdsManagerController::Check_AD_performance(int index) {
    if (AdIDs::is_AdsOff) return;
    try {
        const std::string v = get_NetworkName(4, index);
        // The adapters may not exist (a chain that ended without them): the switches still
        // change, and the banners they would hide were never shown.
        auto hide_admob_banner = [] {
            if (Adscaller* a = Adscaller::instance.get()) a->hide_admob_smartbanner();
        };
        auto destroy_fb_banner = [] {
            if (FB_BannerEventHandler* b = FB_BannerEventHandler::instance.get())
                b->ondestroy_Banner();
        };
        if (v == "all") {
            hide_admob_banner();
            destroy_fb_banner();
            AdIDs::is_AdsOff = true;
        } else if (v == "ap" || v == "ab") {
            AdIDs::Check_AB = false;
            AdIDs::Check_FB = true;
            hide_admob_banner();
        } else if (v == "fp") {
            AdIDs::Check_AB = false;
            AdIDs::Check_FB = false;
            hide_admob_banner();
            destroy_fb_banner();
        } else if (v == "fb") {
            AdIDs::Check_AB = true;
            AdIDs::Check_FB = false;
            destroy_fb_banner();
        } else if (v == "ir" || v == "no") {
            // Both switches go back on, but no banner is loaded or shown from here.
            AdIDs::Check_AB = true;
            AdIDs::Check_FB = true;
        }
    } catch (const std::exception& e) {
        log_exception(e);
    }
}
