// A body tagged "DrivingCar" plays "Death" on its first child's animation.
#include "game/scenes/HitAnimal.h"

#include "engine/anim/animation.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/scenes/SceneSteps.h"

// The tag is tested on the rigidbody's object when the collider has one, so a collider on a child
// part still counts as the car. Without a rigidbody the collider's own object is tested.
void HitAnimal::on_trigger_enter(engine::Collider& other) {
    engine::Rigidbody* body = other.attached_rigidbody();
    engine::Object& car = body ? body->object() : other.object();
    if (!car.compare_tag("DrivingCar")) return;
    engine::debug_log("hit In");
    // The animal is looked up under the entering car, not under this trigger.
    engine::Object& animal =
        scenes::Need(car.transform().child(0), "the body's first child").object();
    scenes::Need(animal.get_component<engine::Animation>(), "the animal's animation").play("Death");
}
