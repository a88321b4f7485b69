// Drawn frames of the busiest City level at 1280×720 on the drive, at each quality level and
// with Mesa's software renderer on 1, 2 and 4 rasterizer threads, against the same scene's
// frame without drawing. The busiest level is the one with the most meshes in view. The
// playing frames step the world before each drawing, at quality 0 and 3 on two threads.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <unistd.h>

#include "app/runner/PathResolver.h"
#include "content/register.h"
#include "engine/core/world.h"
#include "engine/platform/bridge.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "render/gl_api.h"
#include "render/window.h"

namespace {

constexpr int kCityLevels = 10;

// CPU seconds of every thread of the process: the rasterizer's work whatever else the
// machine is doing.
double process_cpu_seconds() {
    rusage u{};
    ::getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

std::unique_ptr<render::Window> open_window() {
    render::WindowOptions o;
    o.width = 1280;
    o.height = 720;
    o.hidden = true;
    o.sound = false;
    return std::make_unique<render::Window>(o);
}

// City level `level` past its cut scene, on the drive the player spends the level in.
std::unique_ptr<engine::World> city_level(int level) {
    auto world = std::make_unique<engine::World>();
    engine::install_services(*world);
    engine::prefs::set_int("Mode", 1);
    engine::prefs::set_int("CurrentLevel", level);
    world->load_scene_now(engine::scene_index("QN_GamePlay"));
    for (int i = 0; i < 30; ++i) world->step(1.0 / 60);
    try {
        runner::resolve_button("skipbutton").click();
        runner::resolve_button("InstructionPannel").click();
    } catch (const runner::PathError&) {
        // A level whose opening has no skip is measured where it stands.
    }
    // Let the scene settle: the ambulance drives off, particles fill up.
    for (int i = 0; i < 300; ++i) world->step(1.0 / 60);
    return world;
}

struct Scene {
    std::unique_ptr<render::Window> window;
    std::unique_ptr<engine::World> world;
    int level = 0;
    int threads = 0;  // the rasterizer threads the window's GL was made with
    render::FrameStats stats;

    Scene() {
        content::begin_run(std::filesystem::temp_directory_path() / ("rb-bench-render-" + std::to_string(::getpid())));
        window = open_window();
        engine::set_quality_level(3);
        int most = -1;
        for (int l = 0; l < kCityLevels; ++l) {
            world.reset();
            world = city_level(l);
            const int meshes = window->draw().scene.meshes;
            if (meshes > most) most = meshes, level = l;
        }
        world.reset();
        world = city_level(level);
    }
    // Mesa reads the thread count when its screen is made, so a new count needs a new window.
    void use_threads(int n) {
        if (threads == n) return;
        window.reset();
        ::setenv("LP_NUM_THREADS", std::to_string(n).c_str(), 1);
        window = open_window();
        threads = n;
    }
    static Scene& get() {
        static Scene scene;
        return scene;
    }
};

// With `playing`, the world steps a frame before each drawing, so what moves (traffic, people)
// moves, and the frame pays for what moving things cost the renderer; BM_HeadlessFrame is the
// step's share.
void render_frame(benchmark::State& state, int quality, int threads, bool playing) {
    Scene& s = Scene::get();
    s.use_threads(threads);
    engine::set_quality_level(quality);
    s.stats = s.window->draw();
    render::gl::Finish();
    const double cpu_start = process_cpu_seconds();
    for (auto _ : state) {
        if (playing) s.world->step(1.0 / 60);
        s.stats = s.window->draw();
        // Wait for the (software) GPU, so the time is the whole frame's.
        render::gl::Finish();
    }
    state.counters["all_threads_cpu_ms"] =
        benchmark::Counter((process_cpu_seconds() - cpu_start) * 1e3 / double(state.iterations()));
    state.counters["meshes"] = s.stats.scene.meshes;
    state.counters["particles"] = s.stats.scene.particles;
    state.counters["lights"] = s.stats.scene.lights;
    state.counters["casters"] = s.stats.scene.shadow_casters;
    state.SetLabel("City " + std::to_string(s.level));
}

void BM_HeadlessFrame(benchmark::State& state) {
    Scene& s = Scene::get();
    for (auto _ : state) s.world->step(1.0 / 60);
    state.SetLabel("City " + std::to_string(s.level));
}
const bool registered = [] {
    for (int threads : {1, 2, 4})
        for (int quality = 0; quality <= 3; ++quality)
            benchmark::RegisterBenchmark(("BM_RenderFrame/quality:" + std::to_string(quality) + "/lp_threads:" +
                                          std::to_string(threads))
                                             .c_str(),
                                         render_frame, quality, threads, false)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
    // Last: stepping moves the scene on.
    for (int quality : {0, 3})
        benchmark::RegisterBenchmark(("BM_RenderPlayingFrame/quality:" + std::to_string(quality) + "/lp_threads:2").c_str(),
                                     render_frame, quality, 2, true)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    benchmark::RegisterBenchmark("BM_HeadlessFrame", BM_HeadlessFrame)->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
