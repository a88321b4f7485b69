// What each UI element looks like.
#include "render/ui_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "engine/fx/material.h"
#include "engine/fx/minimap.h"
#include "engine/fx/minimap_marker.h"
#include "engine/input/joystick.h"
#include "engine/input/touch_button.h"
#include "engine/input/touch_pad.h"
#include "engine/ui/icons.h"
#include "engine/ui/image_decoder.h"
#include "render/ui_sprites.h"

namespace render {
namespace {

// Draws the UI of one frame through the painter. A pass starts the painter on the window size,
// walks the elements in drawing order, turns each into a window rect and picks its look by its
// type, then lays the minimaps on top. Colours come from small helpers, so a button drawn by
// itself and a button on an image react alike to being pressed or disabled. Raw pictures are
// uploaded once and kept in a cache aged by a counter of draws. The overlay and the banner start
// passes of their own.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kPanel{0.08, 0.1, 0.15, 0.72};
constexpr engine::Color kButtonFace{0.12, 0.45, 0.85, 1};

// Tints `a` by `b`, alpha included: two half-clear colours give a quarter.
engine::Color times(engine::Color a, const engine::Color& b) {
    a.r *= b.r;
    a.g *= b.g;
    a.b *= b.b;
    a.a *= b.a;
    return a;
}

// Alpha stays as it was, so a darkened opaque face still counts as opaque in `draw_button`.
engine::Color shade(engine::Color c, double k) {
    c.r *= k;
    c.g *= k;
    c.b *= k;
    return c;
}

bool contains(const std::string& s, const char* word) { return s.find(word) != std::string::npos; }

// A tone for named art: a few words pick a meaning, other names a muted hue of their own.
engine::Color sprite_tone(const std::string& sprite) {
    // The first match wins and case counts: "button_bg" gets the background tone, not the button
    // blue.
    if (contains(sprite, "bg") || contains(sprite, "background")) return {0.16, 0.22, 0.32, 1};
    if (contains(sprite, "glow")) return {1, 0.9, 0.5, 0.25};
    if (contains(sprite, "coin") || contains(sprite, "star")) return {0.98, 0.78, 0.2, 1};
    if (contains(sprite, "lock")) return {0.35, 0.35, 0.4, 0.9};
    if (contains(sprite, "button") || contains(sprite, "btn")) return kButtonFace;
    // The same name keeps its hue through a run, but std::hash promises no equal values across
    // library builds.
    const size_t h = std::hash<std::string>{}(sprite);
    const double hue = double(h % 360) / 360;
    // Muted colours: a hue at medium lightness.
    auto channel = [hue](double offset) {
        // A triangle wave over the six parts of the hue circle, clamped to a flat top and bottom.
        // For h % 360 = 0 the offsets 0, 4 and 2 give 1, 0 and 0, so the result is the muted red
        // {0.7, 0.3, 0.3}; 120 gives the green.
        double x = std::abs(std::fmod(hue * 6 + offset, 6.0) - 3) - 1;
        return 0.3 + 0.4 * std::clamp(x, 0.0, 1.0);
    };
    return {channel(0), channel(4), channel(2), 1};
}

}  // namespace

// Sprite-less white stands for "no look chosen" and gets a default; a sprite-less image of another
// colour shows that colour, and a named sprite its tone tinted by the image.
engine::Color image_color(const engine::Image& image) {
    if (image.sprite.empty() && image.color == kWhite) {
        // A plain panel as big as the screen groups a screen's parts over the 3D view; a
        // smaller one is a dialog's backing.
        const bool whole_screen = image.rect.size.x >= kReferenceWidth && image.rect.size.y >= kReferenceHeight;
        // Zero alpha makes `draw_image` return before it paints anything.
        return whole_screen ? engine::Color{0, 0, 0, 0} : kPanel;
    }
    if (image.sprite.empty()) return image.color;
    return times(sprite_tone(image.sprite), image.color);
}

// Makes a caption from an object name by cutting at most one suffix: "PlayButton" gives "Play". A
// name that is nothing but a suffix, such as "Button", stays whole, and a name with a parenthesis
// gives no caption.
std::string button_label(const std::string& name) {
    if (name.find('(') != std::string::npos) return "";
    for (const char* suffix : {"Button", "button", "Bt"})
        if (name.size() > std::strlen(suffix) && name.ends_with(suffix)) return name.substr(0, name.size() - std::strlen(suffix));
    return name;
}

// White means the default blue. Pressed and disabled add up, and the lowered alpha of a disabled
// button also makes `draw_button` paint the layers beneath its face in full.
engine::Color button_color(const engine::Button& button) {
    engine::Color c = button.color == kWhite ? kButtonFace : button.color;
    if (button.is_pressed()) c = shade(c, 0.6);
    if (!button.interactable) c.a *= 0.45;
    return c;
}

UiRenderer::UiRenderer(const Font& font) : painter_(font) {
    // Unused now: pictures of the screen just left.
    unloader_ = engine::add_asset_unloader([this] { free_raw_textures(0); });
}

UiRenderer::~UiRenderer() {
    // Comes first, so that the callback can't reach a renderer that is being torn down.
    engine::remove_asset_unloader(unloader_);
    // The GL context must still be current here. Entries with texture 0 are pictures that failed
    // to decode.
    for (auto& [key, raw] : raw_textures_)
        if (raw.texture) gl::DeleteTextures(1, &raw.texture);
}

void UiRenderer::free_raw_textures(int64_t keep_frames) {
    for (auto it = raw_textures_.begin(); it != raw_textures_.end();) {
        // Age is counted in draws, not time. With `draws_` at 1000 and 300 to keep, a picture last
        // drawn at 700 stays and one from 699 goes.
        if (draws_ - it->second.last_drawn <= keep_frames) {
            ++it;
            continue;
        }
        if (it->second.texture) gl::DeleteTextures(1, &it->second.texture);
        // Failed pictures leave the cache too, so one that shows up again later is decoded and
        // logged anew. `erase` gives the next entry, hence no `++it` on this path.
        it = raw_textures_.erase(it);
    }
}

void UiRenderer::draw(const engine::World& world, const Viewport& viewport, int window_width, int window_height) {
    // Must rise before the elements are drawn: they stamp their pictures with this number, which
    // gives them age 0 in the clean-up below.
    ++draws_;
    painter_.begin(window_width, window_height);
    for (engine::UiElement* e : ui_draw_order(world)) draw_element(*e, viewport);
    draw_minimaps(world, viewport);
    // Pictures out of sight for up to 300 draws survive, so a panel that is closed and soon
    // reopened needs no new decoding.
    free_raw_textures(300);
}

std::string touch_label(const engine::TouchButton& touch) {
    // A known axis decides before the key does. An axis value of 0 counts as the negative
    // direction.
    if (touch.axis == "Vertical") return touch.axis_value > 0 ? engine::icon::up : engine::icon::land;
    if (touch.axis == "Horizontal") return touch.axis_value > 0 ? engine::icon::next : engine::icon::back;
    if (touch.axis == "UpDown") return touch.axis_value > 0 ? engine::icon::up : engine::icon::land;
    return touch.key.empty() ? "" : engine::icon::forward;
}

namespace {

// A rect of the reference canvas in window pixels.
ScreenRect on_window(const engine::UiRect& rect, const Viewport& viewport) {
    // Moves the origin from the canvas middle to the top left and flips y. At scale 0.5 with the
    // viewport at (0, 0), centre (0, 60) and size 1600×300 give x = (0 - 800 + 960) × 0.5 = 80, y
    // = (540 - 60 - 150) × 0.5 = 165 and a size of 800×150.
    return ScreenRect{viewport.x + (rect.center.x - rect.size.x / 2 + kReferenceWidth / 2) * viewport.scale,
                      viewport.y + (kReferenceHeight / 2 - rect.center.y - rect.size.y / 2) * viewport.scale,
                      rect.size.x * viewport.scale, rect.size.y * viewport.scale};
}

}  // namespace

void UiRenderer::draw_overlay(const Overlay& overlay, const Viewport& viewport, int window_width, int window_height) {
    painter_.begin(window_width, window_height);
    // Covers the 16:9 area and leaves the bars beside it alone.
    painter_.rect({double(viewport.x), double(viewport.y), double(viewport.width), double(viewport.height)},
                  {0.06, 0.06, 0.09, 0.97});
    const auto at = [&viewport](const engine::UiRect& rect) { return on_window(rect, viewport); };
    painter_.text(at({{0, 60}, {1600, 300}}), overlay.title, 140 * viewport.scale, kWhite);
    const ScreenRect button = at(Overlay::kButtonRect);
    painter_.rect(button, kButtonFace);
    painter_.text(button, overlay.button, 48 * viewport.scale, kWhite);
}

// The stand-in network's strip: a white frame round a light face with the ad's words and an
// "Ad" badge, as a test banner looks.
void UiRenderer::draw_banner(const BannerAd& banner, const engine::World* world, const Viewport& viewport,
                             int window_width, int window_height) {
    // The screen's slot, shown or not: a panel that hides the slot keeps the banner off it.
    const engine::Image* image = nullptr;
    // Stops at the first living object of that name that has an Image. If none has one, `image`
    // ends up null and the fixed top or bottom rect is used.
    if (world)
        for (const engine::Object* o : world->objects_named(BannerAd::kSlot))
            if (!o->is_destroying() && (image = o->get_component<engine::Image>())) break;
    if (image && !image->object().active_in_hierarchy()) return;
    painter_.begin(window_width, window_height);
    const ScreenRect r = image ? screen_rect(*image, viewport)
                               : on_window(banner.top ? BannerAd::kTopRect : BannerAd::kBottomRect, viewport);
    painter_.rect(r, {1, 1, 1, 1});
    // At least one pixel, so the frame doesn't vanish in a small window.
    const double rim = std::max(1.0, 4 * viewport.scale);
    painter_.rect({r.x + rim, r.y + rim, r.width - 2 * rim, r.height - 2 * rim}, {0.86, 0.93, 0.98, 1});
    // Sized from the strip's height: a strip 100 high with a rim of 4 gets a 55×40 badge, 8 pixels
    // in from the corner.
    const ScreenRect badge{r.x + rim * 2, r.y + rim * 2, r.height * 0.55, r.height * 0.4};
    painter_.rect(badge, {0.95, 0.7, 0.1, 1});
    painter_.text(badge, "Ad", 24 * viewport.scale, kWhite);
    painter_.text(r, banner.title, 34 * viewport.scale, {0.1, 0.2, 0.35, 1});
}

// Paints from back to front: shadow, darker rim, lit face, caption. The order matters, as the
// lower layers leave out pixels that the next one covers.
void UiRenderer::draw_button(const engine::Button& button, const ScreenRect& r, const Viewport& viewport) {
    const engine::Color face = button_color(button);
    const double radius = std::min(r.height * 0.3, 28 * viewport.scale);
    // Raised at rest, on a soft shadow; pressed, it sinks onto it.
    const bool pressed = button.is_pressed();
    const double sink = pressed ? r.height * 0.04 : 0;
    const ScreenRect at{r.x, r.y + sink, r.width, r.height, r.degrees};
    const double rim = std::max(1.0, 3 * viewport.scale);
    // The face starts one rim down but loses 3.2 rims of height, so a thicker lip shows below it.
    // With a height of 100 and a rim of 3 it runs from 3 to 93.4 and leaves 6.6 at the bottom.
    const ScreenRect top{at.x + rim, at.y + rim, at.width - 2 * rim, at.height - 2 * rim * 1.6, at.degrees};
    // An opaque face hides what lies under its middle: the shadow and the rim skip it.
    const bool opaque = face.a >= 1;
    // The shadow skips what the rim layer and face cover together, the rim layer only what the
    // face covers. An empty rect hides nothing, which a see-through face needs.
    const ScreenRect under_rim = opaque ? UiPainter::solid_core(at, radius) : ScreenRect{};
    const ScreenRect under_top = opaque ? UiPainter::solid_core(top, radius - rim) : ScreenRect{};
    if (!pressed)
        painter_.rounded({r.x, r.y + r.height * 0.07, r.width, r.height, r.degrees}, radius,
                         {0, 0, 0, 0.4 * face.a}, r.height * 0.08, 0, under_rim);
    // The rim keeps the face's alpha, so it is opaque whenever the shadow has been cut away
    // beneath it.
    painter_.rounded(at, radius, shade(face, 0.62), 0, 0, under_top);
    // The radius shrinks by the rim to keep the face's corners concentric with the rim's.
    painter_.rounded(top, radius - rim, face, 0, 0.45);
    // A Text below the button draws its own caption. Otherwise the name is used at 30% of the
    // height, up to 32 reference pixels: a button 80 high gets 24.
    if (!button.object().get_component_in_children<engine::Text>())
        painter_.text(at, button_label(button.name()), std::min(32.0, r.height / viewport.scale * 0.3) * viewport.scale,
                      kWhite);
}

void UiRenderer::draw_image(const engine::Image& image, const ScreenRect& r, const Viewport& viewport) {
    ScreenRect filled = r;
    // A partial fill shrinks the width and keeps the left edge, as a progress bar does.
    filled.width *= image.fill_amount();
    // Repeats the factors of `button_color`, because `draw_element` skips a button that sits on an
    // image and leaves its feedback to this.
    const auto press = [&image](engine::Color c) {
        if (const auto* b = image.get_component<engine::Button>()) {
            if (b->is_pressed()) c = shade(c, 0.6);
            if (!b->interactable) c.a *= 0.45;
        }
        return c;
    };
    // Sprite art is tried for a full image only. When it returns false, or the image is partly
    // filled, the plain coloured shape below stands in.
    if (!image.sprite.empty() && image.fill_amount() >= 1 &&
        draw_sprite_art(painter_, image.sprite, r, press(image.color)))
        return;
    const engine::Color c = press(image_color(image));
    if (c.a <= 0 || filled.width <= 0) return;
    // Tested on the whole rect, not the filled part, so a full-screen image keeps square corners
    // at any fill.
    const bool whole_screen = r.width >= viewport.width && r.height >= viewport.height;
    if (whole_screen) {
        painter_.rect(filled, c);
        return;
    }
    // Dialogs and cards float on a soft shadow with rounded corners.
    const double radius = std::min(std::min(r.width, r.height) * 0.25, 36 * viewport.scale);
    // The same test as in `image_color`: the default panel look brings the shadow and the stronger
    // shine.
    const bool backing = image.sprite.empty() && image.color == kWhite;
    if (backing) painter_.rounded({filled.x, r.y + 10 * viewport.scale, filled.width, r.height, r.degrees}, radius,
                                  {0, 0, 0, 0.35 * c.a}, 18 * viewport.scale);
    painter_.rounded(filled, radius, c, 0, backing ? 0.25 : 0.15);
}

// A slanted band of light across the image, kept inside its rect.
void UiRenderer::draw_shine(const engine::Material& material, const ScreenRect& r, const Viewport& viewport) {
    // Both values are fractions of the image's width: a controller of 0 centres the band on the
    // left edge and 1 on the right edge.
    const double width = material.get_float("_Width");
    if (width <= 0) return;
    const double centre = r.x + material.get_float("_TimeController") * r.width;
    painter_.clip(r);
    // The band is half as tall again as the image and turned 20 degrees, so it sticks out and
    // relies on the clip above.
    painter_.rect({centre - width * r.width / 2, r.y - r.height * 0.25, width * r.width, r.height * 1.5, 20},
                  {1, 1, 1, 0.45});
    // Widens the clip to the 16:9 area instead of lifting it; elements drawn later in this pass
    // stay within that area until another clip or `begin`.
    painter_.clip({double(viewport.x), double(viewport.y), double(viewport.width), double(viewport.height)});
}

void UiRenderer::draw_element(engine::UiElement& element, const Viewport& viewport) {
    const ScreenRect r = screen_rect(element, viewport);
    if (auto* button = dynamic_cast<engine::Button*>(&element)) {
        // A button on an image shows through that image.
        if (button->get_component<engine::Image>() || button->get_component<engine::RawImage>()) return;
        draw_button(*button, r, viewport);
    } else if (auto* text = dynamic_cast<engine::Text*>(&element)) {
        // A scaled text grows with its rect.
        const double grown = text->rect.size.y > 0 ? r.height / (text->rect.size.y * viewport.scale) : 1;
        // `r.height` already holds the scales from the transforms, and dividing by the unscaled
        // height isolates them. A text 50 high at viewport scale 0.5 that covers 50 pixels has
        // grown by 2. A rect without height counts as 1.
        painter_.text(r, text->text, text->font_size * viewport.scale * grown, text->color);
    } else if (auto* image = dynamic_cast<engine::Image*>(&element)) {
        draw_image(*image, r, viewport);
        // After the image, so the light lies on top of it.
        if (image->material && image->material->shader == "UI/Shine") draw_shine(*image->material, r, viewport);
    } else if (auto* raw = dynamic_cast<engine::RawImage*>(&element)) {
        draw_raw_image(*raw, r);
    } else if (auto* slider = dynamic_cast<engine::Slider*>(&element)) {
        const double span = slider->max_value - slider->min_value;
        // An empty or reversed range puts the knob at the left end instead of dividing by zero.
        const double t = span > 0 ? std::clamp((slider->value() - slider->min_value) / span, 0.0, 1.0) : 0;
        const ScreenRect track{r.x, r.center_y() - r.height * 0.15, r.width, r.height * 0.3, r.degrees};
        painter_.rounded(track, track.height / 2, {0.1, 0.1, 0.12, 0.8});
        painter_.rounded({track.x, track.y, track.width * t, track.height, r.degrees}, track.height / 2,
                         times(kButtonFace, slider->color), 0, 0.4);
        const double knob = r.height;
        // Centred on the value, so at either end half the knob reaches beyond the rect.
        painter_.ellipse({r.x + r.width * t - knob / 2, r.y, knob, knob}, slider->color);
    } else if (auto* stick = dynamic_cast<engine::Joystick*>(&element)) {
        painter_.ellipse(r, {1, 1, 1, 0.22});
        painter_.ellipse(r, {1, 1, 1, 0.5}, 0.92);
        const engine::Vec2 d = stick->deflection();
        const double kw = r.width * 0.42, kh = r.height * 0.42;
        // Deflection has y up and the window y down, hence the minus. A deflection of 1 moves the
        // knob by 0.3 of the rect's size.
        painter_.ellipse({r.center_x() + d.x * r.width * 0.3 - kw / 2, r.center_y() - d.y * r.height * 0.3 - kh / 2, kw, kh},
                         {1, 1, 1, 0.75});
    } else if (auto* touch = dynamic_cast<engine::TouchButton*>(&element)) {
        painter_.ellipse(r, {1, 1, 1, touch->is_held() ? 0.45 : 0.15});
        painter_.ellipse(r, {1, 1, 1, 0.6}, 0.93);
        if (!touch->object().get_component_in_children<engine::Text>())
            painter_.text(r, touch_label(*touch), r.height * 0.4, {1, 1, 1, 0.9});
    }
    // The camera drag area (TouchPad) and bare elements draw nothing.
}

void UiRenderer::draw_raw_image(const engine::RawImage& image, const ScreenRect& r) {
    if (image.texture_bytes.empty()) return;
    // Content is the key, so images with equal bytes share one texture. The length beside the hash
    // makes a clash less likely. The bytes are hashed on every draw.
    const std::pair key{std::hash<std::string>{}(image.texture_bytes), image.texture_bytes.size()};
    auto it = raw_textures_.find(key);
    if (it == raw_textures_.end()) {
        std::string why;
        GLuint texture = 0;
        if (const auto decoded = engine::decode_image(image.texture_bytes, &why)) {
            gl::GenTextures(1, &texture);
            gl::BindTexture(GL_TEXTURE_2D, texture);
            gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
            gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, decoded->width, decoded->height, 0, GL_RGBA,
                           GL_UNSIGNED_BYTE, decoded->rgba.data());
            // Needed because the default filter expects mipmaps, and a texture without them would
            // not sample properly.
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        } else {
            engine::debug_log("window: " + image.object().path() + " shows no picture: " + why);
        }
        // A failed picture is stored with texture 0, so it isn't decoded and logged again on every
        // frame.
        it = raw_textures_.emplace(key, RawTexture{texture, draws_}).first;
    }
    // Failures are stamped as well, which keeps them from ageing out while their image is still on
    // screen.
    it->second.last_drawn = draws_;
    if (it->second.texture) painter_.texture(r, it->second.texture, image.color);
}

