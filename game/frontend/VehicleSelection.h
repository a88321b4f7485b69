// What the ambulance and the stunt-car selection screens share: browsing the models on the
// turntable, the lock check, buying with coins, selecting and the two loading panels before the
// level. The two screens differ only in the rules they pass in (keys, lockable range, event,
// click sounds) and in the ambulance screen's robot skin preview.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/ui.h"

struct VehicleRules {
    std::string_view selectedKey;
    // Vehicles 1 to lockableLast can be locked; 0 and any number above are always owned.
    int lockableLast;
    std::string (*ownedKey)(int vehicle);
    std::string (*selectionEvent)(int vehicle);
    // Click sound on next, previous and a successful purchase.
    bool clickSounds;
};

class VehicleSelection : public engine::Component {
public:
    engine::Ref<engine::Object> CarsBuy;
    std::vector<engine::Ref<engine::Object>> Cars_Model;
    std::vector<int> prices;
    engine::Ref<engine::Object> loadingPanel;
    engine::Ref<engine::Object> loadingPanalads;
    engine::Ref<engine::Slider> load;
    int c_no = 0;
    engine::Ref<engine::Object> Selectbtn;
    engine::Ref<engine::Object> PurchasedText;
    engine::Ref<engine::Object> LowCashText;
    engine::Ref<engine::Object> LockImage;
    engine::Ref<engine::Text> cash;
    engine::Ref<engine::Text> CashRequired;

    void start() override;
    void on_enable() override;

    void NextModleBtn();
    void PreviousModleBtn();
    void buy_Cars();
    void textoff();
    void Cars_Selected();
    void waitforload();
    void LoadScene();
    void BackBt();
    engine::Routine LoadingFill();

    bool IsLocked(int vehicle) const;
    const VehicleRules& rules() const { return rules_; }

protected:
    explicit VehicleSelection(const VehicleRules& rules) : rules_(rules) {}
    // The ambulance screen previews the robot skin of the vehicle on show.
    virtual void ShowSkin(int /*vehicle*/) {}

private:
    void LockCheck();
    void ShowModel(int vehicle);
    void ShowCash();

    const VehicleRules& rules_;
};
