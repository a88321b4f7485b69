// Stops the dog and hands its riding camera to the scene root.
#include "game/scenes/DogAccident.h"

#include "engine/path/nav_agent.h"
#include "engine/path/nav_move.h"
#include "game/scenes/SceneSteps.h"

void DogAccident::start() {
    anim = get_component<engine::Animator>();
}

void DogAccident::Hit() {
    anim->set_bool("idle", true);
    scenes::Need(get_component<engine::NavMove>(), "the dog's path").stop();
    scenes::Need(get_component<engine::NavAgent>(), "the dog's agent").set_enabled(false);
    engine::Transform& camera = scenes::Need(transform().find("Camera1"), "the dog's Camera1");
    scenes::Detach(camera.object());
    // The quaternion's x is used as degrees, as the shot was framed.
    const engine::Quat q = camera.local_rotation();
    camera.set_local_euler_angles({q.x, 90, -90});
}
