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
    // What the mover does after the last point in its direction.
    enum class EndAction { stop, restart, turn };

    // The mover's own part: set off from the start (and report waypoint 0 when there),
    // step while moving and not paused, let go of the path, and hold or release it.
    virtual void begin() = 0;
    virtual void advance(double dt) = 0;
    virtual void halt() {}
    virtual void hold(bool /*held*/) {}

    // Records the waypoint and runs its callbacks. A callback may pause, stop or restart
    // the mover; a subclass compares run() before and after to see a stop or a restart.
    void reached(int index);
    // Whether `index` ends the pass in the current direction.
    bool at_end(int index) const;
    // Decides the end of a pass by the loop type; stop ends the move, turn reverses it.
    EndAction path_end();
    // +1 along the points, -1 back (ping-pong).
    int direction() const { return direction_; }
    int run() const { return run_; }
    bool active() const { return moving_ && !paused_; }

private:
    std::multimap<int, std::function<void()>> events_;
    bool moving_ = false;
    bool paused_ = false;
    double pause_left_ = 0;  // 0 means until resume()
    int waypoint_ = -1;
    int direction_ = 1;
    int run_ = 0;  // counts starts and stops
};

}  // namespace engine
