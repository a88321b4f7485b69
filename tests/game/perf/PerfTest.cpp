// The frame-rate probe, its tier table, the menu's loading cover and the camera's view distance.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/fx/camera.h"
#include "engine/platform/bridge.h"
#include "engine/storage/prefs.h"
#include "engine/storage/scratch_prefs.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/perf/ForFPSLoading.h"
#include "game/perf/GM_FPS_Decider.h"
#include "game/perf/PerformanceTier.h"
#include "game/perf/camera_quality_set.h"
#include "game/shared/AdIDs.h"
#include "game/shared/PrefKeys.h"
#include "sdk/analytics/analytics.h"
#include "support/test_world.h"

namespace {

namespace prefs = engine::prefs;

// Follows a frame rate from its measurement to the settings it decides. The table test calls
// tier_for directly, while the probe tests step the world with chosen real frame lengths and read
// the average, the preferences, the quality level and the sent events. The cover and camera tests
// run without a probe and depend on what it stores: GM_FPS_D tells the cover that a measurement
// exists, and quality_check gives the camera its tier.
TEST(PerformanceTierTest, EachAverageFallsInTheFirstTierWhoseTestHolds) {
    // The last two bounds of builtIn lie below its third, so no average reaches Medium or High and
    // 28 goes straight to veryHigh. spread raises them to 35 and 50 to open those two tiers.
    const FpsThresholds builtIn{12, 22, 27, 18, 18};
    const FpsThresholds spread{12, 22, 27, 35, 50};
    struct Case {
        FpsThresholds T;
        int avg;
        const char* tier;
        // These are separate scales: High and veryHigh share quality 3 but differ in check, 4 and
        // 5.
        int quality, check, ad;
    };
    // The rows stand on both sides of each bound. The first two are strict, so 12 and 22 already
    // belong to the next tier, while 27, 35 and 50 still fall in the tier they close.
    const Case cases[] = {
        {builtIn, 0, "lowest", 0, 0, -1},   {builtIn, 11, "lowest", 0, 0, -1},
        {builtIn, 12, "veryLow", 0, 1, 0},  {builtIn, 21, "veryLow", 0, 1, 0},
        {builtIn, 22, "Low", 1, 2, 1},      {builtIn, 27, "Low", 1, 2, 1},
        {builtIn, 28, "veryHigh", 3, 5, 4}, {builtIn, 200, "veryHigh", 3, 5, 4},
        {spread, 30, "Medium", 2, 3, 2},    {spread, 35, "Medium", 2, 3, 2},
        {spread, 36, "High", 3, 4, 3},      {spread, 50, "High", 3, 4, 3},
        {spread, 51, "veryHigh", 3, 5, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.avg);
        const auto t = tier_for(c.avg, c.T);
        // Asserted because the checks that follow dereference the result.
        ASSERT_TRUE(t);
        EXPECT_EQ(t->name, c.tier);
        EXPECT_EQ(t->qualityLevel, c.quality);
        EXPECT_EQ(t->quality_check, c.check);
        EXPECT_EQ(t->adPerformance, c.ad);
    }
}

// Base of the probe, cover and camera tests. The bridge, ad, analytics and configuration state is
// global, so it is reset around each test, and SetUP's thresholds hold unless a test replaces
// them.
class ProbeTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        engine::reset_bridge();
        AdIDs::reset();
        AdIDs::Check_Firebase = true;
        sdk::analytics::reset();
        ReaderXMLController::reset();
        // Three thresholds are given and the missing two count 18, which makes the same set as
        // builtIn above.
        ReaderXMLController::adorderhandler.replace_list(5, "12,22,27");
        ReaderXMLController::adorderhandler.replace_list(4, "all,all,ap");
    }
    void TearDown() override {
        ReaderXMLController::reset();
        AdIDs::reset();
        engine::reset_bridge();
    }
    GM_FPS_Decider* probe() {
        world.begin_build();
        auto* p = engine::create_object("GM_FPS_Decider")->add_component<GM_FPS_Decider>();
        world.end_build();
        return p;
    }
    // Frames of `real_frame` real seconds each, until `seconds` of game time have passed.
    void run(double real_frame, double seconds) {
        // The end is set in game time, so a real_frame of 0 would never reach it; the test of
        // zero-length frames steps the world by hand for that reason.
        const double end = world.time().time + seconds;
        while (world.time().time < end) world.step(real_frame);
    }
    bool logged(const std::string& text) const {
        for (auto& l : engine::log_lines())
            if (l.text.find(text) != std::string::npos) return true;
        return false;
    }
    ScratchPrefs scratch;
};

