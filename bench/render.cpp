// One drawn frame of the busiest scene at 1280×720 (a City level of the gameplay scene on the
// drive, or the vehicle selection in a build without it), on whatever GL the machine has
// (Mesa's software renderer in CI), against the same scene's frame without drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "app/runner/PathResolver.h"
#include "content/register.h"
#include "engine/core/world.h"
#include "engine/platform/services.h"
#include "engine/storage/prefs.h"
#include "render/gl_api.h"
#include "render/window.h"

namespace {

struct Scene {
    std::unique_ptr<render::Window> window;
    std::unique_ptr<engine::World> world;
    render::FrameStats stats;

    Scene() {
        content::begin_run(std::filesystem::temp_directory_path() /
                           ("rb-bench-render-" + std::to_string(::getpid())));
        render::WindowOptions o;
        o.width = 1280;
        o.height = 720;
        o.hidden = true;
        o.sound = false;
        window = std::make_unique<render::Window>(o);
        world = std::make_unique<engine::World>();
        engine::install_services(*world);
        const int gameplay = engine::scene_index("QN_GamePlay");
        if (gameplay >= 0) {
            // A City level, as the front end hands it over.
            engine::prefs::set_int("Mode", 1);
            engine::prefs::set_int("CurrentLevel", 0);
            world->load_scene_now(gameplay);
            for (int i = 0; i < 30; ++i) world->step(1.0 / 60);
            // Past the cut scene into the drive, the view the player spends the level in.
            try {
                runner::resolve_button("skipbutton").click();
                runner::resolve_button("InstructionPannel").click();
            } catch (const runner::PathError&) {
                // Without those buttons the scene is measured where it starts.
            }
        } else {
            world->load_scene_now(engine::scene_index("QN_VehicleSelection"));
        }
        // Let the scene settle: cut scenes start, particles fill up.
        for (int i = 0; i < 300; ++i) world->step(1.0 / 60);
        stats = window->draw();
    }
    static Scene& get() {
        static Scene scene;
        return scene;
    }
};

void BM_RenderFrame(benchmark::State& state) {
    Scene& s = Scene::get();
    for (auto _ : state) {
        s.stats = s.window->draw();
        // Wait for the (software) GPU, so the time is the whole frame's.
        render::gl::Finish();
    }
    state.counters["meshes"] = s.stats.scene.meshes;
    state.counters["particles"] = s.stats.scene.particles;
    state.SetLabel(engine::world().active_scene().name);
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

void BM_HeadlessFrame(benchmark::State& state) {
    Scene& s = Scene::get();
    for (auto _ : state) s.world->step(1.0 / 60);
    state.SetLabel(engine::world().active_scene().name);
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMillisecond);

}  // namespace
