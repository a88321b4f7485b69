/*
 * Gathers the lines of both logs in one process-wide state. Each line is stored first, then echoed
 * to stderr if the echo level allows, then handed to the listeners in the order of their ids.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::vector<LogLine> lines;
    std::map<int, LogListener> listeners;
    int next_id = 1;
    LogEcho echo = LogEcho::off;
};

LogState& state() {
    static LogState s;
    return s;
}

void write(LogKind kind, std::string_view text) {
    LogState& s = state();
    s.lines.push_back({kind, std::string(text)});
    const LogLine& line = s.lines.back();
    // The text need not end in a null character, so its length is passed to the format.
    if (s.echo == LogEcho::all || (s.echo == LogEcho::errors && kind == LogKind::error))
        std::fprintf(stderr, "%s%.*s\n", kind == LogKind::error ? "error: " : "",
                     static_cast<int>(text.size()), text.data());
    // Copy: a listener may remove itself while being called.
    auto listeners = s.listeners;
    // A listener added during this loop first hears the next line.
    for (auto& [id, listener] : listeners) listener(line);
}

}  // namespace

void debug_log(std::string_view text) { write(LogKind::debug, text); }
void error_log(std::string_view text) { write(LogKind::error, text); }
const std::vector<LogLine>& log_lines() { return state().lines; }
void clear_log() { state().lines.clear(); }

int add_log_listener(LogListener listener) {
    LogState& s = state();
    // Ids count up and are not reused, so removing an old id twice cannot hit a newer listener.
    s.listeners.emplace(s.next_id, std::move(listener));
    return s.next_id++;
}

void remove_log_listener(int id) { state().listeners.erase(id); }
void set_log_echo(LogEcho echo) { state().echo = echo; }

}  // namespace engine
