// The transform conventions game code relies on: left-handed, y up, z forward, Euler angles
// in degrees applied about z, then x, then y.
#include <gtest/gtest.h>

#include <set>

#include "support/test_world.h"

using namespace engine;

namespace {

void expect_vec(const Vec3& got, const Vec3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-9) << what;
    EXPECT_NEAR(got.y, want.y, 1e-9) << what;
    EXPECT_NEAR(got.z, want.z, 1e-9) << what;
}

struct EulerCase {
    Vec3 euler;
    Vec3 forward;
    Vec3 up;
};

class TransformTest : public testing_support::WorldTest {};

TEST_F(TransformTest, EulerAnglesTurnTheAxesAsTheGameExpects) {
    const EulerCase cases[] = {
        {{0, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 90, 0}, {1, 0, 0}, {0, 1, 0}},    // yaw right
        {{0, -90, 0}, {-1, 0, 0}, {0, 1, 0}},
        {{0, 180, 0}, {0, 0, -1}, {0, 1, 0}},
        {{90, 0, 0}, {0, -1, 0}, {0, 0, 1}},   // pitch down
        {{-90, 0, 0}, {0, 1, 0}, {0, 0, -1}},
        {{0, 0, 90}, {0, 0, 1}, {-1, 0, 0}},   // roll left
        // z first, then x, then y: roll 90 then yaw 90 leaves up pointing along -z.
        {{0, 90, 90}, {1, 0, 0}, {0, 0, 1}},
        {{45, 90, 0}, {std::sqrt(0.5), -std::sqrt(0.5), 0}, {std::sqrt(0.5), std::sqrt(0.5), 0}},
    };
    Transform& t = create_object("t")->transform();
    for (const EulerCase& c : cases) {
        t.set_euler_angles(c.euler);
        expect_vec(t.forward(), c.forward, "forward");
        expect_vec(t.up(), c.up, "up");
        // Reading the angles back and applying them again gives the same rotation.
        const Quat q = t.rotation();
        t.set_euler_angles(t.euler_angles());
        EXPECT_NEAR(quat_angle(q, t.rotation()), 0, 1e-6);
    }
}

TEST_F(TransformTest, EulerReadBackIsInZeroTo360) {
    Transform& t = create_object("t")->transform();
    t.set_euler_angles({-30, -45, 10});
    expect_vec(t.euler_angles(), {330, 315, 10}, "wrapped");
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, 10}, {0, 0, 1}},
        {{10, 0, 0}, {1, 0, 0}},
        {{0, 0, -5}, {0, 0, -1}},
        {{3, 4, 0}, {0.6, 0.8, 0}},
        {{0, 10, 0}, {0, 1, 0}},  // straight up: still a valid rotation
    };
    Transform& t = create_object("t")->transform();
    for (auto& [target, forward] : cases) {
        t.look_at(target);
        expect_vec(t.forward(), forward, "forward");
        EXPECT_NEAR(glm::length(t.up()), 1, 1e-9);
    }
    t.look_at(Vec3(10, 0, 0));
    expect_vec(t.up(), {0, 1, 0}, "level look keeps up");
}

TEST_F(TransformTest, ParentingComposesAndKeepsWorldPose) {
    Object* parent = create_object("parent");
    Object* child = create_object("child", parent);
    parent->transform().set_position({10, 0, 0});
    parent->transform().set_euler_angles({0, 90, 0});
    child->transform().set_local_position({0, 0, 2});
    child->transform().set_local_rotation(quat_identity());  // 2 ahead of the parent
    expect_vec(child->transform().position(), {12, 0, 0}, "composed");

    child->transform().set_parent(nullptr);
    expect_vec(child->transform().position(), {12, 0, 0}, "world pose kept");
    child->transform().set_parent(&parent->transform(), false);
    // The local (12, 0, 0) now hangs off the turned parent: parent's right is world -z.
    expect_vec(child->transform().position(), {10, 0, -12}, "local pose kept");
    child->transform().set_local_position({0, 0, 2});
    child->transform().set_local_rotation(quat_identity());

    child->transform().translate({0, 0, 1});  // along its own forward, which is world +x
    expect_vec(child->transform().position(), {13, 0, 0}, "translate self");
    child->transform().translate({0, 0, 1}, Space::world);
    expect_vec(child->transform().position(), {13, 0, 1}, "translate world");
}

