// rescuebot: `run` follows a script headless; `play` opens the window; `autoplay` lets the
// level bot play.
#include <iostream>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayCommand.h"
#include "app/cli/CommandLine.h"
#include "app/runner/Session.h"
#ifdef RESCUEBOT_HAS_WINDOW
#include "app/play/PlayCommand.h"
#endif

// The option structs are filled during the parse inside run_command and read by the body
// afterwards, so they live here in main, outside both.
int main(int argc, char** argv) {
    CLI::App app("The rescue game, its runner and its level bot.", "rescuebot");
    app.require_subcommand(1);

    runner::RunOptions run_options;
    CLI::App* run = app.add_subcommand("run", "follow a runner script headless");
    runner::add_run_options(*run, run_options);

    autoplay::AutoplayOptions autoplay_options;
    CLI::App* autoplay = app.add_subcommand("autoplay", "let the level bot play levels headless");
    autoplay::AddAutoplayOptions(*autoplay, autoplay_options);

#ifdef RESCUEBOT_HAS_WINDOW
    // In a build without the window the subcommand is not declared at all, so "play" is refused as
    // a wrong command line.
    play::PlayOptions play_options;
    CLI::App* play = app.add_subcommand("play", "play the game in a window");
    play::add_play_options(*play, play_options);
#endif

    return cli::run_command(app, std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr, [&] {
        if (run->parsed()) return runner::Session(run_options).run();
        if (autoplay->parsed()) return autoplay::Autoplay(autoplay_options);
#ifdef RESCUEBOT_HAS_WINDOW
        if (play->parsed()) return play::play(play_options);
#endif
        // Exactly one subcommand is required and each declared one returns above, so this mainly
        // gives the lambda a value on every path.
        return 2;
    });
}
