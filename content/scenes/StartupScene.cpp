// Scene 0, the start-up: the consent notice with its agree and privacy buttons, the splash
// image with its fade animator, the ad loader object and the native banner.
#include "content/scenes/AdHookPlacement.h"
#include "content/scenes/FrontendUi.h"
#include "content/scenes/frontend_scenes.h"
#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "game/ads/config/ReaderXMLController.h"
#include "game/frontend/StartImagecontroller.h"

namespace content {
namespace {

using namespace frontend_ui;

// The bar under the splash, filling while the splash waits for the menu.
class SplashProgress : public engine::Component {
public:
    engine::Image* fill = nullptr;
    double seconds = 20;  // the splash's two pictures, each faded in and out
    void update() override {
        elapsed_ += engine::time().delta_time;
        fill->set_fill_amount(elapsed_ / seconds);
    }

private:
    double elapsed_ = 0;
};

// "fadeout" uncovers the image, "fadein" covers it again; the clips take a second each.
void add_fade_animator(engine::Object* image) {
    auto* animator = image->add_component<engine::Animator>();
    animator->add_parameter("fadeout", engine::ParameterKind::trigger);
    animator->add_parameter("fadein", engine::ParameterKind::trigger);
    animator->add_state(0, {"Covered", 1, 1, false});
    animator->add_state(0, {"FadeOut", 1, 1, false});
    animator->add_state(0, {"FadeIn", 1, 1, false});
    animator->add_transition(0, {"", "FadeOut", {{"fadeout"}}, false, 1});
    animator->add_transition(0, {"", "FadeIn", {{"fadein"}}, false, 1});
}

}  // namespace

void build_QN_Startup() {
    register_frontend_watches();
    engine::Object* canvas = engine::create_object("Canvas");

    auto* startimage = image("startimage", canvas, "company_logo", at(0, 0, 1920, 1080), false);
    add_fade_animator(&startimage->object());
    engine::Image* track = image("ProgressTrack", &startimage->object(), "", at(0, -430, 900, 26));
    track->color = {0, 0, 0, 0.45};
    engine::Image* fill = image("ProgressFill", &startimage->object(), "", at(0, -430, 900, 26));
    fill->color = {1, 0.8, 0.25, 1};
    fill->set_fill_amount(0);
    track->object().add_component<SplashProgress>()->fill = fill;

    engine::Object* privacy = panel("PrivacyObj", canvas, at(0, 0, 1200, 700));
    text("Title", privacy, "Privacy and advertising", at(0, 250, 1100, 80), 48);
    text("Notice", privacy,
         "We show ads to keep this game free. Ads and analytics may use device identifiers. "
         "Tap Agree to accept our privacy policy and continue.",
         at(0, 60, 1100, 260));

    engine::Object* nativeBan = panel("NativeBan", canvas, at(0, -430, 1200, 200), false);
    text("AdLabel", nativeBan, "Ad", at(-560, 70, 60, 40), 24);

    engine::Object* holder = engine::create_object("StartImagecontroller");
    holder->set_tag("Player");
    auto* splash = holder->add_component<StartImagecontroller>();
    splash->startimage = &startimage->object();
    splash->AddLoder = engine::create_object("AddLoder");
    splash->AddLoder->set_active(false);
    splash->PrivacyObj = privacy;
    splash->NativeBan = nativeBan;
    splash->GameImg = "game_title";
    place_startup_ad_hooks(splash->AddLoder.get(), nativeBan);

    // The configuration loader shows the native banner once the online chain is read; by then
    // the object tagged "Player" may be a level's robot, which has no splash.
    ReaderXMLController::native_banner_run = [](engine::Object& player) {
        if (auto* found = player.get_component<StartImagecontroller>()) found->On_NativeBanRun();
    };

    button("On_AgreeButton", privacy, "Agree", at(250, -250, 360, 110), [splash] { splash->On_AgreeButton(); });
    button("On_PrivacyButton", privacy, "Privacy policy", at(-250, -250, 360, 110),
           [splash] { splash->On_PrivacyButton(); });
}

}  // namespace content
