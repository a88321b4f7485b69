// The self-moving scene cameras: when they move, how fast, and which target they face.
#include "engine/core/world.h"
#include "game/scenes/AnimalShootCamera.h"
#include "game/scenes/CameraBomb.h"
#include "game/scenes/CameraEffect.h"
#include "game/scenes/CrocoCam.h"
#include "game/scenes/DogCam.h"
#include "game/scenes/TowerCam.h"
#include "support/test_world.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

// Each test builds its own objects, lets the world run for game time and then reads transforms and
// component fields. Nothing calls a camera's update directly, so what is checked is the timing
// seen through whole frames.
class SceneCameraTest : public testing_support::WorldTest {
protected:
    // Places a new object, under `parent` when one is given. The parents used here all stand at
    // the origin, so being a child does not shift the given position.
    engine::Object* at(const char* name, const Vec3& p, engine::Object* parent = nullptr) {
        engine::Object* o = engine::create_object(name, parent);
        o->transform().set_position(p);
        return o;
    }
    // Angle between the camera's forward axis and the direction to `target`.
    static double aim_error(const engine::Object& cam, const engine::Object& target) {
        const Vec3 to =
            engine::normalized(target.transform().position() - cam.transform().position());
        // The clamp is needed because rounding can bring the dot product of two unit vectors
        // slightly above 1. std::acos would then return NaN, and a perfectly aimed camera would
        // fail the comparison.
        return glm::degrees(
            std::acos(std::clamp(glm::dot(cam.transform().forward(), to), -1.0, 1.0)));
    }
};

// `time` counts from the start of the world, not from the previous case. `count` is also used as
// the index of the target the camera must be facing.
struct EffectCase {
    double time;
    int count;
    bool forward;
};

TEST_F(SceneCameraTest, CameraEffectTurnsToEachTargetOnTime) {
    engine::Object* cam = at("Cam", {0, 0, 0});
    auto* effect = cam->add_component<CameraEffect>();
    // The targets stand at x = -20, -10, 0, 10 and 20. Seen from the origin, neighbours are about
    // 5.6 degrees or more apart, so an aim error below 1 degree can only belong to the expected
    // target.
    for (int i = 0; i < 5; ++i)
        effect->targets.push_back(at("Target", {10.0 * i - 20, 0, 100}));
    // The times come in pairs that bracket a change: 4.2 and 4.4 enclose the step to target 1,
    // 12.2 and 12.4 enclose `forward` going off while target 2 is kept. The case at 40 s shows
    // that the last target is held.
    const EffectCase cases[] = {
        {1, 0, true},     {4.2, 0, true},   {4.4, 1, false},  {8.0, 1, false},
        {8.2, 2, true},   {12.2, 2, true},  {12.4, 2, false}, {15.2, 2, false},
        {15.4, 3, false}, {20.2, 3, false}, {20.4, 4, false}, {40, 4, false},
    };
    for (const EffectCase& c : cases) {
        // Only the remaining time is run, so the table must stay in ascending order: from 4.2 to
        // 4.4 this advances 0.2 s.
        game_seconds(c.time - world.time().time);
        SCOPED_TRACE(c.time);
        EXPECT_EQ(effect->count, c.count);
        EXPECT_EQ(effect->forward, c.forward);
        EXPECT_LT(aim_error(*cam, *effect->targets[c.count]), 1.0);
    }
}

// All five targets share one point straight ahead, so changing target never bends the path and the
// whole glide can be read from z.
TEST_F(SceneCameraTest, CameraEffectGlidesOnlyWhileForward) {
    engine::Object* cam = at("Cam", {0, 0, 0});
    auto* effect = cam->add_component<CameraEffect>();
    for (int i = 0; i < 5; ++i)
        effect->targets.push_back(at("Target", {0, 0, 500}));
    game_seconds(4.3);
    // 4.3 s at 3.5 units a second gives about 15 units. The tolerance allows for the stop falling
    // on a frame near that time.
    EXPECT_NEAR(cam->transform().position().z, 3.5 * 4.3, 0.1);
    const double stopped = cam->transform().position().z;
    // Ends at 8.0 s, just before `forward` comes on again between 8.0 and 8.2 s. Equality is exact
    // because a camera at rest must not drift at all.
    game_seconds(3.7);
    EXPECT_DOUBLE_EQ(cam->transform().position().z, stopped);
}

