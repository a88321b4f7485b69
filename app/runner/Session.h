// One headless run of the game following a script: `rescuebot run`.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/cli/CommandLine.h"
#include "app/runner/Condition.h"
#include "app/runner/Script.h"
#include "app/runner/Trace.h"

namespace runner {

struct RunOptions {
    std::filesystem::path script;
    std::optional<std::filesystem::path> data;
    std::optional<std::filesystem::path> streaming;
    std::optional<std::string> trace;
    std::string platform = "desktop";
    bool offline = false;
    bool analytics = false;
    std::optional<uint64_t> seed;
    // Frames per real second the game is paced at, and so what the frame-rate probe measures.
    std::optional<int> fps_probe;
};

// The real length of one frame: 1/60 s, or 1/N s with --fps-probe N.
double frame_seconds(const std::optional<int>& fps_probe);
// Declares --fps-probe N (1 to 1000) on a command line.
void add_fps_probe_option(CLI::App& app, std::optional<int>& fps_probe);

// A failed expectation or a command that cannot act (a button that is not active).
class ExpectationFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Session {
public:
    explicit Session(RunOptions options);
    // 0: every expectation held; 1: one failed; 2: the script cannot be read or a settings
    // write failed.
    int run();

    // For commands that subsystems add.
    const RunOptions& options() const { return options_; }
    Trace& trace() { return trace_; }
    void frame();
    void advance_game_time(double seconds);
    void advance_real_time(double seconds);
    [[noreturn]] void fail(const Command& c, const std::string& message);

    static constexpr double kFrameSeconds = 1.0 / 60;
    // Runs after every frame: the window draws and takes its input here.
    std::function<void()> after_frame;

private:
    void execute(const Command& c);
    void check(const Command& c) const;
    void run_expect(const Command& c);
    void run_wait_until(const Command& c);

    RunOptions options_;
    Trace trace_;
    std::vector<Command> commands_;
    double wall_start_ = 0;
};

// Declares the options of `rescuebot run` on `app`.
void add_run_options(CLI::App& app, RunOptions& o);

}  // namespace runner
