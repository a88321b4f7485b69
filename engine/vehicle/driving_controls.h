// What a driver asks of a car in one step. The player's vehicle reads them from the input axes
// unless they are set directly (the bot, a test); the touch UI writes the axes.
#pragma once

namespace engine {

struct DrivingControls {
    double throttle = 0;  // -1..1; below 0 brakes while rolling forward, then reverses
    double steering = 0;  // -1 full left .. 1 full right
    double brake = 0;     // 0..1, the foot brake
    bool handbrake = false;
};

}  // namespace engine