TEST_F(SceneCameraTest, CameraBombStopsWithinFiveUnitsAndKeepsFacing) {
    // The camera needs two ancestors, Launcher and Rig, for the move one level up to show. With
    // both at the origin, the change of parent cannot be mistaken for movement.
    engine::Object* rig = at("Rig", {0, 0, 0}, at("Launcher", {0, 0, 0}));
    engine::Object* cam = at("Cam", {0, 0, 0}, rig);
    auto* bomb = cam->add_component<CameraBomb>();
    engine::Object* first = at("First", {0, 0, 40});
    engine::Object* second = at("Second", {0, 0, 60});
    bomb->targets = {first, second};
    game_seconds(12.9);
    EXPECT_NEAR(cam->transform().position().z, 0, 1e-9); // waits 13 s
    // Now at 13.4 s, which is 0.4 s after the wait of 13 s: 0.4 times 7 units a second is 2.8.
    game_seconds(0.5);
    EXPECT_NEAR(cam->transform().position().z, 7 * 0.4, 0.2);
    game_seconds(0.7);
    // Re-parented one level up, now after the second target.
    EXPECT_EQ(cam->transform().parent()->object().name(), "Launcher");
    EXPECT_EQ(bomb->count, 1);
    game_seconds(20);
    const double gap =
        engine::distance(cam->transform().position(), second->transform().position());
    // The camera stops in the first frame that brings it within 5 units. One frame covers at most
    // 7/60, about 0.12 units, so the gap must lie between roughly 4.88 and 5.
    EXPECT_LE(gap, 5.0);
    EXPECT_GT(gap, 5.0 - 7.0 / 60);
    // A target that shifts within reach is followed by turning only.
    const Vec3 stopped = cam->transform().position();
    // From a camera near z = 55 the new place is about 4.2 units away, still inside the 5 unit
    // reach, so no approach may start.
    second->transform().set_position({3, 0, 58});
    frames(2);
    EXPECT_LT(aim_error(*cam, *second), 1.0);
    EXPECT_NEAR(engine::distance(cam->transform().position(), stopped), 0, 1e-9);
}

TEST_F(SceneCameraTest, TowerCamSlidesOnlyBetweenItsTimesWhenClose) {
    // At 3 units the worker is already within the 5 unit reach. The camera has no reason to
    // approach, and early movement can only come from the slide.
    engine::Object* worker = at("Worker", {0, 0, 3});
    engine::Object* cam = at("Cam", {0, 0, 0});
    cam->add_component<TowerCam>()->target = worker;
    game_seconds(2.15);
    EXPECT_NEAR(engine::magnitude(cam->transform().position()), 0, 1e-9);
    game_seconds(0.2);
    EXPECT_GT(engine::magnitude(cam->transform().position()), 0.5);
    game_seconds(5.6); // 7.95 s: the slide is over
    const Vec3 after = cam->transform().position();
    game_seconds(3);
    // Done sliding; it only closes in again to 5 units and then holds.
    const Vec3 held = cam->transform().position();
    EXPECT_LE(engine::distance(held, worker->transform().position()), 5.0);
    game_seconds(2);
    EXPECT_NEAR(engine::distance(cam->transform().position(), held), 0, 1e-9);
    // The slide must really have carried the camera out of reach; otherwise the later check for 5
    // units would pass without any closing in.
    EXPECT_GT(engine::distance(after, {0, 0, 0}), 5);
}

