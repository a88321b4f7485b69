// One physics step of a busy city level: 4 driven cars, 20 moving bodies and 100 trigger
// zones on a flat ground, with trigger hooks counting what they hear. Target: under 200 µs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/vehicle/vehicle_controller.h"

namespace {

using namespace engine;

// Pulled towards the centre, so the bodies swing through the trigger field for ever.
class Swing : public Component {
public:
    void fixed_update() override {
        auto* rb = get_component<Rigidbody>();
        Vec3 p = transform().position();
        p.y = 0;
        rb->add_force(-p * 2.0 * rb->mass());
    }
};

class Counter : public Component {
public:
    static inline long heard = 0;
    void on_trigger_enter(Collider&) override { ++heard; }
    void on_trigger_exit(Collider&) override { ++heard; }
};

struct CityLevel {
    World world;

    CityLevel() {
        install_physics(world);
        Object* ground = create_object("Ground");
        ground->transform().set_position({0, -0.5, 0});
        ground->add_component<BoxCollider>()->set_size({2000, 1, 2000});
        for (int i = 0; i < 100; ++i) {
            Object* zone = create_object("Zone");
            zone->transform().set_position({(i % 10 - 4.5) * 12, 1, (i / 10 - 4.5) * 12});
            auto* box = zone->add_component<BoxCollider>();
            box->set_size({4, 2, 4});
            box->set_trigger(true);
            zone->add_component<Counter>();
        }
        for (int i = 0; i < 20; ++i) {
            Object* ball = create_object("Ball");
            const double a = i * 0.314;
            ball->transform().set_position({std::cos(a) * 40, 0.5, std::sin(a) * 40});
            ball->add_component<SphereCollider>();
            auto* rb = ball->add_component<Rigidbody>();
            rb->set_velocity({-std::sin(a) * 8, 0, std::cos(a) * 8});
            ball->add_component<Swing>();
        }
        for (int i = 0; i < 4; ++i) {
            Object* car = create_object("Car");
            car->transform().set_position({-30.0 + i * 20, 0.3, -20});
            car->add_component<Rigidbody>();
            auto* body = car->add_component<BoxCollider>();
            body->set_size({1.8, 1.0, 4.2});
            body->set_center({0, 0.9, 0});
            // Circles of about 20 m across the zones.
            car->add_component<VehicleController>()->set_controls({0.6, 0.5, 0, false});
        }
        for (int i = 0; i < 200; ++i) world.step(0.02);  // settled and moving
    }
};

void BM_PhysicsStepCityLevel(benchmark::State& state) {
    CityLevel level;
    // Counted from here, per run: not the settling steps, not the earlier repetitions.
    Counter::heard = 0;
    for (auto _ : state) level.world.step(0.02);  // exactly one fixed step per frame
    state.counters["hooks/step"] =
        benchmark::Counter(double(Counter::heard), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PhysicsStepCityLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
