// The ad system's object templates ("ReaderXMLController", "AdsCaller", "AdIcon_Loader"),
// its watched values and the ad SDK stand-ins' frame service.
#pragma once

namespace content {

void register_ads_prefabs();
// The ad system's process-wide state back to a fresh process's.
void reset_ads_state();

}  // namespace content
