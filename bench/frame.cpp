// One frame of a large world: 10,000 objects, 1,000 updating components, 1,000 pending
// delayed calls that stay pending.
#include <benchmark/benchmark.h>

#include "engine/core/world.h"

namespace {

class Spinner : public engine::Component {
public:
    double angle = 0;
    void update() override { angle += engine::time().delta_time * 90; }
};

class Idle : public engine::Component {
public:
    void Never() {}
};

void BM_Frame(benchmark::State& state) {
    engine::World world;
    std::vector<engine::Object*> roots;
    for (int i = 0; i < 10000; ++i) {
        engine::Object* parent = i % 10 == 0 ? nullptr : roots.back();
        engine::Object* o = engine::create_object("o" + std::to_string(i), parent);
        if (i % 10 == 0) roots.push_back(o);
        if (i % 10 == 1) o->add_component<Spinner>();
        if (i % 10 == 2) o->add_component<Idle>()->invoke(&Idle::Never, 1e9 + i);
    }
    world.step(1.0 / 60);  // starts and the first pass that drops non-updating components
    for (auto _ : state) world.step(1.0 / 60);
    state.counters["objects"] = static_cast<double>(world.objects().size());
    state.counters["pending_calls"] = static_cast<double>(world.pending_call_count());
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace
