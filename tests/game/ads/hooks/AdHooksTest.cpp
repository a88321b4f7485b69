// The screen hooks: the loader created once per process, the silent first menu enabling,
// adapters created by level selection, the panels' moments, placeholders hidden while a
// screen shows its own ad, the loading screens' timers, and the rewarded-video counter.
#include <gtest/gtest.h>

#include "engine/core/assets.h"
#include "engine/core/world.h"
#include "engine/net/reachability.h"
#include "game/ads/AdsTestSupport.h"
#include "game/ads/admob/Adscaller.h"
#include "game/ads/hooks/Banner_Check.h"
#include "game/ads/hooks/LevelLoading.h"
#include "game/ads/hooks/LoadingAdscript.h"
#include "game/ads/hooks/MainMenuadloader.h"
#include "game/ads/hooks/Mainplayprefab.h"
#include "game/ads/hooks/Levelselectionprefab.h"
#include "game/ads/hooks/RewardedVideoCaller.h"
#include "game/ads/hooks/onenablefailsuccess.h"
#include "game/ads/mediation/MainAdsManagerController.h"
#include "game/shared/AdIDs.h"

namespace {

// Plays screens opening and closing by switching objects active and inactive, then checks what the
// attached hooks did. Screens are built while inactive, so that fields can be filled before the
// first enabling runs the hook. Effects are read from the recorded mediation walks, the objects in
// the world and the log. Creation and destruction are checked after a frame has run, and timers
// are driven with game_seconds.
class AdHooksTest : public ads_test::AdsWorldTest {
protected:
    // Pass false for active when the hook has fields to fill first, then activate the returned
    // component's object by hand.
    template <typename T>
    T* hook(const char* name, bool active = true) {
        engine::Object* o = engine::create_object(name);
        o->set_active(false);
        T* t = o->add_component<T>();
        if (active) o->set_active(true);
        return t;
    }
    // A walk leaves one record per key it tries plus one for the end of the list, so counting
    // position 0 counts walks. A list of just "irns" with nothing ready leaves positions 0 and 1
    // but counts once.
    int walks_of(const std::string& moment) const {
        int n = 0;
        for (const AdWalkRecord& r : walks) n += r.moment == moment && r.position == 0;
        return n;
    }
    int objects_named(const std::string& name) const {
        int n = 0;
        for (engine::Object* o : world.objects()) n += o->name() == name;
        return n;
    }
};

TEST_F(AdHooksTest, TheFirstMainplayprefabCreatesTheLoaderAndLaterOnesRunTheMenuMoment) {
    engine::set_internet_reachability(engine::Reachability::not_reachable);
    // irns has nothing ready, so the menu moment leaves a walk record without putting an ad on
    // screen.
    order(0, "irns");
    auto* first = hook<Mainplayprefab>("AddLoder", false);
    first->xml_Readerobj = {"ReaderXMLController"};
    first->object().set_active(true);
    frames(2);
    // onetime is static and shared by every Mainplayprefab, which is how the second object below
    // knows to take the menu path.
    EXPECT_FALSE(Mainplayprefab::onetime);
    EXPECT_NE(MainAdsManagerController::instance.get(), nullptr) << "offline: adapters at once";
    EXPECT_EQ(walks_of("on_levelselection"), 0);
    auto* later = hook<Mainplayprefab>("Menu", false);
    later->xml_Readerobj = {"ReaderXMLController"};
    later->object().set_active(true);
    frames(2);
    EXPECT_EQ(objects_named("AdsCaller"), 1);
    EXPECT_EQ(ReaderXMLController::instance.get(), nullptr) << "no second loader";
    EXPECT_EQ(walks_of("on_levelselection"), 1);
}

// Without start_adapters there is no manager to run the moment, so the exception is logged inside
// the hook and no walk is recorded at all.
TEST_F(AdHooksTest, MomentHooksWithoutAdaptersOnlyLogTheException) {
    auto* pause = hook<onenablefailsuccess>("Pause_Pannel");
    EXPECT_TRUE(logged_starting("ex-"));
    EXPECT_TRUE(walks.empty());
    (void)pause;
}

TEST_F(AdHooksTest, TheFirstMenuEnablingIsSilentAndLaterOnesFreeMemoryAndRunTheMoment) {
    start_adapters();
    order(0, "irns");
    int unloads = 0;
    const int id = engine::add_asset_unloader([&] { ++unloads; });
    auto* menu = hook<MainMenuadloader>("MainMenuPanal");
    EXPECT_EQ(walks_of("on_levelselection"), 0);
    // Both counters equal the number of re-enablings, 1 and then 2, which also proves that the
    // first enabling freed nothing.
    for (int again = 1; again <= 2; ++again) {
        menu->object().set_active(false);
        menu->object().set_active(true);
        EXPECT_EQ(walks_of("on_levelselection"), again);
        EXPECT_EQ(unloads, again);
    }
    // The unloader refers to the local counter, so it has to be removed before that variable goes
    // out of scope.
    engine::remove_asset_unloader(id);
}

TEST_F(AdHooksTest, LevelSelectionCreatesMissingAdaptersOnceThenOnlyAsksForTheBanner) {
    // Starting from 2 makes the hook's reset to normal speed visible.
    engine::world().set_time_scale(2);
    // A chain that ended without adapters handed the template over and is gone.
    ReaderXMLController::adscaller_template = {"AdsCaller"};
    auto* screen = hook<Levelselectionprefab>("Levelselectionprefab");
    frames(1);
    EXPECT_EQ(world.time().time_scale, 1);
    EXPECT_EQ(objects_named("AdsCaller"), 1);
    EXPECT_TRUE(ReaderXMLController::is_Available_adscallerobj);
    // Enabling the screen again must find the existing adapters; creating them each time would
    // leave three AdsCaller objects.
    for (int again = 0; again < 2; ++again) {
        screen->object().set_active(false);
        screen->object().set_active(true);
        frames(1);
    }
    EXPECT_EQ(objects_named("AdsCaller"), 1);
}

TEST_F(AdHooksTest, APausePanelRotatesThroughTheThreeLists) {
    start_adapters();
    for (int list = 0; list < 3; ++list) order(list, "irns");
    auto* pause = hook<onenablefailsuccess>("Pause_Pannel", false);
    std::vector<int> lists;
    // Four showings are needed to see the rotation wrap from list 2 back to list 0.
    for (int i = 0; i < 4; ++i) {
        pause->object().set_active(true);
        pause->object().set_active(false);
        // All records of one walk carry the same list number, so the last one is enough.
        lists.push_back(walks.back().list);
    }
    EXPECT_EQ(lists, (std::vector<int>{0, 1, 2, 0}));
    auto* fail = hook<onenablefailsuccess>("Fail_Pannel", false);
    // This flag sends the panel to the commercial moment, which is recorded under its own name.
    fail->isInterstitial = true;
    fail->object().set_active(true);
    EXPECT_EQ(walks.back().moment, "on_fail_sucess_commercial_AD");
    EXPECT_EQ(walks.back().list, 1);
}

TEST_F(AdHooksTest, BannerPlaceholdersHideWhileTheScreenIsUp) {
    engine::Object* banner = engine::create_object("Banner");
    auto* check = hook<Banner_Check>("Pause_Pannel", false);
    check->banners.push_back(banner);
    check->object().set_active(true);
    EXPECT_FALSE(banner->active_self());
    check->object().set_active(false);
    EXPECT_TRUE(banner->active_self());
    // Closing the screen gave the placeholder back, but destroying the screen hides it again, even
    // though the screen was already inactive.
    engine::destroy(&check->object());
    frames(1);
    EXPECT_FALSE(banner->active_self());
    EXPECT_EQ(logged("checked destroy"), 1);
}

TEST_F(AdHooksTest, LoadingTimersRunEightSecondsPerShowingAndStopWhenTheScreenIsHidden) {
    engine::Object* everything = engine::create_object("EverythingPanel");
    everything->set_active(false);
    auto* level = hook<LevelLoading>("LevelLoading", false);
    level->EverythingPanel = everything;
    auto* ads = hook<LoadingAdscript>("LoadingAdscript", false);
    for (engine::Object* screen : {&level->object(), &ads->object()}) {
        screen->set_active(true);
        // Three seconds shown and six hidden make nine, so a timer that survived hiding would have
        // fired by now.
        game_seconds(3);
        screen->set_active(false);  // hidden early: its timer must not fire later
        game_seconds(6);
        screen->set_active(true);
        game_seconds(4);
        screen->set_active(false);
        screen->set_active(true);  // a second enabling: still one timer, from now
        // Counted from the last enabling, 7.9 s is just short of the eight and the next 0.2 s
        // passes it. A timer kept from the earlier four seconds would have fired long before.
        game_seconds(7.9);
        EXPECT_TRUE(screen->active_self()) << screen->name();
        game_seconds(0.2);
        EXPECT_FALSE(screen->active_self()) << screen->name();
    }
    // Only LevelLoading was given this panel; it opens the panel when its timer ends.
    EXPECT_TRUE(everything->active_self());
}

TEST_F(AdHooksTest, TwoWatchedVideosShow1000AndLeaveTheCoinsAlone) {
    start_adapters();
    order(3, "admob");
    auto* caller = hook<RewardedVideoCaller>("RewardedVideoCaller");
    auto* text = engine::create_object("Rewardtext")->add_component<engine::Text>();
    caller->Rewardtext = text;
    for (int i = 0; i < 2; ++i) {
        caller->showvideo();  // nothing ready: asks AdMob for a video
        game_seconds(1.5);
        // The first call already left a listener waiting. This one must not add a second, or one
        // video would be credited twice.
        caller->showvideo();
        frames(1);
        ASSERT_TRUE(sdk::ads::end_ad_on_screen(sdk::ads::AdEnd::finish));
        frames(2);
        MainAdsManagerController::give_Reward();  // the listener is gone after one reward
    }
    // Each reward adds 500, so two videos make 1000; if the extra give_Reward calls counted as
    // well, the text would read 2000.
    EXPECT_EQ(text->text, "1000");
    EXPECT_EQ(caller->rewardamount, 1000);
    // A walk with nothing ready leaves the listener: the next reward from anywhere counts.
    caller->showvideo();
    MainAdsManagerController::give_Reward();
    EXPECT_EQ(text->text, "1500");
    // The screen gone, a late reward credits nothing and breaks nothing.
    caller->showvideo();
    engine::destroy(&caller->object());
    frames(1);
    // Nothing is checked after this call: it only has to return normally although the component
    // and its listener's screen are gone.
    MainAdsManagerController::give_Reward();
}

}  // namespace
