// Scene 2: the mode screen (City, Jungle, Stunt, then Next) and, behind it, the level-selection
// panel with the three level lists: 10 City, 10 Jungle and 15 Stunt buttons, each with its
// highlight (child 1), lock overlay (child 2) and chosen mark (child 3), and the loading panel.
#include <string>

#include "content/scenes/AdHookPlacement.h"
#include "content/scenes/FrontendUi.h"
#include "content/scenes/PromotionUi.h"
#include "content/scenes/frontend_scenes.h"
#include "engine/core/world.h"
#include "engine/tween/scale_pulse.h"
#include "game/frontend/ForLevelsUnlock.h"
#include "game/frontend/LevelsScrollPosition.h"
#include "game/frontend/ShowTip.h"
#include "game/frontend/VT_LevelSelection.h"
#include "game/frontend/VT_ModeSelection.h"
#include "game/frontend/tweensadss.h"

namespace content {
namespace {

using namespace frontend_ui;

// One mode's data. The caption is what the player reads, modeName is the string passed to SetMode,
// and contentName names the object that holds the level buttons.
struct ModeList {
    const char* caption;
    const char* modeName;
    const char* contentName;
    int levels;
};
// The order is relied on: row i becomes modes->levels[i] and its mode button sends i + 1. The
// names "content" and "content2" are also spelled out in the scroll lookups further down, so a
// rename must be made in both places.
const ModeList kModes[] = {
    {"City", "City Mode", "content", 10},
    {"Jungle", "Jungle Mode", "content2", 10},
    {"Stunt", "Stunt Mode", "content3", 15},
};

// Added disabled, so a button stays still until something enables its pulse.
void add_pulse(engine::Object* o) {
    auto* pulse = o->add_component<engine::ScalePulse>();
    pulse->set_enabled(false);
}

// One list: a scroll content of level buttons in rows of five.
engine::Object* build_level_list(int mode, engine::Object* parent, VT_LevelSelection* selection) {
    const ModeList& m = kModes[mode];
    engine::Object* list = panel("levels[" + std::to_string(mode) + "]", parent, at(0, -20, 1800, 800), false);
    list->add_component<ForLevelsUnlock>()->levelSelection = selection;
    engine::Object* content = engine::create_object(m.contentName, list);
    for (int n = 0; n < m.levels; ++n) {
        // Rounds up to whole rows: 10 levels give 14 / 5 = 2, and 15 give 19 / 5 = 3.
        const int rows = (m.levels + 4) / 5;
        // Centres the rows around y = 0, with 250 between them: two rows lie at 125 and -125,
        // three at 250, 0 and -250. The n / 5 must stay an integer division, or the buttons of a
        // row would step downwards.
        const double y = 250.0 * ((rows - 1) / 2.0 - n / 5);
        // Names count from 0 and captions from 1. In a ten-level list n = 6 becomes
        // "Level_Selection(6)", shows "7" and stands at x = -340, y = -125.
        auto* bt = button("Level_Selection(" + std::to_string(n) + ")", content, std::to_string(n + 1),
                          at(-680 + 340 * (n % 5), y, 220, 220), [selection, n] {
                              // Both calls get the position within this list, not the position in
                              // selection->Levels; the fourth Stunt button sends 3.
                              selection->ButtonHighlighters(n);
                              selection->Level_Selection(n);
                          });
        engine::Object* b = &bt->object();
        // The next three images must be created in this order with nothing added between them,
        // since the highlight, lock and chosen mark are known by their child positions 1, 2 and 3.
        engine::Object* highlight = &image("Highlight", b, "level_glow", at(0, 0, 250, 250), false)->object();
        image("Lock", b, "level_lock", at(0, 0, 220, 220));
        image("Chosen", b, "level_tick", at(85, 85, 70, 70), false);
        add_pulse(b);
        // One list collects the buttons of all three modes in build order: City fills 0 to 9,
        // Jungle 10 to 19 and Stunt 20 to 34.
        selection->Levels.push_back(b);
        // Each mode adds ten highlights at most, giving 30 entries for 35 buttons. Since Stunt
        // comes last, entries 0 to 29 still line up with the same indices in Levels.
        if (n < 10) selection->buttonHighlights.push_back(highlight);
    }
    return list;
}

}  // namespace

// Sets up two controllers, one for the mode screen and one for the levels, and gives the first a
// reference to the second. Both screens are panels of the same size on one canvas, and only the
// mode screen starts visible.
void build_QN_ModeSelection() {
    register_frontend_watches();
    click_sound();
    engine::Object* canvas = engine::create_object("Canvas");
    image("Background", canvas, "mode_bg", at(0, 0, 1920, 1080));
    auto* modes = engine::create_object("VT_ModeSelection")->add_component<VT_ModeSelection>();
    auto* selection = engine::create_object("VT_LevelSelection")->add_component<VT_LevelSelection>();
    modes->levelSelection = selection;

    engine::Object* modePanel = panel("modeSelection", canvas, at(0, 0, 1920, 1080));
    modes->modeSelection = modePanel;
    text("Title", modePanel, "Choose a mode", at(0, 420, 1000, 100), 60);
    for (int i = 0; i < 3; ++i) {
        const int n = i + 1;
        // Held as a string and copied into the click lambda, so the handler owns its text.
        const std::string modeName = kModes[i].modeName;
        auto* bt = button("OnClick(" + std::to_string(n) + ")", modePanel, kModes[i].caption,
                          at(-600 + 600 * i, 50, 480, 480), [modes, n, modeName] {
                              // The name is set before the number is sent: the Jungle button calls
                              // SetMode("Jungle Mode") and then OnClick(2).
                              modes->SetMode(modeName);
                              modes->OnClick(n);
                          });
        add_pulse(&bt->object());
        // The mode buttons are always usable, so their locks start hidden.
        modes->locks.push_back(&image("locks[" + std::to_string(i) + "]", &bt->object(), "mode_lock",
                                      at(0, 0, 200, 200), false)->object());
        modes->modesBt.push_back(bt);
    }
    auto* next = button("Next_Btn", modePanel, "Next", at(700, -400, 340, 120), [modes] { modes->NextBtn(); });
    next->object().add_component<tweensadss>()->buttonTween = 2;
    // Hidden at the start, when no mode has been picked yet; modes keeps a reference so it can be
    // shown later.
    next->object().set_active(false);
    modes->Next_Btn = &next->object();
    button("GotoMenu", modePanel, "Back", at(-760, -440, 280, 110), [modes] { modes->GotoMenu(); });

    engine::Object* levelPanel = panel("ambulanceLevels", canvas, at(0, 0, 1920, 1080), false);
    modes->ambulanceLevels = levelPanel;
    text("Title", levelPanel, "Choose a level", at(0, 420, 1000, 100), 60);
    image("CoinIcon", levelPanel, "coin", at(700, 470, 70, 70));
    selection->coinsText = text("coinsText", levelPanel, "0", at(820, 470, 200, 70), 44);
    // Builds the lists in table order, which fixes the indices in modes->levels and in
    // selection->Levels alike. All three start hidden.
    for (int mode = 0; mode < 3; ++mode)
        modes->levels.push_back(build_level_list(mode, levelPanel, selection));
    auto* scroll = levelPanel->add_component<LevelsScrollPosition>();
    // Found by path, so the lists must already exist and their names must match the ones
    // build_level_list gives. The result of find is used directly; a changed name would leave
    // nothing to dereference.
    scroll->content = levelPanel->transform().find("levels[0]/content")->object().ref();
    scroll->content2 = levelPanel->transform().find("levels[1]/content2")->object().ref();
    selection->playBt = panel("playBt", levelPanel, at(700, -400, 340, 120), false);
    promotion_icon(levelPanel, at(-820, 420, 180, 180), false);
    button("LevelsBack", levelPanel, "Back", at(-830, -480, 200, 90), [selection, modes, levelPanel, modePanel] {
        selection->LevelsBack();
        // Hides all three lists rather than just the open one, so a list from the last visit
        // cannot show beside the next mode's.
        for (auto& list : modes->levels) list->set_active(false);
        levelPanel->set_active(false);
        modePanel->set_active(true);
    });

    engine::Object* loading = panel("loading", canvas, at(0, 0, 1920, 1080), false);
    selection->loading = loading;
    text("LoadingText", loading, "Loading...", at(0, -300, 600, 80), 48);
    auto* tip = engine::create_object("ShowTip")->add_component<ShowTip>();
    tip->text = text("text", loading, "", at(0, -420, 1500, 70));
    place_mode_selection_ad_hooks(modePanel, levelPanel, loading);
}

}  // namespace content
