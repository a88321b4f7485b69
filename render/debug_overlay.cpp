/*
 * Runs a Dear ImGui context on the game's SDL window and GL context, both of which must exist
 * before the constructor and outlast the destructor. Events pass through handle() and draw() then
 * builds and renders one ImGui frame around the panel function. Both look at the shown flag, so a
 * hidden overlay reacts to F3 alone and draws nothing.
 */
#include "render/debug_overlay.h"

#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

namespace render {

DebugOverlay::DebugOverlay(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing written beside the game
    ImGui::StyleColorsDark();
    ImGui_ImplSDL2_InitForOpenGL(window, context);
    ImGui_ImplOpenGL3_Init("#version 330");
}

DebugOverlay::~DebugOverlay() {
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

bool DebugOverlay::handle(const SDL_Event& event) {
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F3 && !event.key.repeat) {
        shown_ = !shown_;
        return true;
    }
    if (!shown_) return false;
    ImGui_ImplSDL2_ProcessEvent(&event);
    // Other events, keys among them, reach ImGui too but are reported as not taken.
    const bool pointer = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP ||
                         event.type == SDL_MOUSEWHEEL || event.type == SDL_MOUSEMOTION;
    return pointer && ImGui::GetIO().WantCaptureMouse;
}

void DebugOverlay::draw() {
    if (!shown_ || !panel_) return;
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
    panel_();
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

}  // namespace render
