// Every cut scene's first frame in the window shows a scene, not a wall: no single colour
// but the sky fills most of the picture, the way one does when a camera stands inside a
// building.
#include <gtest/gtest.h>

#include <map>

#include "content/cutscenes/CutScenes.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/camera.h"
#include "window_fixture.h"

namespace {

class CutSceneFramesTest : public render_testing::WindowTest {
protected:
    // The share of the frame taken by its commonest colour (at 16 levels a channel) other
    // than the sky's.
    double commonest_share(const render_testing::Rgb& sky) const {
        std::map<int, int> counts;
        const int w = window_->width(), h = window_->height();
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const render_testing::Rgb p = at(x, y);
                if (!near(p, sky, 6)) ++counts[(p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4)];
            }
        int most = 0;
        for (const auto& [colour, n] : counts) most = std::max(most, n);
        return double(most) / (double(w) * h);
    }
};

TEST_F(CutSceneFramesTest, NoCutSceneOpensOnAWallFilledFrame) {
    for (const char* name : content::cutscenes::scene_names()) {
        SCOPED_TRACE(name);
        engine::Object* root = engine::instantiate(name);
        frames(2);
        ASSERT_NE(engine::Camera::main(), nullptr);
        // A street or a field may take half the frame; a wall in the lens takes more.
        EXPECT_LT(commonest_share(rgb_of(engine::Camera::main()->background)), 0.65);
        engine::destroy(root);
        frames(1);
    }
}

}  // namespace
