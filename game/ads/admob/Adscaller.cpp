/*
 * Requests, shows and hides the AdMob formats and starts the mediation walk at the game's ad
 * moments. A request creates or loads an ad and leaves callbacks on it; these set the loaded flags
 * that tell callers and the show methods what is ready. A failed load of a format with three ids
 * moves its two fall-back flags on and requests again, so the flags carry the state between
 * attempts. The ad moments do not show an AdMob ad directly but hand over to
 * MainAdsManagerController.
 */
#include "game/ads/admob/Adscaller.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "game/ads/fb/FB_BannerEventHandler.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/shared/AdIDs.h"
#include "game/shared/BuildSettings.h"

namespace {

bool on_android() { return engine::platform() == engine::Platform::android; }

void log_exception(const std::exception& e) { engine::debug_log(std::string("ex-") + e.what()); }

// The fall-back rule of every format with three ids: first flag, second flag, then give up.
template <typename Retry>
void fall_back(bool& first, bool& second, Retry retry, const char* give_up) {
    // Each flag is set before retry() because the new request reads both through pick_id. From
    // false/false, the first failure gives true/false and the second id, the next gives true/true
    // and the third id, and one more only logs. The flags then stay set, so a later request starts
    // at the third id until a load succeeds.
    if (!first) {
        first = true;
        retry();
    } else if (!second) {
        second = true;
        retry();
    } else {
        engine::debug_log(give_up);
    }
}

}  // namespace

const std::string& Adscaller::pick_id(bool first_flag, bool second_flag, const std::string& first,
                                      const std::string& second, const std::string& third) {
    // The second flag counts only once the first is set. The result refers to one of the
    // arguments, so they must outlive its use; the callers here pass the static AdIDs strings.
    return !first_flag ? first : !second_flag ? second : third;
}

// The initialisation callback is empty, so nothing here waits for the SDK to report that it is
// ready.
void Adscaller::awake() {
    instance = this;
    engine::world().dont_destroy_on_load(&object());
    sdk::admob::initialize([] {});
}

// The flags are cleared before the ads-off test, so a player without ads also starts with nothing
// marked as loaded or in progress. The medium rectangle and the rewarded video are not requested
// here; they wait for a caller.
void Adscaller::start() {
    checkisbanner = checkisrectangle = checkisinterstitial = checkisRewardinterstitial = false;
    checkingbanad = checkingrecad = false;
    firstIDcheckban = secondIDcheckban = firstIDcheckbanrec = secondIDcheckbanrec = false;
    firstIDcheckinst = secondIDcheckinst = firstIDcheck_rewardinst = secondIDcheck_rewardinst =
        false;
    if (AdIDs::is_AdsOff) return;
    if (on_android()) {
        try {
            show_smartbanner();
        } catch (const std::exception& e) {
            log_exception(e);
        }
    }
    RequestInterstitial();
    Request_RewardedInterstitial();
}

void Adscaller::on_destroy() {
    // Only the registered object clears the pointer, so destroying another Adscaller does not
    // unregister the current one.
    if (instance == this) instance = nullptr;
}

void Adscaller::RequestInterstitial() {
    if (AdIDs::is_AdsOff) return;
    // While an ad is on screen both pointers may name the same object. It is then spared, and
    // on_screen_interstitial_ keeps it alive when interstitial is replaced below.
    if (interstitial && interstitial != on_screen_interstitial_) interstitial->destroy();
    interstitial = sdk::admob::InterstitialAd::create(
        pick_id(firstIDcheckinst, secondIDcheckinst, AdIDs::AdmobInter, AdIDs::AdmobInter2,
                AdIDs::AdmobInter3));
    interstitial->on_ad_loaded = [this] {
        // A success puts the fall-back at its start, so the next request tries the first id again.
        firstIDcheckinst = secondIDcheckinst = false;
        checkisinterstitial = true;
        engine::debug_log("HandleInterstitialLoaded admob event received.");
    };
    interstitial->on_ad_failed_to_load = [this](const std::string&) {
        checkisinterstitial = false;
        fall_back(firstIDcheckinst, secondIDcheckinst, [this] { RequestInterstitial(); },
                  "HandleInterstitialFailedToLoadinters admob event received with message: ");
    };
    interstitial->on_ad_opening = [this] {
        RequestInterstitial();
        engine::debug_log("HandleInterstitialOpened admob event received");
    };
    interstitial->on_ad_closed = [this] {
        engine::debug_log("HandleInterstitialClosed admob event received");
        // By the time the ad closes, interstitial already names the next one, so the ad to destroy
        // is found through on_screen_interstitial_.
        if (on_screen_interstitial_) on_screen_interstitial_->destroy();
        on_screen_interstitial_ = nullptr;
    };
    interstitial->load_ad({});
}

