// Playing one level with the bot and reading its outcome off the screen.
#include "app/autoplay/LevelRun.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "app/runner/Session.h"
#include "app/runner/Trace.h"
#include "content/register.h"
#include "engine/core/log.h"
#include "engine/core/watch.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "app/autoplay/bot/LevelBot.h"
#include "app/autoplay/bot/Screen.h"
#include "game/missions/LevelPanels.h"
#include "game/shared/PrefKeys.h"

namespace autoplay {

namespace {

// Plays one level in a fresh engine world and judges it by what the screen shows. LevelRun::play
// stores the level choice, loads the level scene and steps the world frame by frame; the bot is a
// component in that world, and after each step finished() reads the panels and the timer. The loop
// ends when succeed() or fail() has written the outcome into result_. PlayLevel builds a new
// LevelRun per call, so no member state passes from one level to the next.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// The level as the front end stores it before loading the level scene, with the ambulance or
// stunt car the player chose last (the first one in a fresh folder).
void StoreLevel(const LevelRequest& r) {
    engine::prefs::set_int(PrefKeys::Mode, r.mode);
    const std::string_view key = r.mode == 3   ? PrefKeys::CurrentLevel3
                                 : r.mode == 2 ? PrefKeys::CurrentLevel2
                                               : PrefKeys::CurrentLevel;
    engine::prefs::set_int(key, r.level);
    const std::string_view vehicle = r.mode == 3 ? PrefKeys::CurrentStuntCar : PrefKeys::CurrentVehicle;
    // Reading the vehicle and writing the same value back keeps the player's choice and makes sure
    // that the key is stored.
    engine::prefs::set_int(vehicle, engine::prefs::get_int(vehicle));
}

std::string WhereStuck(const Screen& screen, const LevelBot& bot) {
    const std::optional<std::string> step = engine::read_watched("KR_GameManager.WorkingCount");
    // The step's line shows on the working panel, and on the instruction line at a task spot.
    std::string line = screen.text_of("WorkingText");
    if (line.empty()) line = screen.text_of("InstructionText");
    return "at step " + step.value_or("?") + " (\"" + line + "\"), the bot " + bot.activity();
}

// The first error the game logged, to name a game fault behind a failure.
std::string FirstError() {
    for (const engine::LogLine& l : engine::log_lines())
        if (l.kind == engine::LogKind::error) return "; first error: " + l.text;
    return "";
}

class LevelRun {
public:
    LevelRun(const LevelRequest& request, const PlaySettings& settings)
        : settings_(settings) {
        result_.request = request;
    }

    LevelResult play() {
        const double wall_start = WallSeconds();
        content::begin_run(settings_.data);
        if (!engine::has_scene(LevelScene)) {
            fail("the game has no level scene " + std::to_string(LevelScene));
            return result_;
        }
        StoreLevel(result_.request);
        trace("level", {{"mode", ModeName(result_.request.mode)}, {"level", result_.request.level}});
        // The listener captures this, so it must not outlive the run; the destructor removes it on
        // each way out of play(), an exception included. Log lines of a kind other than debug are
        // traced as "error".
        struct LogTrace {
            int id;
            ~LogTrace() { engine::remove_log_listener(id); }
        } log_trace{engine::add_log_listener([this](const engine::LogLine& l) {
            trace(l.kind == engine::LogKind::debug ? "log" : "error", {{"text", l.text}});
        })};
        try {
            play_in_a_world_of_its_own();
        } catch (const std::exception& e) {
            // A level that cannot even be built (a bad level table) is that level's failure.
            fail(std::string("the level could not run: ") + e.what());
        }
        // Written once the level's world is gone, so its times are in the fields.
        nlohmann::ordered_json end{{"passed", result_.passed}, {"outcome", result_.outcome},
                                   {"game_s", result_.game_seconds}};
        // A level whose timer never showed has neither number, and one that never reached the
        // loading panel after play began has no used time; the record then leaves the field out.
        if (result_.used) end["used"] = *result_.used;
        if (result_.limit) end["limit"] = *result_.limit;
        trace("level-end", std::move(end));
        result_.wall_seconds = WallSeconds() - wall_start;
        return result_;
    }

private:
    void play_in_a_world_of_its_own() {
        engine::World world;
        engine::install_services(world);
        // Set before the first load, so that the level scene's own loading can be traced as well.
        world.on_scene_loaded = [this](const engine::SceneInfo& scene) {
            trace("scene", {{"name", scene.name}, {"index", scene.build_index}});
        };
        world.load_scene_now(LevelScene);
        engine::Object* holder = engine::create_object("LevelBot");
        // The holder is made after the scene is loaded and kept across loads, so the bot goes on
        // playing if the game changes scene.
        world.dont_destroy_on_load(holder);
        bot_ = holder->add_component<LevelBot>();
        bot_->skip_cutscenes = settings_.skip_cutscenes;
        while (!finished()) {
            world.step(runner::Session::kFrameSeconds);
            // The trace gets a line when the activity text changes, not one per frame.
            if (bot_->activity() != activity_) {
                activity_ = bot_->activity();
                trace("bot", {{"activity", activity_}});
            }
        }
        result_.game_seconds = world.time().time;
    }

