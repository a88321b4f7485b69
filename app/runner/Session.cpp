/*
 * Checks a whole script, then plays it against a game world frame by frame while writing what
 * happens to the trace. Session::run registers the extensions, checks every line, prepares the
 * data folder and options, applies the leading settings lines, and only then builds the world and
 * executes the rest. Commands that take time go through frame(), the single place where the world
 * is stepped. A failed line travels as ExpectationFailed up to run(), which turns it into exit
 * status 1; status 2 stands for a script, setup or storage error.
 */
#include "app/runner/Session.h"

#include <chrono>
#include <cmath>
#include <iostream>
#include <thread>

#include "app/runner/AdCommands.h"
#include "app/runner/InputCommands.h"
#include "app/runner/AutopilotCommand.h"
#include "app/runner/PathResolver.h"
#include "app/runner/ScratchFolder.h"
#include "content/register.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/net/reachability.h"
#include "engine/platform/bridge.h"
#include "engine/platform/paths.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/shared/AdIDs.h"
#include "sdk/analytics/analytics.h"

namespace runner {
namespace {

// The steady clock has no meaningful zero but never jumps when the system time is set, so use
// differences of it alone.
double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

bool is_pref_line(const Command& c) { return c.verb == "pref" || c.verb == "pref-str"; }

// Every condition in a script, checked when the script is read.
Condition condition_of(const Command& c) {
    // Called for the check and again when the line runs, so both see the same parse.
    if (c.verb == "expect") return parse_condition(c.line, c.rest);
    // wait-until COND TIMEOUT: the timeout is the last word.
    const std::string cond = c.rest.substr(0, c.rest.find_last_of(" \t"));
    return parse_condition(c.line, cond);
}

}  // namespace

Session::Session(RunOptions options) : options_(std::move(options)) {}

// Looks at the shape of one line without touching the world. execute() indexes arguments on the
// strength of this, so a new verb needs a branch in both or an extension.
void Session::check(const Command& c) const {
    const std::string& v = c.verb;
    if (v == "pref") {
        require_args(c, 2, 2);
        int_arg(c, 1);
    } else if (v == "pref-str") {
        // A key with no value is accepted and stores an empty string.
        if (c.args.empty()) throw ScriptError(c.line, "'pref-str' needs a key");
    } else if (v == "scene") {
        require_args(c, 1, 1);
    } else if (v == "wait" || v == "wait-real") {
        require_args(c, 1, 1);
        if (number_arg(c, 0) < 0) throw ScriptError(c.line, "a wait cannot be negative");
    } else if (v == "wait-until") {
        if (c.args.size() < 2) throw ScriptError(c.line, "'wait-until' needs a condition and a timeout");
        // The copy has the timeout as its one argument, so index 0 finds it however many words the
        // condition has, while errors keep the line and verb.
        Command last = c;
        last.args = {c.args.back()};
        if (number_arg(last, 0) <= 0) throw ScriptError(c.line, "the timeout must be positive");
        condition_of(c);
    } else if (v == "click" || v == "press" || v == "release") {
        require_args(c, 1, 1);
    } else if (v == "expect") {
        condition_of(c);
    } else if (const CommandExtension* e = find_command(v)) {
        // An extension may leave its check empty, and calling an empty std::function would throw.
        if (e->check) e->check(c);
    } else {
        throw ScriptError(c.line, "unknown command '" + v + "'");
    }
}

void Session::frame() {
    engine::World& w = engine::world();
    // While a web request is in flight a frame never runs ahead of the wall clock.
    if (engine::needs_wall_clock_pacing()) {
        // With the game at 2.0 s and 1.9 s of wall time gone, this sleeps 0.1 s. A game running
        // behind is not delayed.
        const double ahead = w.time().unscaled_time - (wall_seconds() - wall_start_);
        if (ahead > 0) std::this_thread::sleep_for(std::chrono::duration<double>(ahead));
    } else {
        // Without pacing, the start is moved each frame so that game and wall time agree.
        // Otherwise 60 s of game played in 1 s would make the first paced frame sleep for 59 s.
        wall_start_ = wall_seconds() - w.time().unscaled_time;
    }
    w.step(frame_seconds(options_.fps_probe));
    if (after_frame) after_frame();
}

void Session::advance_game_time(double seconds) {
    engine::World& w = engine::world();
    // The small slack absorbs rounding: ten frames of 0.1 add up to 0.9999999999999999, which
    // would otherwise cost an eleventh frame in a wait of 1.
    const double end = w.time().time + seconds - 1e-9;
    // A stopped clock still lets real time pass, so a wait always ends.
    const double real_end = w.time().unscaled_time + seconds - 1e-9;
    while (w.time().time < end) {
        // The real-time limit counts only while the scale is exactly 0; at any other scale game
        // time alone ends the wait.
        if (w.time().time_scale == 0 && w.time().unscaled_time >= real_end) break;
        frame();
    }
}

// Measured on the unscaled clock, so pausing or slowing the game does not lengthen the wait.
void Session::advance_real_time(double seconds) {
    engine::World& w = engine::world();
    const double end = w.time().unscaled_time + seconds - 1e-9;
    while (w.time().unscaled_time < end) frame();
}

void Session::fail(const Command& c, const std::string& message) {
    throw ExpectationFailed("line " + std::to_string(c.line) + ": " + c.text + ": " + message);
}

void Session::run_expect(const Command& c) {
    const Condition cond = condition_of(c);
    const ConditionResult r = evaluate(cond);
    // Written before the failure is thrown, so the trace also holds the expectation that ended the
    // run.
    trace_.write("expect", {{"line", c.line}, {"cond", cond.text}, {"held", r.held}, {"found", r.found}});
    if (!r.held) fail(c, "expected " + cond.text + ", found " + r.found);
}

// Tests once before the first frame, so a condition that already holds costs no time. Later tests
// follow each frame and come before the deadline check, so one that comes true on the last frame
// still counts.
void Session::run_wait_until(const Command& c) {
    const Condition cond = condition_of(c);
    // check() has already proved this word a finite number above zero.
    const double timeout = std::stod(c.args.back());
    engine::World& w = engine::world();
    const double end = w.time().time + timeout;
    const double real_end = w.time().unscaled_time + timeout;
    ConditionResult r = evaluate(cond);
    while (!r.held) {
        // Game time decides, with real time as the limit while the game is stopped, so a paused
        // game cannot hang the script.
        if (w.time().time >= end || (w.time().time_scale == 0 && w.time().unscaled_time >= real_end))
            fail(c, "still not " + cond.text + " after " + c.args.back() + " s; found " + r.found);
        frame();
        r = evaluate(cond);
    }
}

// Expects a line that has passed check(); argument counts are not tested again.
void Session::execute(const Command& c) {
    const std::string& v = c.verb;
    if (v == "pref") {
        engine::prefs::set_int(c.args[0], int_arg(c, 1));
    } else if (v == "pref-str") {
        // Taken from the raw text so that spaces inside the stored value are kept.
        engine::prefs::set_string(c.args[0], after_words(c.rest, 1));
    } else if (v == "scene") {
        const std::string& s = c.args[0];
        // Digits alone mean a build index and anything else a name: `scene 3` loads index 3,
        // `scene Level3` the scene of that name. An index too large for int throws from stoi and
        // is reported as a failed line.
        const bool numeric = !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
        try {
            numeric ? engine::world().load_scene(std::stoi(s)) : engine::world().load_scene(s);
        } catch (const std::exception& e) {
            fail(c, e.what());
        }
    } else if (v == "wait") {
        advance_game_time(number_arg(c, 0));
    } else if (v == "wait-real") {
        advance_real_time(number_arg(c, 0));
    } else if (v == "wait-until") {
        run_wait_until(c);
    } else if (v == "click" || v == "press" || v == "release") {
        try {
            engine::Button& b = resolve_button(c.args[0]);
            // resolve_button can return an inactive button, which a player could not touch, so
            // that is refused here.
            if (!b.object().active_in_hierarchy())
                fail(c, "the button " + b.object().path() + " is not active");
            if (v == "click") {
                // A click is the full sequence of a tap. `press` and `release` send one half each,
                // so a script can hold a button down across a wait.
                b.press();
                b.release();
                b.click();
            } else if (v == "press") {
                b.press();
            } else {
                b.release();
            }
        } catch (const PathError& e) {
            fail(c, e.what());
        }
    } else if (v == "expect") {
        run_expect(c);
    } else {
        // The lookup cannot give null here, because check() refused unknown verbs before anything
        // ran.
        find_command(v)->run(c, *this);
    }
}

int Session::run() {
    // Registration comes first: check() looks verbs and condition kinds up in the tables these
    // calls fill.
    register_ad_commands();
    register_input_commands();
    register_autopilot_commands();
    try {
        commands_ = read_script(options_.script);
        // All lines are checked before any is run, so a mistake at the end of a script is found
        // before the game starts.
        for (const Command& c : commands_) check(c);
    } catch (const ScriptError& e) {
        std::cerr << (e.line() > 0 ? options_.script.string() : "rescuebot run") << ": " << e.what() << "\n";
        return 2;
    }

    // Declared before the world, so it is removed after the world has gone.
    std::optional<ScratchFolder> scratch;
    try {
        if (options_.trace) trace_ = Trace(*options_.trace);
        // Made only when no data folder was given; a folder chosen with --data is not deleted
        // afterwards.
        if (!options_.data) scratch.emplace();
        content::begin_run(options_.data ? *options_.data : scratch->path());
    } catch (const std::exception& e) {
        std::cerr << "rescuebot: " << e.what() << "\n";
        return 2;
    }
    if (options_.seed) engine::seed_random(*options_.seed);
    if (options_.streaming) engine::set_streaming_assets_path(*options_.streaming);
    if (options_.analytics) AdIDs::Check_Firebase = true;
    engine::set_platform(options_.platform == "android" ? engine::Platform::android
                                                        : engine::Platform::desktop);
    if (options_.offline) engine::set_internet_reachability(engine::Reachability::not_reachable);

    size_t next = 0;
    try {
        // Settings at the top of a script are stored before the world exists, so the first scene
        // finds them. They also precede the write listener and leave no "pref" record. With
        // `pref`, `pref-str`, `scene`, `pref`, the first two run here and the last in the main
        // loop.
        for (; next < commands_.size() && is_pref_line(commands_[next]); ++next)
            execute(commands_[next]);
    } catch (const ExpectationFailed& e) {
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const engine::StorageError& e) {
        std::cerr << "rescuebot run: " << e.what() << "\n";
        return 2;
    }

    const int log_listener = engine::add_log_listener([this](const engine::LogLine& l) {
        trace_.write(l.kind == engine::LogKind::debug ? "log" : "error", {{"text", l.text}});
    });
    const int pref_listener = engine::prefs::add_write_listener(
        [this](std::string_view key, const engine::PrefValue& value) {
            nlohmann::ordered_json j{{"key", std::string(key)}};
            // Integers stay JSON numbers and texts stay strings, so a reader can tell 1 from "1".
            if (const int* i = std::get_if<int>(&value))
                j["value"] = *i;
            else
                j["value"] = std::get<std::string>(value);
            trace_.write("pref", j);
        });
    const int event_listener = sdk::analytics::add_event_listener(
        [this](const std::string& name) { trace_.write("event", {{"text", name}}); });
    const int url_listener = engine::add_url_listener(
        [this](const std::string& url) { trace_.write("url", {{"text", url}}); });
    // Removes the listeners on every way out of the function, since they capture `this`. It
    // outlives the world's block below, so whatever the world logs or stores while being destroyed
    // still reaches the trace.
    struct Cleanup {
        int log_id, pref_id, event_id, url_id;
        ~Cleanup() {
            engine::remove_log_listener(log_id);
            engine::prefs::remove_write_listener(pref_id);
            sdk::analytics::remove_event_listener(event_id);
            engine::remove_url_listener(url_id);
        }
    } cleanup{log_listener, pref_listener, event_listener, url_listener};

    int status = 0;
    {
        engine::World world;
        engine::install_services(world);
        // Both callbacks are set before the first scene loads, so that scene is traced too.
        world.on_time_scale_changed = [this](double s) { trace_.write("time-scale", {{"value", s}}); };
        world.on_scene_loaded = [this](const engine::SceneInfo& s) {
            trace_.write("scene", {{"name", s.name}, {"index", s.build_index}});
        };
        // Hooks run when the world and its services exist but no scene has been loaded, so their
        // listeners miss nothing of the first one.
        for (auto& hook : session_start_hooks()) hook(*this);
        wall_start_ = wall_seconds();
        try {
            // A script whose first line after the settings is `scene` starts there directly,
            // without loading scene 0 first.
            if (next < commands_.size() && commands_[next].verb == "scene") {
                execute(commands_[next]);
                ++next;
            } else if (engine::has_scene(0)) {
                world.load_scene_now(0);
            }
            // The quit request is tested between commands, so a line in progress finishes first.
            // Lines left over are skipped, expectations included, and the status stays 0.
            for (; next < commands_.size() && !engine::quit_requested(); ++next)
                execute(commands_[next]);
            // The game ended itself: what the script still says cannot happen.
            if (engine::quit_requested()) trace_.write("quit", nlohmann::ordered_json::object());
        } catch (const ExpectationFailed& e) {
            std::cerr << e.what() << "\n";
            status = 1;
        } catch (const engine::StorageError& e) {
            // A settings write the script asked for failed: the run cannot say what it meant to.
            std::cerr << "rescuebot run: " << e.what() << "\n";
            status = 2;
        }
    }
    return status;
}

// Parsing writes straight into `o`, so it must outlive the app's parse.
void add_run_options(CLI::App& app, RunOptions& o) {
    app.add_option("--script", o.script, "the runner script to follow")->type_name("FILE")->required();
    app.add_option("--data", o.data, "the data folder (default: a fresh temporary folder, removed at exit)")
        ->type_name("DIR");
    app.add_option("--streaming", o.streaming, "the folder of bundled files the game reads")->type_name("DIR");
    app.add_option("--trace", o.trace, "write a JSON Lines trace to FILE")->type_name("FILE");
    app.add_option("--platform", o.platform, "the platform the game believes it runs on (default: desktop)")
        ->type_name("desktop|android")
        ->check(CLI::IsMember({"desktop", "android"}).description(""));
    app.add_flag("--offline", o.offline, "the internet is not reachable");
    app.add_flag("--analytics", o.analytics, "send analytics events (to the trace)");
    cli::add_number(app, "--seed", o.seed, "seed of the game's random source");
    add_fps_probe_option(app, o.fps_probe);
}

// The option admits 1 to 1000, so there is no division by zero: 50 gives frames of 0.02 s.
double frame_seconds(const std::optional<int>& fps_probe) {
    return fps_probe ? 1.0 / *fps_probe : Session::kFrameSeconds;
}

// The callback runs during parsing, after this function has returned, so the referenced variable
// must still exist then.
void add_fps_probe_option(CLI::App& app, std::optional<int>& fps_probe) {
    cli::add_checked(app, "--fps-probe", "N", "pace the game at N frames per real second, which the frame-rate probe then measures",
                     [&fps_probe](const std::string& text) {
                         const int n = cli::number<int>("--fps-probe", text);
                         // The target is assigned after this test, so a refused number leaves it
                         // as it was.
                         if (n < 1 || n > 1000)
                             throw cli::UsageError("--fps-probe takes 1 to 1000 frames per second, not '" + text + "'");
                         fps_probe = n;
                     });
}

}  // namespace runner
