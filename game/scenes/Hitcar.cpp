// Reacts to a body tagged "DrivingCar".
#include "game/scenes/Hitcar.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/scenes/CutScene4.h"
#include "game/scenes/SceneSteps.h"

// Finds the car through the collider's rigidbody, or the collider's own object without one, and
// ignores other tags. The car's animator is switched first; the driver and the texture come from
// the CutScene4 instance.
void Hitcar::on_trigger_enter(engine::Collider& other) {
    engine::Rigidbody* body = other.attached_rigidbody();
    engine::Object& car = body ? body->object() : other.object();
    if (!car.compare_tag("DrivingCar")) return;
    scenes::Need(car.get_component_in_children<engine::Animator>(true), "the car's animator")
        .set_integer("Count", 2);
    // Without a CutScene4 instance only the animator changes.
    if (CutScene4* scene = CutScene4::instance.get()) {
        scene->Drivers.at(1)->set_active(true);
        scene->carMat->set_main_texture(scene->breakTexture);
    }
}
