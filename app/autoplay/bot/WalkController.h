// The level bot's walking: the movement stick pushed towards a point a little way along the
// path, measured against the orbit camera's heading as the robot walks relative to it. When
// the robot makes no headway (a wall, the ambulance in the way) it steps aside and heads on;
// blocked again soon after, it steps further the same way, twice as far each time, and tries
// the other side once that gets long.
#pragma once

#include "engine/core/math.h"
#include "app/autoplay/bot/RoutePath.h"
#include "app/autoplay/bot/StuckWatch.h"

class WalkController {
public:
    WalkController();

    // The stick deflection, -1..1 on each axis (x right, y forward).
    engine::Vec2 walk(RoutePath& path, const engine::Vec3& position,
                      const engine::Vec3& camera_forward, const engine::Vec3& camera_right,
                      double dt);

private:
    void step_aside();

    StuckWatch stuck_;
    double sidestep_ = 0;       // seconds of stepping aside left
    double side_ = -1;
    double next_sidestep_ = 0;  // how long the next step aside lasts
    double headway_ = 1e9;      // seconds since the last step aside ended
};
