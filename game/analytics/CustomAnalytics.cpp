// The analytics helper's operations with their fixed debug-log lines.
#include "game/analytics/CustomAnalytics.h"

#include "engine/core/log.h"
#include "engine/storage/prefs.h"
#include "game/shared/PrefKeys.h"
#include "sdk/analytics/analytics.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace {

// One event with the log lines that confirm it, so a builder finishes all its texts before
// anything is sent.
struct Outgoing {
    std::string event;
    std::vector<std::string> successLines;
};

// Builds and sends one event; the success lines are written only once the send has returned.
template <typename Build> void SendGuarded(Build build) {
    // The builder runs inside the try as well, so a failure while joining texts is caught like a
    // failed send.
    try {
        const Outgoing outgoing = build();
        // If this throws, the loop below is skipped and the log holds the error line instead of a
        // success line.
        sdk::analytics::log_event(outgoing.event);
        for (const std::string& line : outgoing.successLines)
            engine::debug_log(line);
    } catch (const std::exception& e) {
        engine::debug_log(std::string("Analytics: Error in Analytics: ") + e.what());
    } catch (...) {
        engine::debug_log("Analytics: Error in Analytics: unknown exception");
    }
}

// Works on a copy and changes blanks only: "Desert Run" becomes "Desert_Run", while other
// characters stay.
std::string Underscored(std::string_view text) {
    std::string out(text);
    std::replace(out.begin(), out.end(), ' ', '_');
    return out;
}

// Makes an owning string that + can join to other text.
std::string Text(std::string_view text) {
    return std::string(text);
}

// The world never becomes part of the event; when given, it only adds a second log line.
void LogLevelFailed(std::string_view level, int levelNo, std::optional<std::string_view> world) {
    // Capturing by reference holds because SendGuarded calls the builder before it returns.
    SendGuarded([&] {
        // "Desert Run" and 4 give "level_failed_Desert_Run_4".
        const std::string event =
            "level_failed_" + Underscored(level) + "_" + std::to_string(levelNo);
        Outgoing outgoing{event, {"Analytics: " + event}};
        // This tests whether a world was passed, not whether it has text, so an empty one still
        // adds the line.
        if (world)
            outgoing.successLines.push_back("Analytics: logLevelFailed:" + Text(*world) + ":" +
                                            Underscored(level) + ":" + std::to_string(levelNo));
        return outgoing;
    });
}

void LogLevelCompleted(std::string_view level, int levelNo) {
    SendGuarded([&] {
        const std::string event =
            "level_completed_" + Underscored(level) + "_" + std::to_string(levelNo);
        return Outgoing{event, {"Analytics: " + event}};
    });
}

} // namespace

int CustomAnalytics::getConsentValue() {
    // A stored 0 or 1 is looked up on each call, so a later change is noticed; 2 or more stays
    // cached until reset().
    if (ConsentValue <= 1) ConsentValue = engine::prefs::get_int(PrefKeys::ConsentValue, 0);
    return ConsentValue;
}

void CustomAnalytics::logLevelStarted(std::string_view level, int levelNo) {
    // Written before the guarded part, so this line appears even when the send fails.
    engine::debug_log("level  " + Text(level));
    SendGuarded([&] {
        const std::string number = std::to_string(levelNo);
        // The level keeps its blanks here: "Desert Run" and 4 give "Desert Run_4".
        return Outgoing{Text(level) + "_" + number,
                        {"Analytics: logLevelStarted:" + Text(level) + ":" + number}};
    });
}

// The first argument is ignored. Unlike the two-argument form, the event starts with
// "level_started_" and has its blanks replaced.
void CustomAnalytics::logLevelStarted(std::string_view, std::string_view level, int levelNo) {
    SendGuarded([&] {
        const std::string tail = Underscored(level) + "_" + std::to_string(levelNo);
        return Outgoing{"level_started_" + tail, {"Analytics: level_started" + tail}};
    });
}

void CustomAnalytics::logNotificationOpened(std::string_view level) {
    engine::debug_log("level  " + Text(level));
    SendGuarded([&] {
        const std::string event = "Open_" + Text(level);
        return Outgoing{event, {"Analytics: " + event}};
    });
}

void CustomAnalytics::logLevelFailed(std::string_view level, int levelNo) {
    LogLevelFailed(level, levelNo, std::nullopt);
}

void CustomAnalytics::logLevelFailed(std::string_view world, std::string_view level, int levelNo) {
    // The world comes first in the public call but last in the helper.
    LogLevelFailed(level, levelNo, world);
}

void CustomAnalytics::logLevelCompleted(std::string_view level, int levelNo) {
    LogLevelCompleted(level, levelNo);
}

// The first argument is unused, so both overloads send the same event.
void CustomAnalytics::logLevelCompleted(std::string_view, std::string_view level, int levelNo) {
    LogLevelCompleted(level, levelNo);
}

void CustomAnalytics::logDesignEvent(std::string_view eventName) {
    SendGuarded([&] {
        const std::string event = Underscored(eventName);
        return Outgoing{event, {"Analytics: " + event}};
    });
}
