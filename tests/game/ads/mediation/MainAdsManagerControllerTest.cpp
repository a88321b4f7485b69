// The mediation walks over the order lists: key dispatch, loads asked of networks with
// nothing ready, the house-interstitial fall-back, ads off, a walk that throws, the reward
// event, and the probe's two questions without adapters.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "game/ads/AdsTestSupport.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/shared/AdIDs.h"

namespace {

// Runs the mediation walks and checks, record by record, which key was asked, what it answered and
// how the walk ended. A test writes an order list, clears the records left from before, starts a
// walk and compares the answers. Lists 0 to 2 serve interstitials here, 3 video, 4 the performance
// switches and 5 the frame-rate thresholds. Whether a network is ready depends on earlier loads,
// so failing outcomes are set before start_adapters and simulated time lets them settle.
class MainAdsManagerControllerTest : public ads_test::AdsWorldTest {
protected:
    void SetUp() override {
        AdsWorldTest::SetUp();
        // Registered only if the name is still unknown, so running SetUp for each test does not
        // register the scene again.
        if (engine::scene_index("FullScrenInstertitial") < 0)
            engine::register_scene(6, "FullScrenInstertitial",
                                   [] { engine::create_object("HouseInterstitial"); });
    }
    // Dereferences the shared instance, so a test may call it only once a manager exists, normally
    // after start_adapters.
    MainAdsManagerController& manager() { return *MainAdsManagerController::instance; }
    // Also fails the running test if two copies are loaded, so each call doubles as a check that
    // the overlay opened at most once.
    bool house_interstitial_loaded() const {
        int n = 0;
        for (const auto& s : world.loaded_scenes()) n += s.name == "FullScrenInstertitial";
        EXPECT_LE(n, 1);
        return n == 1;
    }
    // Joins key and answer with a colon. A walk that stops before reading a key gives an empty
    // left side, as in ":ads off".
    std::vector<std::string> answers() const {
        std::vector<std::string> out;
        for (const AdWalkRecord& r : walks) out.push_back(r.key + ":" + r.answer);
        return out;
    }
};

TEST_F(MainAdsManagerControllerTest, BuiltInStartOrderAsksOnlyAdmobAndFbAndNamesEveryAnswer) {
    sdk::ads::set_default_outcome({false, 1.0});
    start_adapters();
    game_seconds(5);  // the adapters' own start-up loads have failed by now
    // Counted after start-up has settled, so that the increase checked below belongs to this walk
    // alone.
    const int admob_loads = count("admob interstitial load");
    const int fb_loads = count("fb interstitial load");
    // Keys are matched by case: "admob" reaches the network, while "AdMob" at the end is unknown
    // and asks for no load.
    order(0, "admob,unity,applovin,irns,fb,adcolony,AdMob");
    walks.clear();
    manager().show_AD_Inster_NOW(0, "on_levelselection");
    EXPECT_EQ(answers(), (std::vector<std::string>{
                             "admob:not ready", "unity:unknown key", "applovin:not ready",
                             "irns:not ready", "fb:not ready", "adcolony:unknown key",
                             "AdMob:unknown key", "null:end of list"}));
    EXPECT_EQ(walks.back().fallback, "house interstitial not available");
    EXPECT_EQ(walks.front().moment, "on_levelselection");
    // Seven keys take positions 0 to 6, so the end of the list is recorded at 7.
    EXPECT_EQ(walks.back().position, 7);
    // Each network asked with nothing loaded has been asked to load.
    EXPECT_EQ(count("admob interstitial load"), admob_loads + 1);
    // No time passes after the walk, so the new load cannot fail and start a retry that would
    // raise the count further.
    EXPECT_EQ(count("fb interstitial load"), fb_loads + 1);
    EXPECT_FALSE(sdk::ads::ad_on_screen());
}

TEST_F(MainAdsManagerControllerTest, TheFirstReadyNetworkShowsAndTheWalkStops) {
    start_adapters();
    game_seconds(2);  // every start-up load has filled
    order(1, "unity,fb,admob");
    walks.clear();
    manager().show_AD_Inster_NOW(1);
    // A shown ad ends the walk without an end-of-list record, and admob is not asked although its
    // load has filled too.
    EXPECT_EQ(answers(), (std::vector<std::string>{"unity:unknown key", "fb:shown"}));
    frames(1);
    EXPECT_TRUE(sdk::ads::ad_on_screen());
    EXPECT_TRUE(saw("fb interstitial on screen"));
}

TEST_F(MainAdsManagerControllerTest, HouseInterstitialIsTheFallBackOnceItsImagesAreCachedAndOpensOnce) {
    sdk::ads::set_default_outcome({false, 1.0});
    start_adapters();
    order(2, "admob");
    manager().show_AD_Inster_NOW(2);
    frames(1);
    EXPECT_FALSE(house_interstitial_loaded()) << "not before the whole chain was read";
    AdIDs::is_ParsingDone = true;
    AdIDs::fullinters_firstload = true;
    // Cached full-screen images mean cross-promotion is on; the overlay closes itself otherwise.
    AdIDs::checkAdIcon = true;
    walks.clear();
    manager().show_AD_Inster_NOW(2);
    EXPECT_EQ(walks.back().fallback, "house interstitial");
    // The scene appears only on the next frame, so this second walk cannot see it as loaded and
    // still must not open another copy.
    manager().show_AD_Inster_NOW(2);  // same frame: the load is still pending
    frames(1);
    EXPECT_TRUE(house_interstitial_loaded());
    // The house interstitial can also be named in the list. The walk then counts it as shown, even
    // though the copy opened earlier is still up.
    order(2, "myinster");
    walks.clear();
    manager().show_AD_Inster_NOW(2);
    frames(1);
    EXPECT_EQ(answers(), (std::vector<std::string>{"myinster:shown"}));
    EXPECT_TRUE(house_interstitial_loaded());  // still one copy
}

TEST_F(MainAdsManagerControllerTest, AdsOffSilencesBothWalks) {
    // The switches for the house interstitial are turned on first, so its absence below comes from
    // is_AdsOff.
    AdIDs::is_ParsingDone = true;
    AdIDs::fullinters_iterate = true;
    start_adapters();
    order(0, "admob,fb,myinster");
    order(3, "admob,fb");
    AdIDs::is_AdsOff = true;
    // Taken after start-up, so an unchanged size means that neither walk caused a load or a show.
    const std::size_t events = ad_events.size();
    walks.clear();
    manager().show_AD_Inster_NOW(0);
    manager().show_AD_Video();
    frames(2);
    // Each walk leaves a single record with no key, because it stops before looking at its list.
    EXPECT_EQ(answers(), (std::vector<std::string>{":ads off", ":ads off"}));
    EXPECT_EQ(ad_events.size(), events);
    EXPECT_FALSE(house_interstitial_loaded());
}

TEST_F(MainAdsManagerControllerTest, AWalkWithoutAdaptersLogsTheExceptionAndSkipsTheFallBack) {
    AdIDs::is_ParsingDone = true;
    AdIDs::fullinters_iterate = true;
    engine::Object* holder = engine::create_object("Manager");
    // The manager stands alone here: the walk can begin, but the first key leads to an adapter
    // that does not exist.
    auto* alone = holder->add_component<MainAdsManagerController>();
    order(0, "admob");
    alone->show_AD_Inster_NOW(0);
    // One record means that the exception ended the walk: no end of list follows, and so no
    // fall-back. The assertion also guards the indexing below.
    ASSERT_EQ(walks.size(), 1u);
    EXPECT_EQ(walks[0].answer.rfind("ex-", 0), 0u) << walks[0].answer;
    EXPECT_TRUE(logged_starting("ex-"));
    frames(1);
    EXPECT_FALSE(house_interstitial_loaded());
}

TEST_F(MainAdsManagerControllerTest, VideoWalkHasNoFallBackAndLeavesTheListenerForTheNextReward) {
    sdk::ads::set_default_outcome({false, 1.0});
    AdIDs::is_ParsingDone = true;
    AdIDs::fullinters_iterate = true;
    start_adapters();
    // "myinster" is a valid key for an interstitial walk but unknown to the video walk.
    order(3, "myinster,admob");
    int rewards = 0;
    // The event is static and shared, so listeners left from elsewhere are dropped before
    // counting.
    MainAdsManagerController::removeall_rewardevent();
    MainAdsManagerController::videocomplete.add([&](void*, void*) { ++rewards; });
    walks.clear();
    manager().show_AD_Video();
    EXPECT_EQ(answers(), (std::vector<std::string>{"myinster:unknown key", "admob:not ready",
                                                   "null:end of list"}));
    EXPECT_EQ(walks.back().fallback, "none");
    EXPECT_TRUE(saw("admob video load"));
    frames(1);
    EXPECT_FALSE(house_interstitial_loaded());
    MainAdsManagerController::give_Reward();  // a reward from any source
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(logged("Manager Controller Give Reward."), 1);
    MainAdsManagerController::removeall_rewardevent();
    // With the listeners removed this reward reaches nobody, so the count stays at 1.
    MainAdsManagerController::give_Reward();
    EXPECT_EQ(rewards, 1);
}

TEST_F(MainAdsManagerControllerTest, NullElementEndsTheWalkLikeTheEndOfTheList) {
    start_adapters();
    order(0, "irns,null,admob");
    walks.clear();
    manager().show_AD_Inster_NOW(0);
    // The null at position 1 stops the walk, so admob behind it leaves no record.
    EXPECT_EQ(answers(), (std::vector<std::string>{"irns:not ready", "null:end of list"}));
}

TEST_F(MainAdsManagerControllerTest, FrameRateThresholdsFallBackTo18PerEntry) {
    order(5, "12,x,27,,-3");
    // "x" and the empty entry cannot be read as numbers and index 5 lies past the end, so all
    // three give 18. The -3 is a number and comes back as it is, with no range check.
    const std::pair<int, int> cases[] = {{0, 12}, {1, 18}, {2, 27}, {3, 18}, {4, -3}, {5, 18}};
    for (auto [index, expected] : cases)
        EXPECT_EQ(MainAdsManagerController::get_FPSValue(index), expected) << index;
    EXPECT_TRUE(logged_starting("ex-"));
}

// The probe may decide before any adapter exists: the switches still follow the table.
TEST_F(MainAdsManagerControllerTest, AdPerformanceTableWithoutAdapters) {
    struct Case {
        const char* value;
        bool ab, fb, off;
    };
    // Every case starts with both switches off, so "unchanged" and "on" tell apart.
    const Case cases[] = {{"all", false, false, true}, {"ap", false, true, false},
                          {"ab", false, true, false},  {"fp", false, false, false},
                          {"fb", true, false, false},  {"ir", true, true, false},
                          {"no", true, true, false},   {"zz", false, false, false}};
    for (const Case& c : cases) {
        // Clears the is_AdsOff left by "all"; with ads off, the cases after it would change
        // nothing.
        AdIDs::reset();
        AdIDs::Check_AB = AdIDs::Check_FB = false;
        // The value sits at index 1 behind a dummy entry, so the call must use the index it is
        // given and not simply read the first entry.
        order(4, std::string("x,") + c.value);
        MainAdsManagerController::Check_AD_performance(1);
        EXPECT_EQ(AdIDs::Check_AB, c.ab) << c.value;
        EXPECT_EQ(AdIDs::Check_FB, c.fb) << c.value;
        EXPECT_EQ(AdIDs::is_AdsOff, c.off) << c.value;
    }
    EXPECT_FALSE(logged_starting("ex-"));
    // Ads already off: nothing changes any more.
    AdIDs::Check_AB = true;
    AdIDs::is_AdsOff = true;
    order(4, "fp");
    MainAdsManagerController::Check_AD_performance(0);
    EXPECT_TRUE(AdIDs::Check_AB);
}

}  // namespace
