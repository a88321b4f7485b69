// Runner commands that act through the window: `tap PATH` sends a mouse press and release
// at the element's place on screen (so whatever lies on top there takes it, as for a
// player), `screenshot FILE` writes the frame as a PNG.
#pragma once

namespace render {
class Window;
}

namespace play {

// The commands act on `window` until another window is given.
void register_window_commands(render::Window& window);

}  // namespace play
