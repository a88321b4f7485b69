// The runner's input and placement commands, run through a real session: axes and keys reach
// the game, `move` and `move-to` place objects with their bodies, and bad lines are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/runner/InputCommands.h"
#include "app/runner/Session.h"
#include "engine/core/log.h"
#include "engine/core/watch.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "../physics/physics_fixture.h"

using namespace engine;

namespace {

// Drives short text scripts through a runner session and judges them by the exit status: 0 when
// each expectation holds, 1 when a command names an unknown object, 2 when a line is refused. The
// suite set-up registers the scene, the commands and the watched values once, and each run then
// writes its script into a temporary folder of its own. The script sees the game through two
// channels: `expect state` reads the watched values, and `expect log` looks for the line a probe
// component logs.
class EscapeProbe : public Component {
public:
    // Static, so the watch can read it without looking up the component. It outlives a session, so
    // a test has to clear it first.
    static inline bool seen = false;
    // Once true it stays true, so a press seen in a single update still shows when the script
    // checks it after its wait.
    void update() override { seen = seen || get_key_down("escape"); }
};

class ZoneProbe : public Component {
public:
    void on_trigger_enter(Collider& c) override { debug_log("zone enter " + c.object().name()); }
};

void build_probe_scene() {
    Object* crate = create_object("Crate");
    crate->add_component<BoxCollider>();
    // With gravity on, the crate would sink during the 0.1 s wait and CrateY would no longer equal
    // 2.
    crate->add_component<Rigidbody>()->use_gravity = false;
    create_object("Spot")->transform().set_position({5, 2, 7});
    Object* zone = create_object("Zone");
    // With a size of 2 the zone covers x from 19 to 21, far from the crate's start and from Spot
    // at x = 5, so just the last `move` can enter it.
    zone->transform().set_position({20, 0, 0});
    auto* box = zone->add_component<BoxCollider>();
    box->set_size({2, 2, 2});
    box->set_trigger(true);
    zone->add_component<ZoneProbe>();
    create_object("Probe")->add_component<EscapeProbe>();
}

class RunnerInputCommandsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        register_scene(90, "InputCommandsProbe", build_probe_scene);
        register_motion_services();
        runner::register_input_commands();
        auto crate = [](int axis) -> std::optional<std::string> {
            Object* o = find_object("Crate");
            // The watches are registered before a session builds the scene, so a missing crate
            // gives no value instead of a null dereference.
            if (!o) return std::nullopt;
            return watch_text(o->transform().position()[axis]);
        };
        watch_value("InputProbe.CrateX", [crate] { return crate(0); });
        watch_value("InputProbe.CrateY", [crate] { return crate(1); });
        watch_value("InputProbe.CrateZ", [crate] { return crate(2); });
        watch_value("InputProbe.MouseX", [] { return watch_text(get_axis("Mouse X")); });
        watch_value("InputProbe.EscapeSeen", [] { return watch_text(EscapeProbe::seen); });
    }
    int run(const std::string& script) {
        // The process id keeps parallel test processes apart; the counter separates runs within
        // one test.
        const auto dir = std::filesystem::temp_directory_path() /
                         ("rb-input-" + std::to_string(::getpid()) + "-" + std::to_string(++runs_));
        std::filesystem::create_directories(dir);
        // The temporary stream closes at the end of this statement, so the script is on disk
        // before the session opens it.
        std::ofstream(dir / "s.scn") << script;
        runner::RunOptions o;
        o.script = dir / "s.scn";
        o.data = dir;
        const int status = runner::Session(o).run();
        std::filesystem::remove_all(dir);
        return status;
    }
    int runs_ = 0;
};

TEST_F(RunnerInputCommandsTest, AxesKeysAndPlacementReachTheGame) {
    EscapeProbe::seen = false;
    const int status = run(R"(scene InputCommandsProbe
axis Mouse X 0.5
key escape down
wait 0.1
expect state InputProbe.MouseX == 0.5
expect state InputProbe.EscapeSeen == true
key escape up
move Crate 1 2 3
expect state InputProbe.CrateX == 1
expect state InputProbe.CrateZ == 3
wait 0.1
expect state InputProbe.CrateY == 2
move-to Crate Spot
expect state InputProbe.CrateX == 5
expect state InputProbe.CrateZ == 7
move Crate 20 0 0
wait 0.05
expect log zone enter Crate
)");
    EXPECT_EQ(status, 0);
}

TEST_F(RunnerInputCommandsTest, BadLinesAreRefusedAndUnknownPathsFailTheRun) {
    // Each line lacks an argument or has a word where a number or a key direction belongs.
    for (const char* bad : {"axis Horizontal", "axis Horizontal fast", "key escape",
                            "key escape sideways", "move Crate 1 2", "move Crate 1 2 z",
                            "move-to Crate"}) {
        EXPECT_EQ(run(std::string("scene InputCommandsProbe\n") + bad + "\n"), 2) << bad;
    }
    // These lines are well formed, so they are accepted and fail when the name is looked up:
    // status 1, not 2.
    EXPECT_EQ(run("scene InputCommandsProbe\nmove Nowhere 1 2 3\n"), 1);
    EXPECT_EQ(run("scene InputCommandsProbe\nmove-to Crate Nowhere\n"), 1);
}

}  // namespace
