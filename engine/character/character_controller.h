// The robot on foot: a kinematic capsule (it is the robot's collider, so triggers see it) that
// walks by the movement axes relative to the orbit camera's heading, falls under gravity,
// snaps to the ground, climbs small steps and gentle slopes, and slides along walls; other
// bodies stop it like walls. Triggers do not stop it.
// In fly mode there is no gravity and `fly_axis` moves it up and down.
//
// While a dynamic rigid body owns the capsule (the robot dropped from the air with a rigid
// body added), the body moves it and the controller stands aside; when the body is removed,
// the controller takes over again.
#pragma once

#include <memory>
#include <string>

#include "engine/physics/collider.h"

namespace engine {

class OrbitCamera;

class CharacterController : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    double radius() const { return radius_; }
    void set_radius(double radius);
    // End to end; the center defaults to half of it above the feet.
    double height() const { return height_; }
    void set_height(double height);
    double walk_speed = 5;          // m/s at full stick
    double fly_speed = 8;           // m/s horizontally while flying
    double fly_vertical_speed = 4;  // m/s at full `fly_axis`
    double turn_speed = 720;        // degrees per second towards the walking direction
    double step_offset = 0.35;      // bumps this high are climbed
    double ground_snap = 0.3;       // stays on a slope or step down of this much
    double max_slope = 50;          // degrees; steeper ground is a wall
    std::string horizontal_axis = "Horizontal";
    std::string vertical_axis = "Vertical";
    std::string fly_axis = "UpDown";
    // Walking is relative to this camera's heading; without one, to the world axes.
    Ref<OrbitCamera> camera;
    // Off: the axes are ignored (the controller still falls and snaps).
    bool input_enabled = true;

    bool is_flying() const { return flying_; }
    void set_flying(bool on);
    void toggle_fly() { set_flying(!flying_); }
    bool is_grounded() const { return grounded_; }
    // The velocity of the last step, m/s.
    Vec3 velocity() const { return velocity_; }

    // Moves by `displacement` now, sliding along walls and climbing steps; no gravity is
    // added. Returns the distance actually moved.
    double move(const Vec3& displacement);

    ColliderShape shape() const override;
    void awake() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;

    struct Impl;

protected:
    bool moves_itself() const override { return true; }

private:
    friend struct Impl;
    bool driven_by_body() const;
    std::unique_ptr<Impl> impl_;
    double radius_ = 0.4;
    double height_ = 1.8;
    bool flying_ = false;
    bool grounded_ = false;
    double vertical_speed_ = 0;
    Vec3 velocity_{0};
};

}  // namespace engine
