// The platform bridge: what a headless run records of URLs and quitting, the android profile's
// package list, and the clamped quality level.
#include "engine/platform/bridge.h"

#include <gtest/gtest.h>

namespace {

// Calls the bridge's free functions and reads back what they recorded. Their state belongs to the
// process and not to the fixture, so it is reset both before and after each test. The reset
// afterwards also matters because openers here capture local variables by reference, and those are
// gone once the test body returns.
class BridgeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::reset_bridge(); }
    void TearDown() override { engine::reset_bridge(); }
};

TEST_F(BridgeTest, OpenedUrlsAreRecordedHeardAndHandedToTheOpener) {
    std::vector<std::string> heard, opened;
    // The listener is present for the first two URLs and the opener for the last two, so the three
    // lists differ and show who was told when.
    const int id = engine::add_url_listener([&](const std::string& url) { heard.push_back(url); });
    engine::open_url("market://details?id=com.example.game");
    engine::set_url_opener([&](const std::string& url) { opened.push_back(url); });
    engine::open_url("market://search?q=pub:Example");
    engine::remove_url_listener(id);
    engine::open_url("https://example.com/privacy");

    EXPECT_EQ(
        engine::opened_urls(),
        (std::vector<std::string>{"market://details?id=com.example.game",
                                  "market://search?q=pub:Example", "https://example.com/privacy"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"market://details?id=com.example.game",
                                               "market://search?q=pub:Example"}));
    EXPECT_EQ(opened, (std::vector<std::string>{"market://search?q=pub:Example",
                                                "https://example.com/privacy"}));
}

TEST_F(BridgeTest, AListenerMayOpenAnotherUrl) {
    engine::add_url_listener([](const std::string& url) {
        // The nested call passes "second", which fails this comparison, so the recursion ends
        // after one level.
        if (url == "first") engine::open_url("second");
    });
    for (int i = 0; i < 20; ++i)
        engine::open_url("filler");
    engine::open_url("first");
    // "second" comes last, so "first" was recorded before its listener ran. The size is 20 fillers
    // plus these two.
    EXPECT_EQ(engine::opened_urls().back(), "second");
    EXPECT_EQ(engine::opened_urls().size(), 22u);
}

TEST_F(BridgeTest, InstalledPackagesComeFromTheList) {
    EXPECT_FALSE(engine::is_package_installed("com.example.game"));
    engine::set_platform(engine::Platform::android);
    engine::set_installed_packages({"com.example.game", "com.example.other"});
    EXPECT_TRUE(engine::is_package_installed("com.example.game"));
    // A leading part of an installed name is no match.
    EXPECT_FALSE(engine::is_package_installed("com.example"));
    EXPECT_EQ(engine::platform(), engine::Platform::android);
}

TEST_F(BridgeTest, TheQualityLevelStaysWithinItsRange) {
    // The level after a reset is also the highest one.
    EXPECT_EQ(engine::quality_level(), 3);
    // Pairs of the level asked for and the level read back: -1 is raised to 0, 5 is lowered to 3,
    // and those between stay as they are.
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {2, 2}, {3, 3}, {-1, 0}, {5, 3}};
    for (const auto& [asked, got] : cases) {
        engine::set_quality_level(asked);
        EXPECT_EQ(engine::quality_level(), got) << asked;
    }
}

TEST_F(BridgeTest, ResetForgetsEverything) {
    engine::set_platform(engine::Platform::android);
    engine::set_installed_packages({"com.example.game"});
    int opened = 0;
    engine::set_url_opener([&](const std::string&) { ++opened; });
    engine::open_url("market://details?id=x");
    engine::quit();
    EXPECT_TRUE(engine::quit_requested());
    engine::set_screen_never_sleeps(true);
    engine::set_quality_level(1);

    engine::reset_bridge();
    // Opened after the reset, so the record must hold this URL alone, and the old opener's count
    // must stay at 1.
    engine::open_url("market://details?id=y");
    EXPECT_EQ(engine::platform(), engine::Platform::desktop);
    EXPECT_FALSE(engine::is_package_installed("com.example.game"));
    EXPECT_EQ(engine::opened_urls(), std::vector<std::string>{"market://details?id=y"});
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(engine::quit_requested());
    EXPECT_FALSE(engine::screen_never_sleeps());
    EXPECT_EQ(engine::quality_level(), 3);
}

} // namespace
