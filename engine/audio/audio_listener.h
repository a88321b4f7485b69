// The ears of the scene, and the global pause of every sound. The pause is process-wide,
// as the game sets it from any scene and expects the next scene to hear it.
#pragma once

#include "engine/core/component.h"

namespace engine {

class AudioListener : public Component {
public:
    static void set_paused(bool paused);
    static bool paused();
    // Overall volume, 0..1.
    static void set_volume(double volume);
    static double volume();

    // The live listener of the current world (the window hears through it); null when none.
    static AudioListener* active();
};

}  // namespace engine
