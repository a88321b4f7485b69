// The AdMob adapter and owner of the game's ad moments and banner slot: loads and shows the
// top banner, the medium rectangle, the interstitial, the rewarded interstitial and the
// rewarded video, each with its id fall-back; the four moments start the mediation walk; the
// banner slot tries the Audience Network banner first. Created once per process from the
// "AdsCaller" template; survives scene loads.
#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/instance.h"
#include "engine/core/process_state.h"
#include "sdk/ads/admob/admob.h"

class Adscaller : public engine::Component {
public:
    static inline engine::Instance<Adscaller> instance;
    static inline std::shared_ptr<sdk::admob::BannerView> bannerView;
    static inline std::shared_ptr<sdk::admob::BannerView> bannerRec;
    static inline std::shared_ptr<sdk::admob::InterstitialAd> interstitial;
    static inline std::shared_ptr<sdk::admob::RewardedAd> rewardedvideo;
    static inline const engine::ProcessState process_state{[] {
        bannerView = bannerRec = nullptr;
        interstitial = nullptr;
        rewardedvideo = nullptr;
    }};

    bool checkisbanner = false;
    bool checkisrectangle = false;
    bool checkisinterstitial = false;
    bool checkisRewardinterstitial = false;
    bool checkisvideo = false;
    bool checkingbanad = false;
    bool checkingrecad = false;
    bool firstIDcheckban = false, secondIDcheckban = false;
    bool firstIDcheckbanrec = false, secondIDcheckbanrec = false;
    bool firstIDcheckinst = false, secondIDcheckinst = false;
    bool firstIDcheck_rewardinst = false, secondIDcheck_rewardinst = false;
    int pausecount = 0;
    std::shared_ptr<sdk::admob::RewardedInterstitialAd> rewardedInterstitialAd;

    void awake() override;
    void start() override;
    void on_destroy() override;

    void RequestInterstitial();
    void show_AdmobInsterstitial();
    void Request_RewardedInterstitial();
    void ShowRewardedInterstitialAd();
    void RequestVideo();
    void show_AdmobVideo();

    void request_admob_smartbanner();
    void show_admob_smartbanner();
    void hide_admob_smartbanner();
    void show_smartbanner();
    void hide_smartbanner();
    void hide_allbanner();

    void request_admob_mediumrectangle();
    void show_admob_mediumrectangle();
    void hide_admob_mediumrectangle();

    void on_levelselection();
    void on_pause_AD();
    void on_fail_sucess_commercial_AD();
    void on_exit_AD();

    void moreapps_Link();
    void rateus_Link();

    // The id in use for a format with three ids, by its two fall-back flags.
    static const std::string& pick_id(bool first_flag, bool second_flag, const std::string& first,
                                      const std::string& second, const std::string& third);

private:
    // The interstitial on screen: the load its opening starts must not destroy it, or its
    // close would never be reported.
    std::shared_ptr<sdk::admob::InterstitialAd> on_screen_interstitial_;

    // Runs the walk of one moment when its switch and the platform allow it.
    void run_moment(bool suppressed, int list, const char* moment);
};
