/*
 * Runs the splash as a chain of delayed calls, each step scheduling the next, and ends by loading
 * scene 1. The chain starts in awake when consent is already stored, and otherwise from
 * On_AgreeButton. The static firstcount outlives the component, so a second awake goes straight to
 * scene 1.
 */
#include "game/frontend/StartImagecontroller.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui.h"
#include "game/shared/BuildSettings.h"
#include "game/shared/PrefKeys.h"

void StartImagecontroller::awake() {
    if (firstcount != 0) {
        engine::world().load_scene(1);
        return;
    }
    firstcount = 1;
    if (engine::prefs::get_int(PrefKeys::GDPRConsentAd, 0) != 1) return;
    StartSplash(5);
}

void StartImagecontroller::On_AgreeButton() {
    engine::prefs::set_int(PrefKeys::GDPRConsentAd, 1);
    StartSplash(6);
}

// Scene 1 loads untilFadeIn + 4 + 10 seconds after this call: 19 s with stored consent, 20 s after
// a press of the agree button.
void StartImagecontroller::StartSplash(double untilFadeIn) {
    PrivacyObj->set_active(false);
    startimage->set_active(true);
    AddLoder->set_active(true);
    Trigger("fadeout");
    invoke(&StartImagecontroller::companyimagefadein, untilFadeIn);
}

void StartImagecontroller::On_PrivacyButton() {
    engine::open_url(BuildSettings::get().privacy_policy_url);
}

void StartImagecontroller::companyimagefadein() {
    Trigger("fadein");
    invoke(&StartImagecontroller::load_gameimage, 4);
}

void StartImagecontroller::load_gameimage() {
    startimage->require_component<engine::Image>().sprite = GameImg;
    Trigger("fadeout");
    invoke(&StartImagecontroller::gameimagefadein, 10);
}

void StartImagecontroller::gameimagefadein() {
    Trigger("fadein");
    engine::world().load_scene(1);
}

void StartImagecontroller::On_NativeBanRun() { NativeBan->set_active(true); }

void StartImagecontroller::Trigger(const char* name) {
    startimage->require_component<engine::Animator>().set_trigger(name);
}
