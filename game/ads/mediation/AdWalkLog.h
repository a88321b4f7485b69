// What each mediation walk asked: one record per network key it tried, and one for the end of
// the list that says which fall-back ran. The runner writes them to its trace and the ad
// inspector shows the last walks.
#pragma once

#include "engine/core/process_state.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/process_state.h"

struct AdWalkRecord {
    int walk = 0;          // serial of the walk in this run
    std::string moment;    // the operation that started the walk ("on_pause_AD", "show_AD_Video")
    int list = 0;          // order list walked
    int position = 0;      // position of the key in that list
    std::string key;       // the element read there ("null" at the end of the list)
    std::string answer;    // "shown", "not ready", "unknown key", "ads off", "end of list", or "ex-..."
    std::string fallback;  // set on a walk's last record: what ran when no network showed
};

class AdWalkLog {
public:
    static constexpr std::size_t kept_walks = 8;

    // Starts a walk's records and returns its serial.
    static int begin_walk();
    static void record(AdWalkRecord r);
    // The records of the last kept_walks walks, oldest first.
    static std::vector<AdWalkRecord> recent();

    static int add_listener(std::function<void(const AdWalkRecord&)> listener);
    static void remove_listener(int id);

    static void reset();
    static inline const engine::ProcessState process_state{&reset};
};
