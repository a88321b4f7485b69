// Event texts and the analytics switch.
#include "game/analytics/AnalyticsEvents.h"

#include "game/shared/AdIDs.h"
#include "sdk/analytics/analytics.h"

namespace AnalyticsEvents {
namespace {

// Joins the two without a separator: "Selected_Level" and 12 give "Selected_Level12".
std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// The panel prefixes carry their trailing blank, so the mode name sits between two blanks.
std::string PanelEvent(std::string_view prefix, std::string_view modeName, int level) {
    // "Fail_Level_ ", "City" and 3 give "Fail_Level_ City _Current_Playing_Level 3". An empty mode
    // name leaves two blanks in a row.
    return std::string(prefix) + std::string(modeName) + " _Current_Playing_Level " +
           std::to_string(level);
}

} // namespace

void Send(std::string_view text) {
    // With the switch off the text is dropped, not queued, so turning it on later does not send
    // earlier events.
    if (AdIDs::Check_Firebase) sdk::analytics::log_event(text);
}

// The index goes in as given, with no shift to a count from one: 0 gives "Selected_Level0".
std::string Selected_Level(int listIndex) {
    return Numbered("Selected_Level", listIndex);
}
std::string Selected_Ambulance(int ambulance) {
    return Numbered("Selected_Ambulance", ambulance);
}
std::string Selected_Car(int stuntCar) {
    return Numbered("Selected_Car", stuntCar);
}

std::string Start_CityModeLevel(int level) {
    return Numbered("Start_CityModeLevel", level);
}
// The caller must already have reduced the index to the mode's own range; nothing is subtracted
// here.
std::string Start_JungleModeLevel(int levelInMode) {
    return Numbered("Start_JungleModeLevel", levelInMode);
}
std::string Start_StuntModeLevel(int level) {
    return Numbered("Start_StuntModeLevel", level);
}

// Like the other panel builders this only returns the text; the caller still has to pass it to
// Send().
std::string Success_Level(std::string_view modeName, int level) {
    return PanelEvent("Success_Level_ ", modeName, level);
}
std::string Fail_Level(std::string_view modeName, int level) {
    return PanelEvent("Fail_Level_ ", modeName, level);
}
std::string Pasue_Level(std::string_view modeName, int level) {
    return PanelEvent("Pasue_Level_ ", modeName, level);
}
std::string Resume_Level(std::string_view modeName, int level) {
    return PanelEvent("Resume_Level_ ", modeName, level);
}
std::string Restart_Level(std::string_view modeName, int level) {
    return PanelEvent("Restart_Level_ ", modeName, level);
}
std::string Home_Level(std::string_view modeName, int level) {
    return PanelEvent("Home_Level_ ", modeName, level);
}
std::string Next_Level(std::string_view modeName, int level) {
    return PanelEvent("Next_Level_ ", modeName, level);
}

} // namespace AnalyticsEvents
