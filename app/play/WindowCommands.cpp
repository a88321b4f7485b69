// The window's runner commands.
#include "app/play/WindowCommands.h"

#include <SDL2/SDL.h>

#include "app/runner/Extensions.h"
#include "app/runner/PathResolver.h"
#include "app/runner/Session.h"
#include "engine/core/object.h"
#include "engine/ui/ui.h"
#include "render/ui_layout.h"
#include "render/window.h"

namespace play {
namespace {

// Borrowed, not owned: the window must outlive any use of the commands. They read this pointer
// when they run, so registering again redirects them.
render::Window* current_window = nullptr;

// Only queues the event; it takes effect when the window next pumps events. Fractions of a pixel
// are cut off, so 100.7 becomes 100.
void push_mouse(Uint32 type, const engine::Vec2& at) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    SDL_PushEvent(&e);
}

void tap(const runner::Command& c, runner::Session& session) {
    engine::UiElement* element = nullptr;
    try {
        element = runner::resolve_path(c.args[0]).get_component<engine::UiElement>();
    } catch (const runner::PathError& e) {
        session.fail(c, e.what());
    }
    // The lines that follow dereference element, so this code relies on fail not returning.
    if (!element) session.fail(c, c.args[0] + " is not a UI element");
    if (!element->object().active_in_hierarchy()) session.fail(c, c.args[0] + " is not active");
    // The point is worked out once, so press and release land on the same spot even if the element
    // moves or vanishes in the frame between them.
    const render::ScreenRect r = render::screen_rect(*element, current_window->viewport());
    const engine::Vec2 at{r.center_x(), r.center_y()};
    // A frame between down and up, as a real tap spans frames.
    push_mouse(SDL_MOUSEBUTTONDOWN, at);
    session.frame();
    push_mouse(SDL_MOUSEBUTTONUP, at);
    // This second frame gives the release its turn before the script goes on to its next command.
    session.frame();
}

}  // namespace

void register_window_commands(render::Window& window) {
    current_window = &window;
    runner::register_command("tap", {[](const runner::Command& c) { runner::require_args(c, 1, 1); }, tap});
    // What F3 does, for scripts that show the ad inspector.
    runner::register_command(
        "inspector", {[](const runner::Command& c) {
                          runner::require_args(c, 1, 1);
                          if (c.args[0] != "on" && c.args[0] != "off")
                              throw runner::ScriptError(c.line, "'inspector' takes on or off");
                      },
                      [](const runner::Command& c, runner::Session&) {
                          // The check above admits just "on" and "off", so anything but "on" means
                          // hide.
                          current_window->debug_overlay().set_shown(c.args[0] == "on");
                      }});
    runner::register_command(
        "screenshot", {[](const runner::Command& c) { runner::require_args(c, 1, 1); },
                       [](const runner::Command& c, runner::Session& session) {
                           // A failed save is reported through the session, which ties the message
                           // to the script command that asked for it.
                           try {
                               current_window->save_png(c.args[0]);
                           } catch (const std::exception& e) {
                               session.fail(c, e.what());
                           }
                       }});
}

}  // namespace play
