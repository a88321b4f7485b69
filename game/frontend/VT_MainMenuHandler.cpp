/*
 * Backs the main menu's buttons, most of which pair a click sound with an analytics event, a scene
 * load or a web page. Leaving takes two steps: ExitBt swaps the menu for the loading panel, and
 * waitforexit later replaces that with the exit panel. ExitNo and Quit handle the two answers.
 */
#include "game/frontend/VT_MainMenuHandler.h"

#include <string>

#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/storage/prefs.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/frontend/Buttonclick.h"
#include "game/frontend/StoreLinks.h"
#include "game/shared/BuildSettings.h"
#include "game/shared/PrefKeys.h"

void VT_MainMenuHandler::start() {
    engine::set_time_scale(1);
    coinsText->text = std::to_string(engine::prefs::get_int(PrefKeys::Coins));
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Started);
}

void VT_MainMenuHandler::MenuPlayBt() {
    Buttonclick::Play();
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Started);
    engine::world().load_scene(2);
}

void VT_MainMenuHandler::ExitBt() {
    MainMenuPanal->set_active(false);
    LoadingPanal->set_active(true);
    // The menu is already hidden by now, so the loading panel fills the 3 s until the exit panel
    // appears.
    invoke(&VT_MainMenuHandler::waitforexit, 3);
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Exit);
    Buttonclick::Play();
}

void VT_MainMenuHandler::waitforexit() {
    LoadingPanal->set_active(false);
    ExitPanal->set_active(true);
}

void VT_MainMenuHandler::ExitNo() {
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Exit_No);
    Buttonclick::Play();
}

void VT_MainMenuHandler::Quit() {
    engine::quit();
    AnalyticsEvents::Send(AnalyticsEvents::MainMenu_Exit_Yes);
}

void VT_MainMenuHandler::RateUs() {
    Buttonclick::Play();
    engine::open_url(StoreLinks::RateUsPage());
}

void VT_MainMenuHandler::MoreGames() {
    Buttonclick::Play();
    engine::open_url(StoreLinks::DeveloperPage());
}

void VT_MainMenuHandler::Privacy() {
    Buttonclick::Play();
    privacylink();
}

// Opens the page without a click sound, which is why Privacy plays one before calling it.
void VT_MainMenuHandler::privacylink() {
    engine::open_url(BuildSettings::get().privacy_policy_url);
}