TEST_F(SceneCameraTest, TowerCamFliesInFromAfar) {
    engine::Object* worker = at("Worker", {0, 0, 50});
    engine::Object* cam = at("Cam", {0, 0, 0});
    cam->add_component<TowerCam>()->target = worker;
    game_seconds(1);
    // The approach runs at 8 units a second: 8 after 1 s and 32 after 4 s. The remaining reach of
    // 5 is met after 45 units, at about 5.6 s.
    EXPECT_NEAR(cam->transform().position().z, 8, 0.2);
    game_seconds(3);
    EXPECT_NEAR(cam->transform().position().z, 32, 0.2);
    // Close by 5.6 s, it circles until 7.9 s and then only closes in again.
    game_seconds(8);
    EXPECT_LE(engine::distance(cam->transform().position(), worker->transform().position()), 5.0);
}

// A stretch of world time with the average speed along z expected in it; a negative speed means
// moving back. `lens` is read only by the AnimalShootCamera test.
struct RunCase {
    double from, to;
    double speed;
    bool lens;
};

TEST_F(SceneCameraTest, AnimalShootCameraRunsSlowThenFast) {
    engine::Object* cam = at("Cam", {0, 0, 0});
    engine::Object* lens = at("Lens", {0, 0, 0}, cam);
    auto* shot = cam->add_component<AnimalShootCamera>();
    engine::Object* far = at("Far", {0, 0, 1000});
    // The same distant object fills all three places, so a change of target leaves the direction
    // along +z.
    shot->targets = {far, far, far};
    // Hidden beforehand, so finding it active in the third run proves that the camera switched it
    // on.
    lens->set_active(false);
    // The stretches leave small gaps around each change, such as 5.6 to 5.8 s, so no average mixes
    // two speeds.
    const RunCase runs[] = {
        {0.1, 5.6, 4, false},
        {5.8, 8.7, 0, false},
        {8.9, 13.8, 19.565, true},
        {14, 20, 0, false},
    };
    for (const RunCase& r : runs) {
        SCOPED_TRACE(r.from);
        game_seconds(r.from - world.time().time);
        // Must be read after the jump to `from`; otherwise the distance covered in the gap would
        // count towards this run.
        const double start = cam->transform().position().z;
        EXPECT_EQ(lens->active_self(), r.lens);
        game_seconds(r.to - world.time().time);
        EXPECT_NEAR((cam->transform().position().z - start) / (r.to - r.from), r.speed, 0.05);
    }
}

TEST_F(SceneCameraTest, CrocoCamBacksOffThenClosesIn) {
    engine::Object* cam = at("Cam", {0, 0, 0});
    // Far ahead and level, so its own forward axis stays along +z.
    cam->add_component<CrocoCam>()->target = at("Croco", {0, 0, 1000});
    const RunCase runs[] = {
        {0.1, 6.9, 0, false},   {7.1, 10.1, -2, false}, {10.3, 13.6, 0, false},
        {13.8, 17.8, 2, false}, {18, 25, 0, false},
    };
    for (const RunCase& r : runs) {
        SCOPED_TRACE(r.from);
        game_seconds(r.from - world.time().time);
        const double start = cam->transform().position().z;
        game_seconds(r.to - world.time().time);
        EXPECT_NEAR((cam->transform().position().z - start) / (r.to - r.from), r.speed, 0.05);
    }
}

TEST_F(SceneCameraTest, DogCamSlidesLeftAndStaysBehind) {
    engine::Object* dog = at("Dog", {0, 0, 0});
    // Starts as the dog's child, 3 units behind it, so the later loss of its parent can be
    // observed.
    engine::Object* cam = at("Cam", {0, 1, -3}, dog);
    cam->add_component<DogCam>()->target = at("Far", {0, 1, 1000});
    game_seconds(1.7);
    EXPECT_NEAR(cam->transform().position().x, 0, 1e-9);
    game_seconds(1.2); // 2.9 s: slid 1 unit to its left and left the dog
    EXPECT_NEAR(cam->transform().position().x, -1, 0.05);
    EXPECT_EQ(cam->transform().parent(), nullptr);
    const engine::Vec3 left = cam->transform().position();
    // A camera still attached to the dog would be carried along by this jump. Staying put shows
    // that it was truly released.
    dog->transform().set_position({10, 0, 10});
    frames(2);
    EXPECT_NEAR(engine::distance(cam->transform().position(), left), 0, 1e-9);
}

} // namespace