void Adscaller::show_AdmobInsterstitial() {
    // The ad on screen is spent: until the load its opening starts reports, the walk must not
    // count it as loaded, or the next moment would stop here with nothing to show.
    checkisinterstitial = false;
    // Must come before show(): the opening callback calls RequestInterstitial, which compares
    // against this pointer to decide whether the old ad may be destroyed.
    on_screen_interstitial_ = interstitial;
    interstitial->show();
}

void Adscaller::Request_RewardedInterstitial() {
    if (AdIDs::is_AdsOff) return;
    if (rewardedInterstitialAd) {
        rewardedInterstitialAd->destroy();
        rewardedInterstitialAd = nullptr;
    }
    // This format hands its ad over in the load callback, so rewardedInterstitialAd stays null
    // until then and ShowRewardedInterstitialAd returns without effect.
    sdk::admob::RewardedInterstitialAd::load(
        pick_id(firstIDcheck_rewardinst, secondIDcheck_rewardinst, AdIDs::AdmobInterReward,
                AdIDs::AdmobInterReward2, AdIDs::AdmobInterReward3),
        {}, [self = engine::ref_of(this)](std::shared_ptr<sdk::admob::RewardedInterstitialAd> ad,
                                          const std::string& error) {
            // The load can finish after the component is gone, so the callback holds a checked
            // reference instead of this and drops a late result.
            Adscaller* a = self.get();
            if (!a) return;
            if (!ad) {
                a->checkisRewardinterstitial = false;
                // The message is a temporary, but it lives until the whole fall_back call ends, so
                // its pointer stays valid through the retry.
                fall_back(a->firstIDcheck_rewardinst, a->secondIDcheck_rewardinst,
                          [a] { a->Request_RewardedInterstitial(); },
                          ("Failed to load RI with" + error).c_str());
                return;
            }
            a->firstIDcheck_rewardinst = a->secondIDcheck_rewardinst = false;
            a->rewardedInterstitialAd = ad;
            a->checkisRewardinterstitial = true;
            ad->on_ad_failed_to_present = [self] {
                if (Adscaller* again = self.get()) again->checkisRewardinterstitial = false;
                engine::debug_log("Rewarded interstitial ad has failed to present.");
            };
        });
}

void Adscaller::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) return;
    rewardedInterstitialAd->show([self = engine::ref_of(this)] {
        engine::debug_log("present reward admobintreward");
        // The reward comes before the check on the component, so the player receives it even if
        // the Adscaller has been destroyed meanwhile.
        MainAdsManagerController::give_Reward();
        if (Adscaller* a = self.get()) a->Request_RewardedInterstitial();
    });
    checkisRewardinterstitial = false;
}

