// The game's event texts, and the analytics switch every sending site goes through.
#include "game/analytics/AnalyticsEvents.h"

#include "game/shared/AdIDs.h"
#include "sdk/analytics/analytics.h"

#include <gtest/gtest.h>

namespace {

// Checks the texts made by the event builders and the switch that stands before the analytics
// service. Send looks at AdIDs::Check_Firebase on each call: while it is off the event is dropped,
// while it is on the event reaches the service, which records it and tells its listeners. The
// switch and the record are shared by the whole process, so the fixture resets both around each
// test.
class AnalyticsEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        AdIDs::reset();
        sdk::analytics::reset();
    }
    // The same reset runs again afterwards, so a switch left on by one test does not reach the
    // next one in the process.
    void TearDown() override { SetUp(); }
};

TEST_F(AnalyticsEventsTest, EveryBuilderWritesItsText) {
    using namespace AnalyticsEvents;
    // The expected texts are exact, spelling and blanks included. Success_Level("City", 4) puts a
    // blank on both sides of the mode and another before the number, and numbers are written as
    // passed, so level 0 stays 0.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {Selected_Level(0), "Selected_Level0"},
        {Selected_Level(23), "Selected_Level23"},
        {Selected_Ambulance(2), "Selected_Ambulance2"},
        {Selected_Car(11), "Selected_Car11"},
        {Start_CityModeLevel(7), "Start_CityModeLevel7"},
        {Start_JungleModeLevel(3), "Start_JungleModeLevel3"},
        {Start_StuntModeLevel(14), "Start_StuntModeLevel14"},
        {Success_Level("City", 4), "Success_Level_ City _Current_Playing_Level 4"},
        {Fail_Level("Jungle", 0), "Fail_Level_ Jungle _Current_Playing_Level 0"},
        {Pasue_Level("City", 9), "Pasue_Level_ City _Current_Playing_Level 9"},
        {Resume_Level("Stunt", 12), "Resume_Level_ Stunt _Current_Playing_Level 12"},
        {Restart_Level("City", 1), "Restart_Level_ City _Current_Playing_Level 1"},
        {Home_Level("Jungle", 5), "Home_Level_ Jungle _Current_Playing_Level 5"},
        {Next_Level("Stunt", 14), "Next_Level_ Stunt _Current_Playing_Level 14"},
        // A mode name never stored leaves the two blanks side by side.
        {Fail_Level("", 3), "Fail_Level_  _Current_Playing_Level 3"},
        {std::string(MainMenu_Exit_Yes), "MainMenu_Exit_Yes"},
        {std::string(APPQUIT_VHH), "APPQUIT_VHH"},
    };
    for (const auto& [built, expected] : cases)
        EXPECT_EQ(built, expected);
}

TEST_F(AnalyticsEventsTest, NothingIsSentWhileTheSwitchIsOff) {
    // The test means something only if the reset leaves the switch off, so that is asserted first.
    ASSERT_FALSE(AdIDs::Check_Firebase);
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Started);
    AnalyticsEvents::Send(AnalyticsEvents::Success_Level("City", 0));
    EXPECT_TRUE(sdk::analytics::sent_events().empty());
}

TEST_F(AnalyticsEventsTest, TheSwitchIsReadAtTheMomentOfSending) {
    std::vector<std::string> heard;
    sdk::analytics::add_event_listener([&](const std::string& event) { heard.push_back(event); });
    AdIDs::Check_Firebase = true;
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Started);
    AdIDs::Check_Firebase = false;
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Exit);
    AdIDs::Check_Firebase = true;
    AnalyticsEvents::Send(AnalyticsEvents::Selected_Level(12));

    // MainMenu_Exit was sent while the switch was off. It is dropped and not held back, so
    // switching on again delivers only Selected_Level12 after the first event, and the listener
    // hears the same two in the same order.
    const std::vector<std::string> expected = {"MainMenu_Started", "Selected_Level12"};
    EXPECT_EQ(sdk::analytics::sent_events(), expected);
    EXPECT_EQ(heard, expected);
}

TEST_F(AnalyticsEventsTest, AFailingServiceReachesTheSite) {
    AdIDs::Check_Firebase = true;
    sdk::analytics::set_send_failure("service down");
    // Send lets the service's exception through, so a calling site has to be ready for it; the
    // failed event is not recorded.
    EXPECT_THROW(AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Started), std::runtime_error);
    EXPECT_TRUE(sdk::analytics::sent_events().empty());
}

} // namespace
