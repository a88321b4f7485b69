// Stick deflection for the level bot's walking.
#include "app/autoplay/bot/WalkController.h"

#include <algorithm>

namespace {

constexpr double Aim = 2.5;             // metres ahead along the path
constexpr double Slowing = 0.6;         // within this of the end the stick eases off
constexpr double FirstSidestep = 0.8;  // seconds
constexpr double LongestSidestep = 3.2;
// Blocked again within this long after stepping aside: the same obstacle.
constexpr double SameObstacle = 4;

}  // namespace

WalkController::WalkController() : stuck_(0.4, 1.2) {}

engine::Vec2 WalkController::walk(RoutePath& path, const engine::Vec3& position,
                                  const engine::Vec3& camera_forward,
                                  const engine::Vec3& camera_right, double dt) {
    path.advance(position);
    engine::Vec3 to = path.ahead(Aim) - position;
    to.y = 0;
    const double away = engine::magnitude(to);
    if (away < 1e-3) return engine::Vec2(0);
    engine::Vec3 direction = to / away;
    if (sidestep_ > 0) {
        sidestep_ -= dt;
        // Square to the way ahead, and a little back, to come off what blocks it.
        direction = engine::normalized(glm::cross(engine::vec_up, direction) * side_ - direction * 0.3);
    } else {
        headway_ += dt;
        if (stuck_.stuck(position, dt)) step_aside();
    }
    const double push = std::min(1.0, path.remaining() / Slowing + 0.3);
    return engine::Vec2(glm::dot(direction, camera_right), glm::dot(direction, camera_forward)) *
           push;
}

void WalkController::step_aside() {
    if (headway_ < SameObstacle && next_sidestep_ * 2 <= LongestSidestep) {
        next_sidestep_ *= 2;
    } else {
        side_ = -side_;
        next_sidestep_ = FirstSidestep;
    }
    sidestep_ = next_sidestep_;
    headway_ = 0;
}
