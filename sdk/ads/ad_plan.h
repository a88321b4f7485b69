// What the three ad-network stand-ins share: the fill plan that tests and the runner set
// ("the next banner load of admob fills after 2 s"), callbacks delivered later in the frame
// (real time, never from inside the call that caused them), the one ad on screen that
// ad-close / ad-finish / ad-skip end, and a report of every ad happening for the trace.
// Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace sdk::ads {

struct LoadOutcome {
    bool fill = true;
    double seconds = 1.0;  // real time from the load to its callback
};

// The networks and, per network, the formats a plan may name.
const std::vector<std::string>& networks();
// Throws std::invalid_argument naming the choices for an unknown network.
const std::vector<std::string>& formats(std::string_view network);

// Throws std::invalid_argument naming the choices for an unknown network or format.
void check_format(std::string_view network, std::string_view format);

// Queues what the next load of that network's format does; unplanned loads take the default.
// Throws std::invalid_argument for an unknown network or format, or negative seconds.
void plan(std::string_view network, std::string_view format, LoadOutcome outcome);
void set_default_outcome(LoadOutcome outcome);
LoadOutcome next_load(std::string_view network, std::string_view format);

// Runs `callback` in the first frame at least `seconds` of real time from now.
void deliver_later(double seconds, std::function<void()> callback);
int pending_deliveries();

// How the ad on screen ends: closed, watched to the end, or skipped.
enum class AdEnd { close, finish, skip };
// Full-screen ads, one at a time. False (and nothing shown) while another is on screen.
bool put_on_screen(std::string network, std::string format, std::function<void(AdEnd)> on_end);
bool ad_on_screen();
// False when no ad is on screen.
bool end_ad_on_screen(AdEnd end);

struct AdEvent {
    std::string network, format, what, detail;
};
int add_ad_listener(std::function<void(const AdEvent&)> listener);
void remove_ad_listener(int id);
void report(std::string_view network, std::string_view format, std::string_view what,
            std::string_view detail = {});

// The state every stand-in ad object keeps: a load's callback arrives only while the ad is
// neither disposed nor reloaded since, and (when registered) while its owner object lives.
struct AdState {
    std::string network, format, id;
    unsigned generation = 0;
    bool disposed = false;
    bool loaded = false;
    bool has_owner = false;
    engine::Ref<engine::Object> owner;

    bool live() const;
};

// Banners and rectangles on show, which a window draws in the game's banner slot: each
// network's ad view reports when it starts and stops showing.
struct BannerOnShow {
    std::string network, format, id;
    bool top = false;  // at the top of the screen rather than the bottom
};
void set_on_show(const std::shared_ptr<AdState>& state, bool shown, bool top = false);
// The views on show now, oldest first; a view that is gone or disposed is not.
std::vector<BannerOnShow> banners_on_show();

// Delivers `callback` later unless the state has died, been disposed or moved on.
void deliver_for(const std::shared_ptr<AdState>& state, double seconds,
                 std::function<void()> callback);
// Starts a load by the plan: on_fill or on_no_fill(message) arrives later.
void start_load(const std::shared_ptr<AdState>& state, std::function<void()> on_fill,
                std::function<void(const std::string&)> on_no_fill);

// Shows a loaded full-screen ad: on_opening arrives in the next frame, on_ended when the ad
// on screen ends, each only while the ad lives. False when it is not loaded or another ad is
// on screen.
bool show_full_screen(const std::shared_ptr<AdState>& state, std::function<void()> on_opening,
                      std::function<void(AdEnd)> on_ended);

// Adds the delivery to a world's frame (the content's service installer calls it).
void install(engine::World& world);

// No plans, default fill after 1 s, nothing pending or on screen, no listeners. Each
// network's own reset clears what it keeps (initialisation, placements).
void reset();

}  // namespace sdk::ads
