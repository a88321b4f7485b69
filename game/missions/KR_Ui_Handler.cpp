// The in-level panels and the level outcome.
#include "game/missions/KR_Ui_Handler.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/prefs.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/flight/VT_FlyingCarController.h"
#include "game/missions/KR_GameManager.h"
#include "game/shared/LevelClock.h"
#include "game/shared/LevelUnlock.h"
#include "game/shared/PrefKeys.h"
#include "game/stunt/StuntGameManager.h"

namespace {

constexpr double ResultDelay = 3;
constexpr double StuntPauseDelay = 2;

enum Mode { City = 1, Jungle = 2, Stunt = 3 };

int StoredMode() { return engine::prefs::get_int(PrefKeys::Mode); }

// The mode's current-level key and its last level index; none for an unknown mode.
struct LevelKey {
    std::string_view key;
    int last;
};
// City and Jungle both end at 9, because each stores its level from 0 under its own key; the
// offset of 10 exists only in the mission controller's index.
std::optional<LevelKey> LevelKeyOf(int mode) {
    switch (mode) {
        case City: return LevelKey{PrefKeys::CurrentLevel, 9};
        case Jungle: return LevelKey{PrefKeys::CurrentLevel2, 9};
        case Stunt: return LevelKey{PrefKeys::CurrentLevel3, 14};
        default: return std::nullopt;
    }
}

std::string ModeName() { return engine::prefs::get_string(PrefKeys::Mode_Name); }

int LevelValue(const LevelKey& k) { return engine::prefs::get_int(k.key); }

// A paused stunt level holds its car still; resuming lets it go.
void FreezeStuntCar(bool frozen) {
    // Does nothing without a stunt manager, and a car without a rigid body is skipped.
    if (!StuntGameManager::instance) return;
    if (auto* body = StuntGameManager::instance->mainCar->get_component<engine::Rigidbody>())
        body->set_kinematic(frozen);
}

// The stunt screen's own control sets go with the driving controls.
void HideStuntControls() {
    if (StuntGameManager::instance) StuntGameManager::instance->HideControlles();
}

}  // namespace

void KR_Ui_Handler::awake() { instance = this; }

void KR_Ui_Handler::on_destroy() {
    if (instance == this) instance = nullptr;
}

// `game` may be unset, so these setters test it and can be called in any mode.
void KR_Ui_Handler::SetMinimap(bool on) {
    if (game) game->VehicleMinimap->set_active(on);
}

void KR_Ui_Handler::SetRobotControls(bool on) {
    if (game) game->PlayerCanvas->set_active(on);
}

void KR_Ui_Handler::SetDrivingControls(bool on) {
    if (game) game->VehicleCanvas->set_active(on);
    // Back at the wheel after a pause, the controls the pause hid come back too.
    if (on && rccconves) rccconves->set_active(true);
}

// Unlocks progress, hides the controls and shows the result after a delay. The first outcome wins:
// once `outcome_` is set, a later completion or failure only stops the clock again.
void KR_Ui_Handler::GameCompleted() {
    LevelClock::TimeCount = false;
    if (outcome_ != Outcome::none) return;
    const int mode = StoredMode();
    bool unlocked = false;
    switch (mode) {
        // City and Jungle read the level from the mission controller, so `game` must be set in
        // those modes.
        case City: unlocked = LevelUnlock::UnlockCityLevel(game->LevelCount); break;
        case Jungle: unlocked = LevelUnlock::UnlockJungleLevel(game->LevelCount); break;
        case Stunt:
            unlocked = StuntGameManager::instance &&
                       LevelUnlock::UnlockStuntLevel(StuntGameManager::instance->currentLevel);
            break;
        // Leaves before `outcome_` is set, so an unknown mode doesn't use up the one outcome.
        default: return;
    }
    outcome_ = Outcome::success;
    if (unlocked) SetRobotControls(false);
    SetMinimap(false);
    SetDrivingControls(false);
    if (mode == Stunt) HideStuntControls();
    Loadingpanal->set_active(true);
    invoke(&KR_Ui_Handler::ShowComplete, ResultDelay);
    // The key has a value here, since the switch above has already returned for every mode
    // `LevelKeyOf` doesn't know.
    AnalyticsEvents::Send(AnalyticsEvents::Success_Level(ModeName(), LevelValue(*LevelKeyOf(mode))));
}

void KR_Ui_Handler::ShowComplete() {
    Loadingpanal->set_active(false);
    Complete_Pannel->set_active(true);
}

