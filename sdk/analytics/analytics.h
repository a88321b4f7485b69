// The Firebase Analytics stand-in: the game logs bare named events, which are recorded in the
// order sent and reported to the listeners (the runner's trace). Tests can make sending fail
// the way a real SDK call may throw. Main thread only.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::analytics {

// Throws std::runtime_error while a send failure is set; nothing is recorded then.
void log_event(std::string_view name);

const std::vector<std::string>& sent_events();

using EventListener = std::function<void(const std::string& name)>;
int add_event_listener(EventListener listener);
void remove_event_listener(int id);

// While set, every log_event throws with this message.
void set_send_failure(std::optional<std::string> message);

// No events, no listeners, no failure.
void reset();

} // namespace sdk::analytics