    // Reads the screens after a frame; true once the level has an outcome.
    bool finished() {
        const double now = engine::time().time;
        screen_.look();
        // The timer shows its first number in the first frame of play.
        if (!play_start_)
            if (std::optional<double> left = screen_.timer_seconds()) {
                // One frame has already been taken off the timer when it is first read, so it is
                // given back to both values. With frames of 0.02 s, a first reading of 59.98 at
                // game time 30 gives a limit of 60 and a play start of 29.98.
                const double frame = engine::time().delta_time;
                play_start_ = now - frame;
                result_.limit = std::round(*left + frame);
            }
        static const Screen::Name loading = Screen::name(LevelPanels::Loadingpanal);
        static const Screen::Name complete = Screen::name(LevelPanels::Complete_Pannel);
        static const Screen::Name failed = Screen::name(LevelPanels::Fail_Pannel);
        static const Screen::Name paused = Screen::name(LevelPanels::Pause_Pannel);
        // Requiring play_start_ ignores a loading panel shown before play, and end_seen_ keeps the
        // first sighting, so a panel that stays up does not lengthen the used time.
        if (!end_seen_ && play_start_ && screen_.is_showing(loading)) {
            end_seen_ = now;
            result_.used = now - *play_start_;
        }
        // The panels are read before the time checks, so a result that shows in the very frame a
        // limit runs out still decides the level.
        if (screen_.is_showing(complete)) return succeed();
        if (screen_.is_showing(failed))
            return fail("the time ran out " + WhereStuck(screen_, *bot_) + FirstError());
        if (screen_.is_showing(paused)) return fail("the level was paused");
        if (!play_start_ && now > OpeningLimit)
            return fail("play never started; the bot " + bot_->activity() + FirstError());
        // With play starting at 30 s and a limit of 120 s, the level counts as stuck after 30 +
        // 120 + 60 = 210 s. Once the loading panel has been seen this check is off, and the
        // unscaled clock below bounds the wait for the result panel.
        if (play_start_ && result_.limit && !end_seen_ && now > *play_start_ + *result_.limit + Overtime)
            return fail("no end within the time limit and " + std::to_string(int(Overtime)) + " s, stuck " +
                        WhereStuck(screen_, *bot_) + FirstError());
        // Game time that stands still (a time scale of 0) must not hold the run for ever.
        if (engine::time().unscaled_time > OpeningLimit + result_.limit.value_or(0) + Overtime)
            return fail("game time stopped at " + std::to_string(int(now)) + " s, " + WhereStuck(screen_, *bot_));
        return false;
    }

    bool succeed() {
        // With a share of 0.8 and a limit of 60 s the bound is 48 s: 45 s passes and 50 s fails.
        // When either time is unknown the success stands unmeasured.
        if (result_.used && result_.limit && *result_.used > *result_.limit * settings_.time_share) {
            char share[32];
            std::snprintf(share, sizeof share, "%.0f%%", settings_.time_share * 100);
            return fail(std::string("too slow: over ") + share + " of the time limit");
        }
        result_.passed = true;
        result_.outcome = "passed";
        return true;
    }

    // Returns true like succeed(), so that finished() can return the call directly and end the
    // loop.
    bool fail(const std::string& why) {
        result_.passed = false;
        result_.outcome = "failed: " + why;
        return true;
    }

    void trace(const std::string& kind, nlohmann::ordered_json fields) {
        if (settings_.trace) settings_.trace->write(kind, std::move(fields));
    }

    PlaySettings settings_;
    LevelResult result_;
    // Points into the world that lives inside play_in_a_world_of_its_own(), so it is of use during
    // that call and not after it.
    engine::Ref<LevelBot> bot_;
    // Game time, empty until the timer first shows; the checks in finished() use it to tell the
    // opening from play.
    std::optional<double> play_start_;
    std::optional<double> end_seen_;
    std::string activity_;
    Screen screen_;
};

}  // namespace

LevelResult PlayLevel(const LevelRequest& request, const PlaySettings& settings) {
    return LevelRun(request, settings).play();
}

std::string ResultLine(const LevelResult& r) {
    char times[128] = "";
    // 45 s of a 60 s limit prints as "used 45.0 s of 60 s (75%)". A limit of 0 prints 0% instead
    // of dividing by zero, and with no limit at all the text stays empty.
    if (r.used && r.limit)
        std::snprintf(times, sizeof times, "  used %.1f s of %.0f s (%.0f%%)", *r.used, *r.limit,
                      *r.limit > 0 ? *r.used / *r.limit * 100 : 0.0);
    else if (r.limit)
        std::snprintf(times, sizeof times, "  limit %.0f s", *r.limit);
    char wall[64];
    std::snprintf(wall, sizeof wall, "  wall %.2f s", r.wall_seconds);
    return ModeName(r.request.mode) + " " + std::to_string(r.request.level) + ": " + r.outcome + times + wall;
}

}  // namespace autoplay