// Shares the latch with `GameCompleted`, so a crash after a finished level can't turn it into a
// failure. Nothing is unlocked, and the robot controls always go.
void KR_Ui_Handler::GameFail() {
    LevelClock::TimeCount = false;
    if (outcome_ != Outcome::none) return;
    const int mode = StoredMode();
    const std::optional<LevelKey> key = LevelKeyOf(mode);
    if (!key) return;
    outcome_ = Outcome::failure;
    SetMinimap(false);
    SetRobotControls(false);
    SetDrivingControls(false);
    if (mode == Stunt) HideStuntControls();
    Banner->set_active(false);
    AnalyticsEvents::Send(AnalyticsEvents::Fail_Level(ModeName(), LevelValue(*key)));
    Loadingpanal->set_active(true);
    invoke(&KR_Ui_Handler::ShowFail, ResultDelay);
}

void KR_Ui_Handler::ShowFail() {
    Loadingpanal->set_active(false);
    Fail_Pannel->set_active(true);
}

// Leaves `outcome_` alone, so the level can still be won or lost after `Resume`.
void KR_Ui_Handler::GamePause() {
    rccconves->set_active(false);
    LevelClock::TimeCount = false;
    const int mode = StoredMode();
    const std::optional<LevelKey> key = LevelKeyOf(mode);
    if (!key) return;
    const bool stunt = mode == Stunt;
    // Stunt mode slows time and also freezes the car; `Resume` undoes both.
    if (stunt) engine::set_time_scale(0.5);
    if (!stunt || game) {
        SetMinimap(false);
        Banner->set_active(false);
    }
    Loadingpanal->set_active(true);
    invoke(&KR_Ui_Handler::ShowPause, stunt ? StuntPauseDelay : ResultDelay);
    if (stunt) FreezeStuntCar(true);
    AnalyticsEvents::Send(AnalyticsEvents::Pasue_Level(ModeName(), LevelValue(*key)));
}

void KR_Ui_Handler::ShowPause() {
    Loadingpanal->set_active(false);
    Pause_Pannel->set_active(true);
}

// Restarts the clock and reverses what `GamePause` did for the mode. The minimap comes back in
// City and Jungle only.
void KR_Ui_Handler::Resume() {
    LevelClock::TimeCount = true;
    const int mode = StoredMode();
    if (mode == City || mode == Jungle) {
        Pause_Pannel->set_active(false);
        SetMinimap(true);
        AnalyticsEvents::Send(AnalyticsEvents::Resume_Level(ModeName(), LevelValue(*LevelKeyOf(mode))));
    }
    if (mode == Stunt) FreezeStuntCar(false);
    // Back to the wheel only when neither the robot nor the flying body is out.
    if (game && !game->Player->active_in_hierarchy() && VT_FlyingCarController::instance &&
        !VT_FlyingCarController::instance->MianFlyingAmbulance->active_in_hierarchy())
        SetDrivingControls(true);
    engine::set_time_scale(1);
}

// The stored level isn't touched, so the scene starts the same one again.
void KR_Ui_Handler::GameRestart() {
    const std::optional<LevelKey> key = LevelKeyOf(StoredMode());
    if (!key) return;
    engine::world().load_scene("QN_GamePlay");
    // Time scale must not carry over: a stunt pause leaves it at 0.5.
    engine::set_time_scale(1);
    AnalyticsEvents::Send(AnalyticsEvents::Restart_Level(ModeName(), LevelValue(*key)));
}

void KR_Ui_Handler::MainMenu() {
    const std::optional<LevelKey> key = LevelKeyOf(StoredMode());
    if (!key) return;
    engine::world().load_scene("QN_MainMenu");
    engine::set_time_scale(1);
    AnalyticsEvents::Send(AnalyticsEvents::Home_Level(ModeName(), LevelValue(*key)));
}

// Stores the next level, then loads a scene. City level 4 stores 5 and loads scene 4; level 9 is
// the last, so nothing is stored and scene 2 loads instead.
void KR_Ui_Handler::Next() {
    const std::optional<LevelKey> key = LevelKeyOf(StoredMode());
    if (!key) {
        engine::set_time_scale(1);
        return;
    }
    const int level = LevelValue(*key);
    if (level != key->last) {
        engine::prefs::set_int(key->key, level + 1);
        engine::world().load_scene(4);
    } else {
        engine::world().load_scene(2);
    }
    // Reads the stored value again, so after a step from 4 to 5 the event carries 5.
    AnalyticsEvents::Send(AnalyticsEvents::Next_Level(ModeName(), LevelValue(*key)));
    engine::set_time_scale(1);
}
