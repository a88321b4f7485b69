/*
 * Stores the chosen mode and leads from the mode buttons to that mode's level list. OnClick saves
 * the mode, shows its list and has wait reveal Next_Btn a second later. NextBtn then swaps
 * modeSelection for ambulanceLevels and picks the list again from the stored value. The pressed
 * flag lets one OnClick through per enable.
 */
#include "game/frontend/VT_ModeSelection.h"

#include <algorithm>

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/storage/prefs.h"
#include "engine/tween/scale_pulse.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/frontend/Buttonclick.h"
#include "game/shared/PrefKeys.h"

void VT_ModeSelection::on_enable() {
    engine::set_time_scale(1);
    engine::AudioListener::set_paused(false);
    pressed = false;
    // A stored 0 becomes mode 1, because NextBtn looks up levels.at(mode - 1) and that would throw
    // for 0.
    if (engine::prefs::get_int(PrefKeys::Mode) == 0) engine::prefs::set_int(PrefKeys::Mode, 1);
}

void VT_ModeSelection::OnClick(int n) {
    if (pressed) return;
    pressed = true;
    engine::prefs::set_int(PrefKeys::Mode, n);
    // Modes count from 1 and lists from 0, so mode 3 shows levels[2].
    levels.at(n - 1)->set_active(true);
    invoke(&VT_ModeSelection::wait, 1);
}

void VT_ModeSelection::wait() { Next_Btn->set_active(true); }

void VT_ModeSelection::NextBtn() {
    Buttonclick::Play();
    modeSelection->set_active(false);
    ambulanceLevels->set_active(true);
    levels.at(engine::prefs::get_int(PrefKeys::Mode) - 1)->set_active(true);
}

void VT_ModeSelection::SetMode(const std::string& modeName) {
    engine::prefs::set_string(PrefKeys::Mode_Name, modeName);
    Buttonclick::Play();
    engine::debug_log(engine::prefs::get_string(PrefKeys::Mode_Name));
}

void VT_ModeSelection::GotoMenu() {
    Buttonclick::Play();
    AnalyticsEvents::Send(AnalyticsEvents::ModeSelection_Back);
    engine::world().load_scene(1);
}

void VT_ModeSelection::MissionsUnlocked() {
    // Nothing stores "ModeLock", so N is 0 unless a tester sets it; the buttons stay usable and
    // an N outside the lists unlocks what exists instead of reading past them.
    const int n = std::min(engine::prefs::get_int(PrefKeys::ModeLock),
                           static_cast<int>(std::min(locks.size(), modesBt.size())));
    // With n = 2, locks 0 and 1 disappear and modesBt[1] pulses; zero or a negative n changes
    // nothing.
    for (int i = 0; i < n; ++i) locks[i]->set_active(false);
    if (n > 0) modesBt[n - 1]->require_component<engine::ScalePulse>().set_enabled(true);
}
