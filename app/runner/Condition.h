// The conditions of `expect` and `wait-until`: parsed (and checked) with the script,
// evaluated against the running game.
#pragma once

#include <string>
#include <vector>

#include "app/runner/Extensions.h"

namespace runner {

enum class Op { eq, ne, lt, le, gt, ge };

struct Condition {
    int line = 0;
    std::string text;  // as written, for messages
    std::string kind;
    std::vector<std::string> words;  // after the kind
    std::string rest;                // text after the kind
    Op op = Op::eq;
    std::string subject;  // NAME, KEY or PATH
    std::string value;    // the rest of the line after OP
};

// Throws ScriptError for an unknown kind, a missing part or a bad operator.
Condition parse_condition(int line, const std::string& text);
ConditionResult evaluate(const Condition& c);

// Numbers compare as numbers; other values only with == and !=.
bool compare_values(const std::string& found, Op op, const std::string& wanted);

}  // namespace runner
