/*
 * Keeps the process-wide tables of added commands and conditions, plus the list of start hooks.
 * Registration must come before a script is checked, since checking looks verbs and kinds up here
 * and running looks them up again.
 */
#include "app/runner/Extensions.h"

#include <map>

namespace runner {
namespace {

// A static inside a function is built on first use, so registration works whatever order other
// files' statics start in.
std::map<std::string, CommandExtension>& commands() {
    static std::map<std::string, CommandExtension> m;
    return m;
}
std::map<std::string, ConditionExtension>& conditions() {
    static std::map<std::string, ConditionExtension> m;
    return m;
}
std::vector<std::function<void(Session&)>>& start_hooks() {
    static std::vector<std::function<void(Session&)>> v;
    return v;
}

}  // namespace

// Registering a verb again replaces its earlier entry.
void register_command(const std::string& verb, CommandExtension e) { commands()[verb] = std::move(e); }
void register_condition(const std::string& kind, ConditionExtension e) {
    conditions()[kind] = std::move(e);
}
// Null means unknown. The pointer stays valid as more entries are added, because map nodes do not
// move.
const CommandExtension* find_command(const std::string& verb) {
    auto it = commands().find(verb);
    return it == commands().end() ? nullptr : &it->second;
}
const ConditionExtension* find_condition(const std::string& kind) {
    auto it = conditions().find(kind);
    return it == conditions().end() ? nullptr : &it->second;
}
// Hooks run in the order added, and duplicates are kept.
void on_session_start(std::function<void(Session&)> hook) { start_hooks().push_back(std::move(hook)); }
const std::vector<std::function<void(Session&)>>& session_start_hooks() { return start_hooks(); }

}  // namespace runner
