// The ad inspector, the window's F3 panel: the last mediation walks with every network they
// asked and its answer, the ad store's ids and switches, the order lists, and each
// adapter's loaded flags, read live from the runner's watched values.
#pragma once

namespace play {

// Makes the panel's ImGui calls; the window's debug overlay runs it every shown frame.
void draw_ad_inspector();

}  // namespace play
