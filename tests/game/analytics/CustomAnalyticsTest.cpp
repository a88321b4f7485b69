// The analytics helper: the events and debug-log lines of each operation, its error handling,
// and the consent value cache.
#include "game/analytics/CustomAnalytics.h"

#include "engine/core/log.h"
#include "engine/storage/scratch_prefs.h"
#include "game/shared/AdIDs.h"
#include "game/shared/PrefKeys.h"
#include "sdk/analytics/analytics.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Runs the analytics helper through a table of operations, each with the event it must send and
// the debug lines it must write. One test uses the table with a working service; the next makes
// the service fail and derives its expected lines from the same table. The cached consent value is
// tested apart, against stored preferences. Log, service record and cache are shared by the
// process, so the fixture clears them around each test.
std::vector<std::string> DebugLines() {
    std::vector<std::string> lines;
    // Other kinds of log line are left out, and the order is kept, so comparing the whole list
    // checks the number, text and order of the debug lines.
    for (const engine::LogLine& line : engine::log_lines())
        if (line.kind == engine::LogKind::debug) lines.push_back(line.text);
    return lines;
}

class CustomAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdIDs::reset();
        sdk::analytics::reset();
        CustomAnalytics::reset();
        engine::clear_log();
    }
    void TearDown() override { SetUp(); }

    // As a member it exists before SetUp runs and until after TearDown. The consent test relies on
    // beginning with nothing stored.
    ScratchPrefs scratch;
};

// One row of the table: name labels a failure, event is the single text expected at the service,
// and lines are the debug lines in the order they are written.
struct Case {
    const char* name;
    std::function<void()> call;
    std::string event;
    std::vector<std::string> lines;
};

// The table is built on the first call and kept for the rest of the process, so the returned
// reference stays valid.
const std::vector<Case>& Operations() {
    // Blanks are not treated alike: the two-argument start and the notification keep them, while
    // the other operations turn "Desert Run" into "Desert_Run". In the three-argument forms the
    // first argument is not part of the event; only the failed form mentions it, in its second log
    // line.
    static const std::vector<Case> cases = {
        {"started, two arguments",
         [] { CustomAnalytics::logLevelStarted("Desert Run", 4); },
         "Desert Run_4",
         {"level  Desert Run", "Analytics: logLevelStarted:Desert Run:4"}},
        {"started, three arguments",
         [] { CustomAnalytics::logLevelStarted("World 1", "Desert Run", 4); },
         "level_started_Desert_Run_4",
         {"Analytics: level_startedDesert_Run_4"}},
        {"notification opened",
         [] { CustomAnalytics::logNotificationOpened("Day 2 gift"); },
         "Open_Day 2 gift",
         {"level  Day 2 gift", "Analytics: Open_Day 2 gift"}},
        {"failed, two arguments",
         [] { CustomAnalytics::logLevelFailed("Desert Run", 4); },
         "level_failed_Desert_Run_4",
         {"Analytics: level_failed_Desert_Run_4"}},
        {"failed, three arguments",
         [] { CustomAnalytics::logLevelFailed("Sand World", "Desert Run", 4); },
         "level_failed_Desert_Run_4",
         {"Analytics: level_failed_Desert_Run_4",
          "Analytics: logLevelFailed:Sand World:Desert_Run:4"}},
        {"completed, two arguments",
         [] { CustomAnalytics::logLevelCompleted("Desert Run", 4); },
         "level_completed_Desert_Run_4",
         {"Analytics: level_completed_Desert_Run_4"}},
        {"completed, three arguments",
         [] { CustomAnalytics::logLevelCompleted("Sand World", "Desert Run", 4); },
         "level_completed_Desert_Run_4",
         {"Analytics: level_completed_Desert_Run_4"}},
        {"design event",
         [] { CustomAnalytics::logDesignEvent("Bought car 3 now"); },
         "Bought_car_3_now",
         {"Analytics: Bought_car_3_now"}},
    };
    return cases;
}

TEST_F(CustomAnalyticsTest, EachOperationSendsItsEventAndLogsItsLines) {
    ASSERT_FALSE(AdIDs::Check_Firebase); // the helper does not consult the switch
    for (const Case& c : Operations()) {
        SCOPED_TRACE(c.name);
        // The service's record and the log both grow with each call, so they are emptied per row
        // to compare one operation at a time.
        sdk::analytics::reset();
        engine::clear_log();
        c.call();
        EXPECT_EQ(sdk::analytics::sent_events(), std::vector<std::string>{c.event});
        EXPECT_EQ(DebugLines(), c.lines);
    }
}

TEST_F(CustomAnalyticsTest, AFailedSendIsLoggedAndTheSuccessLinesAreNot) {
    for (const Case& c : Operations()) {
        SCOPED_TRACE(c.name);
        engine::clear_log();
        sdk::analytics::set_send_failure("no network");
        // Unlike AnalyticsEvents::Send, the helper catches the service's exception and logs its
        // message.
        EXPECT_NO_THROW(c.call());
        EXPECT_TRUE(sdk::analytics::sent_events().empty());

        // For the notification row, "level  Day 2 gift" is written before the send and stays, the
        // "Analytics: Open_Day 2 gift" line is dropped, and the error line follows, which makes
        // two lines. The design event row has no early line, so only the error remains.
        std::vector<std::string> expected;
        // The lines written before sending stay.
        for (const std::string& line : c.lines)
            if (line.starts_with("level  ")) expected.push_back(line);
        expected.push_back("Analytics: Error in Analytics: no network");
        EXPECT_EQ(DebugLines(), expected);
    }
}

// The cache starts at -1, and a stored value is kept only once it is above 1. Reads of 0 and 1
// therefore go back to the preferences next time, while 5 sticks even after the stored value
// changes to 0.
TEST_F(CustomAnalyticsTest, TheConsentValueIsReadAgainUntilItIsAboveOne) {
    EXPECT_EQ(CustomAnalytics::ConsentValue, -1);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 0); // nothing stored
    engine::prefs::set_int(PrefKeys::ConsentValue, 1);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 1); // read again
    engine::prefs::set_int(PrefKeys::ConsentValue, 5);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 5);
    engine::prefs::set_int(PrefKeys::ConsentValue, 0);
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 5); // cached for the rest of the process
    EXPECT_EQ(CustomAnalytics::ConsentValue, 5);

    // Only the reset gives up the cached 5, after which the stored 0 is seen.
    CustomAnalytics::reset();
    EXPECT_EQ(CustomAnalytics::getConsentValue(), 0);
}

} // namespace
