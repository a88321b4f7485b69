// The turn is per frame, not per second, as the props were tuned.
#include "game/scenes/FanRotate.h"

void FanRotate::update() {
    const engine::Vec3 axis = RotateAxis == 2   ? engine::vec_forward
                              : RotateAxis == 1 ? engine::vec_up
                                                : engine::vec_right;
    transform().rotate(axis * speed);
}
