/*
 * Builds the basic UI pieces for the front-end scenes by creating an object under the given
 * parent, adding one component and filling in its fields. The panel builder returns the object,
 * while the text, image and button builders return the component, so callers can go on setting
 * fields or reach the object through it.
 */
#include "content/scenes/FrontendUi.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "game/frontend/Buttonclick.h"

namespace content::frontend_ui {

engine::UiRect at(double x, double y, double w, double h) { return {{x, y}, {w, h}}; }

engine::Object* panel(const std::string& name, engine::Object* parent, engine::UiRect rect,
                      bool active) {
    engine::Object* o = engine::create_object(name, parent);
    o->add_component<engine::Image>()->rect = rect;
    o->set_active(active);
    return o;
}

engine::Text* text(const std::string& name, engine::Object* parent, const std::string& content,
                   engine::UiRect rect, double font_size) {
    auto* t = engine::create_object(name, parent)->add_component<engine::Text>();
    t->text = content;
    t->rect = rect;
    t->font_size = font_size;
    return t;
}

engine::Image* image(const std::string& name, engine::Object* parent, const std::string& sprite,
                     engine::UiRect rect, bool active) {
    engine::Object* o = engine::create_object(name, parent);
    auto* img = o->add_component<engine::Image>();
    img->sprite = sprite;
    img->rect = rect;
    o->set_active(active);
    return img;
}

engine::Button* button(const std::string& name, engine::Object* parent, const std::string& caption,
                       engine::UiRect rect, std::function<void()> on_click) {
    engine::Object* o = engine::create_object(name, parent);
    auto* b = o->add_component<engine::Button>();
    b->rect = rect;
    b->on_click = std::move(on_click);
    // The caption fills the button's whole area around its centre: a 380 by 90 button gets a 380
    // by 90 text at (0, 0). An empty caption creates no child at all.
    if (!caption.empty()) text("Caption", o, caption, at(0, 0, rect.size.x, rect.size.y), 32);
    return b;
}

void click_sound() {
    engine::Object* o = engine::create_object("Buttonclick");
    auto* source = o->add_component<engine::AudioSource>();
    source->clip = {"button_click", 0.25};
    source->play_on_awake = false;
    // Lets the click be heard while the audio listener is paused, for example on a button of a
    // paused screen.
    source->ignore_listener_pause = true;
    // The hook gets its source only after the source is set up, so it never holds one without a
    // clip.
    o->add_component<Buttonclick>()->audioSource = source;
}

}  // namespace content::frontend_ui
