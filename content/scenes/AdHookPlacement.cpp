/*
 * Attaches the ad components to screens that other builders have already made and fills in the
 * fields those components read. The functions do not depend on one another, and what they share is
 * the loader hook and the rectangle helper. Hooks tied to a screen go on the screen's own object,
 * while the ones that belong to a whole scene get a new root object. The screens handed in must
 * exist, because components are added to them directly.
 */
#include "content/scenes/AdHookPlacement.h"

#include "content/scenes/FrontendUi.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/ads/fb/Ads_BanNativeAds.h"
#include "game/ads/hooks/AdmobNativeController.h"
#include "game/ads/hooks/AdsFBNativeADs.h"
#include "game/ads/hooks/Banner_Check.h"
#include "game/ads/hooks/Gameplayprefab.h"
#include "game/ads/hooks/HideNative.h"
#include "game/ads/hooks/LevelLoading.h"
#include "game/ads/hooks/Levelselectionprefab.h"
#include "game/ads/hooks/LoadingAdscript.h"
#include "game/ads/hooks/Loadingonnext.h"
#include "game/ads/hooks/MainMenuadloader.h"
#include "game/ads/hooks/Mainplayprefab.h"
#include "game/ads/hooks/Ondisableloadingnative.h"
#include "game/ads/hooks/RewardedVideoCaller.h"
#include "game/ads/hooks/onenableLSelection.h"
#include "game/ads/hooks/onenableexit.h"
#include "game/ads/hooks/onenablefailsuccess.h"

namespace content {
namespace {

using namespace frontend_ui;

// The place a rectangle ad takes on a screen, shown while no ad covers it.
engine::Object* rectangle_place(engine::Object* screen, double x, double y) {
    // Created hidden, and nothing here shows it: the caller stores it in a hook's Adicon field and
    // leaves its visibility to that hook.
    engine::Object* place = panel("Adicon", screen, at(x, y, 300, 250), false);
    text("AdLabel", place, "Ad", at(0, 0, 120, 50), 28);
    return place;
}

// Start-up and the main menu both go through here, so the loader has the same reader name
// whichever scene creates it first.
void add_loader_hook(engine::Object* on) {
    on->add_component<Mainplayprefab>()->xml_Readerobj = {"ReaderXMLController"};
}

}  // namespace

void place_startup_ad_hooks(engine::Object* AddLoder, engine::Object* NativeBan) {
    add_loader_hook(AddLoder);
    NativeBan->add_component<Ads_BanNativeAds>();
}

void place_menu_ad_hooks(engine::Object* mainPanel, engine::Object* loading, engine::Object* exitPanal) {
    // A run that starts at the menu has had no start-up: this one then creates the loader.
    add_loader_hook(engine::create_object("Mainplayprefab"));
    // The frame-rate probe's cover on the first run: it carries no ad.
    loading->add_component<HideNative>();
    // The prompt carries two hooks: one marked as an interstitial moment, and one that holds the
    // rectangle placed slightly above the middle of the panel.
    exitPanal->add_component<onenableexit>()->isInterstitial = true;
    exitPanal->add_component<Ads_BanNativeAds>()->Adicon = rectangle_place(exitPanal, 0, 20);

    auto* counter = engine::create_object("RewardedVideoCaller", mainPanel)->add_component<RewardedVideoCaller>();
    counter->Rewardtext = text("Rewardtext", mainPanel, "0", at(820, 380, 200, 60), 40);
    // The handler keeps a plain pointer to the counter. That holds because the counter's object
    // and the button are both children of mainPanel.
    button("showvideo", mainPanel, "Watch a video", at(-700, 470, 380, 90), [counter] { counter->showvideo(); });
}

void place_mode_selection_ad_hooks(engine::Object* modePanel, engine::Object* levelPanel,
                                   engine::Object* loading) {
    engine::create_object("Levelselectionprefab")->add_component<Levelselectionprefab>();
    modePanel->add_component<MainMenuadloader>();
    levelPanel->add_component<onenableLSelection>()->isInterstitial = true;
    loading->add_component<LevelLoading>()->EverythingPanel = levelPanel;
}

void place_vehicle_selection_ad_hooks(engine::Object* loadingPanalads) {
    loadingPanalads->add_component<LoadingAdscript>();
    engine::Object* native = engine::create_object("native", loadingPanalads);
    native->add_component<AdmobNativeController>();
    // The hook sits on the loading screen itself and is given the child that carries the native
    // ad, so the child must be created first.
    loadingPanalads->add_component<Ondisableloadingnative>()->native = native;
}

void place_gameplay_ad_hooks(engine::Object* Pause_Pannel, engine::Object* Fail_Pannel,
                             engine::Object* Complete_Pannel, engine::Object* Loadingpanal,
                             engine::Object* Banner) {
    engine::create_object("Gameplayprefab")->add_component<Gameplayprefab>();
    // A pause is not an interstitial moment, while the fail and complete panels below set the same
    // flag to true. Only the pause panel gets a rectangle place of its own here.
    Pause_Pannel->add_component<onenablefailsuccess>()->isInterstitial = false;
    Pause_Pannel->add_component<AdsFBNativeADs>()->Adicon = rectangle_place(Pause_Pannel, 0, 60);
    for (engine::Object* outcome : {Fail_Pannel, Complete_Pannel}) {
        outcome->add_component<onenablefailsuccess>()->isInterstitial = true;
        outcome->add_component<AdmobNativeController>();
    }
    // The panels carry their own rectangle: the banner placeholder steps aside.
    for (engine::Object* screen : {Pause_Pannel, Fail_Pannel, Complete_Pannel})
        screen->add_component<Banner_Check>()->banners.push_back(Banner);
    Loadingpanal->add_component<Loadingonnext>();
}

}  // namespace content