// This format has a single id, so a failed load is only logged and not retried; another attempt
// needs a new call.
void Adscaller::RequestVideo() {
    if (AdIDs::is_AdsOff || !AdIDs::Check_AB) return;
    if (rewardedvideo) rewardedvideo->destroy();
    rewardedvideo = sdk::admob::RewardedAd::create(AdIDs::AdmobVideo);
    rewardedvideo->on_ad_loaded = [this] {
        checkisvideo = true;
        engine::debug_log("HandleVideoLoaded admob event received.");
    };
    rewardedvideo->on_ad_failed_to_load = [this](const std::string&) {
        checkisvideo = false;
        engine::debug_log("HandleVideoFailedToLoadvideo admob event received with message: ");
    };
    rewardedvideo->on_ad_opening = [] { engine::debug_log("HandleVideoOpened admob event received"); };
    rewardedvideo->on_ad_closed = [] { engine::debug_log("HandleVideoClosed admob event received"); };
    // The reward hangs on the earned event and not on closing, so a close alone pays nothing.
    rewardedvideo->on_user_earned_reward = [] { MainAdsManagerController::give_Reward(); };
    rewardedvideo->load_ad({});
}

void Adscaller::show_AdmobVideo() {
    rewardedvideo->show();
    // A shown video is spent; the flag stays false until another RequestVideo has loaded one.
    checkisvideo = false;
}

