// Script reading and condition comparison: bad lines are refused with their number.
#include <gtest/gtest.h>

#include "app/runner/Condition.h"
#include "app/runner/Script.h"

using namespace runner;

// Checks how the runner's scripts are read and how their conditions are judged. parse_script
// splits a text into commands with a line number, a verb, arguments and the rest of the line.
// parse_condition turns such a rest into subject, operator and value, and compare_values applies
// the operator to two texts. The tests call these functions directly, without running a script.
TEST(Script, SkipsCommentLinesAndKeepsLineNumbers) {
    auto cmds = parse_script("# header\n\npref Coins 10\n   # indented comment\n  scene 4\r\n");
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].line, 3);
    EXPECT_EQ(cmds[0].verb, "pref");
    EXPECT_EQ(cmds[0].args, (std::vector<std::string>{"Coins", "10"}));
    EXPECT_EQ(cmds[1].line, 5);
    EXPECT_EQ(cmds[1].args, (std::vector<std::string>{"4"}));
}

// A "#" inside a line is text: cutting it there made "== #icon" compare with nothing.
TEST(Script, HashInsideALineIsText) {
    auto cmds = parse_script("expect state AdIDs.icon_linkKey == #icon\npref-str Note a#b\n");
    ASSERT_EQ(cmds.size(), 2u);
    EXPECT_EQ(cmds[0].rest, "state AdIDs.icon_linkKey == #icon");
    EXPECT_EQ(parse_condition(1, cmds[0].rest).value, "#icon");
    EXPECT_EQ(cmds[1].args, (std::vector<std::string>{"Note", "a#b"}));
}

TEST(Script, ConditionValueIsTheRestOfTheLine) {
    const Condition c = parse_condition(7, "state AdOrder.1 == fb,,admob");
    EXPECT_EQ(c.subject, "AdOrder.1");
    EXPECT_EQ(c.value, "fb,,admob");
    // The two spaces after "Level" must survive, so the value is the untouched rest of the line,
    // not its words joined again.
    const Condition t = parse_condition(8, "text Canvas/Title == Level  3 of 10");
    EXPECT_EQ(t.value, "Level  3 of 10");
    // Nothing after the operator means an empty text to compare with, not a missing value.
    const Condition empty = parse_condition(9, "state AdIDs.FB_InterId ==");
    EXPECT_EQ(empty.value, "");
}

TEST(Script, BadConditionsNameTheirLine) {
    const char* bad[] = {"state X", "state X => 1", "pref Coins == many", "pref-str K < a",
                         "active", "time-scale == fast", "nothing here", "scene > 2"};
    for (const char* text : bad) {
        try {
            parse_condition(12, text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.line(), 12) << text;
        }
    }
}

TEST(Script, ComparesNumbersAsNumbersAndTextsAsTexts) {
    // Two numbers compare by value: as texts, "9" would not be less than "10", nor "1800.0" equal
    // to "1800". Ordering two texts does not hold, so "abc" < "abd" is false despite the alphabet.
    const struct {
        const char* found;
        Op op;
        const char* want;
        bool held;
    } cases[] = {
        {"1800", Op::eq, "1800", true}, {"1800.0", Op::eq, "1800", true},
        {"9", Op::lt, "10", true},      {"10", Op::ge, "9", true},
        {"true", Op::eq, "true", true}, {"true", Op::ne, "false", true},
        {"abc", Op::lt, "abd", false},  {"", Op::eq, "", true},
        {"0.5", Op::le, "0.49", false}, {"fb,,admob", Op::eq, "fb,,admob", true},
    };
    for (auto& c : cases) EXPECT_EQ(compare_values(c.found, c.op, c.want), c.held) << c.found << " vs " << c.want;
}
