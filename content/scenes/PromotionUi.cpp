/*
 * Builds tappable promotion pictures in two forms: a small icon placed inside another screen, and
 * a full-screen overlay with its own root object. In both, the picture, its button and the
 * controlling component share one object, and the click lambdas only forward to that component.
 * The builders set layout and wiring; what a tap or a close does is left to the controllers.
 */
#include "content/scenes/PromotionUi.h"

#include "content/scenes/FrontendUi.h"
#include "engine/core/world.h"
#include "game/ads/promotion/AdIcon_Shower.h"
#include "game/ads/promotion/FullScreen_IntersController.h"

namespace content {

engine::Object* promotion_icon(engine::Object* parent, engine::UiRect rect, bool closable) {
    engine::Object* icon = engine::create_object("AdIcon_Shower", parent);
    auto* raw = icon->add_component<engine::RawImage>();
    raw->rect = rect;
    auto* tap = icon->add_component<engine::Button>();
    tap->rect = rect;
    // The scene's wiring is made before the shower's first enabling, as a scene load does.
    auto* shower = icon->add_component<AdIcon_Shower>();
    tap->on_click = [shower] { shower->on_Icon_Click(); };
    // Half the width places the corner pieces both across and up, so the rect is expected to be
    // square. For a 200 x 200 icon the label centre is (-72, 80) and the cross centre is (90, 90).
    const double half = rect.size.x / 2;
    frontend_ui::text("AdLabel", icon, "AD", {{-half + 28, half - 20}, {56, 40}}, 26);
    if (closable) {
        auto* cross = engine::create_object("cross", icon)->add_component<engine::Button>();
        cross->rect = {{half - 10, half - 10}, {56, 56}};
        cross->color = {0.85, 0.2, 0.2, 1};
        cross->on_click = [shower] { shower->OnCrossbtn(); };
        frontend_ui::text("Caption", &cross->object(), "X", {{0, 0}, {56, 56}}, 30);
    }
    return icon;
}

void build_FullScrenInstertitial() {
    // The root takes its name from the controller's constant, so the two cannot drift apart.
    engine::Object* canvas = engine::create_object(FullScreen_IntersController::kSceneName);
    // Full-screen and opaque: the topmost element takes the pointer, so nothing below the
    // overlay can be tapped while it shows.
    auto* shade = engine::create_object("Background", canvas)->add_component<engine::Image>();
    shade->rect = {{0, 0}, {1920, 1080}};
    shade->color = {0.05, 0.05, 0.08, 1};
    frontend_ui::text("Sponsored", canvas, "Sponsored", {{0, 500}, {600, 60}}, 32);
    engine::Object* picture = engine::create_object("FullScreen_IntersController", canvas);
    auto* raw = picture->add_component<engine::RawImage>();
    raw->rect = {{0, -20}, {1500, 844}};
    auto* tap = picture->add_component<engine::Button>();
    tap->rect = raw->rect;
    auto* controller = picture->add_component<FullScreen_IntersController>();
    tap->on_click = [controller] { controller->on_ClickAdButton(); };
    auto* close = engine::create_object("on_CloseButton", canvas)->add_component<engine::Button>();
    // Clear of the picture: the button spans x 830 to 930, while the picture ends at x = 750, so a
    // tap on one never lands on the other.
    close->rect = {{880, 470}, {100, 100}};
    close->color = {0.85, 0.2, 0.2, 1};
    close->on_click = [controller] { controller->on_CloseButton(); };
    frontend_ui::text("Caption", &close->object(), "X", {{0, 0}, {100, 100}}, 56);
}

}  // namespace content
