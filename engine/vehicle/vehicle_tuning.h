// The numbers behind a car's handling. The defaults make a city car of 1.5 t whose origin sits
// on the ground at rest, that tops out near 90 km/h, pulls away briskly, and stays on its
// wheels in a full-lock turn at speed (low centre of mass, little roll, anti-roll bars,
// steering that narrows with speed). The car's mass and centre of mass come from here: the
// controller sets them on the rigid body.
#pragma once

namespace engine {

struct VehicleTuning {
    double mass = 1500;  // kilograms
    // Wheel layout in the car's own space (metres from the object's origin).
    double half_track = 0.8;          // x of the wheels
    double front_axle = 1.3;          // z of the front wheels
    double rear_axle = -1.3;          // z of the rear wheels
    double connection_height = 0.65;  // y where the suspension meets the body
    double wheel_radius = 0.35;
    double suspension_rest = 0.35;    // suspension length at rest
    double suspension_travel = 0.25;  // metres each way
    double suspension_stiffness = 35; // per kilogram of car
    double damping_compression = 3;
    double damping_relaxation = 4;
    double friction_slip = 2.2;
    double roll_influence = 0.05;     // 0: wheel forces act at the centre of mass, no roll
    double anti_roll = 0.6;           // anti-roll bar stiffness, as a share of the springs'

    double center_of_mass_height = 0.35;  // y in the car's own space

    double top_speed_kmh = 90;
    double reverse_speed_kmh = 25;
    double acceleration = 4.5;        // m/s² at full throttle from rest (all four wheels)
    double brake_deceleration = 9;    // m/s² at full brake
    double rolling_brake = 0.4;       // m/s² with no throttle and no brake (engine braking)
    double max_steer_degrees = 35;
    double steer_at_top_speed = 0.3;  // share of the full lock left at top speed
    double steer_rate = 3;            // full lock changes per second
};

}  // namespace engine
