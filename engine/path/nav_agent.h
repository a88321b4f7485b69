// A navigation agent on flat ground: given a destination it walks there in a straight line
// at `speed`, turning towards its heading at `angular_speed`, and stops on arrival. Height
// is held: the agent moves in the horizontal plane.
#pragma once

#include "engine/core/component.h"

namespace engine {

class NavAgent : public Component {
public:
    double speed = 3.5;            // units per second of game time
    double angular_speed = 120;    // degrees per second
    double stopping_distance = 0;  // arrival counts within this horizontal distance
    bool update_rotation = true;
    // Holds the agent on its path without forgetting it.
    bool is_stopped = false;

    // Only a live agent takes a destination (false otherwise, as for an agent off the
    // ground).
    bool set_destination(const Vec3& target);
    const Vec3& destination() const { return destination_; }
    bool has_path() const { return has_path_; }
    // Horizontal distance left to the destination; 0 without a path.
    double remaining_distance() const;
    bool has_arrived() const { return has_path_ && remaining_distance() <= stopping_distance + 1e-6; }
    const Vec3& velocity() const { return velocity_; }
    void reset_path();
    // Moves the agent at once, keeping its path.
    void warp(const Vec3& position);

    void update() override;
    void on_disable() override;

private:
    Vec3 destination_{0};
    Vec3 velocity_{0};
    bool has_path_ = false;
};

}  // namespace engine
