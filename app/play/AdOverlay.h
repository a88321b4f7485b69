// The window's picture of a full-screen ad from the SDK stand-ins: while one is on screen the
// window shows the "Test ad" overlay, whose close button ends it; while a banner is on show
// the window draws its strip in the banner slot.
#pragma once

namespace render {
class Window;
}

namespace play {

// Shows or hides the overlay and the banners to match the ads on show; called every frame.
void sync_ad_overlay(render::Window& window);

}  // namespace play