void Adscaller::show_smartbanner() {
    if (AdIDs::is_AdsOff) return;
    try {
        if (on_android() && !FB_BannerEventHandler::instance->is_baner_on)
            FB_BannerEventHandler::instance->load_Banner();
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

// The two banners are treated differently: the Audience Network one is destroyed, while the AdMob
// one is only hidden. checkisbanner therefore stays true, and a later request_admob_smartbanner
// shows the same view without loading again.
void Adscaller::hide_smartbanner() {
    try {
        FB_BannerEventHandler::instance->ondestroy_Banner();
        hide_admob_smartbanner();
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

// A loaded banner is shown at once, a load in progress is left alone, and otherwise a new view
// replaces the old one.
void Adscaller::request_admob_smartbanner() {
    if (AdIDs::is_AdsOff || !AdIDs::Check_AB || !on_android()) return;
    if (checkisbanner) {
        show_admob_smartbanner();
        return;
    }
    // Without this guard a second call would destroy the view that is still loading.
    if (checkingbanad) return;
    if (bannerView) bannerView->destroy();
    checkingbanad = true;
    bannerView = sdk::admob::BannerView::create(
        pick_id(firstIDcheckban, secondIDcheckban, AdIDs::Admobbanner, AdIDs::Admobbanner2,
                AdIDs::Admobbanner3),
        sdk::admob::AdSize::Banner, sdk::admob::AdPosition::Top);
    bannerView->on_ad_loaded = [this] {
        checkingbanad = false;
        firstIDcheckban = secondIDcheckban = false;
        checkisbanner = true;
        engine::debug_log("HandleAdLoaded event received.");
        // The opened listener sits on the loaded event as well.
        engine::debug_log("HandleAdOpened event received");
    };
    bannerView->on_ad_failed_to_load = [this](const std::string&) {
        checkisbanner = false;
        // Must be cleared before fall_back, because the retry runs through
        // request_admob_smartbanner again and would stop at its in-progress guard.
        checkingbanad = false;
        fall_back(firstIDcheckban, secondIDcheckban, [this] { request_admob_smartbanner(); },
                  "HandleFailedToReceiveAd event received with message: ");
    };
    bannerView->on_ad_closed = [] { engine::debug_log("HandleAdClosed event received"); };
    bannerView->load_ad({});
}

void Adscaller::show_admob_smartbanner() {
    if (AdIDs::is_AdsOff || !on_android()) return;
    try {
        // Showing needs Check_AB as well, but hiding does not, so a banner loaded earlier can
        // still be taken down after that switch goes off.
        if (checkisbanner && AdIDs::Check_AB) bannerView->show();
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

void Adscaller::hide_admob_smartbanner() {
    if (AdIDs::is_AdsOff || !on_android()) return;
    try {
        if (checkisbanner) bannerView->hide();
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

// Leaves out the ads-off test that makes hide_admob_smartbanner return early, so a loaded top
// banner can still be hidden after ads are turned off. The medium rectangle is not touched.
void Adscaller::hide_allbanner() {
    try {
        if (checkisbanner) bannerView->hide();
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

// Follows the same steps as the top banner with its own flags and ids, but a fresh load ends
// hidden. Calling this again after the load shows the rectangle.
void Adscaller::request_admob_mediumrectangle() {
    if (AdIDs::is_AdsOff || !AdIDs::Check_AB || !on_android()) return;
    if (checkisrectangle) {
        show_admob_mediumrectangle();
        return;
    }
    if (checkingrecad) return;
    if (bannerRec) bannerRec->destroy();
    checkingrecad = true;
    bannerRec = sdk::admob::BannerView::create(
        pick_id(firstIDcheckbanrec, secondIDcheckbanrec, AdIDs::AdmobRec, AdIDs::AdmobRec2,
                AdIDs::AdmobRec3),
        sdk::admob::AdSize::MediumRectangle, sdk::admob::AdPosition::BottomLeft);
    bannerRec->on_ad_loaded = [this] {
        checkisrectangle = true;
        // It waits hidden until a screen shows it.
        bannerRec->hide();
        checkingrecad = false;
        firstIDcheckbanrec = secondIDcheckbanrec = false;
        engine::debug_log("HandleAdLoaded event received.");
    };
    bannerRec->on_ad_failed_to_load = [this](const std::string&) {
        checkisrectangle = false;
        // Cleared before fall_back so that the retry gets past the checkingrecad guard.
        checkingrecad = false;
        fall_back(firstIDcheckbanrec, secondIDcheckbanrec,
                  [this] { request_admob_mediumrectangle(); },
                  "HandleFailedToReceivereccAd event received with message: ");
    };
    bannerRec->load_ad({});
}

void Adscaller::show_admob_mediumrectangle() {
    if (AdIDs::is_AdsOff || !on_android()) return;
    try {
        if (AdIDs::Check_AB && checkisrectangle) bannerRec->show();
    } catch (const std::exception& e) {
        engine::debug_log(std::string("\u00ebx-") + e.what());
    }
}

void Adscaller::hide_admob_mediumrectangle() {
    if (AdIDs::is_AdsOff || !on_android()) return;
    bannerRec->hide();
}

// The switch works in reverse: true suppresses the moment. A configuration with
// CheckFull_Exit="true" therefore stops the walk that on_exit_AD would start.
void Adscaller::run_moment(bool suppressed, int list, const char* moment) {
    if (suppressed || AdIDs::is_AdsOff || !on_android()) return;
    try {
        MainAdsManagerController::instance->show_AD_Inster_NOW(list, moment);
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

void Adscaller::on_levelselection() { run_moment(AdIDs::checkFull_LevelMain, 0, "on_levelselection"); }

void Adscaller::on_fail_sucess_commercial_AD() {
    run_moment(AdIDs::checkFull_SuccessFail, 1, "on_fail_sucess_commercial_AD");
}

void Adscaller::on_exit_AD() { run_moment(AdIDs::checkFull_Exit, 2, "on_exit_AD"); }

// Does not use run_moment because its list changes from pause to pause and may only advance after
// a walk was started.
void Adscaller::on_pause_AD() {
    if (AdIDs::checkFull_Pause || AdIDs::is_AdsOff || !on_android()) return;
    try {
        MainAdsManagerController::instance->show_AD_Inster_NOW(pausecount, "on_pause_AD");
        // Cycles through 0, 1, 2 and back to 0, as (2 + 1) % 3 is 0. An exception from the call
        // above skips this line, so the next pause uses the same list again.
        pausecount = (pausecount + 1) % 3;
    } catch (const std::exception& e) {
        log_exception(e);
    }
}

// The account name is the AO_N value of the configuration, which becomes empty when an applied
// shipped or global element lacks it.
void Adscaller::moreapps_Link() {
    engine::open_url("market://search?q=pub:" + AdIDs::Account_Name);
}

void Adscaller::rateus_Link() {
    engine::open_url("market://details?id=" + BuildSettings::get().rate_us_package);
}
