// A navigation-mesh path follower: it walks the waypoints one after another through the
// navigation agent on its object (added when missing), so the agent's speed and stops apply.
#pragma once

#include "engine/path/path_follower.h"

namespace engine {

class NavAgent;

class NavMove : public PathFollower {
public:
    // The agent's speed; setting it changes the agent's.
    double speed() const;
    void set_speed(double speed);
    NavAgent& agent() const;

    void awake() override;

protected:
    void begin() override;
    void advance(double dt) override;
    void halt() override;
    void hold(bool held) override;

private:
    void head_for(int index);
    int target_ = -1;
    bool reported_ = false;  // the arrival at target_ ran its callbacks
};

}  // namespace engine
