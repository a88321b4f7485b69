// The autoplay command line.
#include "app/autoplay/AutoplayOptions.h"

#include <memory>

namespace autoplay {

namespace {

constexpr int LevelsPerMode = 10;

// "A-B" or "A", within 0 to 9.
std::pair<int, int> LevelRange(const std::string& text) {
    const size_t dash = text.find('-', 1);
    const int first = cli::number<int>("--levels", text.substr(0, dash));
    const int last = dash == std::string::npos ? first : cli::number<int>("--levels", text.substr(dash + 1));
    if (first < 0 || last >= LevelsPerMode || first > last)
        throw UsageError("--levels takes A-B with 0 <= A <= B <= 9, not '" + text + "'");
    return {first, last};
}

}  // namespace

std::string ModeName(int mode) { return mode == 2 ? "jungle" : "city"; }

void AddAutoplayOptions(CLI::App& app, AutoplayOptions& o) {
    struct Choice {
        std::vector<int> modes{1, 2};
        std::pair<int, int> range{0, LevelsPerMode - 1};
    };
    auto choice = std::make_shared<Choice>();
    cli::add_checked(app, "--mode", "city|jungle|all", "the modes to play (default: all)",
                     [choice](const std::string& m) {
                         if (m == "city")
                             choice->modes = {1};
                         else if (m == "jungle")
                             choice->modes = {2};
                         else if (m == "all")
                             choice->modes = {1, 2};
                         else
                             throw UsageError("--mode is city, jungle or all, not '" + m + "'");
                     });
    cli::add_checked(app, "--levels", "A-B", "the levels of each mode, 0 to 9 (default: 0-9)",
                     [choice](const std::string& text) { choice->range = LevelRange(text); });
    app.add_option("--data", o.data, "the data folder (default: a fresh temporary folder, removed at exit)")
        ->type_name("DIR");
    app.add_flag("--skip-cutscenes", o.skip_cutscenes, "skip every cut scene");
    app.add_option("--trace", o.trace, "write a JSON Lines trace of every level to FILE")->type_name("FILE");
    cli::add_checked(app, "--time-share", "F",
                     "a success that used more than this share of its time limit fails (default: 1)",
                     [&o](const std::string& text) {
                         const double share = cli::number<double>("--time-share", text);
                         if (!(share > 0 && share <= 1))
                             throw UsageError("--time-share takes a share above 0 and at most 1, not '" + text + "'");
                         o.time_share = share;
                     });
    app.final_callback([&o, choice] {
        o.levels.clear();
        for (int mode : choice->modes)
            for (int level = choice->range.first; level <= choice->range.second; ++level)
                o.levels.push_back({mode, level});
    });
}

AutoplayOptions ParseAutoplayOptions(const std::vector<std::string>& args) {
    AutoplayOptions o;
    CLI::App app("", "rescuebot autoplay");
    AddAutoplayOptions(app, o);
    o.help = !cli::parse(app, args);
    return o;
}

}  // namespace autoplay
