/*
 * Keeps the state of a move along waypoints and leaves the motion itself to the hooks begin,
 * advance, halt and hold. Each update counts down a timed pause or hands the frame's time to
 * advance; the subclass reports waypoints through reached and asks path_end what follows the last
 * one. Both start_move and stop raise run_, which tells code returning from callbacks that its
 * move is over.
 */
#include "engine/path/path_follower.h"

#include "engine/core/world.h"

namespace engine {

void PathFollower::start_move() {
    ++run_;
    if (paused_) hold(false);
    moving_ = !points.empty();
    paused_ = false;
    pause_left_ = 0;
    waypoint_ = -1;
    direction_ = 1;
    // Comes last because begin may run waypoint 0's callbacks, and a pause or stop made there must
    // not be overwritten by the resets above.
    if (moving_) begin();
}

void PathFollower::stop() {
    ++run_;
    if (paused_) hold(false);
    const bool was_moving = moving_;
    moving_ = paused_ = false;
    waypoint_ = -1;
    direction_ = 1;
    if (was_moving) halt();
}

void PathFollower::pause(double seconds) {
    if (!moving_) return;
    paused_ = true;
    pause_left_ = seconds > 0 ? seconds : 0;
    hold(true);
}

void PathFollower::resume() {
    if (!paused_) return;
    paused_ = false;
    pause_left_ = 0;
    hold(false);
}

void PathFollower::on_waypoint(int index, std::function<void()> callback) {
    events_.emplace(index, std::move(callback));
}

void PathFollower::start() {
    if (start_on_start) start_move();
}

void PathFollower::update() {
    if (!moving_) return;
    const double dt = time().delta_time;
    if (paused_) {
        if (pause_left_ <= 0) return;
        pause_left_ -= dt;
        if (pause_left_ > 0) return;
        // The frame that ends a timed pause still advances by its whole dt.
        resume();
    }
    advance(dt);
}

void PathFollower::reached(int index) {
    waypoint_ = index;
    const int this_run = run_;
    auto [first, last] = events_.equal_range(index);
    // Copied, so a callback may bind more without disturbing this pass.
    std::vector<std::function<void()>> due;
    for (auto it = first; it != last; ++it) due.push_back(it->second);
    for (auto& callback : due) {
        World::guard(this, "waypoint event", callback);
        // The callback started or stopped the mover, so the remaining ones belong to a move that
        // is over.
        if (run_ != this_run) return;
    }
}

bool PathFollower::at_end(int index) const {
    const int last = static_cast<int>(points.size()) - 1;
    return direction_ > 0 ? index >= last : index <= 0;
}

PathFollower::EndAction PathFollower::path_end() {
    if (points.size() < 2 || loop_type == LoopType::none) {
        moving_ = paused_ = false;
        direction_ = 1;
        halt();
        return EndAction::stop;
    }
    if (loop_type == LoopType::loop && direction_ > 0) return EndAction::restart;
    // Also taken by a loop that is heading back after a change from ping-pong: it turns at
    // waypoint 0 instead of jumping.
    direction_ = -direction_;
    return EndAction::turn;
}

}  // namespace engine
