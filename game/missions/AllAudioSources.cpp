// Looks up the "All Audio Sources" child.
#include "game/missions/AllAudioSources.h"

void AllAudioSources::start() {
    if (engine::Transform* holder = transform().find("All Audio Sources")) source = &holder->object();
}
