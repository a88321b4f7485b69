// Discs and rings keep their look: a ring is drawn over only the band it colours, so a band
// too narrow would cut its antialiased edges. Drawn white on black into a frame of its own,
// the light summed over the frame is the shape's area.
#include "render/ui_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "render/frame_buffer.h"
#include "render/window.h"

namespace {

constexpr int kSide = 400;

class UiPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        render::WindowOptions o;
        o.width = 64;
        o.height = 64;
        o.hidden = true;
        o.sound = false;
        window_ = std::make_unique<render::Window>(o);  // for its GL context
        font_ = std::make_unique<render::Font>(RESCUEBOT_FONT_FILE_FOR_TESTS);
        painter_ = std::make_unique<render::UiPainter>(*font_);
        ASSERT_TRUE(render::make_frame_buffer(frame_, kSide, kSide));
    }
    void TearDown() override {
        render::free_frame_buffer(frame_);
        painter_.reset();
    }
    // The frame's pixels after `paint`, drawn over black.
    std::vector<uint8_t> frame_after(const std::function<void(render::UiPainter&)>& paint) {
        render::gl::BindFramebuffer(GL_FRAMEBUFFER, frame_.fbo);
        render::gl::Viewport(0, 0, kSide, kSide);
        render::gl::ClearColor(0, 0, 0, 1);
        render::gl::Clear(GL_COLOR_BUFFER_BIT);
        painter_->begin(kSide, kSide);
        paint(*painter_);
        std::vector<uint8_t> pixels(size_t(kSide) * kSide * 4);
        render::gl::Finish();
        render::gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
        render::gl::ReadPixels(0, 0, kSide, kSide, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        render::gl::BindFramebuffer(GL_FRAMEBUFFER, 0);
        return pixels;
    }
    // The white light of the frame after drawing the shape, in pixels.
    double light_of_ellipse(const render::ScreenRect& r, double inner) {
        const std::vector<uint8_t> pixels =
            frame_after([&](render::UiPainter& p) { p.ellipse(r, {1, 1, 1, 1}, inner); });
        double light = 0;
        for (size_t i = 0; i < pixels.size(); i += 4) light += pixels[i] / 255.0;
        return light;
    }

    std::unique_ptr<render::Window> window_;
    std::unique_ptr<render::Font> font_;
    std::unique_ptr<render::UiPainter> painter_;
    render::FrameBuffer frame_;
};

TEST_F(UiPainterTest, DiscsAndRingsCoverTheirWholeAreaWithSoftEdges) {
    struct Case {
        double radius, inner, degrees;
    };
    // The minimap's and the touch buttons' rings, a thick ring, a ring too small for a hole,
    // a turned one and a filled disc.
    const Case cases[] = {{150, 0.95, 0}, {60, 0.93, 0}, {120, 0.5, 0}, {5, 0.5, 0}, {100, 0.92, 30}, {100, 0, 0}};
    for (const Case& c : cases) {
        const render::ScreenRect r{kSide / 2.0 - c.radius, kSide / 2.0 - c.radius, 2 * c.radius, 2 * c.radius,
                                   c.degrees};
        // Each edge's smooth step spans about 4/π of a pixel and is centred that much / 2 inside
        // the rim it fades to.
        const double edge = 2 / std::numbers::pi;
        const double outer = c.radius - edge, hole = c.inner > 0 ? c.inner * c.radius - edge : 0;
        const double area = std::numbers::pi * (outer * outer - hole * hole);
        EXPECT_NEAR(light_of_ellipse(r, c.inner), area, area * 0.0025 + 1) << c.radius << " " << c.inner;
    }
}

TEST_F(UiPainterTest, AnOvalRingKeepsItsBand) {
    // 300 by 200, a hole at 0.8: the band is 15 pixels at the sides and 10 at top and bottom.
    const render::ScreenRect r{50, 100, 300, 200};
    const double whole = light_of_ellipse(r, 0);
    const double ring = light_of_ellipse(r, 0.8);
    const double hole = light_of_ellipse({50 + 150 * 0.2, 100 + 100 * 0.2, 300 * 0.8, 200 * 0.8}, 0);
    EXPECT_NEAR(ring, whole - hole, (whole - hole) * 0.0025);
}

TEST_F(UiPainterTest, AShapeLeavingOutWhatAnOpaqueOneHidesLooksTheSame) {
    struct Case {
        render::ScreenRect under, over;
        double radius, soft;
    };
    // A button's soft shadow under its face, a square face, corners as round as they go, and
    // a face too small to hide anything. Where the face's edge is not at full strength the
    // shadow must still show through.
    const Case cases[] = {{{100, 114, 200, 100}, {100, 100, 200, 100}, 28, 8},
                          {{50, 50, 300, 300}, {60, 60, 280, 280}, 0, 0},
                          {{100, 100, 160, 160}, {110, 110, 140, 140}, 200, 2},
                          {{190, 190, 6, 6}, {191, 191, 3, 3}, 1, 3}};
    for (const Case& c : cases) {
        const auto paint = [&c](bool leave_out) {
            return [&c, leave_out](render::UiPainter& p) {
                const render::ScreenRect hidden =
                    leave_out ? render::UiPainter::solid_core(c.over, c.radius) : render::ScreenRect{};
                p.rounded(c.under, c.radius, {0.2, 0.9, 0.4, 0.6}, c.soft, 0.3, hidden);
                p.rounded(c.over, c.radius, {0.9, 0.3, 0.1, 1}, 0, 0.45);
            };
        };
        // The same but for rounding in the last bit.
        const std::vector<uint8_t> a = frame_after(paint(true)), b = frame_after(paint(false));
        int most = 0;
        for (size_t i = 0; i < a.size(); ++i) most = std::max(most, std::abs(a[i] - b[i]));
        EXPECT_LE(most, 1) << c.radius;
    }
}

}  // namespace
