// The whole campaign played by the level bot, headless: all 35 levels, the 20 City and
// Jungle rescues and the 15 stunt tracks, one after the other. Reports how much faster than real time the game runs (game
// seconds over wall seconds, on one core), the levels passed and the peak resident memory.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/autoplay/AutoplayCommand.h"

namespace {

// The peak resident set of this process, MiB, from /proc/self/status ("VmHWM:  1234 kB").
double PeakMemoryMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
    return 0;
}

void BM_Campaign(benchmark::State& state) {
    const autoplay::AutoplayOptions options = autoplay::ParseAutoplayOptions({"--mode", "all"});
    double game = 0, wall = 0;
    int passed = 0;
    for (auto _ : state) {
        std::ostringstream lines;
        for (const autoplay::LevelResult& r : autoplay::PlayCampaign(options, lines)) {
            game += r.game_seconds;
            wall += r.wall_seconds;
            passed += r.passed;
        }
    }
    state.counters["game_s"] = game / state.iterations();
    state.counters["game_over_wall"] = wall > 0 ? game / wall : 0;
    state.counters["passed"] = static_cast<double>(passed) / state.iterations();
    state.counters["peak_MiB"] = PeakMemoryMiB();
}
BENCHMARK(BM_Campaign)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
