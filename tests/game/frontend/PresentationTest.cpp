// The small presentation components of the menus: the slideshow, the background rotation,
// the random tip and panel, and the click sound that never restarts.
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/ui/ui.h"
#include "game/frontend/Buttonclick.h"
#include "game/frontend/ChangeBg.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/frontend/MenuPanelsHandler.h"
#include "game/frontend/OnRandomPanel.h"
#include "game/frontend/ShowTip.h"

namespace {

using PresentationTest = FrontendTest;

// The 420 frames cover seven seconds at 60 frames a second, which is more than two of the
// slideshow's three-second steps. With one panel each step starts the show over, so count is back
// at 0.
TEST_F(PresentationTest, SlideshowOfOnePanelHidesItAndShowsItAgainAtOnce) {
    auto* show = make("Slides")->add_component<MenuPanelsHandler>();
    show->panels.push_back(make("Panel", nullptr, false));
    int hides = 0;
    // Starting from false keeps the panel's hidden state before the first frame from counting as a
    // hide. A hide is a frame that ends hidden after one that ended shown.
    bool was = false;
    for (int f = 0; f < 60 * 7; ++f) {
        frames(1);
        if (was && !show->panels[0]->active_self()) ++hides;
        was = show->panels[0]->active_self();
    }
    // Hidden and shown in the same step, so it never reads hidden between frames.
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(show->panels[0]->active_self());
    EXPECT_EQ(show->count, 0);
}

// Revealed panels stay on while the next ones join them. The step after the last panel hides them
// all and shows the first again in the same step, so the row goes from 111 to 100 without passing
// through 000.
TEST_F(PresentationTest, SlideshowRevealsPanelsThreeSecondsApartThenStartsOver) {
    auto* show = make("Slides")->add_component<MenuPanelsHandler>();
    for (int i = 0; i < 3; ++i) show->panels.push_back(make("Panel" + std::to_string(i), nullptr, false));
    // One character per panel in list order, 1 for shown, so a single comparison checks the whole
    // row.
    auto shown = [&] {
        std::string s;
        for (auto& p : show->panels) s += p->active_self() ? '1' : '0';
        return s;
    };
    frames(1);
    EXPECT_EQ(shown(), "100");
    game_seconds(3);
    EXPECT_EQ(shown(), "110");
    game_seconds(3);
    EXPECT_EQ(shown(), "111");
    game_seconds(3);
    EXPECT_EQ(shown(), "100");
}

// The first picture is set by the first frame, and with two pictures the second change wraps back
// to the first.
TEST_F(PresentationTest, BackgroundCyclesEveryFiveSeconds) {
    auto* img = make("Bg")->add_component<engine::Image>();
    auto* bg = img->object().add_component<ChangeBg>();
    bg->sourceImg = img;
    bg->bg = {"a", "b"};
    frames(1);
    EXPECT_EQ(img->sprite, "a");
    game_seconds(5);
    EXPECT_EQ(img->sprite, "b");
    game_seconds(5);
    EXPECT_EQ(img->sprite, "a");
}

// Twenty seeds vary the draw. The range of n is asserted before it is used as an index into tips,
// so a bad draw ends the test instead of reading outside the list.
TEST_F(PresentationTest, TipIsOneOfTheThreeBuiltInTexts) {
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::seed_random(seed);
        auto* tip = make("Tip")->add_component<ShowTip>();
        tip->text = make("Text")->add_component<engine::Text>();
        frames(1);
        ASSERT_GE(tip->n, 0);
        ASSERT_LT(tip->n, 3);
        EXPECT_EQ(tip->text->text, tip->tips[tip->n]);
        engine::destroy(&tip->object());
    }
}

TEST_F(PresentationTest, RandomPanelPicksOneOfTheFirstTwoAndHidesAllWhenHidden) {
    bool seen[3] = {false, false, false};
    // The picker is made inactive so that its panels are in place before it is first enabled. Each
    // enabling draws a panel and each disabling hides them all.
    auto* picker = make("Picker", nullptr, false)->add_component<OnRandomPanel>();
    for (int i = 0; i < 3; ++i) picker->panels.push_back(make("P" + std::to_string(i)));
    for (int round = 0; round < 40; ++round) {
        picker->object().set_active(true);
        int on = 0;
        for (int i = 0; i < 3; ++i)
            if (picker->panels[i]->active_self()) {
                seen[i] = true;
                ++on;
            }
        // The three panels start out active, so the first round also proves that enabling hides
        // the ones that were not picked.
        EXPECT_EQ(on, 1);
        picker->object().set_active(false);
        for (auto& p : picker->panels) EXPECT_FALSE(p->active_self());
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_TRUE(seen[1]);
    EXPECT_FALSE(seen[2]);
}

// The clip lasts half a second. Twelve frames reach about 0.2 s, where a second press must leave
// the playing position alone, and 30 more frames pass the end, after which a press plays it again.
TEST_F(PresentationTest, ClickDuringTheSoundDoesNotRestartIt) {
    auto* source = make("Click")->add_component<engine::AudioSource>();
    source->clip = {"click", 0.5};
    source->play_on_awake = false;
    auto* click = source->object().add_component<Buttonclick>();
    click->audioSource = source;
    frames(1);
    ASSERT_EQ(Buttonclick::instance.get(), click);
    click->onsoundclick();
    frames(12);
    const double into = source->time();
    EXPECT_GT(into, 0.1);
    click->onsoundclick();
    EXPECT_EQ(source->time(), into);
    // A one-shot would leave the position unchanged too while layering a second click over the
    // first, so the count rules that out.
    EXPECT_EQ(source->one_shot_count(), 0);
    frames(30);
    EXPECT_FALSE(source->is_playing());
    click->onsoundclick();
    EXPECT_TRUE(source->is_playing());
}

}  // namespace
