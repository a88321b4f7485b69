// Puts the camera on this object's pose and makes it a child.
#include "game/scenes/CameraAnimation.h"

void CameraAnimation::CameraAnim() {
    engine::Transform& camera = ThisCamera->transform();
    camera.set_position(transform().position());
    camera.set_rotation(transform().rotation());
    camera.set_parent(&transform(), true);
}
