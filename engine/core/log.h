// The debug log and the error log. Game code writes fixed texts to the debug log; the engine's
// guard writes caught exceptions to the error log. Listeners (the runner's trace, tests) see
// every line as it is written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogKind { debug, error };

struct LogLine {
    LogKind kind;
    std::string text;
};

void debug_log(std::string_view text);
void error_log(std::string_view text);

// Every line so far in this process (the runner's `expect log` searches them).
const std::vector<LogLine>& log_lines();
void clear_log();

using LogListener = std::function<void(const LogLine&)>;
// Returns an id for remove_log_listener.
int add_log_listener(LogListener listener);
void remove_log_listener(int id);

// Which lines go to stderr as they are written: none (the runner), the errors (the game, so a
// player's terminal is not filled with the debug log), or every line (when asked for).
enum class LogEcho { off, errors, all };
void set_log_echo(LogEcho echo);

}  // namespace engine
