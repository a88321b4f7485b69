// Scenes of the build settings: single loads replace everything but survivors, additive scenes
// come and go by name, and loads asked for during a frame happen at its end.
#include <gtest/gtest.h>

#include "engine/core/prefab.h"
#include "support/test_world.h"

using namespace engine;

namespace {

// Registers scenes whose builders create one root object or, in one case, throw, then judges each
// load by which objects can still be found. A load outside a frame is finished when the call
// returns, so those tests look at once; one that Loader asks for in its update is seen only after
// the frame has run. The last test builds objects from a template instead, with no scene involved.
int g_built = 0;

class Loader : public Component {
public:
    std::string target;
    void update() override {
        // The exchange empties target before the load is asked for, so one setting gives one
        // request. Otherwise the next update would ask again, and the broken scene would be logged
        // once per frame.
        if (!target.empty()) world().load_scene(std::exchange(target, ""));
    }
};

class SceneTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        register_scene(100, "First", [] { create_object("FirstRoot"); ++g_built; });
        register_scene(101, "Second", [] { create_object("SecondRoot"); });
        register_scene(105, "Overlay", [] { create_object("OverlayRoot"); });
        register_scene(106, "Broken", [] { throw std::runtime_error("levels.json: level 3: field \"Timer\" is -5"); });
    }
};

TEST_F(SceneTest, SingleLoadReplacesAllButSurvivors) {
    world.load_scene(100);
    Object* keeper = create_object("Keeper");
    world.dont_destroy_on_load(keeper);
    // A Ref, because the load destroys this object and a raw pointer could not be compared with
    // null afterwards. The keeper survives, so its plain pointer stays good.
    Ref<Object> first = find_object("FirstRoot");
    world.load_scene("Second");
    EXPECT_EQ(first, nullptr);
    EXPECT_NE(find_object("SecondRoot"), nullptr);
    EXPECT_EQ(find_object("Keeper"), keeper);
    EXPECT_EQ(world.active_scene().name, "Second");
    EXPECT_EQ(world.active_scene().build_index, 101);
}

TEST_F(SceneTest, AdditiveSceneUnloadsByNameOnly) {
    world.load_scene(100);
    world.load_scene_additive("Overlay");
    EXPECT_NE(find_object("OverlayRoot"), nullptr);
    EXPECT_EQ(world.active_scene().name, "First");
    world.unload_scene("Overlay");
    EXPECT_EQ(find_object("OverlayRoot"), nullptr);
    EXPECT_NE(find_object("FirstRoot"), nullptr);
}

TEST_F(SceneTest, LoadDuringFrameHappensAtItsEnd) {
    world.load_scene(100);
    auto* loader = create_object("L")->add_component<Loader>();
    loader->target = "Second";
    frames(1);
    EXPECT_EQ(world.active_scene().name, "Second");
    EXPECT_EQ(find_object("L"), nullptr);
    EXPECT_THROW(world.load_scene(107), std::out_of_range);
    EXPECT_THROW(world.load_scene("Nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, ABrokenSceneLoadedInAFrameIsLoggedAndTheGameGoesOn) {
    world.load_scene(100);
    EXPECT_THROW(world.load_scene("Broken"), std::runtime_error) << "outside a frame";
    auto* loader = create_object("L")->add_component<Loader>();
    loader->target = "Broken";
    // The first frame asks for the load and logs its failure; the second shows that frames still
    // run and that no second error follows.
    frames(2);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("\"Broken\" could not be built"), std::string::npos);
    EXPECT_NE(errors()[0].find("Timer"), std::string::npos);
}

TEST_F(SceneTest, TemplatesBuildFreshCopiesWiredBeforeAwake) {
    class Holder : public Component {
    public:
        Ref<Object> part;
        bool saw_part = false;
        // The builder sets part only after add_component has returned, so this is true only if
        // awake is held back until the whole copy is wired.
        void awake() override { saw_part = part != nullptr; }
    };
    register_template("Crate", [] {
        Object* root = create_object("Crate");
        auto* h = root->add_component<Holder>();
        h->part = create_object("Lid", root);
        return root;
    });
    Object* a = instantiate(Template{"Crate"});
    Object* b = instantiate("Crate");
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->get_component<Holder>()->saw_part);
    // Each copy must own its Lid; a shared child would make the two lookups equal.
    EXPECT_NE(a->transform().find("Lid"), b->transform().find("Lid"));
    EXPECT_THROW(instantiate("Barrel"), std::invalid_argument);
}

}  // namespace
