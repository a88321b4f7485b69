/*
 * Only writes a log line; it hides no ad itself.
 */
#include "game/ads/hooks/HideNative.h"

#include "engine/core/log.h"

void HideNative::start() { engine::debug_log("Hide All Ads"); }
