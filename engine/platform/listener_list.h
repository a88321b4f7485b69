// A list of callbacks keyed by id: how the engine's stores tell the runner's trace and tests
// about each change without knowing who listens.
#pragma once

#include <functional>
#include <map>

namespace engine {

template <typename... Args> class ListenerList {
public:
    using Listener = std::function<void(Args...)>;

    // Returns the id that remove() takes.
    int add(Listener listener) {
        listeners_.emplace(next_id_, std::move(listener));
        return next_id_++;
    }
    void remove(int id) { listeners_.erase(id); }
    void clear() { listeners_.clear(); }
    std::size_t size() const { return listeners_.size(); }

    void notify(const Args&... args) const {
        // Copy: a listener may add or remove listeners while being called.
        auto listeners = listeners_;
        for (auto& [id, listener] : listeners)
            listener(args...);
    }

private:
    std::map<int, Listener> listeners_;
    int next_id_ = 1;
};

} // namespace engine
