/*
 * Runs a vehicle shop whose state is split between c_no, the vehicle on show, and the prefs, which
 * hold coins, ownership and the last choice. Browsing and buying both end in LockCheck, which
 * redraws price, lock and buttons from that state. Selecting stores c_no and starts a chain of
 * delayed calls that swaps the two loading panels and then loads the level scene.
 */
#include "game/frontend/VehicleSelection.h"

#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/frontend/Buttonclick.h"
#include "game/shared/PrefKeys.h"

void VehicleSelection::start() { engine::set_time_scale(1); }

void VehicleSelection::on_enable() {
    c_no = engine::prefs::get_int(rules_.selectedKey);
    // A stored number without a model (a table shortened since) opens on the first vehicle.
    if (c_no < 0 || c_no >= static_cast<int>(Cars_Model.size())) c_no = 0;
    Cars_Model[c_no]->set_active(true);
    ShowCash();
    LockCheck();
}

bool VehicleSelection::IsLocked(int vehicle) const {
    return vehicle >= 1 && vehicle <= rules_.lockableLast &&
           engine::prefs::get_int(rules_.ownedKey(vehicle)) == 0;
}

void VehicleSelection::LockCheck() {
    // prices runs parallel to Cars_Model; at() throws if the vehicle on show has no price.
    CashRequired->text = std::to_string(prices.at(c_no));
    const bool locked = IsLocked(c_no);
    CarsBuy->set_active(locked);
    LockImage->set_active(locked);
    Selectbtn->set_active(!locked);
    if (!locked) CashRequired->text = "0";
    ShowSkin(c_no);
}

void VehicleSelection::ShowModel(int vehicle) {
    // c_no must still hold the old number here, otherwise the previous model would stay visible
    // beside the new one.
    Cars_Model[c_no]->set_active(false);
    c_no = vehicle;
    Cars_Model[c_no]->set_active(true);
    LockCheck();
    if (rules_.clickSounds) Buttonclick::Play();
}

void VehicleSelection::NextModleBtn() {
    const int count = static_cast<int>(Cars_Model.size());
    ShowModel((c_no + 1) % count);
}

void VehicleSelection::PreviousModleBtn() {
    const int count = static_cast<int>(Cars_Model.size());
    // Adding count keeps the left side of % from going negative: at vehicle 0 of 12, (0 + 12 - 1)
    // % 12 gives 11, the last one.
    ShowModel((c_no + count - 1) % count);
}

void VehicleSelection::ShowCash() {
    cash->text = "$ " + std::to_string(engine::prefs::get_int(PrefKeys::Coins));
}

void VehicleSelection::buy_Cars() {
    const int price = prices.at(c_no);
    const int coins = engine::prefs::get_int(PrefKeys::Coins);
    // Coins equal to the price are enough and leave a balance of 0.
    if (coins < price) {
        LowCashText->set_active(true);
        invoke(&VehicleSelection::textoff, 3);
        return;
    }
    engine::prefs::set_int(PrefKeys::Coins, coins - price);
    ShowCash();
    if (c_no >= 1 && c_no <= rules_.lockableLast) engine::prefs::set_int(rules_.ownedKey(c_no), 1);
    LockCheck();
    if (rules_.clickSounds) Buttonclick::Play();
}

void VehicleSelection::textoff() { LowCashText->set_active(false); }

void VehicleSelection::Cars_Selected() {
    // Stored before the delayed scene load, so the prefs already hold the choice when the level
    // scene opens.
    engine::prefs::set_int(rules_.selectedKey, c_no);
    loadingPanalads->set_active(true);
    invoke(&VehicleSelection::waitforload, 3);
    AnalyticsEvents::Send(rules_.selectionEvent(c_no));
}

void VehicleSelection::waitforload() {
    loadingPanel->set_active(true);
    loadingPanalads->set_active(false);
    // The bar fills while the second panel shows; the scene starts it with the panel.
    start_routine(LoadingFill());
    invoke(&VehicleSelection::LoadScene, 5);
}

void VehicleSelection::LoadScene() { engine::world().load_scene(4); }

void VehicleSelection::BackBt() { engine::world().load_scene(2); }

engine::Routine VehicleSelection::LoadingFill() {
    for (;;) {
        // The wait comes before the step, so the bar keeps its starting value for the first half
        // second.
        co_await engine::seconds(0.5);
        if (load->value() > 10) co_return;
        load->set_value(load->value() + 1);
    }
}