TEST_F(ProbeTest, TheFirstRunStoresItsAverageAndAppliesItsTier) {
    struct Case {
        int fps;
        int check, quality;
        bool adsOff;
        const char* event;
    };
    // With bounds 12, 22 and 27, 25 is Low, 11 lowest, 15 veryLow and 40 veryHigh. Ads are
    // switched off for the two tiers in the middle, not for the lowest one.
    for (const Case& c : {Case{25, 2, 1, true, "APPQUIT_SM"}, Case{11, 0, 0, false, "APPQUIT_Quit"},
                          Case{15, 1, 0, true, "APPQUIT_VSM"}, Case{40, 5, 3, false, "APPQUIT_VHH"}}) {
        SCOPED_TRACE(c.fps);
        // Each case needs a store of its own: a measurement left by the previous case would make
        // the next probe a later run, which decides and reports differently.
        ScratchPrefs firstRun;
        AdIDs::reset();
        AdIDs::Check_Firebase = true;
        sdk::analytics::reset();
        engine::reset_bridge();
        engine::clear_log();
        GM_FPS_Decider* p = probe();
        run(1.0 / c.fps, 9.9);
        // The measurement takes 10 s, and nothing may be stored before it is complete.
        EXPECT_FALSE(prefs::has_key(PrefKeys::GM_FPS_D));
        run(1.0 / c.fps, 0.2);
        EXPECT_EQ(p->average_val, c.fps);
        EXPECT_TRUE(logged("average_val" + std::to_string(c.fps)));
        EXPECT_EQ(prefs::get_int(PrefKeys::GM_FPS_D), c.fps);
        EXPECT_EQ(prefs::get_int(PrefKeys::quality_check, -1), c.check);
        EXPECT_EQ(engine::quality_level(), c.quality);
        EXPECT_EQ(AdIDs::is_AdsOff, c.adsOff);
        // Comparing the whole list also catches a second event.
        EXPECT_EQ(sdk::analytics::sent_events(), std::vector<std::string>{c.event});
        engine::destroy(&p->object());
        frames(1);
    }
}

TEST_F(ProbeTest, SamplesRoundHalvesToTheEvenNeighbour) {
    // Frames of 0.4 s: a 1 s sample spans 3 frames in 1.2 s, 2.5 frames a second, which counts 2.
    GM_FPS_Decider* p = probe();
    // Two samples of 1.2 s take 2.4 s and fit into the 3 s run. Rounding halves up would give an
    // average of 3.
    p->count_wait = 2;
    run(0.4, 3);
    EXPECT_EQ(p->average_val, 2);
}

TEST_F(ProbeTest, ALaterRunDecidesFromTheStoredMeasurementUnlessNowBelowTheLowest) {
    prefs::set_int(PrefKeys::GM_FPS_D, 30);
    GM_FPS_Decider* p = probe();
    run(1.0 / 9, 10.2);
    EXPECT_EQ(p->average_val, 9);
    // 9 is below the lowest bound of 12, so the stored 30 is not used: no tier is stored, and the
    // 9 does not replace the 30 either.
    EXPECT_FALSE(prefs::has_key(PrefKeys::quality_check));
    EXPECT_EQ(engine::quality_level(), 3);
    EXPECT_EQ(prefs::get_int(PrefKeys::GM_FPS_D), 30);

    // The first probe goes before the second is made, so that one probe at a time measures and
    // decides.
    engine::destroy(&p->object());
    p = probe();
    run(1.0 / 15, 10.2);
    // The stored 30 decides, not the 15 measured now; no first-run event on a later run.
    EXPECT_EQ(p->average_val, 30);
    // 30 is above 27 and so in the top tier, 5; the measured 15 would have given veryLow, 1.
    EXPECT_EQ(prefs::get_int(PrefKeys::quality_check), 5);
    EXPECT_TRUE(sdk::analytics::sent_events().empty());
}

TEST_F(ProbeTest, WithoutSamplesOrRealTimeNothingIsDecided) {
    GM_FPS_Decider* none = probe();
    // With no samples asked for there is nothing to average, and the probe logs that instead of
    // storing a value.
    none->count_wait = 0;
    run(1.0 / 60, 2);
    EXPECT_TRUE(logged("count_wait is 0"));

    engine::destroy(&none->object());
    GM_FPS_Decider* still = probe();
    // A sample length of 0 lets a sample end although no time has passed, which would otherwise
    // mean dividing by zero.
    still->frequency = 0;
    // Frames that let no real time pass: a zero-length sample has no rate.
    for (int i = 0; i < 5; ++i) world.step(0);
    EXPECT_TRUE(logged("no real time passed"));
    // Both probes ran on the same preferences, so the missing keys answer for each of them.
    EXPECT_FALSE(prefs::has_key(PrefKeys::GM_FPS_D));
    EXPECT_FALSE(prefs::has_key(PrefKeys::quality_check));
    EXPECT_TRUE(errors().empty());
}

