// Small builders for the front-end screens' UI: panels, texts, images and buttons placed on the
// 1920×1080 reference canvas, and the click sound every screen carries.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/ui.h"

namespace content::frontend_ui {

engine::Object* panel(const std::string& name, engine::Object* parent, engine::UiRect rect,
                      bool active = true);
engine::Text* text(const std::string& name, engine::Object* parent, const std::string& content,
                   engine::UiRect rect, double font_size = 36);
engine::Image* image(const std::string& name, engine::Object* parent, const std::string& sprite,
                     engine::UiRect rect, bool active = true);
// A button with a caption child; `on_click` runs on a tap.
engine::Button* button(const std::string& name, engine::Object* parent, const std::string& caption,
                       engine::UiRect rect, std::function<void()> on_click);
// The screen's "Buttonclick" object with its click clip.
void click_sound();
engine::UiRect at(double x, double y, double w, double h);

}  // namespace content::frontend_ui
