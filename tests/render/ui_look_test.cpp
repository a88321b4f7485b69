// How elements without art of their own look: plain panels, named sprites, bare buttons.
#include "render/ui_renderer.h"

#include <gtest/gtest.h>

#include "support/test_world.h"

namespace {

// The suffix is matched without regard to case. A name that is nothing but the suffix, "Bt", stays
// whole, while an "OnClick(2)" name gives no label at all.
TEST(ButtonLabel, TheNameWithoutItsButtonSuffix) {
    const std::pair<const char*, const char*> cases[] = {
        {"pauseBt", "pause"}, {"FlyButton", "Fly"}, {"skipbutton", "skip"},
        {"ShuffleSound", "ShuffleSound"}, {"OnClick(2)", ""}, {"Bt", "Bt"}};
    for (const auto& [name, label] : cases) EXPECT_EQ(render::button_label(name), label) << name;
}

class UiLookTest : public testing_support::WorldTest {};

// None of the three has a sprite. An untouched colour becomes a dark, mostly opaque backing,
// except at the full 1920x1080 reference size, where alpha 0 keeps the panel from hiding
// everything behind it. A colour that was set is used as it is.
TEST_F(UiLookTest, PlainPanelsBackDialogsAndVanishWhenTheyCoverTheScreen) {
    auto* dialog = engine::create_object("Dialog")->add_component<engine::Image>();
    dialog->rect = {{0, 0}, {1000, 600}};
    auto* screen = engine::create_object("Screen")->add_component<engine::Image>();
    screen->rect = {{0, 0}, {1920, 1080}};
    auto* tinted = engine::create_object("Tinted")->add_component<engine::Image>();
    tinted->color = {0, 1, 0, 0.5};

    EXPECT_GT(render::image_color(*dialog).a, 0.5);
    EXPECT_LT(render::image_color(*dialog).r, 0.2);
    EXPECT_EQ(render::image_color(*screen).a, 0);
    EXPECT_EQ(render::image_color(*tinted), (engine::Color{0, 1, 0, 0.5}));
}

TEST_F(UiLookTest, NamedSpritesKeepTheirToneTintedByTheirColour) {
    auto* a = engine::create_object("A")->add_component<engine::Image>();
    auto* b = engine::create_object("B")->add_component<engine::Image>();
    a->sprite = b->sprite = "siren_off";
    EXPECT_EQ(render::image_color(*a), render::image_color(*b));
    b->color = {0.5, 0.5, 0.5, 1};
    // The element's colour multiplies the sprite's tone channel by channel, so half the green
    // gives half the result.
    EXPECT_NEAR(render::image_color(*b).g, render::image_color(*a).g * 0.5, 1e-9);
    a->sprite = "coin";
    EXPECT_GT(render::image_color(*a).r, 0.9);  // gold
}

TEST_F(UiLookTest, AButtonDarkensWhilePressedAndFadesWhenItCannotBePressed) {
    auto* b = engine::create_object("B")->add_component<engine::Button>();
    const engine::Color up = render::button_color(*b);
    b->press();
    EXPECT_LT(render::button_color(*b).b, up.b);
    // Released first, so that the fade below comes from `interactable` alone. Pressing shows in
    // the colour channels, being disabled in the alpha.
    b->release();
    b->interactable = false;
    EXPECT_LT(render::button_color(*b).a, up.a);
}

}  // namespace
