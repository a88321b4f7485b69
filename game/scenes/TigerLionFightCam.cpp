// Faces its target every frame.
#include "game/scenes/TigerLionFightCam.h"

#include "game/scenes/SceneCamera.h"

void TigerLionFightCam::update() {
    scenes::LookAt(*this, camTarget);
}