// The world pose is kept between reads: every change above a transform that was read reaches
// it, though only the leaf's position is read.
TEST_F(TransformTest, AKeptWorldPoseFollowsEveryChangeAboveIt) {
    Object* root = create_object("root");
    Object* middle = create_object("middle", root);
    Object* leaf = create_object("leaf", middle);
    Object* other = create_object("other");
    middle->transform().set_local_position({0, 0, 1});
    leaf->transform().set_local_position({0, 0, 1});
    using Change = void (*)(Object* root, Object* middle, Object* leaf, Object* other);
    const struct {
        const char* what;
        Change change;
        Vec3 leaf_at;
    } cases[] = {
        {"root moved", [](Object* r, Object*, Object*, Object*) { r->transform().set_position({5, 0, 0}); }, {5, 0, 2}},
        {"root turned", [](Object* r, Object*, Object*, Object*) { r->transform().set_euler_angles({0, 90, 0}); }, {7, 0, 0}},
        {"middle scaled", [](Object*, Object* m, Object*, Object*) { m->transform().set_local_scale({3, 3, 3}); }, {9, 0, 0}},
        {"leaf moved", [](Object*, Object*, Object* l, Object*) { l->transform().set_local_position({0, 1, 1}); }, {9, 3, 0}},
        {"middle under another", [](Object*, Object* m, Object*, Object* o) { m->transform().set_parent(&o->transform(), false); }, {0, 3, 4}},
        {"new parent moved", [](Object*, Object*, Object*, Object* o) { o->transform().set_position({0, 0, 10}); }, {0, 3, 14}},
    };
    for (const auto& c : cases) {
        (void)leaf->transform().position();
        c.change(root, middle, leaf, other);
        expect_vec(leaf->transform().position(), c.leaf_at, c.what);
    }
    expect_vec(leaf->transform().forward(), {0, 0, 1}, "turned with the new parent");
    other->transform().set_euler_angles({0, 90, 0});
    expect_vec(leaf->transform().forward(), {1, 0, 0}, "new parent turned");
}

// What a watched transform's world hears: the changes that reach its world pose, and nothing
// else.
TEST_F(TransformTest, WatchedTransformsReportChangesThatReachTheirWorldPose) {
    auto moved = [&] {
        std::set<std::string> names;
        for (Transform* root : world.take_moved_transforms())
            root->for_each_watched([&](Transform& t) { names.insert(t.object().name()); });
        return names;
    };
    using Names = std::set<std::string>;
    Object* parent = create_object("parent");
    Object* child = create_object("child", parent);
    Object* other = create_object("other");
    child->transform().watch();
    moved();

    parent->transform().set_position({1, 0, 0});
    parent->transform().set_rotation(quat_euler({0, 90, 0}));
    EXPECT_EQ(moved(), Names{"child"}) << "a parent moving twice reports the child once";
    other->transform().set_position({5, 0, 0});
    parent->transform().set_local_scale({2, 2, 2});
    child->transform().set_local_position({0, 1, 0});
    EXPECT_EQ(moved(), Names{"child"}) << "scale and own moves report; others moving do not";
    EXPECT_EQ(moved(), Names{}) << "nothing moved since";

    // Moved under "other", the watch goes along: the new parent reports it, the old does not.
    child->transform().set_parent(&other->transform());
    EXPECT_EQ(moved(), Names{"child"}) << "a new parent is a new world pose";
    parent->transform().set_position({9, 0, 0});
    EXPECT_EQ(moved(), Names{});
    other->transform().set_position({0, 0, 3});
    EXPECT_EQ(moved(), Names{"child"});

    child->transform().unwatch();
    other->transform().set_position({0, 0, 4});
    EXPECT_EQ(moved(), Names{}) << "unwatched";

    // A reported transform that is freed before anyone takes the report leaves the list.
    child->transform().watch();
    other->transform().set_position({0, 0, 5});
    child->transform().unwatch();
    destroy(other);
    world.step(0.001);
    EXPECT_EQ(moved(), Names{});
}

TEST(AngleMath, InterpolatesTheShortWayRound) {
    const struct {
        double a, b, t, want;
    } cases[] = {
        {350, 10, 0.5, 360}, {10, 350, 0.5, 0}, {0, 180, 0.5, 90},
        {90, -90, 1, 270},   {0, 90, 2, 90},    {-170, 170, 0.5, -180},
    };
    for (auto& c : cases) EXPECT_NEAR(lerp_angle(c.a, c.b, c.t), c.want, 1e-9) << c.a << "→" << c.b;
    EXPECT_NEAR(delta_angle(350, 10), 20, 1e-9);
    EXPECT_NEAR(move_towards_angle(350, 10, 5), 355, 1e-9);
}

TEST(AngleMath, QuaternionLerpIsNormalisedAndShort) {
    const Quat a = quat_euler(0, 10, 0), b = quat_euler(0, 350, 0);
    const Quat mid = quat_lerp(a, b, 0.5);
    EXPECT_NEAR(glm::length(mid), 1, 1e-12);
    EXPECT_NEAR(quat_angle(mid, quat_identity()), 0, 1e-6);
    EXPECT_NEAR(quat_angle(quat_slerp(a, b, 0.5), quat_identity()), 0, 1e-6);
}

}  // namespace
