/*
 * Handles the level buttons of three modes that share one flat Levels list. ForMode turns the
 * stored mode into its preference keys and list offset, and the methods that depend on it return
 * early for an unknown mode. Choosing a level stores it, marks its button and goes through
 * Gameplay to a delayed scene load.
 */
#include "game/frontend/VT_LevelSelection.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/tween/scale_pulse.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/frontend/Buttonclick.h"
#include "game/shared/PrefKeys.h"

// Levels are stored per mode counting from 0, and the offset turns them into list indices: level 4
// of mode 2 is Levels[14].
std::optional<VT_LevelSelection::ModeLevels> VT_LevelSelection::ForMode(int mode) {
    switch (mode) {
        case 1: return ModeLevels{PrefKeys::LevelLock, PrefKeys::CurrentLevel, 0};
        case 2: return ModeLevels{PrefKeys::LevelLock2, PrefKeys::CurrentLevel2, 10};
        case 3: return ModeLevels{PrefKeys::LevelLock3, PrefKeys::CurrentLevel3, 20};
        default: return std::nullopt;
    }
}

void VT_LevelSelection::start() {
    engine::set_time_scale(1);
    coinsText->text = std::to_string(engine::prefs::get_int(PrefKeys::Coins));
}

engine::Object& VT_LevelSelection::Child(int listIndex, int child) const {
    return Levels.at(listIndex)->transform().child(child)->object();
}

void VT_LevelSelection::LevelsUnlocked() {
    const auto mode = ForMode(engine::prefs::get_int(PrefKeys::Mode));
    if (!mode) return;
    const int unlocked = engine::prefs::get_int(mode->unlockKey);
    const int current = engine::prefs::get_int(mode->currentKey);
    // Inclusive, since unlockKey holds the highest open level: a stored 3 opens levels 0 to 3.
    for (int i = 0; i <= unlocked; ++i) {
        Child(mode->offset + i, LockChild).set_active(false);
        Child(mode->offset + i, ChosenChild).set_active(false);
    }
    Levels.at(mode->offset + current)->require_component<engine::ScalePulse>().set_enabled(true);
}

void VT_LevelSelection::ButtonHighlighters(int n) {
    const auto mode = ForMode(engine::prefs::get_int(PrefKeys::Mode));
    if (!mode) return;
    const int first = mode->offset;
    // Stops at the mode's tenth button or the end of the list: with 15 highlights, mode 2 covers
    // 10 to 14.
    const int last = std::min(first + 9, static_cast<int>(buttonHighlights.size()) - 1);
    for (int i = first; i <= last; ++i) buttonHighlights[i]->set_active(i == first + n);
}

void VT_LevelSelection::Level_Selection(int n) {
    const auto mode = ForMode(engine::prefs::get_int(PrefKeys::Mode));
    // A locked level is refused before anything is stored or shown.
    if (!mode || n > engine::prefs::get_int(mode->unlockKey)) return;
    engine::prefs::set_int(mode->currentKey, n);
    // Clears the mark on the buttons of every mode, so only the one set below stays marked.
    for (int i = 0; i < static_cast<int>(Levels.size()); ++i)
        Child(i, ChosenChild).set_active(false);
    Child(mode->offset + n, ChosenChild).set_active(true);
    loading->set_active(true);
    Gameplay();
    AnalyticsEvents::Send(AnalyticsEvents::Selected_Level(mode->offset + n));
    Buttonclick::Play();
}

void VT_LevelSelection::Gameplay() { invoke(&VT_LevelSelection::ChalChalain, 3); }

void VT_LevelSelection::ChalChalain() {
    // Presses during the loading panel each scheduled a call; the first one to run loads.
    cancel_invoke(&VT_LevelSelection::ChalChalain);
    engine::world().load_scene(3);
}

void VT_LevelSelection::LevelsBack() {
    AnalyticsEvents::Send(AnalyticsEvents::LevelSelection_Back);
    Buttonclick::Play();
}
