/*
 * Passes the link it is given straight to the platform's opener.
 */
#include "game/ads/promotion/CrossBannerCalling.h"

#include "engine/platform/bridge.h"

void CrossBannerCalling::GotoLink(const std::string& url) { engine::open_url(url); }
