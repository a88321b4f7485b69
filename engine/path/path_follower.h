// What the waypoint movers share: a list of world points built by content, a loop type,
// start / pause / resume / stop, and events at waypoints that a scene builder binds.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/component.h"

namespace engine {

enum class LoopType { none, loop, ping_pong };

class PathFollower : public Component {
public:
    std::vector<Vec3> points;
    // Changing it while moving applies at the next end of the path.
    LoopType loop_type = LoopType::none;
    // Start moving when the component starts.
    bool start_on_start = false;

    // From waypoint 0, placing the object there.
    void start_move();
    // Stops and forgets the progress; a later start_move begins again at waypoint 0.
    void stop();
    // Holds the mover where it is, for `seconds` of game time or, with 0, until resume().
    void pause(double seconds = 0);
    void resume();
    bool is_moving() const { return moving_; }
    bool is_paused() const { return paused_; }
    // The waypoint most recently reached; -1 before the start.
    int current_waypoint() const { return waypoint_; }

    // Runs `callback` each time the mover reaches waypoint `index` (waypoint 0 at the start
    // and at each loop's restart). Several callbacks on one waypoint run in binding order.
    void on_waypoint(int index, std::function<void()> callback);

    void start() override;
    void update() override;

protected:
    // The mover's own stepping, called each frame while moving and not paused.
    virtual void begin() = 0;
    virtual void advance(double dt) = 0;
    virtual void halt() {}
    virtual void hold(bool /*held*/) {}
    // Subclasses report progress; the last waypoint ends, wraps or turns the path.
    void reached(int index);
    // Where the next pass goes after the end: +1 or -1 along the points.
    int direction() const { return direction_; }
    // Ends the path after the last waypoint (loop none) or restarts it; returns false when
    // the mover stopped.
    bool path_end();

private:
    std::multimap<int, std::function<void()>> events_;
    bool moving_ = false;
    bool paused_ = false;
    double pause_left_ = 0;  // 0 means until resume()
    int waypoint_ = -1;
    int direction_ = 1;
};

}  // namespace engine
