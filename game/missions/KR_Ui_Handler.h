// The in-level panels: success, failure, pause and resume, and leaving a level for a restart,
// the next level or the main menu. Shared by the rescue and the stunt levels; success applies
// the unlock rule and its coin reward, and every operation sends one analytics event.
#pragma once

#include "engine/core/component.h"
#include "engine/core/instance.h"

class KR_GameManager;

class KR_Ui_Handler : public engine::Component {
public:
    static inline engine::Instance<KR_Ui_Handler> instance;

    engine::Ref<engine::Object> Complete_Pannel;
    engine::Ref<engine::Object> Fail_Pannel;
    engine::Ref<engine::Object> Pause_Pannel;
    engine::Ref<engine::Object> rccconves;
    engine::Ref<engine::Object> Loadingpanal;
    engine::Ref<engine::Object> Banner;
    engine::Ref<KR_GameManager> game;

    void GameCompleted();
    void GameFail();
    void GamePause();
    void Resume();
    void GameRestart();
    void MainMenu();
    void Next();

    void awake() override;
    void on_destroy() override;

private:
    void ShowComplete();
    void ShowFail();
    void ShowPause();
    void SetMinimap(bool on);
    void SetRobotControls(bool on);
    void SetDrivingControls(bool on);

    // A level has one outcome: a level that failed cannot then succeed (the ambulance rolling
    // into the hospital while the fail panel loads), nor fail once it succeeded, and a second
    // success or failure (a car through the finish twice) changes nothing.
    enum class Outcome { none, success, failure };
    Outcome outcome_ = Outcome::none;
};
