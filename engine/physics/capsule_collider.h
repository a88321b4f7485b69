// A capsule: people and animals.
#pragma once

#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    double radius() const { return radius_; }
    void set_radius(double radius);
    // End to end, caps included.
    double height() const { return height_; }
    void set_height(double height);
    // The axis: 0 x, 1 y, 2 z.
    int direction() const { return direction_; }
    void set_direction(int direction);

    ColliderShape shape() const override;

private:
    double radius_ = 0.5;
    double height_ = 2;
    int direction_ = 1;
};

}  // namespace engine
