// Commands and conditions that subsystems add to the runner (input, autopilot, ads, urls).
// Each has a check, run when the script is parsed (throw ScriptError for a bad line), and an
// action, run when the line is reached.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/runner/Script.h"

namespace runner {

class Session;

struct ConditionResult {
    bool held = false;
    std::string found;  // what was seen, for the failure message
};

struct CommandExtension {
    std::function<void(const Command&)> check;
    std::function<void(const Command&, Session&)> run;
};

// `words` are the condition's words after its kind; `rest` the text after the kind.
struct ConditionExtension {
    std::function<void(int line, const std::vector<std::string>& words)> check;
    std::function<ConditionResult(const std::vector<std::string>& words, const std::string& rest)>
        evaluate;
};

void register_command(const std::string& verb, CommandExtension extension);
void register_condition(const std::string& kind, ConditionExtension extension);
const CommandExtension* find_command(const std::string& verb);
const ConditionExtension* find_condition(const std::string& kind);

// Hooks run when a run starts, with the session (extra trace listeners, autopilot wiring).
void on_session_start(std::function<void(Session&)> hook);
const std::vector<std::function<void(Session&)>>& session_start_hooks();

}  // namespace runner
