/*
 * Holds the pause flag and overall volume as process-wide globals, and picks the first live
 * listener found in the current world.
 */
#include "engine/audio/audio_listener.h"

#include <algorithm>

#include "engine/core/process_state.h"
#include "engine/core/world.h"

namespace engine {

namespace {
bool g_paused = false;
double g_volume = 1;
// Restores the defaults; a global added above needs its reset here too, or it would keep its old
// value.
const ProcessState process_state([] {
    g_paused = false;
    g_volume = 1;
});
}  // namespace

void AudioListener::set_paused(bool paused) { g_paused = paused; }
bool AudioListener::paused() { return g_paused; }
void AudioListener::set_volume(double volume) { g_volume = std::clamp(volume, 0.0, 1.0); }
double AudioListener::volume() { return g_volume; }

AudioListener* AudioListener::active() {
    if (!World::has_current()) return nullptr;
    for (AudioListener* l : World::current().find_objects_of_type<AudioListener>())
        if (l->is_live()) return l;
    return nullptr;
}

}  // namespace engine
