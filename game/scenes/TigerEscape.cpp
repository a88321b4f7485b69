// The robot ("Player") or the ambulance ("Vehicle") sets it running.
#include "game/scenes/TigerEscape.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/scenes/SceneSteps.h"

void TigerEscape::start() {
    count = 0;
    nm = get_component<engine::NavAgent>();
    anim = get_component<engine::Animation>();
    anim->set_speed("Run", 0.7);
}

void TigerEscape::update() {
    // The agent's enabled state doubles as the running flag, so it has to begin disabled for the
    // tiger to wait. `at` throws if `count` has no point.
    if (nm->is_enabled()) nm->set_destination(destinationPoints.at(count)->transform().position());
}

void TigerEscape::on_trigger_enter(engine::Collider& other) {
    engine::Rigidbody* body = other.attached_rigidbody();
    // A collider that belongs to a rigid body counts as that body's object, so a part of the
    // vehicle is recognised by the whole.
    engine::Object& comer = body ? body->object() : other.object();
    if (comer.compare_tag("Player") || comer.name() == "Vehicle") {
        scenes::Need(get_component<engine::BoxCollider>(), "the tiger's box collider")
            .set_enabled(false);
        nm->set_enabled(true);
        anim->play("Run");
    }
    // Here the tag is read from the touched collider's own object, not from its body.
    if (other.object().compare_tag("Destiny")) object().set_active(false);
}
