// Parsing of the autoplay command line.
#include "app/autoplay/AutoplayOptions.h"

#include <charconv>

namespace autoplay {

namespace {

constexpr int LevelsPerMode = 10;

int Number(const std::string& text, const std::string& what) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw UsageError(what + " is not a number: '" + text + "'");
    return value;
}

// "A-B" or "A", within 0 to 9.
std::pair<int, int> LevelRange(const std::string& text) {
    const size_t dash = text.find('-');
    const int first = Number(text.substr(0, dash), "--levels");
    const int last = dash == std::string::npos ? first : Number(text.substr(dash + 1), "--levels");
    if (first < 0 || last >= LevelsPerMode || first > last)
        throw UsageError("--levels takes A-B with 0 <= A <= B <= 9, not '" + text + "'");
    return {first, last};
}

}  // namespace

const char* const AutoplayUsage =
    "usage: rescuebot autoplay [--mode city|jungle|all] [--levels A-B] [--data DIR]\n"
    "                          [--skip-cutscenes] [--trace FILE] [--time-share F]\n";

std::string ModeName(int mode) { return mode == 2 ? "jungle" : "city"; }

AutoplayOptions ParseAutoplayOptions(const std::vector<std::string>& args) {
    AutoplayOptions o;
    std::vector<int> modes{1, 2};
    std::pair<int, int> range{0, LevelsPerMode - 1};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= args.size()) throw UsageError(a + " needs a value");
            return args[++i];
        };
        if (a == "--mode") {
            const std::string& m = value();
            if (m == "city")
                modes = {1};
            else if (m == "jungle")
                modes = {2};
            else if (m == "all")
                modes = {1, 2};
            else
                throw UsageError("--mode is city, jungle or all, not '" + m + "'");
        } else if (a == "--levels") {
            range = LevelRange(value());
        } else if (a == "--data") {
            o.data = value();
        } else if (a == "--skip-cutscenes") {
            o.skip_cutscenes = true;
        } else if (a == "--trace") {
            o.trace = value();
        } else if (a == "--time-share") {
            const std::string& text = value();
            size_t used = 0;
            try {
                o.time_share = std::stod(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            if (used != text.size() || !(o.time_share > 0 && o.time_share <= 1))
                throw UsageError("--time-share takes a share above 0 and at most 1, not '" + text + "'");
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else {
            throw UsageError("unknown option " + a);
        }
    }
    for (int mode : modes)
        for (int level = range.first; level <= range.second; ++level) o.levels.push_back({mode, level});
    return o;
}

}  // namespace autoplay
