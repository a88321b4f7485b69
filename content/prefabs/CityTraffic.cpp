// The traffic's lanes, turns and waits.
#include "content/prefabs/CityTraffic.h"

#include <algorithm>
#include <string>

#include "content/prefabs/PrefabParts.h"
#include "engine/core/world.h"
#include "game/missions/KR_GameManager.h"

namespace content {

namespace {

using engine::Vec3;

// Braking is four times as strong as accelerating, so a car stops quickly and pulls away gently.
constexpr double kBrake = 12, kAccelerate = 3;  // metres per second per second
// A waiting car gives way to other cars at most this long, so no ring of cars waits for ever.
constexpr double kPatience = 6;

// A quarter turn on the ground: heading +z gives +x, and heading +x gives -z.
Vec3 right_of(const Vec3& heading) { return {heading.z, 0, -heading.x}; }

// Quadratic curve from `a` at t = 0 to `c` at t = 1; `b` only pulls it to the side.
Vec3 bezier(const Vec3& a, const Vec3& b, const Vec3& c, double t) {
    return (1 - t) * (1 - t) * a + 2 * (1 - t) * t * b + t * t * c;
}

// A small car: body, cabin and two axles whose ends read as wheels.
engine::Object* car_body(engine::Object* parent, int n, const engine::MaterialRef& paint,
                         const engine::MaterialRef& glass, const engine::MaterialRef& tyre) {
    engine::Object* car = engine::create_object("TrafficCar" + std::to_string(n), parent);
    parts::shape("Body", car, engine::Primitive::box, paint, {0, 0.75, 0}, {1.9, 0.8, 4.3});
    parts::shape("Cabin", car, engine::Primitive::box, glass, {0, 1.45, -0.25}, {1.7, 0.65, 2.2});
    for (int axle = -1; axle <= 1; axle += 2) {
        engine::Object* wheels = parts::shape("Axle", car, engine::Primitive::cylinder, tyre, {0, 0.38, axle * 1.4},
                                              {0.72, 1.0, 0.72});
        // Lays the cylinder across the car, so its round ends face sideways.
        wheels->transform().set_local_euler_angles({0, 0, 90});
    }
    return car;
}

}  // namespace

// Grid indices count from the middle: with 5 lines, node 2 lies on the origin. Nodes outside the
// grid get a position too, which `start` relies on.
Vec3 CityTraffic::at(const Node& n) const {
    const double mid = (grid.lines - 1) / 2.0;
    return grid.origin + Vec3((n.i - mid) * grid.spacing, layout::kGroundY, (n.j - mid) * grid.spacing);
}

// True when `b` is on the grid and the road from `a` keeps clear of the closed spot. Only `b` is
// checked against the edges, and the two nodes must differ, since the road's length is divided by.
bool CityTraffic::open(const Node& a, const Node& b) const {
    if (b.i < 0 || b.j < 0 || b.i >= grid.lines || b.j >= grid.lines) return false;
    if (!closed_at) return true;
    const Vec3 p = at(a), q = at(b), c = *closed_at;
    const Vec3 ab = q - p;
    // Finds the point of the road nearest the closed spot. For a road from 0 to 100 and a spot at
    // 130, t = 1.3 is clamped to 1, so the gap is 30 and not 0.
    const double t = std::clamp(glm::dot(c - p, ab) / glm::dot(ab, ab), 0.0, 1.0);
    const Vec3 gap = p + ab * t - c;
    return std::hypot(gap.x, gap.z) > closed_radius;
}

// A leg is the turn through `via` followed by the straight up to the stop line before `to`.
CityTraffic::Leg CityTraffic::make_leg(const Node& from, const Node& via, const Node& to) const {
    const double stop = grid.road_width / 2 + 2;
    const Vec3 centre = at(via);
    const Vec3 in = engine::normalized(centre - at(from)), out = engine::normalized(at(to) - centre);
    Leg leg{from, via, to, {}, {}, {}, {}, 0, 0};
    leg.p0 = centre - in * stop + right_of(in) * kLane;
    leg.p2 = centre + out * stop + right_of(out) * kLane;
    // Where the two lanes cross; the middle of the junction when the car turns back.
    const double turn = glm::dot(in, out);
    // On the grid `turn` is -1, 0 or 1. Straight on, the midpoint makes the curve a plain line.
    // Coming in along +z and leaving along +x, the lanes cross at (kLane, 0, -kLane) from the
    // centre.
    leg.p1 = turn < -0.5 ? centre : turn > 0.5 ? (leg.p0 + leg.p2) / 2.0 : centre + (right_of(in) + right_of(out)) * kLane;
    Vec3 last = leg.p0;
    // Measures the curve by eight chords, close enough to turn metres driven into a share of the
    // bend.
    for (int s = 1; s <= 8; ++s) {
        const Vec3 p = bezier(leg.p0, leg.p1, leg.p2, s / 8.0);
        leg.turn_length += engine::distance(p, last);
        last = p;
    }
    // The same point as `p0` of the next leg, so a car does not jump when it changes legs.
    leg.end = at(to) - out * stop + right_of(out) * kLane;
    leg.length = leg.turn_length + engine::distance(leg.p2, leg.end);
    return leg;
}

// Straight on twice as often as each turn; back the way it came only at a dead end.
CityTraffic::Node CityTraffic::next_after(const Node& from, const Node& via) {
    // Reduces the step between the nodes to a direction of -1, 0 or 1 on each axis.
    const int di = via.i - from.i > 0 ? 1 : via.i - from.i < 0 ? -1 : 0;
    const int dj = via.j - from.j > 0 ? 1 : via.j - from.j < 0 ? -1 : 0;
    const Node ahead{via.i + di, via.j + dj}, left{via.i - dj, via.j + di}, right{via.i + dj, via.j - di};
    std::vector<Node> choices;
    // `ahead` is listed twice to double its weight: with all three roads open the odds are 2:1:1,
    // and with the left closed 2:1.
    for (const Node& n : {ahead, ahead, left, right})
        if (open(via, n)) choices.push_back(n);
    if (choices.empty()) return from;
    return choices[next_random() % choices.size()];
}

// `along` counts metres from the start of the leg: first the bend, then the straight. The heading
// in the bend is the curve's derivative.
Vec3 CityTraffic::point_on(const Leg& leg, double along, Vec3* heading) {
    if (along < leg.turn_length) {
        const double t = along / leg.turn_length;
        *heading = engine::normalized(2 * (1 - t) * (leg.p1 - leg.p0) + 2 * t * (leg.p2 - leg.p1));
        return bezier(leg.p0, leg.p1, leg.p2, t);
    }
    *heading = engine::normalized(leg.end - leg.p2);
    return leg.p2 + *heading * (along - leg.turn_length);
}

// Refreshes position and heading from leg and distance; the visible body is moved separately by
// `move_body`.
void CityTraffic::place(Car& car) { car.at = point_on(car.leg, car.along, &car.heading); }

std::uint64_t CityTraffic::next_random() {
    // splitmix64: the same numbers on every platform.
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

void CityTraffic::start() {
    // Every draw advances this state, so adding or reordering draws changes the whole sequence for
    // a given seed.
    state_ = seed;
    std::vector<std::pair<Node, Node>> roads;
    // Collects each open road once in each direction, so a car can start either way.
    for (int i = 0; i < grid.lines; ++i)
        for (int j = 0; j < grid.lines; ++j)
            for (const Node& n : {Node{i + 1, j}, Node{i - 1, j}, Node{i, j + 1}, Node{i, j - 1}})
                if (open({i, j}, n)) roads.push_back({{i, j}, n});
    if (roads.empty()) return;
    const engine::MaterialRef paints[] = {
        parts::colour("CarRed", 0.75, 0.12, 0.1),   parts::colour("CarBlue", 0.15, 0.3, 0.7),
        parts::colour("CarYellow", 0.95, 0.75, 0.1), parts::colour("CarSilver", 0.72, 0.74, 0.76),
        parts::colour("CarGreen", 0.15, 0.5, 0.25),  parts::colour("CarBlack", 0.1, 0.1, 0.12)};
    const engine::MaterialRef glass = parts::colour("CarGlass", 0.2, 0.27, 0.35), tyre = parts::colour("CarTyre", 0.06, 0.06, 0.06);
    for (int n = 0; n < car_count; ++n) {
        // A free spot, well clear of the cars already placed.
        Car car;
        // Tries up to twenty spots at least 15 m from the other cars; after that the last one
        // drawn is kept.
        for (int attempt = 0; attempt < 20; ++attempt) {
            const auto& [a, b] = roads[next_random() % roads.size()];
            // The leg that came into `a` from behind it, so the car starts on the straight after `a`.
            car.leg = make_leg({2 * a.i - b.i, 2 * a.j - b.j}, a, b);
            car.along = car.leg.turn_length + (next_random() % 1000) / 1000.0 * (car.leg.length - car.leg.turn_length);
            place(car);
            if (std::none_of(cars_.begin(), cars_.end(),
                             [&](const Car& other) { return engine::distance(other.at, car.at) < 15; }))
                break;
        }
        car.speed = cruise_speed;
        car.body = car_body(&object(), n, paints[n % std::size(paints)], glass, tyre)->ref();
        // Turned unconditionally, as the new body has no heading yet.
        move_body(car, true);
        cars_.push_back(car);
    }
}

// The order of the tests matters: obstacles and a taken junction hold the car however long it has
// waited, and only the last test, for cars ahead, yields to patience.
bool CityTraffic::must_wait(size_t index, const std::vector<Vec3>& others) const {
    const Car& car = cars_[index];
    const Vec3 side = right_of(car.heading);
    // Tests a strip in front of the car, `width` to either side. The first check cheaply drops
    // points too far away on one axis to be inside.
    auto ahead = [&](const Vec3& p, double reach, double width) {
        const double dx = p.x - car.at.x, dz = p.z - car.at.z;
        if (std::abs(dx) > reach + width || std::abs(dz) > reach + width) return false;
        const double f = dx * car.heading.x + dz * car.heading.z;
        return f > 0 && f < reach && std::abs(dx * side.x + dz * side.z) < width;
    };
    // The look-ahead grows with speed: at 10 m/s it is 25 m.
    for (const Vec3& p : others)
        if (ahead(p, 10 + car.speed * 1.5, 3.5)) return true;
    // At the stop line: the junction ahead is taken by a car turning in it or by the ambulance.
    if (car.along >= car.leg.length - 1e-9) {
        const Vec3 centre = at(car.leg.to);
        for (const Vec3& p : others)
            if (std::hypot(p.x - centre.x, p.z - centre.z) < grid.road_width + 6) return true;
        // A car whose `via` is this junction and which is still within its turn length occupies
        // it.
        for (size_t k = 0; k < cars_.size(); ++k)
            if (k != index && cars_[k].leg.via == car.leg.to && cars_[k].along < cars_[k].leg.turn_length) return true;
    }
    if (car.waited > kPatience) return false;
    for (size_t k = 0; k < cars_.size(); ++k)
        if (k != index && ahead(cars_[k].at, 7 + car.speed, 2)) return true;
    return false;
}

void CityTraffic::update() {
    const double dt = engine::time().delta_time;
    // Gathered once each frame and shared by all cars.
    seen_.clear();
    if (obstacles) obstacles(seen_);
    // Cars move one after another, so a later car already sees an earlier one that has just
    // entered a junction and stays out.
    for (size_t n = 0; n < cars_.size(); ++n) {
        Car& car = cars_[n];
        if (must_wait(n, seen_)) {
            car.speed = std::max(0.0, car.speed - kBrake * dt);
            car.waited += dt;
        } else {
            car.speed = std::min(cruise_speed, car.speed + kAccelerate * dt);
            car.waited = 0;
        }
        car.along += car.speed * dt;
        if (car.along >= car.leg.length) {
            // The overshoot is carried into the next leg: 80.3 m driven on an 80 m leg starts the
            // next one at 0.3 m.
            const double beyond = car.along - car.leg.length;
            // Must come before the second `must_wait`, whose junction test applies only to a car
            // at the end of its leg.
            car.along = car.leg.length;
            // Into the junction only when it is free.
            if (!must_wait(n, seen_)) {
                // The old `via` and `to` become the new `from` and `via`, and a random open
                // neighbour becomes the new goal.
                car.leg = make_leg(car.leg.via, car.leg.to, next_after(car.leg.via, car.leg.to));
                car.along = beyond;
            } else {
                car.speed = 0;
            }
        }
        // A car standing still keeps its transform untouched, and one going straight its turn.
        const Vec3 was = car.at, facing = car.heading;
        place(car);
        // The exact comparison works because a straight gives the same heading from the same two
        // points each frame.
        if (car.at != was) move_body(car, car.heading != facing);
    }
}

void CityTraffic::move_body(const Car& car, bool turned) {
    engine::Transform& t = car.body->transform();
    t.set_position(car.at + Vec3(0, 0.04, 0));
    if (turned) t.set_rotation(engine::quat_look_rotation(car.heading));
}

engine::Object* city_traffic(engine::Object* parent, int level, const Vec3& accident) {
    engine::Object* holder = engine::create_object("Traffic", parent);
    auto* traffic = holder->add_component<CityTraffic>();
    // Each level gets its own seed, so its cars start in the same places every time.
    traffic->seed = 1000 + static_cast<std::uint64_t>(level);
    traffic->closed_at = accident;
    // Looks the game manager up on each call instead of capturing it; without one, the list stays
    // empty and the cars heed only each other.
    traffic->obstacles = [](std::vector<Vec3>& out) {
        if (!KR_GameManager::instance) return;
        const KR_GameManager& g = *KR_GameManager::instance;
        // Missing or inactive objects are left out, so they do not hold up traffic.
        for (const engine::Ref<engine::Object>& o : {g.Ambulance, g.Player})
            if (o && o->active_in_hierarchy()) out.push_back(o->transform().position());
    };
    return holder;
}

}  // namespace content
