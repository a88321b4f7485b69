// Ready-made analytics name builders for level and design events. Unlike the game's own event
// sites these send without consulting the analytics switch; a failure of the name building or
// of the send is written to the debug log and never reaches the caller.
#pragma once

#include "engine/core/process_state.h"

#include <string_view>

class CustomAnalytics {
public:
    // The cached stored "ConsentValue"; -1 until first read.
    static inline int ConsentValue = -1;

    // Reads the stored value again while the cache is 1 or less.
    static int getConsentValue();

    static void logLevelStarted(std::string_view level, int levelNo);
    static void logLevelStarted(std::string_view world, std::string_view level, int levelNo);
    static void logNotificationOpened(std::string_view level);
    static void logLevelFailed(std::string_view level, int levelNo);
    static void logLevelFailed(std::string_view world, std::string_view level, int levelNo);
    static void logLevelCompleted(std::string_view level, int levelNo);
    static void logLevelCompleted(std::string_view world, std::string_view level, int levelNo);
    static void logDesignEvent(std::string_view eventName);

    // Back to the state a process starts with.
    static void reset() { ConsentValue = -1; }
    static inline const engine::ProcessState process_state{&reset};
};
