// The shared plan, delivery queue and screen of the ad stand-ins.
#include "sdk/ads/ad_plan.h"

#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/core/world.h"
#include "engine/platform/listener_list.h"

namespace sdk::ads {
namespace {

// Holds in one Service object the planned load outcomes, the timed callbacks, the ad on screen,
// the listeners and the views on show. start_load takes an outcome through next_load and passes
// its callback by way of deliver_for and deliver_later into the queue, which AdDelivery empties as
// frames start, so nothing queued runs unless install has added that system to a world.
// show_full_screen fills the single screen slot, and end_ad_on_screen frees it and queues the
// ending. Load callbacks check the AdState again at delivery, so one overtaken by a reload or a
// dispose is dropped.
struct Delivery {
    double due;
    unsigned long long seq;
    std::function<void()> callback;
};

struct OnScreen {
    std::string network, format;
    std::function<void(AdEnd)> on_end;
};

struct Service {
    std::map<std::pair<std::string, std::string>, std::deque<LoadOutcome>> plans;
    LoadOutcome default_outcome;
    std::vector<Delivery> queue;
    unsigned long long next_seq = 0;
    std::optional<OnScreen> on_screen;
    engine::ListenerList<const AdEvent&> listeners;
    std::vector<std::pair<std::weak_ptr<AdState>, bool>> on_show;  // with "at the top"
};

Service& service() {
    static Service s;
    return s;
}

double now() { return engine::World::has_current() ? engine::time().unscaled_time : 0; }

void run_guarded(const std::function<void()>& callback) {
    try {
        callback();
    } catch (const std::exception& e) {
        engine::error_log(std::string("ad SDK callback: ") + e.what());
    }
}

// Delivers what is due at the start of each frame, before anything that waits for it.
class AdDelivery : public engine::System {
public:
    void frame_start() override {
        Service& s = service();
        const double t = now();
        // Due entries leave the queue before any of them runs: a callback may queue more, which
        // would upset iteration over the same vector, and what it adds waits for the next frame
        // even at zero delay.
        std::vector<Delivery> due;
        auto split = std::stable_partition(s.queue.begin(), s.queue.end(),
                                           [t](const Delivery& d) { return d.due > t; });
        std::move(split, s.queue.end(), std::back_inserter(due));
        s.queue.erase(split, s.queue.end());
        // seq breaks ties, so callbacks due at the same time run in the order they were queued.
        std::sort(due.begin(), due.end(), [](const Delivery& a, const Delivery& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        for (const Delivery& d : due) run_guarded(d.callback);
    }
};

const std::map<std::string, std::vector<std::string>, std::less<>>& format_table() {
    static const std::map<std::string, std::vector<std::string>, std::less<>> t = {
        {"admob", {"banner", "rectangle", "interstitial", "rewardedinterstitial", "video"}},
        {"fb", {"banner", "rectangle", "interstitial", "video"}},
        {"unityad", {"video", "rewardedVideo"}},
    };
    return t;
}

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& n : names) text += (text.empty() ? "" : ", ") + n;
    return text;
}

}  // namespace

const std::vector<std::string>& networks() {
    static const std::vector<std::string> n = {"admob", "fb", "unityad"};
    return n;
}

const std::vector<std::string>& formats(std::string_view network) {
    auto it = format_table().find(network);
    if (it == format_table().end())
        throw std::invalid_argument("unknown ad network \"" + std::string(network) +
                                    "\" (one of " + joined(networks()) + ")");
    return it->second;
}

void check_format(std::string_view network, std::string_view format) {
    const auto& known = formats(network);
    if (std::find(known.begin(), known.end(), format) == known.end())
        throw std::invalid_argument("unknown " + std::string(network) + " ad format \"" +
                                    std::string(format) + "\" (one of " + joined(known) + ")");
}

void plan(std::string_view network, std::string_view format, LoadOutcome outcome) {
    check_format(network, format);
    // Written as a negation so that NaN, for which >= is false, is refused too; 0 passes.
    if (!(outcome.seconds >= 0)) throw std::invalid_argument("an ad delay cannot be negative");
    service().plans[{std::string(network), std::string(format)}].push_back(outcome);
}

void set_default_outcome(LoadOutcome outcome) { service().default_outcome = outcome; }

// Takes one planned outcome per call and does not check the names. With one plan queued, the first
// load gets it and the second gets the default, which is never used up.
LoadOutcome next_load(std::string_view network, std::string_view format) {
    Service& s = service();
    auto it = s.plans.find({std::string(network), std::string(format)});
    if (it == s.plans.end() || it->second.empty()) return s.default_outcome;
    LoadOutcome o = it->second.front();
    it->second.pop_front();
    return o;
}

void deliver_later(double seconds, std::function<void()> callback) {
    Service& s = service();
    // The small slack absorbs rounding: ten frames of 0.1 s add up to just under 1.0, yet a 1 s
    // delivery queued at 0 is due at 0.999999999 and runs in the tenth.
    s.queue.push_back({now() + std::max(0.0, seconds) - 1e-9, s.next_seq++, std::move(callback)});
}

int pending_deliveries() { return static_cast<int>(service().queue.size()); }

bool put_on_screen(std::string network, std::string format, std::function<void(AdEnd)> on_end) {
    Service& s = service();
    if (s.on_screen) {
        report(network, format, "show refused", "another ad is on screen");
        return false;
    }
    // Stored before the report, so a listener that asks finds the ad on screen; the names are
    // copied because the report still reads them.
    s.on_screen = OnScreen{network, format, std::move(on_end)};
    report(network, format, "on screen");
    return true;
}

bool ad_on_screen() { return service().on_screen.has_value(); }

void set_on_show(const std::shared_ptr<AdState>& state, bool shown, bool top) {
    auto& all = service().on_show;
    // Dropping the state's old entry first keeps one entry per view; showing again moves it to the
    // end with the new position.
    std::erase_if(all, [&](const auto& v) { return v.first.expired() || v.first.lock() == state; });
    if (shown) all.push_back({state, top});
}

std::vector<BannerOnShow> banners_on_show() {
    std::vector<BannerOnShow> out;
    for (const auto& [weak, top] : service().on_show)
        if (const std::shared_ptr<AdState> state = weak.lock(); state && state->live())
            out.push_back({state->network, state->format, state->id, top});
    return out;
}

bool end_ad_on_screen(AdEnd end) {
    Service& s = service();
    if (!s.on_screen) return false;
    // The slot is emptied before the report, so a listener can already put the next ad on screen.
    OnScreen shown = std::move(*s.on_screen);
    s.on_screen.reset();
    // Indexed by AdEnd, so the order must match the enum: finish is 1 and gives "finished".
    static const char* names[] = {"closed", "finished", "skipped"};
    report(shown.network, shown.format, names[static_cast<int>(end)]);
    // The ad's own callbacks follow in the next frame, as a real SDK's would.
    deliver_later(0, [on_end = std::move(shown.on_end), end] { on_end(end); });
    return true;
}

int add_ad_listener(std::function<void(const AdEvent&)> listener) {
    return service().listeners.add(std::move(listener));
}
void remove_ad_listener(int id) { service().listeners.remove(id); }

void report(std::string_view network, std::string_view format, std::string_view what,
            std::string_view detail) {
    service().listeners.notify(AdEvent{std::string(network), std::string(format),
                                       std::string(what), std::string(detail)});
}

// has_owner tells an ad that was never registered, whose null owner is fine, from one whose owner
// is gone.
bool AdState::live() const { return !disposed && (!has_owner || owner.get() != nullptr); }

void deliver_for(const std::shared_ptr<AdState>& state, double seconds,
                 std::function<void()> callback) {
    std::weak_ptr<AdState> weak = state;
    // Each load raises the generation: if a new ad is loaded twice, the first callback holds 1,
    // finds 2 and is dropped.
    const unsigned generation = state->generation;
    deliver_later(seconds, [weak, generation, callback = std::move(callback)] {
        auto s = weak.lock();
        if (s && s->live() && s->generation == generation) callback();
    });
}

void start_load(const std::shared_ptr<AdState>& state, std::function<void()> on_fill,
                std::function<void(const std::string&)> on_no_fill) {
    ++state->generation;
    state->loaded = false;
    const LoadOutcome outcome = next_load(state->network, state->format);
    report(state->network, state->format, "load", state->id);
    // A raw pointer is enough, as deliver_for holds the state locked while this runs; a shared one
    // would keep the state alive from the queue.
    AdState* raw = state.get();
    deliver_for(state, outcome.seconds, [raw, outcome, on_fill = std::move(on_fill),
                                         on_no_fill = std::move(on_no_fill)] {
        if (outcome.fill) {
            raw->loaded = true;
            report(raw->network, raw->format, "loaded", raw->id);
            on_fill();
        } else {
            report(raw->network, raw->format, "failed", raw->id);
            on_no_fill("No fill");
        }
    });
}

bool show_full_screen(const std::shared_ptr<AdState>& state, std::function<void()> on_opening,
                      std::function<void(AdEnd)> on_ended) {
    if (!state->loaded || state->disposed) {
        report(state->network, state->format, "show refused", "not loaded");
        return false;
    }
    std::weak_ptr<AdState> weak = state;
    if (!put_on_screen(state->network, state->format,
                       [weak, on_ended = std::move(on_ended)](AdEnd end) {
                           // No generation check here: an ad reloaded while on screen still hears
                           // of its end.
                           if (auto s = weak.lock(); s && s->live()) on_ended(end);
                       }))
        return false;
    // Cleared only after the slot was won, so a show refused because of another ad leaves this one
    // loaded for a later try.
    state->loaded = false;
    deliver_for(state, 0, std::move(on_opening));
    return true;
}

void install(engine::World& world) { world.add_system(std::make_shared<AdDelivery>()); }

// Pending callbacks and the ad on screen are dropped without being called. next_seq keeps
// counting, since only the order of its values matters.
void reset() {
    Service& s = service();
    s.plans.clear();
    s.default_outcome = LoadOutcome{};
    s.queue.clear();
    s.on_screen.reset();
    s.listeners.clear();
    s.on_show.clear();
}
const engine::ProcessState process_state(&reset);

}  // namespace sdk::ads
