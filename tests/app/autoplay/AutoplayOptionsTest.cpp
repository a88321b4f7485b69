// The autoplay command line: modes and level ranges, the defaults, and refused values.
#include <gtest/gtest.h>

#include "app/autoplay/AutoplayOptions.h"

using autoplay::AutoplayOptions;
using autoplay::ParseAutoplayOptions;
using autoplay::UsageError;

namespace {

// Checks ParseAutoplayOptions by giving it argument lists and comparing the chosen levels, the
// other option fields or the thrown UsageError. Levels flattens the parsed list into one string
// such as "city0 city1", so a single comparison covers which levels are chosen, their modes and
// their order.
std::string Levels(const AutoplayOptions& o) {
    std::string out;
    for (auto& l : o.levels) out += (out.empty() ? "" : " ") + autoplay::ModeName(l.mode) + std::to_string(l.level);
    return out;
}

TEST(AutoplayOptionsTest, ModesAndRangesSelectTheLevelsInPlayingOrder) {
    EXPECT_EQ(Levels(ParseAutoplayOptions({"--mode", "city", "--levels", "0-2"})), "city0 city1 city2");
    EXPECT_EQ(Levels(ParseAutoplayOptions({"--mode", "jungle", "--levels", "9"})), "jungle9");
    // The mode is the outer order: both city levels come before the first jungle level.
    EXPECT_EQ(Levels(ParseAutoplayOptions({"--levels", "8-9"})), "city8 city9 jungle8 jungle9 stunt8 stunt9");
    EXPECT_EQ(Levels(ParseAutoplayOptions({"--mode", "stunt", "--levels", "13-14"})), "stunt13 stunt14");
    // Beyond the rescue modes' ten levels only the stunt tracks go on.
    EXPECT_EQ(Levels(ParseAutoplayOptions({"--levels", "9-11"})), "city9 jungle9 stunt9 stunt10 stunt11");
    // Without --levels a mode plays all its levels: 15 stunt tracks, 0 to 14, and over the three
    // modes 10 + 10 + 15 = 35.
    EXPECT_EQ(ParseAutoplayOptions({"--mode", "stunt"}).levels.size(), 15u);
    EXPECT_EQ(ParseAutoplayOptions({"--mode", "all"}).levels.size(), 35u);
}

TEST(AutoplayOptionsTest, DefaultsUseAFreshFolderPlayCutScenesAndAllowTheWholeLimit) {
    const AutoplayOptions o = ParseAutoplayOptions({});
    EXPECT_FALSE(o.data);
    EXPECT_FALSE(o.skip_cutscenes);
    EXPECT_FALSE(o.trace);
    EXPECT_EQ(o.time_share, 1);
    const AutoplayOptions set = ParseAutoplayOptions(
        {"--data", "/tmp/d", "--skip-cutscenes", "--trace", "t.jsonl", "--time-share", "0.8"});
    EXPECT_EQ(set.data->string(), "/tmp/d");
    EXPECT_TRUE(set.skip_cutscenes);
    EXPECT_EQ(*set.trace, "t.jsonl");
    EXPECT_DOUBLE_EQ(set.time_share, 0.8);
}

TEST(AutoplayOptionsTest, BadValuesAreRefused) {
    // "0-15" ends one past the last stunt track, and "0-10" one past the city mode's ten levels.
    // The latter is refused because city is named, while "9-11" over all modes is accepted above.
    const std::vector<std::vector<std::string>> bad = {
        {"--mode", "kart"}, {"--levels", "3-1"}, {"--levels", "0-15"}, {"--mode", "city", "--levels", "0-10"},
        {"--levels", "x"},
        {"--levels", "-1"},  {"--levels"},        {"--time-share", "0"}, {"--time-share", "1.5"},
        {"--time-share", "0.8x"}, {"--fast"}};
    for (const auto& args : bad) EXPECT_THROW(ParseAutoplayOptions(args), UsageError) << args[0];
}

}  // namespace
