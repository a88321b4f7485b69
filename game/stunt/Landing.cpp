// The landing after the dive.
#include "game/stunt/Landing.h"

#include "engine/anim/animator.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/stunt/StuntGameManager.h"

void Landing::on_trigger_enter(engine::Collider& other) {
    engine::Object& target = other.object();
    if (!target.compare_tag("Destiny")) return;
    // A second touch then fails the tag test, so StartGame isn't run again from here.
    target.set_tag("Untagged");
    heroAnim->set_bool("Land", true);
    // Without a body, gravity no longer pulls the object down.
    if (auto* body = get_component<engine::Rigidbody>()) engine::world().destroy(body);
    StuntGameManager::instance->StartGame();
}