void UiRenderer::draw_minimaps(const engine::World& world, const Viewport& viewport) {
    for (const engine::Minimap* map : world.live_components<engine::Minimap>()) {
        ScreenRect r;
        if (const auto* frame = map->get_component<engine::UiElement>()) {
            r = screen_rect(*frame, viewport);
        } else {
            // Without a frame of its own the map sits in the top-right corner.
            const double side = 300 * viewport.scale, margin = 24 * viewport.scale;
            // At scale 0.5 this is a 150 pixel square, 12 pixels from the top and right edges of
            // the 16:9 area.
            r = {viewport.x + viewport.width - side - margin, viewport.y + margin, side, side};
        }
        painter_.ellipse(r, {0.1, 0.16, 0.12, 0.8});
        painter_.ellipse(r, {1, 1, 1, 0.8}, 0.95);
        for (const engine::MinimapIcon& icon : map->icons()) {
            const double s = icon.size * viewport.scale;
            // Icon positions count from the map's centre in half-widths, y up: (1, 0) puts the
            // arrow's middle on the right rim.
            const ScreenRect at{r.center_x() + icon.position.x * r.width / 2 - s / 2,
                                r.center_y() - icon.position.y * r.height / 2 - s / 2, s, s};
            painter_.arrow(at, icon.rotation, icon.marker->color);
        }
        // The followed object is the centre.
        const double s = map->icon_size * viewport.scale;
        // Drawn last, over icons near the centre, and with no turn, so it points up whichever way
        // the object faces.
        painter_.arrow({r.center_x() - s / 2, r.center_y() - s / 2, s, s}, 0, {1, 1, 1, 1});
    }
}

}  // namespace render
