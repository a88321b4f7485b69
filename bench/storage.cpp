// Stored settings: the cost of one durable write followed by a read of the same key, the pattern
// of the game's coin and unlock updates.
#include "engine/storage/prefs.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

class BenchFolder {
public:
    BenchFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("rescuebot-bench-storage-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        engine::prefs::open(path_);
    }
    ~BenchFolder() {
        engine::prefs::reset();
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path path_;
};

void BM_WriteThenReadInt(benchmark::State& state) {
    BenchFolder folder;
    int value = 0;
    for (auto _ : state) {
        // A new value each time: an unchanged value would skip the disk.
        engine::prefs::set_int("Coins", ++value);
        benchmark::DoNotOptimize(engine::prefs::get_int("Coins"));
    }
}
BENCHMARK(BM_WriteThenReadInt)->Unit(benchmark::kMicrosecond);

void BM_ReadInt(benchmark::State& state) {
    BenchFolder folder;
    engine::prefs::set_int("LevelLock", 4);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::prefs::get_int("LevelLock"));
}
BENCHMARK(BM_ReadInt);

} // namespace
