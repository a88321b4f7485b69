// The Audience Network stand-in's ad objects over the shared plan.
#include "sdk/ads/fb/fb.h"

#include "engine/core/object.h"
#include "engine/core/process_state.h"

namespace sdk::fb {
namespace {

// Maps interstitials, rewarded videos and ad views onto the shared plan, each through an AdState
// tagged "fb" that the ad alone holds. Loads and shows hand over lambdas that read the public
// callback members when they run, so these can be set late. Before running one, the plan checks
// that the state is alive, not disposed and, after register_for, that its owner still exists. The
// initialised flag is only recorded: loads and shows do not ask for it.
bool g_initialized = false;

std::shared_ptr<ads::AdState> new_state(const char* format, std::string id) {
    auto s = std::make_shared<ads::AdState>();
    s->network = "fb";
    s->format = format;
    s->id = std::move(id);
    return s;
}

// Both fields go together, as live() ignores the owner until has_owner is set. The check happens
// at delivery, so registering after load() still binds that load, and registering again replaces
// the owner.
void register_state(ads::AdState& state, engine::Object& owner) {
    state.has_owner = true;
    state.owner = engine::Ref<engine::Object>(&owner);
}

// Calls a copy of a callback the game may have left unset: the callback may replace or drop
// the very ad that calls it.
template <typename F, typename... Args>
void call(F f, Args&&... args) {
    if (f) f(std::forward<Args>(args)...);
}

}  // namespace

void initialize() {
    g_initialized = true;
    ads::report("fb", "", "initialize");
}

bool is_initialized() { return g_initialized; }

std::shared_ptr<InterstitialAd> InterstitialAd::create(std::string placement_id) {
    std::shared_ptr<InterstitialAd> ad(new InterstitialAd());
    ad->state_ = new_state("interstitial", std::move(placement_id));
    return ad;
}

void InterstitialAd::register_for(engine::Object& owner) { register_state(*state_, owner); }

void InterstitialAd::load() {
    ads::start_load(
        state_, [this] { call(InterstitialAdDidLoad); },
        [this](const std::string& error) { call(InterstitialAdDidFailWithError, error); });
}

bool InterstitialAd::show() {
    return ads::show_full_screen(
        state_, [this] { call(InterstitialAdWillLogImpression); },
        [this](ads::AdEnd) { call(InterstitialAdDidClose); });
}

void InterstitialAd::dispose() { state_->disposed = true; }

std::shared_ptr<RewardedVideoAd> RewardedVideoAd::create(std::string placement_id) {
    std::shared_ptr<RewardedVideoAd> ad(new RewardedVideoAd());
    ad->state_ = new_state("video", std::move(placement_id));
    return ad;
}

void RewardedVideoAd::register_for(engine::Object& owner) { register_state(*state_, owner); }

void RewardedVideoAd::load() {
    ads::start_load(
        state_, [this] { call(RewardedVideoAdDidLoad); },
        [this](const std::string& error) { call(RewardedVideoAdDidFailWithError, error); });
}

bool RewardedVideoAd::show() {
    return ads::show_full_screen(
        state_, [this] { call(RewardedVideoAdWillLogImpression); },
        [this](ads::AdEnd end) {
            // Finish runs all three callbacks in this order; close and skip run only the last.
            if (end == ads::AdEnd::finish) {
                call(RewardedVideoAdDidSucceed);
                call(RewardedVideoAdComplete);
            }
            call(RewardedVideoAdDidClose);
        });
}

void RewardedVideoAd::dispose() { state_->disposed = true; }

std::shared_ptr<AdView> AdView::create(std::string placement_id, AdSize size) {
    std::shared_ptr<AdView> v(new AdView());
    v->state_ = new_state(size == AdSize::RECTANGLE_HEIGHT_250 ? "rectangle" : "banner",
                          std::move(placement_id));
    return v;
}

void AdView::register_for(engine::Object& owner) { register_state(*state_, owner); }

// A fill does not show the view by itself. loaded is already set when AdViewDidLoad runs, so
// calling show() from there works.
void AdView::load() {
    ads::start_load(
        state_, [this] { call(AdViewDidLoad); },
        [this](const std::string& error) { call(AdViewDidFailWithError, error); });
}

// Showing leaves loaded set, so the view can be shown again, for instance at another position; the
// width is not used.
bool AdView::show(AdPosition position, double) {
    if (!state_->loaded || state_->disposed) return false;
    visible_ = true;
    ads::set_on_show(state_, true, position == AdPosition::TOP || position == AdPosition::TOPLEFT);
    ads::report(state_->network, state_->format, "shown", state_->id);
    ads::deliver_for(state_, 0, [this] { call(AdViewWillLogImpression); });
    return true;
}

// Final, since nothing sets disposed back: later shows return false, and callbacks still queued
// are dropped.
void AdView::dispose() {
    state_->disposed = true;
    visible_ = false;
    ads::set_on_show(state_, false);
}

void reset() { g_initialized = false; }
const engine::ProcessState process_state(&reset);

}  // namespace sdk::fb
