// The start-up scene's consent notice and splash: on the first run the notice waits for the
// player's agreement; then the company image and the title image fade in and out and the main
// menu loads. Later runs skip the notice; the scene never replays within one process.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/process_state.h"
#include "engine/core/ref.h"

class StartImagecontroller : public engine::Component {
public:
    // 1 once the start-up scene has run in this process.
    static inline int firstcount = 0;
    static inline const engine::ProcessState process_state{[] { firstcount = 0; }};

    engine::Ref<engine::Object> startimage;
    engine::Ref<engine::Object> AddLoder;
    engine::Ref<engine::Object> PrivacyObj;
    engine::Ref<engine::Object> NativeBan;
    std::string GameImg;

    void awake() override;

    void On_AgreeButton();
    void On_PrivacyButton();
    void companyimagefadein();
    void load_gameimage();
    void gameimagefadein();
    void On_NativeBanRun();

private:
    void StartSplash(double untilFadeIn);
    void Trigger(const char* name);
};
