// Promotion icons built as the screens build them: what they show from the cache, the
// rotation in real time, the cross button, the counting of turns without a ready image, and
// the store link.
#include "game/ads/promotion/AdIcon_Shower.h"

#include "content/scenes/PromotionUi.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/ui/ui.h"
#include "game/ads/promotion/PromotionTestSupport.h"

namespace {

// Builds icons from two templates, with and without a cross, and follows them frame by frame over
// a prefilled cache. Every cached package has a different picture, so comparing texture bytes with
// the file tells which app is on show. make_icon stores the icon's object in icon_object, which
// reenable and shows_package use, so it has to run before them. The AdIDs lists and flags are set
// before an icon is made, because the icon acts on them as soon as it is enabled.
class AdIcon_ShowerTest : public testing_support::PromotionTest {
protected:
    void SetUp() override {
        PromotionTest::SetUp();
        // The next package is picked at random; a fixed seed makes every run take the same picks.
        engine::seed_random(7);
        for (bool closable : {false, true})
            engine::register_template(closable ? "TestClosableIcon" : "TestIcon", [closable] {
                engine::Object* canvas = engine::create_object("Canvas");
                content::promotion_icon(canvas, {{0, 0}, {200, 200}}, closable);
                return canvas;
            });
    }
    // Icons cached for each package, every one a picture of its own.
    void cache_icons(const std::vector<std::string>& packages) {
        AdIDs::Iconlist.clear();
        uint8_t shade = 10;
        for (const std::string& p : packages) {
            // Shades go 50, 90, 130 and so on, and shows_package depends on their being different.
            // The 8-bit value wraps, but repeats only after 32 packages.
            write_file(icon_file(p), testing_support::png_of(4, 4, shade += 40, 0, 0));
            AdIDs::Iconlist.push_back(server.url("/img/" + p + "/" + p + ".png"));
        }
        // Leaves the flags as a finished icon chain would. Tests of a partly filled cache change
        // them afterwards.
        AdIDs::icon_firstload = AdIDs::icon_iterate = true;
    }
    AdIcon_Shower* make_icon(bool closable = false) {
        engine::Object* canvas = engine::instantiate(closable ? "TestClosableIcon" : "TestIcon");
        icon_object = &canvas->transform().find("AdIcon_Shower")->object();
        return icon_object->get_component<AdIcon_Shower>();
    }
    // Switching the object off and on runs the component's enabling again, the event that its turn
    // counter and rotation react to.
    void reenable() {
        icon_object->set_active(false);
        icon_object->set_active(true);
    }
    // Matching bytes are not enough, since a hidden icon may keep its last texture: the object
    // must be active and the image enabled too.
    bool shows_package(const std::string& package) const {
        const auto* raw = icon_object->get_component<engine::RawImage>();
        return icon_object->active_self() && raw->is_enabled() &&
               raw->texture_bytes == read_file(icon_file(package));
    }
    // The packages the icon shows, sampled each frame over a stretch of real time, with the
    // real time of each change.
    std::vector<std::pair<double, std::string>> watch(AdIcon_Shower* icon, double seconds) {
        std::vector<std::pair<double, std::string>> changes;
        // The package already on show is the baseline, so only later changes are recorded, timed
        // from the start of the watch.
        std::string last = icon->temp_addpackage;
        const double start = world.time().unscaled_time;
        // The small margin keeps rounding in the summed frame times from adding one frame too
        // many.
        while (world.time().unscaled_time < start + seconds - 1e-9) {
            frames(1);
            if (icon->temp_addpackage != last) {
                last = icon->temp_addpackage;
                changes.emplace_back(world.time().unscaled_time - start, last);
            }
        }
        return changes;
    }
    engine::Object* icon_object = nullptr;
};

TEST_F(AdIcon_ShowerTest, ARotatingIconSwitchesEveryThreeAndAHalfSecondsOfRealTime) {
    cache_icons({"com.r.a", "com.r.b", "com.r.c"});
    AdIcon_Shower* icon = make_icon();
    frames(1);
    ASSERT_TRUE(shows_package(icon->temp_addpackage));
    EXPECT_TRUE(icon->AdiconSwitch);
    // Half speed, as a paused stunt level runs: the rotation does not slow down.
    world.set_time_scale(0.5);
    // Switches are due at 2.5, 6.0, 9.5 and 13.0 seconds, the last right at the end of the window.
    // If the wait followed game time, half speed would put the first at 5 seconds.
    const auto changes = watch(icon, 13.0);
    ASSERT_EQ(changes.size(), 4u);
    for (std::size_t i = 0; i < changes.size(); ++i) {
        EXPECT_NEAR(changes[i].first, 2.5 + 3.5 * double(i), 0.05) << i;
        // The first change has no predecessor to compare with; after that, no package may follow
        // itself.
        if (i) {
            EXPECT_NE(changes[i].second, changes[i - 1].second);
        }
    }
    EXPECT_TRUE(shows_package(icon->temp_addpackage));
    EXPECT_EQ(server.requests_served(), 0);
}

TEST_F(AdIcon_ShowerTest, EachEnablingReusesTheTextureAndKeepsOneRotation) {
    cache_icons({"com.t.a", "com.t.b", "com.t.c"});
    AdIcon_Shower* icon = make_icon();
    frames(1);
    const engine::Texture* first = icon->tex.get();
    // The icon has now been enabled four times. Were old rotations left running, the 7 seconds
    // watched below would hold more than the two switches due at 2.5 and 6.0.
    for (int i = 0; i < 3; ++i) {
        reenable();
        frames(1);
    }
    // The same texture object is used again instead of a new one for each enabling.
    EXPECT_EQ(icon->tex.get(), first);
    const auto changes = watch(icon, 7.0);
    ASSERT_EQ(changes.size(), 2u) << "one switch every 3.5 s, not one per enabling";
    EXPECT_NEAR(changes[1].first - changes[0].first, 3.5, 0.05);
}

TEST_F(AdIcon_ShowerTest, ATapOpensTheShownAppsStorePage) {
    cache_icons({"com.tap.game"});
    AdIcon_Shower* icon = make_icon();
    frames(1);
    icon_object->get_component<engine::Button>()->click();
    EXPECT_EQ(engine::opened_urls(), std::vector<std::string>{"market://details?id=com.tap.game"});
    // A list of one link keeps showing that app.
    watch(icon, 8.0);
    EXPECT_TRUE(shows_package("com.tap.game"));
}

TEST_F(AdIcon_ShowerTest, TheCrossHidesTheIconForTenSeconds) {
    cache_icons({"com.x.a", "com.x.b"});
    make_icon(/*closable=*/true);
    frames(1);
    engine::Object* cross = &icon_object->transform().find("cross")->object();
    cross->get_component<engine::Button>()->click();
    EXPECT_FALSE(icon_object->active_self());
    // 9.9 and then 0.2 seconds put the checks on either side of the ten-second mark. The icon's
    // object is inactive all this time, so whatever brings it back must keep running without it.
    game_seconds(9.9);
    EXPECT_FALSE(icon_object->active_self());
    game_seconds(0.2);
    ASSERT_TRUE(icon_object->active_self());
    frames(1);
    EXPECT_TRUE(icon_object->get_component<engine::RawImage>()->is_enabled());
}

TEST_F(AdIcon_ShowerTest, SwitchesThatHideOrStillTheIcon) {
    cache_icons({"com.s.a", "com.s.b"});
    struct Case {
        const char* what;
        bool* flag;
        bool value;
        bool closable;
        bool shown;
    };
    // Each case moves one flag away from the fixture's setting. AdMob being off hides only the
    // icon with a cross; the one without stays visible but does not rotate.
    const Case cases[] = {
        {"ads off", &AdIDs::is_AdsOff, true, false, false},
        {"AdMob off, closable", &AdIDs::Check_AB, false, true, false},
        {"AdMob off, no cross", &AdIDs::Check_AB, false, false, true},
        {"cross-promotion off", &AdIDs::checkAdIcon, false, false, false},
        {"configuration not read", &AdIDs::is_ParsingDone, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The flags are shared by all cases, so the old value is put back before the next one.
        const bool saved = *c.flag;
        *c.flag = c.value;
        AdIcon_Shower* icon = make_icon(c.closable);
        frames(1);
        EXPECT_EQ(icon_object->active_self(), c.shown);
        if (c.shown) {
            EXPECT_FALSE(icon->AdiconSwitch);
            EXPECT_TRUE(shows_package(icon->temp_addpackage));
        }
        *c.flag = saved;
        // make_icon builds a new canvas each time, so the whole canvas goes, not just the icon on
        // it.
        engine::destroy(icon_object->parent());
        frames(1);
    }
}

TEST_F(AdIcon_ShowerTest, WithoutRotationItStartsRotatingOnItsThirdEnabling) {
    cache_icons({"com.n.a", "com.n.b", "com.n.c"});
    AdIDs::Check_AB = false;
    AdIcon_Shower* icon = make_icon();
    frames(1);
    // A rotating icon would switch after 2.5 seconds, so 4 seconds without a change show that it
    // stands still.
    EXPECT_TRUE(watch(icon, 4.0).empty());
    EXPECT_EQ(icon->loopturn, 1);
    reenable();
    frames(1);
    EXPECT_EQ(icon->loopturn, 2);
    EXPECT_TRUE(watch(icon, 4.0).empty());
    reenable();
    // The counter goes 1, 2 and back to 0 on the third enabling, which starts the rotation. The 4
    // seconds watched next hold the switch at 2.5 but not the one at 6.0.
    EXPECT_EQ(icon->loopturn, 0);
    const auto changes = watch(icon, 4.0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].first, 2.5, 0.05);
}

TEST_F(AdIcon_ShowerTest, FirstLoadOnlyShowsTheFirstLink) {
    cache_icons({"com.f.first", "com.f.second"});
    // Both files exist, but this flag says the chain has not finished, so the icon must keep to
    // the first link and not pick at random.
    AdIDs::icon_iterate = false;
    make_icon();
    frames(1);
    EXPECT_TRUE(shows_package("com.f.first"));
}

TEST_F(AdIcon_ShowerTest, NothingCachedYetUntilTheThirdEnablingFetchesAPick) {
    const std::string link = image_link("com.late.app", 180);
    AdIDs::Iconlist = {link};
    AdIcon_Shower* icon = make_icon();
    frames(2);
    EXPECT_FALSE(icon_object->get_component<engine::RawImage>()->is_enabled());
    reenable();
    frames(2);
    // Two enablings ask for nothing even though the server has the image; the third makes the
    // single request.
    EXPECT_EQ(server.requests_served(), 0);
    reenable();
    ASSERT_TRUE(frames_until([&] { return icon->is_childimage; }));
    EXPECT_EQ(server.requests_served(), 1);
    EXPECT_TRUE(std::filesystem::exists(icon_file("com.late.app")));
    // is_childimage only says that the next picture is ready. The extra 2.6 seconds carry the icon
    // past its switch at 2.5.
    real_seconds(2.6);
    EXPECT_TRUE(shows_package("com.late.app"));
}

TEST_F(AdIcon_ShowerTest, ANextImageThatFailsHidesTheChildAndPausesRotation) {
    cache_icons({"com.p.shown"});
    AdIDs::Iconlist.push_back(server.url("/missing/com.p.gone.png"));
    AdIDs::icon_firstload = true;
    AdIDs::icon_iterate = false;  // shows the first link; the next pick is random
    AdIcon_Shower* icon = make_icon();
    // The shown app is cached, so this line can come only from the missing one being picked as the
    // next image.
    ASSERT_TRUE(frames_until([&] { return log_count("icon not find") > 0; }));
    EXPECT_FALSE(icon->adiconchild->active_self());
    EXPECT_FALSE(icon->is_childimage);
    EXPECT_TRUE(shows_package("com.p.shown"));
    // Runs past the switch due at 2.5 seconds: with no next image ready, the old picture has to
    // stay.
    real_seconds(4);
    EXPECT_TRUE(shows_package("com.p.shown"));
}

TEST_F(AdIcon_ShowerTest, AnUnsafePackageIsNeitherReadNorOpened) {
    AdIDs::Iconlist = {server.url("/img/x/com..bad.png")};
    AdIDs::icon_firstload = AdIDs::icon_iterate = true;
    AdIcon_Shower* icon = make_icon();
    frames(3);
    EXPECT_FALSE(icon_object->active_self());
    EXPECT_EQ(icon->temp_addpackage, "com..bad");
    // The refused package is still stored in the field, so the click has to check it again before
    // building a store link. It is called directly because the icon is hidden.
    icon->on_Icon_Click();
    EXPECT_TRUE(engine::opened_urls().empty());
    EXPECT_EQ(server.requests_served(), 0);
    EXPECT_EQ(sandbox_files(), std::vector<std::string>{});
}

}  // namespace
