// Both vehicle screens: which numbers can be locked, browsing with wrap-around, buying with
// exactly enough and too few coins, the click sounds and the ambulance skin preview.
#include "game/frontend/VehicleSelection.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "game/frontend/Buttonclick.h"
#include "game/frontend/FrontendTestSupport.h"
#include "game/frontend/VT_Cars_Selection.h"
#include "game/frontend/VT_Stunts_CarSelection.h"
#include "game/shared/PrefKeys.h"

namespace {

namespace prefs = engine::prefs;

class VehicleSelectionTest : public FrontendTest {
protected:
    // A screen with `models` vehicles priced 100 per number; its object starts hidden.
    template <typename T>
    T* Screen(int models) {
        // The root starts inactive so that the screen's code first runs when a test enables it,
        // after every field and stored value is in place.
        engine::Object* root = make("Screen", nullptr, false);
        T* s = root->add_component<T>();
        // A vehicle's number is also its index in both lists, and its price is 100 times that
        // number: vehicle 3 costs 300 and vehicle 0 is free.
        for (int i = 0; i < models; ++i) {
            s->Cars_Model.push_back(make("Model" + std::to_string(i), nullptr, false));
            s->prices.push_back(100 * i);
        }
        s->CarsBuy = make("CarsBuy", root);
        s->Selectbtn = make("Selectbtn", root);
        s->LockImage = make("LockImage", root);
        s->LowCashText = make("LowCashText", root, false);
        s->PurchasedText = make("PurchasedText", root, false);
        s->loadingPanel = make("loadingPanel", root, false);
        s->loadingPanalads = make("loadingPanalads", root, false);
        s->load = make("load", root)->add_component<engine::Slider>();
        s->load->max_value = 11;
        s->cash = make("cash", root)->add_component<engine::Text>();
        s->CashRequired = make("CashRequired", root)->add_component<engine::Text>();
        return s;
    }
    // Adds the shared click sound, which the screens reach through Buttonclick::instance. The
    // frame lets the component start before a screen uses it, and with play_on_awake off, playing
    // means that something clicked.
    void AddClickSound() {
        auto* source = make("Buttonclick")->add_component<engine::AudioSource>();
        source->clip = {"click", 0.25};
        source->play_on_awake = false;
        source->object().add_component<Buttonclick>()->audioSource = source;
        frames(1);
    }
    // Returns the index of the model on show, or -1 when none is. A second active model fails the
    // test, so each caller also checks that browsing hides the previous one.
    int ActiveModel(const VehicleSelection* s) const {
        int shown = -1;
        for (size_t i = 0; i < s->Cars_Model.size(); ++i)
            if (s->Cars_Model[i]->active_self()) {
                EXPECT_EQ(shown, -1) << "two models on show";
                shown = static_cast<int>(i);
            }
        return shown;
    }
};

// Vehicle 0 and numbers past the last one are never locked, so the ambulance range is 1 to 3 and
// the stunt range 1 to 11. A stored 1 unlocks just that vehicle: stunt car 10 stays locked after
// 11 is opened.
TEST_F(VehicleSelectionTest, LockableRangesOfBothScreens) {
    auto* cars = Screen<VT_Cars_Selection>(4);
    auto* stunts = Screen<VT_Stunts_CarSelection>(12);
    for (int v = 0; v <= 13; ++v) {
        SCOPED_TRACE("vehicle " + std::to_string(v));
        EXPECT_EQ(cars->IsLocked(v), v >= 1 && v <= 3);
        EXPECT_EQ(stunts->IsLocked(v), v >= 1 && v <= 11);
    }
    prefs::set_int(PrefKeys::Car3, 1);
    prefs::set_int(PrefKeys::StuntCar(11), 1);
    EXPECT_FALSE(cars->IsLocked(3));
    EXPECT_FALSE(stunts->IsLocked(11));
    EXPECT_TRUE(stunts->IsLocked(10));
}

// From 11, the last of twelve models, next goes to 0, and previous from 0 goes back to 11. The
// number and the visible model must move together.
TEST_F(VehicleSelectionTest, BrowsingWrapsAtBothEnds) {
    prefs::set_int(PrefKeys::CurrentStuntCar, 11);
    auto* s = Screen<VT_Stunts_CarSelection>(12);
    s->object().set_active(true);
    EXPECT_EQ(ActiveModel(s), 11);
    s->NextModleBtn();
    EXPECT_EQ(s->c_no, 0);
    EXPECT_EQ(ActiveModel(s), 0);
    s->PreviousModleBtn();
    EXPECT_EQ(s->c_no, 11);
    EXPECT_EQ(ActiveModel(s), 11);
}

// The screen opens on the stored car even though it is not owned. It shows the price, 5 * 100 =
// 500, with the buy button and the lock in place of the select button.
TEST_F(VehicleSelectionTest, StoredLockedCarOpensLockedWithItsPrice) {
    prefs::set_int(PrefKeys::CurrentStuntCar, 5);
    auto* s = Screen<VT_Stunts_CarSelection>(12);
    s->object().set_active(true);
    EXPECT_EQ(s->c_no, 5);
    EXPECT_EQ(s->CashRequired->text, "500");
    EXPECT_TRUE(s->CarsBuy->active_self());
    EXPECT_TRUE(s->LockImage->active_self());
    EXPECT_FALSE(s->Selectbtn->active_self());
}

// Number 7 has no model among the four, so the screen falls back to 0 instead of indexing past its
// lists. The materials and textures are filled because this screen also applies a skin.
TEST_F(VehicleSelectionTest, StoredNumberWithoutAModelOpensOnTheFirst) {
    prefs::set_int(PrefKeys::CurrentVehicle, 7);
    auto* s = Screen<VT_Cars_Selection>(4);
    s->bodyMat = engine::make_material();
    s->headMat = engine::make_material();
    s->bodyTextures = s->headTextures = {"a", "b", "c", "d"};
    s->object().set_active(true);
    EXPECT_EQ(s->c_no, 0);
    EXPECT_EQ(ActiveModel(s), 0);
    EXPECT_TRUE(errors().empty());
}

// Car 3 costs 300, the whole balance, so equality has to count as enough. The coins, the ownership
// key and the labels are all updated by the one call.
TEST_F(VehicleSelectionTest, PurchaseWithExactlyEnoughLeavesNothing) {
    prefs::set_int(PrefKeys::Coins, 300);
    prefs::set_int(PrefKeys::CurrentStuntCar, 3);
    auto* s = Screen<VT_Stunts_CarSelection>(12);
    s->object().set_active(true);
    s->buy_Cars();
    EXPECT_EQ(prefs::get_int(PrefKeys::Coins), 0);
    // The key is spelled out instead of built with PrefKeys::StuntCar, so a change to the stored
    // name, which would lose players' purchases, fails here.
    EXPECT_EQ(prefs::get_int("StuntCar3"), 1);
    EXPECT_EQ(s->cash->text, "$ 0");
    EXPECT_EQ(s->CashRequired->text, "0");
    EXPECT_TRUE(s->Selectbtn->active_self());
    EXPECT_FALSE(s->CarsBuy->active_self());
}

// Ambulance 2 costs 200 and 199 coins are stored, so neither the balance nor the ownership key may
// change. The notice is still up at 2.9 s and gone at 3.1 s.
TEST_F(VehicleSelectionTest, OneCoinShortStoresNothingAndTheNoticeHidesAfterThreeSeconds) {
    prefs::set_int(PrefKeys::Coins, 199);
    prefs::set_int(PrefKeys::CurrentVehicle, 2);
    auto* s = Screen<VT_Cars_Selection>(4);
    s->bodyMat = engine::make_material();
    s->headMat = engine::make_material();
    s->bodyTextures = s->headTextures = {"a", "b", "c", "d"};
    s->object().set_active(true);
    s->buy_Cars();
    EXPECT_EQ(prefs::get_int(PrefKeys::Coins), 199);
    EXPECT_FALSE(prefs::has_key(PrefKeys::Car2));
    EXPECT_TRUE(s->LowCashText->active_self());
    game_seconds(2.9);
    EXPECT_TRUE(s->LowCashText->active_self());
    game_seconds(0.2);
    EXPECT_FALSE(s->LowCashText->active_self());
}

// The click sound exists here, so its silence is the screen's doing and not a missing source. The
// purchase still goes through: car 1 costs 100 of the 1000 coins.
TEST_F(VehicleSelectionTest, StuntScreenBrowsesAndBuysWithoutAClick) {
    AddClickSound();
    prefs::set_int(PrefKeys::Coins, 1000);
    auto* s = Screen<VT_Stunts_CarSelection>(12);
    s->object().set_active(true);
    s->NextModleBtn();
    s->buy_Cars();
    s->PreviousModleBtn();
    EXPECT_FALSE(Buttonclick::instance->audioSource->is_playing());
    EXPECT_EQ(prefs::get_int("StuntCar1"), 1);
}

// No ambulance is stored as bought, so number 1 is locked, yet its skin is shown while browsing.
// Opening the screen applies skin 0 and each step applies the one with the same index.
TEST_F(VehicleSelectionTest, AmbulanceScreenClicksAndPreviewsTheSkinOfLockedOnesToo) {
    AddClickSound();
    auto* s = Screen<VT_Cars_Selection>(4);
    s->bodyMat = engine::make_material();
    s->headMat = engine::make_material();
    s->bodyTextures = {"body0", "body1", "body2", "body3"};
    s->headTextures = {"head0", "head1", "head2", "head3"};
    s->object().set_active(true);
    EXPECT_EQ(s->bodyMat->main_texture(), "body0");
    s->NextModleBtn();
    EXPECT_TRUE(Buttonclick::instance->audioSource->is_playing());
    EXPECT_TRUE(s->IsLocked(1));
    EXPECT_EQ(s->bodyMat->main_texture(), "body1");
    // The body texture goes into both the main and the detail slot. The keyword on the head
    // material is spelled the same as the detail slot.
    EXPECT_EQ(s->bodyMat->get_texture("_DetailAlbedoMap"), "body1");
    EXPECT_EQ(s->headMat->get_texture("_DetailAlbedoMap"), "head1");
    EXPECT_TRUE(s->headMat->is_keyword_enabled("_DetailAlbedoMap"));
}

TEST_F(VehicleSelectionTest, SelectingStoresTheNumberAndRunsBothLoadingPanels) {
    prefs::set_int(PrefKeys::CurrentStuntCar, 0);
    auto* s = Screen<VT_Stunts_CarSelection>(12);
    s->object().set_active(true);
    s->NextModleBtn();
    // Ownership is written straight to the settings after browsing to car 1, which leaves the
    // purchase code out of this test.
    prefs::set_int("StuntCar1", 1);
    s->Cars_Selected();
    EXPECT_EQ(prefs::get_int(PrefKeys::CurrentStuntCar), 1);
    EXPECT_TRUE(s->loadingPanalads->active_self());
    EXPECT_EQ(sdk::analytics::sent_events(), std::vector<std::string>{"Selected_Car1"});
    // The first loading panel gives way to the second by 3.05 s. After another 4.9 s the bar
    // stands between 9 and 10, still short of its maximum of 11.
    game_seconds(3.05);
    EXPECT_FALSE(s->loadingPanalads->active_self());
    EXPECT_TRUE(s->loadingPanel->active_self());
    game_seconds(4.9);
    EXPECT_GE(s->load->value(), 9);
    EXPECT_LE(s->load->value(), 10);
}

}  // namespace
