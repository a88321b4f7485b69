// The Google Mobile Ads (AdMob) stand-in: banner views, interstitials, rewarded videos and
// rewarded interstitials. Loads fill or fail by the shared plan (formats "banner",
// "rectangle", "interstitial", "rewardedinterstitial", "video"); every callback arrives once,
// later in the frame. Ads are created through create() and held as shared_ptr.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/ad_plan.h"

namespace sdk::admob {

void initialize(std::function<void()> on_complete);
bool is_initialized();

// What the request builder makes with no extras.
struct AdRequest {};

enum class AdSize { Banner, SmartBanner, MediumRectangle };
enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

class BannerView {
public:
    static std::shared_ptr<BannerView> create(std::string ad_unit_id, AdSize size,
                                              AdPosition position);
    std::function<void()> on_ad_loaded;
    std::function<void(const std::string& message)> on_ad_failed_to_load;
    std::function<void()> on_ad_closed;

    // A loaded banner shows at its position without a show call.
    void load_ad(const AdRequest& request);
    void show();
    void hide();
    void destroy();
    bool is_visible() const { return visible_; }
    AdPosition position() const { return position_; }
    const std::string& ad_unit_id() const { return state_->id; }

private:
    BannerView() = default;
    void set_visible(bool visible);
    std::shared_ptr<ads::AdState> state_;
    AdPosition position_ = AdPosition::Top;
    bool visible_ = false;
};

class InterstitialAd {
public:
    static std::shared_ptr<InterstitialAd> create(std::string ad_unit_id);
    std::function<void()> on_ad_loaded;
    std::function<void(const std::string& message)> on_ad_failed_to_load;
    std::function<void()> on_ad_opening;
    std::function<void()> on_ad_closed;

    void load_ad(const AdRequest& request);
    bool is_loaded() const { return state_->loaded; }
    void show();
    void destroy();
    const std::string& ad_unit_id() const { return state_->id; }

private:
    InterstitialAd() = default;
    std::shared_ptr<ads::AdState> state_;
};

class RewardedAd {
public:
    static std::shared_ptr<RewardedAd> create(std::string ad_unit_id);
    std::function<void()> on_ad_loaded;
    std::function<void(const std::string& message)> on_ad_failed_to_load;
    std::function<void()> on_ad_opening;
    std::function<void()> on_ad_closed;
    // Watched to the end: before the close.
    std::function<void()> on_user_earned_reward;

    void load_ad(const AdRequest& request);
    bool is_loaded() const { return state_->loaded; }
    void show();
    void destroy();
    const std::string& ad_unit_id() const { return state_->id; }

private:
    RewardedAd() = default;
    std::shared_ptr<ads::AdState> state_;
};

class RewardedInterstitialAd {
public:
    // The completion receives the ad, or null and the error's message.
    using LoadCallback =
        std::function<void(std::shared_ptr<RewardedInterstitialAd> ad, const std::string& error)>;
    static void load(std::string ad_unit_id, const AdRequest& request, LoadCallback completion);

    std::function<void()> on_ad_failed_to_present;
    // Shows with the reward callback, called when the ad is watched to the end.
    void show(std::function<void()> on_user_earned_reward);
    void destroy();
    const std::string& ad_unit_id() const { return state_->id; }

private:
    RewardedInterstitialAd() = default;
    std::shared_ptr<ads::AdState> state_;
};

// Uninitialised.
void reset();

}  // namespace sdk::admob
