// The analytics stand-in's record of sent events.
#include "sdk/analytics/analytics.h"

#include "engine/core/process_state.h"
#include "engine/platform/listener_list.h"

#include <stdexcept>

namespace sdk::analytics {
namespace {

// Keeps one record of logged events for the whole process and passes each event on to the
// registered listeners. log_event checks the failure message first, then stores the event, then
// notifies, so a listener already finds the event in sent_events().
struct Service {
    std::vector<std::string> sent;
    engine::ListenerList<const std::string&> listeners;
    std::optional<std::string> failure;
};

Service& service() {
    static Service s;
    return s;
}

} // namespace

void log_event(std::string_view name) {
    Service& s = service();
    if (s.failure) throw std::runtime_error(*s.failure);
    const std::string event(name);
    s.sent.push_back(event);
    // The listeners get the local copy, not the element in sent, so the name stays valid even if a
    // listener logs another event and the vector moves its storage.
    s.listeners.notify(event);
}

const std::vector<std::string>& sent_events() {
    return service().sent;
}

int add_event_listener(EventListener listener) {
    return service().listeners.add(std::move(listener));
}
void remove_event_listener(int id) {
    service().listeners.remove(id);
}

void set_send_failure(std::optional<std::string> message) {
    service().failure = std::move(message);
}

void reset() {
    Service& s = service();
    s.sent.clear();
    s.listeners.clear();
    s.failure.reset();
}
const engine::ProcessState process_state(&reset);

} // namespace sdk::analytics
