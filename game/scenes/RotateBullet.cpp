// 3 degrees about its forward axis per frame, not per second.
#include "game/scenes/RotateBullet.h"

void RotateBullet::update() {
    transform().rotate(engine::vec_forward * 3.0);
}
