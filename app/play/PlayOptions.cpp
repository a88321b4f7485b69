// The play command line.
#include "app/play/PlayOptions.h"

#include <cmath>

#include "app/runner/Session.h"

namespace play {
namespace {

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2",
// which cli::number refuses. Both bounds are inclusive.
void size_of(const std::string& text, PlayOptions& o) {
    const size_t x = text.find('x');
    if (x == std::string::npos) throw cli::UsageError("--size is WIDTHxHEIGHT, e.g. 1280x720, not '" + text + "'");
    o.width = cli::number<int>("--size", text.substr(0, x));
    o.height = cli::number<int>("--size", text.substr(x + 1));
    if (o.width < 64 || o.height < 64 || o.width > 8192 || o.height > 8192)
        throw cli::UsageError("--size must be between 64x64 and 8192x8192, not '" + text + "'");
}

}  // namespace

// The options and their callbacks hold references into o, so o must stay alive and in place until
// app has parsed.
void add_play_options(CLI::App& app, PlayOptions& o) {
    CLI::Option* scene =
        app.add_option("--scene", o.scene, "the scene to start, by build index or name")->type_name("N");
    app.add_option("--data", o.data, "the data folder (default: the player's own)")->type_name("DIR");
    CLI::Option* screenshot =
        app.add_option("--screenshot", o.screenshot, "draw off-screen, write a PNG to FILE and stop")
            ->type_name("FILE");
    cli::add_checked(app, "--after", "SECONDS", "game seconds before the screenshot (default: 0)",
                     [&o](const std::string& text) {
                         // from_chars accepts "inf" and "nan" as doubles, so a text can pass as a
                         // number and still has to be tested for being finite.
                         o.after = cli::number<double>("--after", text);
                         if (!std::isfinite(o.after) || o.after < 0)
                             throw cli::UsageError("--after takes seconds >= 0, not '" + text + "'");
                     })
        ->needs(screenshot);
    // A script and --scene cannot be given together; CLI11 refuses the pair during the parse.
    app.add_option("--script", o.script, "follow a runner script in the window")
        ->type_name("FILE")
        ->excludes(scene);
    cli::add_checked(app, "--size", "WxH", "the window's size (default: 1280x720)",
                     [&o](const std::string& text) { size_of(text, o); });
    app.add_flag("--log", o.log, "echo the game's debug log to stderr (errors always go there)");
    runner::add_fps_probe_option(app, o.fps_probe);
}

PlayOptions parse_play_options(const std::vector<std::string>& args) {
    PlayOptions o;
    CLI::App app("", "rescuebot play");
    add_play_options(app, o);
    // parse returns false when the usage was asked for, hence the negation. Callers should look at
    // help before using the other fields.
    o.help = !cli::parse(app, args);
    return o;
}

}  // namespace play
