// The window's picture of a full-screen ad from the SDK stand-ins: while one is on screen the
// window shows the "Test ad" overlay, whose close button ends it.
#pragma once

namespace render {
class Window;
}

namespace play {

// Shows or hides the overlay to match the ad on screen; called every frame.
void sync_ad_overlay(render::Window& window);

}  // namespace play
