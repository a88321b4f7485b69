// The promotion pieces the screens carry: rotating promotion icons, and the house
// interstitial overlay scene.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui.h"

namespace content {

// A rotating promotion icon "AdIcon_Shower": a raw image that opens the shown app's store page
// when tapped, with an "AdLabel" child (the rotating icon's child object) and, when closable,
// a "cross" button that hides it for 10 s.
engine::Object* promotion_icon(engine::Object* parent, engine::UiRect rect, bool closable);

// The overlay scene "FullScrenInstertitial".
void build_FullScrenInstertitial();

}  // namespace content
