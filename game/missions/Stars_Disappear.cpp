// Shows the stars, then removes itself a moment later.
#include "game/missions/Stars_Disappear.h"

#include "engine/core/world.h"
#include "engine/physics/collider.h"

namespace {
constexpr double kVanishDelay = 0.1;
}

void Stars_Disappear::on_trigger_enter(engine::Collider& other) {
    // Anything without the Player tag leaves the pick-up in place.
    if (!other.object().compare_tag("Player")) return;
    stars->transform().child(0)->object().set_active(true);
    invoke(&Stars_Disappear::Vanish, kVanishDelay);
}

// Destroys the whole object, not just this component, kVanishDelay (0.1 s) after the touch.
void Stars_Disappear::Vanish() { engine::destroy(&object()); }
