// Turns window events into the game's input. A pointer (the mouse or a finger) goes down on
// the topmost UI element under it and acts on the nearest control at or above that element:
// a button is pressed on down and released on up, and clicked when the pointer is still
// inside it; the stick and the touch buttons follow the finger; a drag on the camera drag
// area turns the camera; a slider follows the pointer. WASD and the arrows drive the
// "Horizontal" and "Vertical" axes; every key is also passed on by name ("escape" is the
// back key).
#pragma once

#include <SDL2/SDL_events.h>

#include <map>
#include <set>
#include <string>

#include "engine/core/world.h"
#include "render/overlay.h"
#include "render/ui_layout.h"

namespace render {

class InputRouter {
public:
    void handle(const SDL_Event& event, const Viewport& viewport, int window_width, int window_height);
    // While an overlay is up: a press and release on its button runs it; nothing reaches the
    // game (keys neither, so the back key cannot act behind it).
    void handle_overlay(const SDL_Event& event, const Overlay& overlay, const Viewport& viewport, int window_width,
                        int window_height);

    // Lets go of every held control without a click (an overlay came over them).
    void cancel_pointers();

    // The control a pointer at this window point would act on (null when none).
    engine::UiElement* control_at(const engine::World& world, double x, double y, const Viewport& viewport) const;

private:
    struct Pointer {
        engine::Ref<engine::UiElement> control;
        double x = 0, y = 0;
    };
    void pointer_down(int64_t id, double x, double y, const Viewport& viewport);
    void pointer_move(int64_t id, double x, double y, const Viewport& viewport);
    void pointer_up(int64_t id, double x, double y, const Viewport& viewport);
    void key(SDL_Keycode code, bool down);
    void write_move_axes();

    std::map<int64_t, Pointer> pointers_;
    std::set<std::string> held_directions_;
    bool overlay_pressed_ = false;
};

// The key's name for the game: SDL's name in lower case ("escape", "space", "w"); the
// Android back button is "escape".
std::string key_name(SDL_Keycode code);

}  // namespace render
