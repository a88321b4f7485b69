// The Audience Network stand-in: interstitials, rewarded videos and ad views (banner and
// rectangle). An ad registered with an object delivers its callbacks only while that object
// lives. Loads follow the shared plan (formats "interstitial", "video", "banner",
// "rectangle"); every callback arrives once, later in the frame. Ads are created through
// create() and held as shared_ptr.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "sdk/ads/ad_plan.h"

namespace engine {
class Object;
}

namespace sdk::fb {

void initialize();
bool is_initialized();

class InterstitialAd {
public:
    static std::shared_ptr<InterstitialAd> create(std::string placement_id);
    void register_for(engine::Object& owner);

    std::function<void()> InterstitialAdDidLoad;
    std::function<void(const std::string& error)> InterstitialAdDidFailWithError;
    std::function<void()> InterstitialAdWillLogImpression;
    std::function<void()> InterstitialAdDidClick;
    std::function<void()> InterstitialAdDidClose;

    void load();
    bool is_valid() const { return !state_->disposed; }
    // False when nothing is loaded.
    bool show();
    void dispose();
    const std::string& placement_id() const { return state_->id; }

private:
    InterstitialAd() = default;
    std::shared_ptr<ads::AdState> state_;
};

class RewardedVideoAd {
public:
    static std::shared_ptr<RewardedVideoAd> create(std::string placement_id);
    void register_for(engine::Object& owner);

    std::function<void()> RewardedVideoAdDidLoad;
    std::function<void(const std::string& error)> RewardedVideoAdDidFailWithError;
    std::function<void()> RewardedVideoAdWillLogImpression;
    std::function<void()> RewardedVideoAdDidClick;
    // Watched to the end: server validation, then completion, then the close.
    std::function<void()> RewardedVideoAdDidSucceed;
    std::function<void()> RewardedVideoAdComplete;
    std::function<void()> RewardedVideoAdDidClose;

    void load();
    bool is_valid() const { return !state_->disposed; }
    bool show();
    void dispose();
    const std::string& placement_id() const { return state_->id; }

private:
    RewardedVideoAd() = default;
    std::shared_ptr<ads::AdState> state_;
};

enum class AdSize { BANNER_HEIGHT_50, BANNER_HEIGHT_90, RECTANGLE_HEIGHT_250 };
enum class AdPosition { CUSTOM, TOP, BOTTOM, TOPLEFT };

class AdView {
public:
    static std::shared_ptr<AdView> create(std::string placement_id, AdSize size);
    void register_for(engine::Object& owner);

    std::function<void()> AdViewDidLoad;
    std::function<void(const std::string& error)> AdViewDidFailWithError;
    std::function<void()> AdViewWillLogImpression;
    std::function<void()> AdViewDidClick;

    void load();
    // Shows a loaded view; false otherwise.
    bool show(AdPosition position, double width);
    bool is_valid() const { return !state_->disposed; }
    bool is_visible() const { return visible_; }
    void dispose();
    const std::string& placement_id() const { return state_->id; }

private:
    AdView() = default;
    std::shared_ptr<ads::AdState> state_;
    bool visible_ = false;
};

// Uninitialised.
void reset();

}  // namespace sdk::fb
