// The autoplay command line.
#include "app/autoplay/AutoplayOptions.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace autoplay {

namespace {

// Turns the command words into a list of levels to play. The --mode and --levels callbacks check
// their own text and park the result in a shared Choice; the final callback, run once parsing is
// through, combines the two into o.levels. That delay lets the two options come in either order.
// The callbacks write to the caller's AutoplayOptions by reference, so it must outlive the parse.
constexpr int RescueLevels = 10;
constexpr int StuntLevels = 15;

int LevelsOf(int mode) { return mode == 3 ? StuntLevels : RescueLevels; }

// "A-B" or "A", within 0 to 14.
std::pair<int, int> LevelRange(const std::string& text) {
    // The search starts at index 1 so that a leading minus stays part of the number: "-3" is read
    // as -3 and refused by the range check, not split into an empty first number and 3.
    const size_t dash = text.find('-', 1);
    const int first = cli::number<int>("--levels", text.substr(0, dash));
    const int last = dash == std::string::npos ? first : cli::number<int>("--levels", text.substr(dash + 1));
    // The mode may not be known yet, so the check uses the longest mode's limit; the final
    // callback applies the limit of each mode.
    if (first < 0 || last >= StuntLevels || first > last)
        throw UsageError("--levels takes A-B with 0 <= A <= B <= 14, not '" + text + "'");
    return {first, last};
}

}  // namespace

std::string ModeName(int mode) {
    switch (mode) {
        case 2: return "jungle";
        case 3: return "stunt";
        default: return "city";
    }
}

void AddAutoplayOptions(CLI::App& app, AutoplayOptions& o) {
    struct Choice {
        std::vector<int> modes{1, 2, 3};
        std::optional<std::pair<int, int>> range;
    };
    // The callbacks run after this function has returned, so they share ownership of the choices
    // instead of referring to a local.
    auto choice = std::make_shared<Choice>();
    cli::add_checked(app, "--mode", "city|jungle|stunt|all", "the modes to play (default: all)",
                     [choice](const std::string& m) {
                         if (m == "city")
                             choice->modes = {1};
                         else if (m == "jungle")
                             choice->modes = {2};
                         else if (m == "stunt")
                             choice->modes = {3};
                         else if (m == "all")
                             choice->modes = {1, 2, 3};
                         else
                             throw UsageError("--mode is city, jungle, stunt or all, not '" + m + "'");
                     });
    cli::add_checked(app, "--levels", "A-B",
                     "the levels of each mode, 0 to 9 (City, Jungle) or 14 (Stunt) (default: all)",
                     [choice](const std::string& text) { choice->range = LevelRange(text); });
    app.add_option("--data", o.data, "the data folder (default: a fresh temporary folder, removed at exit)")
        ->type_name("DIR");
    app.add_flag("--skip-cutscenes", o.skip_cutscenes, "skip every cut scene");
    app.add_option("--trace", o.trace, "write a JSON Lines trace of every level to FILE")->type_name("FILE");
    cli::add_checked(app, "--time-share", "F",
                     "a success that used more than this share of its time limit fails (default: 1)",
                     [&o](const std::string& text) {
                         const double share = cli::number<double>("--time-share", text);
                         // Written as a negation so that NaN, which fails both comparisons, is
                         // refused too.
                         if (!(share > 0 && share <= 1))
                             throw UsageError("--time-share takes a share above 0 and at most 1, not '" + text + "'");
                         o.time_share = share;
                     });
    app.final_callback([&o, choice] {
        o.levels.clear();
        for (int mode : choice->modes) {
            const auto [first, last] = choice->range.value_or(std::pair{0, LevelsOf(mode) - 1});
            // A single mode refuses a range past its end, while several modes each get the part
            // that fits: 8-12 with all three gives levels 8 and 9 in City and Jungle and 8 to 12
            // in Stunt.
            if (last >= LevelsOf(mode) && choice->modes.size() == 1)
                throw UsageError(ModeName(mode) + " levels go from 0 to " + std::to_string(LevelsOf(mode) - 1));
            for (int level = first; level <= std::min(last, LevelsOf(mode) - 1); ++level)
                o.levels.push_back({mode, level});
        }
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
