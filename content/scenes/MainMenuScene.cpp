// Scene 1, "QN_MainMenu": the coin balance, play, the quit prompt with the rate-us stars behind
// a loading panel with a random tip, the store, publisher and privacy pages, a rotating
// background and a slideshow of the three modes.
#include <string>

#include "content/scenes/AdHookPlacement.h"
#include "content/scenes/FrontendUi.h"
#include "content/scenes/PromotionUi.h"
#include "content/scenes/frontend_scenes.h"
#include "engine/core/world.h"
#include "game/frontend/AutoType.h"
#include "game/frontend/ChangeBg.h"
#include "game/frontend/DamagedSaveNotice.h"
#include "game/frontend/MenuPanelsHandler.h"
#include "game/frontend/OnRandomPanel.h"
#include "game/perf/ForFPSLoading.h"
#include "game/perf/GM_FPS_Decider.h"
#include "game/frontend/ShowTip.h"
#include "game/frontend/VT_MainMenuHandler.h"
#include "game/frontend/VT_MainMenuScript.h"
#include "game/frontend/tweensadss.h"
#include "game/missions/ShiningItem.h"

namespace content {
namespace {

using namespace frontend_ui;

// Gives names such as "EmptyStars[2]", so an object in a row carries the list and the position it
// fills.
std::string indexed(const std::string& field, int i) { return field + "[" + std::to_string(i) + "]"; }

// Returns the new tween so that a caller can tune it further. The direction goes into buttonTween
// as it is; this scene passes 4 for Play, 2 for the other menu buttons and 3 for the quit prompt.
tweensadss* slide_in(engine::Object* o, int direction, double delay) {
    auto* t = o->add_component<tweensadss>();
    t->buttonTween = direction;
    t->delaytime = delay;
    return t;
}

// Puts the rating script on a child of the quit prompt, because the prompt's "No" handler looks
// the script up among the panel's children. The stars report to that script, while the store
// button goes to the menu handler instead.
void build_rate_stars(engine::Object* exitPanal, VT_MainMenuHandler* menu) {
    auto* stars = engine::create_object("VT_MainMenuScript", exitPanal)->add_component<VT_MainMenuScript>();
    text("RateLine", exitPanal, "Enjoying the game? Rate us!", at(0, 160, 900, 60));
    for (int i = 0; i < 5; ++i) {
        auto* star = button("ActivateStars(" + std::to_string(i) + ")", exitPanal, "",
                            at(-320 + 160 * i, 40, 140, 140), [stars, i] { stars->ActivateStars(i); });
        // Both pushes happen once per turn of the loop, so entry i in each list is star i, the
        // same number its button hands to ActivateStars. The filled image lies over the empty one
        // at the same size and starts hidden, so a new prompt shows five empty stars.
        stars->EmptyStars.push_back(&image(indexed("EmptyStars", i), &star->object(), "star_empty",
                                           at(0, 0, 140, 140))->object());
        stars->FilledStars.push_back(&image(indexed("FilledStars", i), &star->object(), "star_filled",
                                            at(0, 0, 140, 140), false)->object());
    }
    stars->ThanksText = &text("ThanksText", exitPanal, "Thank you for your rating!", at(0, -80, 900, 60))->object();
    stars->ThanksText->set_active(false);
    // Shares its position with ThanksText, and both start hidden; showing the two at once would
    // draw one over the other.
    stars->submitButton = &button("submitButton", exitPanal, "Rate on the store", at(0, -80, 420, 100),
                                 [menu] { menu->RateUs(); })->object();
    stars->submitButton->set_active(false);
}

}  // namespace

// Builds the objects first and hands references to the handler components as it goes, so the
// panels must exist before the lambdas and hooks that capture them. Three full states share one
// canvas: menu, loading panel and quit prompt, with the damaged-save notice added last.
void build_QN_MainMenu() {
    register_frontend_watches();
    click_sound();
    engine::Object* canvas = engine::create_object("Canvas");
    auto* menu = engine::create_object("VT_MainMenuHandler")->add_component<VT_MainMenuHandler>();

    auto* background = image("sourceImg", canvas, "menu_bg_city", at(0, 0, 1920, 1080));
    auto* rotation = background->object().add_component<ChangeBg>();
    // ChangeBg sits on the very image it is told to change, and takes its sprites from the list
    // below.
    rotation->sourceImg = background;
    rotation->bg = {"menu_bg_city", "menu_bg_jungle", "menu_bg_stunt"};

    engine::Object* mainPanel = panel("MainMenuPanal", canvas, at(0, 0, 1920, 1080));
    menu->MainMenuPanal = mainPanel;
    text("Title", mainPanel, "Rescue Robot", at(0, 430, 1200, 120), 72);
    image("CoinIcon", mainPanel, "coin", at(700, 470, 70, 70));
    menu->coinsText = text("coinsText", mainPanel, "0", at(820, 470, 200, 70), 44);

    auto* slideshow = engine::create_object("MenuPanelsHandler", mainPanel)->add_component<MenuPanelsHandler>();
    const char* cards[] = {"mode_card_city", "mode_card_jungle", "mode_card_stunt"};
    // The cards stand side by side at x = -500, 0 and 500, all hidden at first. They join the list
    // in City, Jungle, Stunt order.
    for (int i = 0; i < 3; ++i)
        slideshow->panels.push_back(&image(indexed("panels", i), &slideshow->object(), cards[i],
                                           at(-500 + 500 * i, 150, 420, 260), false)->object());

    // One row of the button table. The member pointer lets a single loop wire every button to its
    // own method of the menu handler.
    struct MenuButton {
        const char* name;
        const char* caption;
        double x, y;
        void (VT_MainMenuHandler::*op)();
    };
    // Row order matters: it sets both a button's index in buttonHighlights and its turn in the
    // slide-in. Moving a row changes both.
    const MenuButton buttons[] = {
        {"MenuPlayBt", "Play", 0, -150, &VT_MainMenuHandler::MenuPlayBt},
        {"RateUs", "Rate us", -600, -400, &VT_MainMenuHandler::RateUs},
        {"MoreGames", "More games", -200, -400, &VT_MainMenuHandler::MoreGames},
        {"Privacy", "Privacy", 200, -400, &VT_MainMenuHandler::Privacy},
        {"ExitBt", "Quit", 600, -400, &VT_MainMenuHandler::ExitBt},
    };
    int order = 0;
    for (const MenuButton& b : buttons) {
        // Play is recognised by its method, not by its name or caption, so those can change
        // without losing its larger size, its shine and its own slide direction.
        const bool play = b.op == &VT_MainMenuHandler::MenuPlayBt;
        // The method pointer is copied into the lambda. The table is a local array, so a reference
        // to the row would dangle once this function returns and a click came later.
        auto* bt = button(b.name, mainPanel, b.caption, at(b.x, b.y, play ? 480 : 340, play ? 160 : 110),
                          [menu, op = b.op] { (menu->*op)(); });
        // The glow takes its size from the finished button, so it fits both the 480 x 160 Play
        // button and the 340 x 110 others.
        menu->buttonHighlights.push_back(image(indexed("buttonHighlights", order), &bt->object(),
                                               "button_glow", at(0, 0, bt->rect.size.x, bt->rect.size.y)));
        // A light sweeps across Play now and then, to draw the eye to it.
        if (play) {
            engine::Image* shine = image("Shine", &bt->object(), "", at(0, 0, bt->rect.size.x, bt->rect.size.y));
            // Starts fully transparent, so the overlay does not cover the Play button before
            // ShiningItem works on it.
            shine->color.a = 0;
            auto* item = shine->object().add_component<ShiningItem>();
            item->Min = -0.2;
            item->Max = 1.2;
            item->shiningTime = 1.2;
        }
        // The increment comes last because the highlight name above needs the same index. The
        // delays run 0, 0.1, 0.2, 0.3 and 0.4, so Play moves first and Quit last.
        slide_in(&bt->object(), play ? 4 : 2, 0.1 * order++);
    }
    promotion_icon(mainPanel, at(-830, 150, 200, 200), true);

    engine::Object* loading = panel("LoadingPanal", canvas, at(0, 0, 1920, 1080), false);
    menu->LoadingPanal = loading;
    text("LoadingText", loading, "Loading...", at(0, -300, 600, 80), 48);
    // The component sits on the loading panel itself and gets two pictures that share one place.
    // Both start hidden, so neither shows until one is switched on.
    auto* art = loading->add_component<OnRandomPanel>();
    art->panels.push_back(&image("panels[0]", loading, "loading_ambulance", at(0, 120, 1100, 500), false)->object());
    art->panels.push_back(&image("panels[1]", loading, "loading_robot", at(0, 120, 1100, 500), false)->object());
    auto* tipText = text("text", loading, "", at(0, -420, 1500, 70));
    tipText->object().add_component<AutoType>();
    // Lives at the scene root, not under the loading panel, so hiding that panel does not
    // deactivate this object.
    auto* tip = engine::create_object("ShowTip")->add_component<ShowTip>();
    tip->text = tipText;

    // The frame-rate probe; on the first run the loading panel covers the menu while it measures.
    engine::create_object("GM_FPS_Decider")->add_component<GM_FPS_Decider>();
    auto* cover = engine::create_object("ForFPSLoading")->add_component<ForFPSLoading>();
    // Needs both panels because they trade places: the scene starts with the loading panel shown
    // and the menu hidden, as set just below.
    cover->loading = loading;
    cover->menuPanel = mainPanel;
    loading->set_active(true);
    mainPanel->set_active(false);

    engine::Object* exitPanal = panel("ExitPanal", canvas, at(0, 0, 1100, 700), false);
    menu->ExitPanal = exitPanal;
    slide_in(exitPanal, 3, 0);
    text("Question", exitPanal, "Do you really want to quit?", at(0, 280, 1000, 70), 44);
    build_rate_stars(exitPanal, menu);
    button("Quit", exitPanal, "Yes", at(-220, -260, 300, 110), [menu] { menu->Quit(); });
    // The handler runs first, then the stars are reset, then the panels swap. The script lookup is
    // used without a null check, so the rating script has to stay somewhere under exitPanal.
    button("ExitNo", exitPanal, "No", at(220, -260, 300, 110), [menu, exitPanal, mainPanel] {
        menu->ExitNo();
        exitPanal->get_component_in_children<VT_MainMenuScript>()->OnReset();
        exitPanal->set_active(false);
        mainPanel->set_active(true);
    });
    // Comes after the three panels are built, since it takes all of them as arguments.
    place_menu_ad_hooks(mainPanel, loading, exitPanal);

    engine::Object* damagedPanel = panel("DamagedSavePanel", canvas, at(0, 0, 1400, 560), false);
    // The notice is kept outside the panel it controls, so it stays active while the panel is
    // hidden.
    auto* notice = engine::create_object("DamagedSaveNotice")->add_component<DamagedSaveNotice>();
    notice->panel = damagedPanel;
    text("Heading", damagedPanel, "Saved progress lost", at(0, 200, 1200, 80), 48);
    notice->message = text("message", damagedPanel, "", at(0, 20, 1250, 220));
    button("Close", damagedPanel, "OK", at(0, -200, 300, 110), [notice] { notice->Close(); });
}

}  // namespace content
