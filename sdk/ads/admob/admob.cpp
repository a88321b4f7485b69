// The AdMob stand-in's ad objects over the shared plan.
#include "sdk/ads/admob/admob.h"

#include "engine/core/process_state.h"

namespace sdk::admob {
namespace {

// Gives each ad object an AdState tagged "admob" with its format, and passes loads and shows on to
// the shared plan. The lambdas handed over read the object's callback members when they run, so a
// game may set these after calling load or show. Where they capture this, they do not own it: the
// ad alone holds its state, and the plan's weak pointer to that state fails once the ad is gone.
// destroy marks the state disposed, which silences the ad's pending callbacks.
bool g_initialized = false;

std::shared_ptr<ads::AdState> new_state(const char* format, std::string id) {
    auto s = std::make_shared<ads::AdState>();
    s->network = "admob";
    s->format = format;
    s->id = std::move(id);
    return s;
}

// Calls a copy of a callback the game may have left unset: the callback may replace or drop
// the very ad that calls it.
template <typename F, typename... Args>
void call(F f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

}  // namespace

void initialize(std::function<void()> on_complete) {
    g_initialized = true;
    ads::report("admob", "", "initialize");
    // An empty function is not queued, since calling one at delivery would throw.
    if (on_complete) ads::deliver_later(0, std::move(on_complete));
}

bool is_initialized() { return g_initialized; }

// Banner and SmartBanner share the "banner" plan; only MediumRectangle draws on "rectangle".
std::shared_ptr<BannerView> BannerView::create(std::string ad_unit_id, AdSize size,
                                               AdPosition position) {
    std::shared_ptr<BannerView> v(new BannerView());
    v->state_ = new_state(size == AdSize::MediumRectangle ? "rectangle" : "banner",
                          std::move(ad_unit_id));
    v->position_ = position;
    return v;
}

void BannerView::load_ad(const AdRequest&) {
    ads::start_load(
        state_,
        [this] {
            // Made visible before the callback, so a hide() called from on_ad_loaded has the last
            // word.
            set_visible(true);
            call(on_ad_loaded);
        },
        [this](const std::string& message) { call(on_ad_failed_to_load, message); });
}

void BannerView::show() {
    if (state_->loaded && !state_->disposed) set_visible(true);
}
void BannerView::hide() { set_visible(false); }
void BannerView::destroy() {
    state_->disposed = true;
    set_visible(false);
}
void BannerView::set_visible(bool visible) {
    visible_ = visible;
    const bool top = position_ == AdPosition::Top || position_ == AdPosition::TopLeft || position_ == AdPosition::TopRight;
    ads::set_on_show(state_, visible, top);
}

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string ad_unit_id) {
    std::shared_ptr<InterstitialAd> ad(new InterstitialAd());
    ad->state_ = new_state("interstitial", std::move(ad_unit_id));
    return ad;
}

void InterstitialAd::load_ad(const AdRequest&) {
    ads::start_load(
        state_, [this] { call(on_ad_loaded); },
        [this](const std::string& message) { call(on_ad_failed_to_load, message); });
}

// A refused show brings no callback; only the report tells of it.
void InterstitialAd::show() {
    ads::show_full_screen(
        state_, [this] { call(on_ad_opening); }, [this](ads::AdEnd) { call(on_ad_closed); });
}

void InterstitialAd::destroy() { state_->disposed = true; }

std::shared_ptr<RewardedAd> RewardedAd::create(std::string ad_unit_id) {
    std::shared_ptr<RewardedAd> ad(new RewardedAd());
    ad->state_ = new_state("video", std::move(ad_unit_id));
    return ad;
}

void RewardedAd::load_ad(const AdRequest&) {
    ads::start_load(
        state_, [this] { call(on_ad_loaded); },
        [this](const std::string& message) { call(on_ad_failed_to_load, message); });
}

void RewardedAd::show() {
    ads::show_full_screen(
        state_, [this] { call(on_ad_opening); },
        [this](ads::AdEnd end) {
            // A finished ad calls the reward and then the close; a closed or skipped one calls the
            // close alone.
            if (end == ads::AdEnd::finish) call(on_user_earned_reward);
            call(on_ad_closed);
        });
}

void RewardedAd::destroy() { state_->disposed = true; }

void RewardedInterstitialAd::load(std::string ad_unit_id, const AdRequest&,
                                  LoadCallback completion) {
    // Until delivery the queued lambdas are the ad's only owners, so clearing the queue drops the
    // ad and the completion never runs.
    std::shared_ptr<RewardedInterstitialAd> ad(new RewardedInterstitialAd());
    ad->state_ = new_state("rewardedinterstitial", std::move(ad_unit_id));
    // The completion keeps the ad alive until it is handed over.
    ads::start_load(
        ad->state_, [ad, completion] { call(completion, ad, std::string()); },
        [ad, completion](const std::string& message) { call(completion, nullptr, message); });
}

// An ad of this kind loads once, so it can be shown once: the show clears loaded, and a second one
// ends in on_ad_failed_to_present a frame later. A destroyed ad gets not even that, as deliver_for
// checks the state.
void RewardedInterstitialAd::show(std::function<void()> on_user_earned_reward) {
    if (!ads::show_full_screen(
            state_, [] {},
            [reward = std::move(on_user_earned_reward)](ads::AdEnd end) {
                if (end == ads::AdEnd::finish) call(reward);
            }))
        ads::deliver_for(state_, 0, [this] { call(on_ad_failed_to_present); });
}

void RewardedInterstitialAd::destroy() { state_->disposed = true; }

void reset() { g_initialized = false; }
const engine::ProcessState process_state(&reset);

}  // namespace sdk::admob
