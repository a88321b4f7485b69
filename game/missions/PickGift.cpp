// Heart and coin gifts.
#include "game/missions/PickGift.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"

namespace {
constexpr double kEffectSeconds = 1;
}

// Reacts to the ambulance and the robot alone; the pick-up's own tag then decides which effect
// shows.
void PickGift::on_trigger_enter(engine::Collider& other) {
    const engine::Object& body = other.object();
    if (!body.compare_tag("Vehicle") && !body.compare_tag("Player")) return;
    if (compare_tag("Heart"))
        Collect(*heart);
    else if (compare_tag("Gift"))
        Collect(*coins);
}

void PickGift::Collect(engine::Object& effect) {
    // The first two children are hidden at once, so both must exist. The object itself stays
    // active until WrapUp, while the effect plays.
    transform().child(0)->object().set_active(false);
    transform().child(1)->object().set_active(false);
    cubesound->require_component<engine::AudioSource>().set_enabled(true);
    effect.set_active(true);
    invoke(&PickGift::WrapUp, kEffectSeconds);
}

// Does not know which effect was shown, so it hides both.
void PickGift::WrapUp() {
    cubesound->set_active(false);
    coins->set_active(false);
    heart->set_active(false);
    object().set_active(false);
}
