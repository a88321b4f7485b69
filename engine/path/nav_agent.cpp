/*
 * Walks an agent straight to its destination, one step per update, measuring in the horizontal
 * plane. The path is kept on arrival, so has_arrived can still report it; reset_path or disabling
 * the agent drops it.
 */
#include "engine/path/nav_agent.h"

#include <algorithm>

#include "engine/core/world.h"

namespace engine {

namespace {

constexpr double kArrived = 1e-6;

Vec3 flat(const Vec3& v) { return {v.x, 0, v.z}; }

}  // namespace

bool NavAgent::set_destination(const Vec3& target) {
    if (!is_live()) return false;
    destination_ = target;
    has_path_ = true;
    return true;
}

double NavAgent::remaining_distance() const {
    return has_path_ ? magnitude(flat(destination_ - transform().position())) : 0;
}

void NavAgent::reset_path() {
    has_path_ = false;
    velocity_ = Vec3{0};
}

void NavAgent::warp(const Vec3& position) { transform().set_position(position); }

void NavAgent::update() {
    // Cleared first, so each early return below reports an agent standing still.
    velocity_ = Vec3{0};
    if (!has_path_ || is_stopped) return;
    const double dt = time().delta_time;
    const Vec3 to_goal = flat(destination_ - transform().position());
    const double left = magnitude(to_goal) - stopping_distance;
    // Within rounding of the goal the heading would be noise.
    if (left <= kArrived || dt <= 0) return;
    const Vec3 heading = to_goal / magnitude(to_goal);
    // Capped so that the agent does not overshoot: at speed 3.5 and dt 0.1 a step is 0.35, but
    // with 0.2 left it is 0.2 and the velocity becomes 2.
    const double step = std::min(std::max(speed, 0.0) * dt, left);
    transform().set_position(transform().position() + heading * step);
    velocity_ = heading * (step / dt);
    if (update_rotation)
        transform().set_rotation(quat_rotate_towards(transform().rotation(),
                                                     quat_look_rotation(heading),
                                                     angular_speed * dt));
}

void NavAgent::on_disable() { reset_path(); }

}  // namespace engine
