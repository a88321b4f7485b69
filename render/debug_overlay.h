// A developer's panel over the game, drawn with Dear ImGui: F3 shows and hides it. The
// window knows no game, so what the panel holds is a function the app gives, which makes
// the ImGui calls.
#pragma once

#include <SDL2/SDL.h>

#include <functional>

namespace render {

class DebugOverlay {
public:
    DebugOverlay(SDL_Window* window, SDL_GLContext context);
    ~DebugOverlay();
    DebugOverlay(const DebugOverlay&) = delete;
    DebugOverlay& operator=(const DebugOverlay&) = delete;

    void set_panel(std::function<void()> panel) { panel_ = std::move(panel); }
    bool shown() const { return shown_; }
    void set_shown(bool shown) { shown_ = shown; }

    // True when the event was the overlay's: F3, or a pointer on the shown panel.
    bool handle(const SDL_Event& event);
    // Draws into the bound frame buffer when shown.
    void draw();

private:
    std::function<void()> panel_;
    bool shown_ = false;
};

}  // namespace render
