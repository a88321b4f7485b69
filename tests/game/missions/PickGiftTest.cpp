// Gifts: only the ambulance or the robot collects them; hearts and coins show their own effect.
#include "game/missions/PickGift.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "support/test_world.h"

namespace {

// Hands PickGift a collider straight through on_trigger_enter, with no physics contact, and reads
// the result from the gift's children, its sound and two effect objects. The toucher's tag decides
// whether the gift is taken, and the gift's own tag decides which effect shows. build() has to run
// before a touch, because it is what fills gift and sound.
class PickGiftTest : public testing_support::WorldTest {
protected:
    // Makes a gift with two visible children, a disabled sound and two hidden effects, so each
    // change a touch makes can be seen. A second call points gift and sound at the new set, which
    // lets one test play several cases.
    void build(const std::string& gift_tag) {
        engine::Object* o = engine::create_object("Gift");
        o->set_tag(gift_tag);
        engine::create_object("Box", o);
        engine::create_object("Glow", o);
        gift = o->add_component<PickGift>();
        gift->cubesound = engine::create_object("CubeSound");
        sound = gift->cubesound->add_component<engine::AudioSource>();
        sound->set_enabled(false);
        gift->coins = hidden("Coins");
        gift->heart = hidden("Heart");
    }
    engine::Object* hidden(const std::string& name) {
        engine::Object* o = engine::create_object(name);
        o->set_active(false);
        return o;
    }
    engine::Collider& body(const std::string& tag) {
        engine::Object* o = engine::create_object("Toucher");
        o->set_tag(tag);
        return *o->add_component<engine::BoxCollider>();
    }
    PickGift* gift = nullptr;
    engine::AudioSource* sound = nullptr;
};

TEST_F(PickGiftTest, HeartsAndCoinsShowTheirEffectThenGo) {
    // Each collector and each effect appears once, so two rows cover both tags that may collect
    // and both kinds of gift.
    const struct {
        std::string gift_tag, toucher;
        bool heart_shown, coins_shown;
    } cases[] = {{"Heart", "Vehicle", true, false}, {"Gift", "Player", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift_tag);
        build(c.gift_tag);
        gift->on_trigger_enter(body(c.toucher));
        EXPECT_FALSE(gift->transform().child(0)->object().active_self());
        EXPECT_FALSE(gift->transform().child(1)->object().active_self());
        EXPECT_TRUE(sound->is_enabled());
        EXPECT_EQ(gift->heart->active_self(), c.heart_shown);
        EXPECT_EQ(gift->coins->active_self(), c.coins_shown);
        // The effect lasts about a second; after it the effect, the sound object and the gift
        // itself are all expected to be hidden.
        game_seconds(1.05);
        EXPECT_FALSE(gift->heart->active_self());
        EXPECT_FALSE(gift->coins->active_self());
        EXPECT_FALSE(gift->cubesound->active_self());
        EXPECT_FALSE(gift->object().active_self());
    }
}

TEST_F(PickGiftTest, OtherBodiesLeaveItAlone) {
    build("Heart");
    gift->on_trigger_enter(body("Untagged"));
    // 1.2 s is longer than a collected gift takes to vanish, so a late removal would show here as
    // well.
    game_seconds(1.2);
    EXPECT_TRUE(gift->object().active_self());
    EXPECT_TRUE(gift->transform().child(0)->object().active_self());
    EXPECT_FALSE(gift->heart->active_self());
}

}  // namespace
