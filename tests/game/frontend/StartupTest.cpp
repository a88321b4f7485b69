// Start-up: the splash's timeline with and without earlier consent, the scene never replaying in
// one process, and the simpler splash that shows its notice on the first run only.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/platform/bridge.h"
#include "engine/ui/ui.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/frontend/LoadSplash.h"
#include "game/frontend/StartImagecontroller.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

// StartImagecontroller::firstcount is static and outlives each test, so it is cleared before and
// after. The bridge is reset as well, which lets a test count the opened pages from zero.
class StartupTest : public FrontendTest {
protected:
    void SetUp() override {
        FrontendTest::SetUp();
        StartImagecontroller::firstcount = 0;
        engine::reset_bridge();
    }
    void TearDown() override {
        StartImagecontroller::firstcount = 0;
        FrontendTest::TearDown();
    }
    // The component needs its fields when it starts, so the objects are made as one batch, and its
    // opening code has run by the time end_build returns. That is why tests can check the panels
    // right after this call, without running a frame.
    StartImagecontroller* Splash() {
        world.begin_build();
        auto* s = make("Splash")->add_component<StartImagecontroller>();
        engine::Object* image = make("startimage", nullptr, false);
        image->add_component<engine::Image>()->sprite = "company";
        animator = image->add_component<engine::Animator>();
        s->startimage = image;
        s->AddLoder = make("AddLoder", nullptr, false);
        s->PrivacyObj = make("PrivacyObj");
        s->NativeBan = make("NativeBan", nullptr, false);
        s->GameImg = "title";
        world.end_build();
        return s;
    }
    engine::Animator* animator = nullptr;
};

// The checks bracket each change: the picture is still the first at 8.9 s and the title at 9.1 s,
// and the menu scene is not loaded at 18.8 s but is at 19.1 s.
TEST_F(StartupTest, WithConsentTheSplashRunsNineteenSecondsToTheMenu) {
    prefs::set_int(PrefKeys::GDPRConsentAd, 1);
    auto* s = Splash();
    EXPECT_FALSE(s->PrivacyObj->active_self());
    EXPECT_TRUE(s->startimage->active_self());
    EXPECT_TRUE(s->AddLoder->active_self());
    EXPECT_TRUE(animator->get_bool("fadeout"));
    EXPECT_FALSE(animator->get_bool("fadein"));
    game_seconds(8.9);
    EXPECT_EQ(s->startimage->get_component<engine::Image>()->sprite, "company");
    game_seconds(0.2);
    EXPECT_EQ(s->startimage->get_component<engine::Image>()->sprite, "title");
    game_seconds(9.7);
    EXPECT_TRUE(loaded.empty());
    game_seconds(0.3);
    EXPECT_EQ(loaded, std::vector<int>{1});
}

// A minute without agreement starts nothing. On_AgreeButton stores the consent and starts the
// splash, whose time counts from the press: no scene at 19.9 s, scene 1 at 20.1 s.
TEST_F(StartupTest, FirstRunWaitsForAgreementThenTakesTwentySeconds) {
    auto* s = Splash();
    game_seconds(60);
    EXPECT_TRUE(s->PrivacyObj->active_self());
    EXPECT_FALSE(s->startimage->active_self());
    EXPECT_FALSE(s->AddLoder->active_self());
    EXPECT_TRUE(loaded.empty());
    s->On_AgreeButton();
    EXPECT_EQ(prefs::get_int(PrefKeys::GDPRConsentAd), 1);
    EXPECT_TRUE(s->startimage->active_self());
    game_seconds(19.9);
    EXPECT_TRUE(loaded.empty());
    game_seconds(0.2);
    EXPECT_EQ(loaded, std::vector<int>{1});
}

// Builds its batch during a frame, as a scene load does, so a load the batch asks for waits
// for the frame's end instead of tearing down the batch being built.
class BuildInFrame : public engine::Component {
public:
    std::function<void()> build;
    void update() override {
        // The exchange empties build before the call runs, so the batch is made on the first frame
        // and later frames do nothing.
        if (build) std::exchange(build, nullptr)();
    }
};

// A firstcount of 1 stands for a splash that already ran in this process. Two frames are then
// enough to reach scene 1, with no timeline in between.
TEST_F(StartupTest, SecondStartInOneProcessGoesStraightToTheMenu) {
    StartImagecontroller::firstcount = 1;
    prefs::set_int(PrefKeys::GDPRConsentAd, 1);
    StartImagecontroller* s = nullptr;
    make("Builder")->add_component<BuildInFrame>()->build = [&] { s = Splash(); };
    frames(2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(loaded, std::vector<int>{1});
}

// The banner object starts hidden and is shown by On_NativeBanRun. The privacy button must open
// exactly one page, with an address that is not empty.
TEST_F(StartupTest, NativeBannerAndPrivacyPage) {
    auto* s = Splash();
    s->On_NativeBanRun();
    EXPECT_TRUE(s->NativeBan->active_self());
    s->On_PrivacyButton();
    ASSERT_EQ(engine::opened_urls().size(), 1u);
    EXPECT_FALSE(engine::opened_urls()[0].empty());
}

// After scene 0 loads, native_banner_run holds a callback that is handed the object tagged Player.
// There it shows the banner; given a tagged object without the splash component, it must report no
// error.
TEST_F(StartupTest, ConfigurationReadyShowsTheBannerOnTheStartupSceneAndIsHarmlessElsewhere) {
    world.load_scene_now(0);
    ASSERT_TRUE(ReaderXMLController::native_banner_run);
    engine::Object* player = engine::find_with_tag("Player");
    ASSERT_NE(player, nullptr);
    ReaderXMLController::native_banner_run(*player);
    EXPECT_TRUE(engine::find_object("Canvas/NativeBan")->active_self());
    engine::Object* robot = make("Robot");
    robot->set_tag("Player");
    ReaderXMLController::native_banner_run(*robot);
    EXPECT_TRUE(errors().empty());
    // The callback is static, so it is cleared here to keep it from reaching the tests that
    // follow.
    ReaderXMLController::native_banner_run = nullptr;
}

class LoadSplashTest : public FrontendTest {
protected:
    // No build batch is needed here: consent is assigned straight after the component is added,
    // before the first frame runs.
    LoadSplash* Splash() {
        auto* s = make("Splash")->add_component<LoadSplash>();
        s->consent = make("consent");
        return s;
    }
};

// The consent value is stored without any press, yet the notice stays and no scene loads for ten
// seconds. MainMenu hides the notice, and scene 1 has loaded 4.1 s later.
TEST_F(LoadSplashTest, FirstRunStoresConsentAndKeepsTheNotice) {
    auto* s = Splash();
    game_seconds(10);
    EXPECT_EQ(prefs::get_int(PrefKeys::Consent), 1);
    EXPECT_TRUE(s->consent->active_self());
    EXPECT_TRUE(loaded.empty());
    s->MainMenu();
    EXPECT_FALSE(s->consent->active_self());
    game_seconds(4.1);
    EXPECT_EQ(loaded, std::vector<int>{1});
}

// With consent stored, the first frame hides the notice and the wait runs without a press. The
// scene is still missing after 3.9 s and there 0.2 s later.
TEST_F(LoadSplashTest, LaterRunGoesToTheMenuAfterFourSeconds) {
    prefs::set_int(PrefKeys::Consent, 1);
    auto* s = Splash();
    frames(1);
    EXPECT_FALSE(s->consent->active_self());
    game_seconds(3.9);
    EXPECT_TRUE(loaded.empty());
    game_seconds(0.2);
    EXPECT_EQ(loaded, std::vector<int>{1});
}

}  // namespace
