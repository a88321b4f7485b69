#include "content/register.h"

#include "content/scenes/scenes.h"
#include "game/shared/AdIDs.h"

namespace content {

void register_content() {
    static bool done = false;
    if (done) return;
    done = true;
    register_scenes();
}

void reset_process_state() { AdIDs::reset(); }

}  // namespace content