TEST_F(ProbeTest, UnreadableThresholdsCountEighteen) {
    // The 12 is readable and kept; the rest fall back to 18. Under the usual bound of 22 a rate of
    // 20 would be veryLow, so landing in the top tier shows that the fallback was used.
    ReaderXMLController::adorderhandler.replace_list(5, "12,x");
    GM_FPS_Decider* p = probe();
    run(1.0 / 20, 10.2);
    // T = 12, 18, 18, 18, 18: 20 is above every threshold.
    EXPECT_EQ(p->average_val, 20);
    EXPECT_EQ(prefs::get_int(PrefKeys::quality_check), 5);
    EXPECT_TRUE(logged("ex-"));
}

class CoverTest : public ProbeTest {};

TEST_F(CoverTest, TheLoadingPanelCoversTheMenuOnlyOnTheFirstRun) {
    // The unmeasured round has to come first, because the 40 stored for the second stays in the
    // preferences.
    for (const bool measured : {false, true}) {
        SCOPED_TRACE(measured);
        if (measured) prefs::set_int(PrefKeys::GM_FPS_D, 40);
        world.begin_build();
        engine::Object* loading = engine::create_object("loading");
        engine::Object* menu = engine::create_object("menu");
        menu->set_active(false);
        auto* cover = engine::create_object("ForFPSLoading")->add_component<ForFPSLoading>();
        cover->loading = loading;
        cover->menuPanel = menu;
        world.end_build();
        frames(1);
        if (!measured) {
            // No probe is in this scene, so the cover ends by its own wait and not because a
            // measurement arrived.
            run(1.0 / 60, 10.0);
            EXPECT_TRUE(loading->active_self());
            EXPECT_FALSE(menu->active_self());
            run(1.0 / 60, 0.15);
        }
        EXPECT_FALSE(loading->active_self());
        EXPECT_TRUE(menu->active_self());
        engine::destroy(&cover->object());
    }
}

class CameraTierTest : public ProbeTest {
protected:
    // An active camera already has its tier applied when this returns, so the preference must be
    // stored before the call.
    engine::Camera* camera(bool active = true) {
        world.begin_build();
        engine::Object* o = engine::create_object("Camera");
        auto* cam = o->add_component<engine::Camera>();
        o->add_component<camera_quality_set>()->cam = cam;
        o->set_active(active);
        world.end_build();
        return cam;
    }
};

TEST_F(CameraTierTest, TheStoredTierSetsTheFarClip) {
    // Starting from 1000, tiers 0 and 1 leave a fifth, tier 2 a quarter, and tiers 3 and 5 the
    // whole distance.
    for (auto [tier, far] : {std::pair{0, 200.0}, {1, 200.0}, {2, 250.0}, {3, 1000.0}, {5, 1000.0}}) {
        SCOPED_TRACE(tier);
        prefs::set_int(PrefKeys::quality_check, tier);
        EXPECT_DOUBLE_EQ(camera()->far_clip, far);
    }
}

// The wait is longer than the probe's 10 s measurement, which gives a first run time to store a
// tier. None is stored here, so the camera ends at 200, the distance of the lowest tiers.
TEST_F(CameraTierTest, BeforeTheFirstDecisionTheCameraWaitsThirteenSeconds) {
    engine::Camera* cam = camera();
    run(1.0 / 60, 12.9);
    EXPECT_DOUBLE_EQ(cam->far_clip, 1000);
    run(1.0 / 60, 0.2);
    EXPECT_DOUBLE_EQ(cam->far_clip, 200);
}

TEST_F(CameraTierTest, EnablingAgainScalesTheOriginalFarClipOnce) {
    prefs::set_int(PrefKeys::quality_check, 2);
    engine::Camera* cam = camera();
    EXPECT_DOUBLE_EQ(cam->far_clip, 250);
    cam->object().set_active(false);
    cam->object().set_active(true);
    // Scaling the current value again would give a quarter of 250, 62.5; staying at 250 shows that
    // the original 1000 is what gets scaled.
    EXPECT_DOUBLE_EQ(cam->far_clip, 250);
}

TEST_F(CameraTierTest, ADecisionBeforeTheWaitEndsCancelsTheWait) {
    engine::Camera* cam = camera();
    run(1.0 / 60, 5);
    prefs::set_int(PrefKeys::quality_check, 5);
    cam->object().set_active(false);
    cam->object().set_active(true);
    EXPECT_DOUBLE_EQ(cam->far_clip, 1000);
    // 5 s and 10 s make 15 s, past the 13 s wait, so a leftover wait that still applied the
    // undecided 200 would show here.
    run(1.0 / 60, 10);
    EXPECT_DOUBLE_EQ(cam->far_clip, 1000);
}

}  // namespace
