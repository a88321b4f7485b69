/*
 * Holds the latest walks' records in one process-wide Log and passes each new record to the
 * listeners. Serials from begin_walk start at 1 and decide which records are dropped.
 */
#include "game/ads/mediation/AdWalkLog.h"

#include "engine/platform/listener_list.h"

namespace {

struct Log {
    int walks = 0;
    std::deque<AdWalkRecord> records;
    engine::ListenerList<AdWalkRecord> listeners;
};

Log& log() {
    static Log l;
    return l;
}

}  // namespace

int AdWalkLog::begin_walk() { return ++log().walks; }

void AdWalkLog::record(AdWalkRecord r) {
    Log& l = log();
    l.records.push_back(r);
    // Trims by serial, not by record count: with walks at 10, walk 2 goes (2 + 8 <= 10) and walk 3
    // stays.
    while (!l.records.empty() && l.records.front().walk + static_cast<int>(kept_walks) <= l.walks)
        l.records.pop_front();
    l.listeners.notify(r);
}

std::vector<AdWalkRecord> AdWalkLog::recent() {
    return {log().records.begin(), log().records.end()};
}

int AdWalkLog::add_listener(std::function<void(const AdWalkRecord&)> listener) {
    return log().listeners.add(std::move(listener));
}

void AdWalkLog::remove_listener(int id) { log().listeners.remove(id); }

void AdWalkLog::reset() {
    Log& l = log();
    l.walks = 0;
    l.records.clear();
    l.listeners.clear();
}
