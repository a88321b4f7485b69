// The ad system's object templates ("ReaderXMLController", "AdsCaller", "AdIcon_Loader"),
// its watched values and the ad SDK stand-ins' frame service.
#pragma once

namespace content {

void register_ads_prefabs();

}  // namespace content
