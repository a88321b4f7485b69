// Every entry is expected to exist.
#include "game/scenes/OnOffObjects.h"

void OnOffObjects::on_enable() {
    for (const auto& o : objects)
        o->set_active(true);
}

void OnOffObjects::on_disable() {
    for (const auto& o : objects)
        o->set_active(false);
}
