// Moving traffic on the city's roads: cars that keep to the right-hand lane, take a turn or
// go straight on at each junction and keep going. They are moved along their lanes, not by
// physics, and have no colliders, so they can never block a rescue; instead they brake and
// wait while the ambulance, the robot or another car is ahead of them, or while a junction
// is taken. The roads round one point (the accident) stay closed to them. Every choice comes
// from the seed, so a level's traffic runs the same way every time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "content/prefabs/RescueLayout.h"
#include "engine/core/component.h"

namespace content {

class CityTraffic : public engine::Component {
public:
    layout::ThemeGrid grid = layout::kCity;
    std::uint64_t seed = 1;
    int car_count = 24;
    double cruise_speed = 9;  // metres per second
    // Roads passing within `closed_radius` of this point carry no traffic.
    std::optional<engine::Vec3> closed_at;
    double closed_radius = 60;
    // Where the things cars wait for stand now (the ambulance, the robot on foot).
    std::function<void(std::vector<engine::Vec3>&)> obstacles;

    void start() override;
    void update() override;

    // Lane offset from a road's centre line.
    static constexpr double kLane = 3.5;

private:
    struct Node {
        int i, j;
        bool operator==(const Node&) const = default;
    };
    // A car's way through one junction and along the road after it: a curve from the stop
    // line before `via` to the lane start after it, then straight to the next stop line.
    struct Leg {
        Node from, via, to;
        engine::Vec3 p0, p1, p2;  // the turn, a quadratic curve
        engine::Vec3 end;         // the next stop line
        double turn_length = 0, length = 0;
    };
    struct Car {
        engine::Ref<engine::Object> body;
        Leg leg;
        double along = 0;  // metres into the leg
        double speed = 0;
        double waited = 0;  // seconds held up so far
        engine::Vec3 at{0}, heading{0, 0, 1};  // where `along` puts it
    };

    bool open(const Node& a, const Node& b) const;
    engine::Vec3 at(const Node& n) const;
    Leg make_leg(const Node& from, const Node& via, const Node& to) const;
    Node next_after(const Node& from, const Node& via);
    static engine::Vec3 point_on(const Leg& leg, double along, engine::Vec3* heading);
    static void place(Car& car);
    static void move_body(const Car& car, bool turned);
    bool must_wait(size_t index, const std::vector<engine::Vec3>& others) const;
    std::uint64_t next_random();

    std::vector<Car> cars_;
    std::vector<engine::Vec3> seen_;
    std::uint64_t state_ = 0;
};

// The traffic of a city level, under `parent`: its cars yield to the level's ambulance and
// robot, and the roads round `accident` stay closed.
engine::Object* city_traffic(engine::Object* parent, int level, const engine::Vec3& accident);

}  // namespace content
