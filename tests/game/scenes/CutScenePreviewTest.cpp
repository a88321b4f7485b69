// The preview tools: the cycler wraps from the last template to the first and replaces a
// lone template with a fresh copy; the browser keeps its stored index within 0 to 4.
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/storage/scratch_prefs.h"
#include "game/scenes/CutScenesHandler.h"
#include "game/scenes/ForCutScenes.h"
#include "game/scenes/NextCutScene.h"
#include "game/shared/PrefKeys.h"
#include "support/test_world.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Fixture that registers small templates in place of real cut scenes. Each builds an object
// bearing the template's own name, so a test can tell by name which one the cycler has on show.
class CutScenePreviewTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        for (const char* name : {"PreviewA", "PreviewB", "PreviewC"})
            engine::register_template(name, [name] { return engine::create_object(name); });
        // This template carries its own NextCutScene timer of 2 s, so the cycler moves on without
        // the test calling it.
        engine::register_template("PreviewTimed", [] {
            engine::Object* o = engine::create_object("PreviewTimed");
            o->add_component<NextCutScene>()->seconds = 2;
            return o;
        });
    }

    // Builds the handler while its object is inactive, so that the list is complete before the
    // component comes to life. Activating it puts the first template on show.
    CutScenesHandler* cycler(std::initializer_list<const char*> names) {
        engine::Object* o = engine::create_object("CutScenesHandler");
        o->set_active(false);
        auto* c = o->add_component<CutScenesHandler>();
        for (const char* n : names)
            c->cutScenes.push_back({n});
        o->set_active(true);
        return c;
    }
    // Gives an empty name when nothing is on show, so a comparison fails instead of reading
    // through a null object.
    static std::string shown(const CutScenesHandler& c) {
        engine::Object* o = c.currentScene.get();
        return o ? o->name() : "";
    }
};

TEST_F(CutScenePreviewTest, CyclerWrapsToTheFirstTemplate) {
    CutScenesHandler* c = cycler({"PreviewA", "PreviewB", "PreviewC"});
    const char* expected[] = {"PreviewA", "PreviewB", "PreviewC", "PreviewA", "PreviewB"};
    for (const char* name : expected) {
        EXPECT_EQ(shown(*c), name);
        // The handle does not keep its object alive: it tests false once the object is destroyed,
        // which is how the removal is seen.
        const engine::Ref<engine::Object> before = c->currentScene;
        c->InstantiateCutScenes();
        EXPECT_FALSE(before); // one cut scene on show at a time
    }
    EXPECT_EQ(shown(*c), "PreviewC");
    // Five steps from PreviewA end on PreviewC, index 2, and the counter has already wrapped to 0,
    // the template that follows.
    EXPECT_EQ(c->cutSceneCounter, 0);
}

TEST_F(CutScenePreviewTest, CyclerReplacesALoneTemplateWithAFreshCopy) {
    CutScenesHandler* c = cycler({"PreviewA"});
    // Both copies have the name PreviewA, so only the handle can show that the first was replaced
    // and not kept.
    const engine::Ref<engine::Object> first = c->currentScene;
    c->InstantiateCutScenes();
    EXPECT_EQ(shown(*c), "PreviewA");
    EXPECT_FALSE(first); // the old copy is gone at once
    EXPECT_EQ(c->cutSceneCounter, 0);
}

TEST_F(CutScenePreviewTest, TimedTemplateHandsOverAndDisablingClears) {
    CutScenesHandler* c = cycler({"PreviewTimed", "PreviewB"});
    // 1.9 s and then 2.1 s bracket the timer's 2 s.
    game_seconds(1.9);
    EXPECT_EQ(shown(*c), "PreviewTimed");
    game_seconds(0.2);
    EXPECT_EQ(shown(*c), "PreviewB");
    c->object().set_active(false);
    frames(1);
    EXPECT_EQ(engine::find_object("PreviewB"), nullptr);
}

// One press of a button: the index stored before the scene loads, the button, the index stored
// afterwards, and whether the press loads the scene again.
struct BrowseCase {
    int stored;
    bool next; // else Previous
    int after;
    bool reloads;
};

TEST_F(CutScenePreviewTest, BrowserStepsWithinItsFiveScenes) {
    ScratchPrefs prefs;
    // Counts runs of the scene builder below, so a reload shows up as one more build.
    int builds = 0;
    engine::register_scene(90, "CutScenePreviewTest", [&builds] {
        ++builds;
        engine::Object* root = engine::create_object("ForCutScenes");
        auto* browser = root->add_component<ForCutScenes>();
        for (int i = 0; i < 5; ++i) {
            engine::Object* scene = engine::create_object("Scene" + std::to_string(i), root);
            // The scenes start hidden, leaving it to the browser to show the one whose index is
            // stored.
            scene->set_active(false);
            browser->cutScenes.push_back(scene);
        }
    });
    // At either end the index stays put and nothing reloads: Previous at 0 gives 0, Next at 4
    // gives 4. Elsewhere the index moves by one and the scene reloads, so 3 becomes 4 on Next.
    const BrowseCase cases[] = {
        {0, false, 0, false}, {0, true, 1, true},  {3, true, 4, true},
        {4, true, 4, false},  {4, false, 3, true}, {2, false, 1, true},
    };
    for (const BrowseCase& bc : cases) {
        SCOPED_TRACE(std::to_string(bc.stored) + (bc.next ? " next" : " previous"));
        // The index has to be stored before the load, because the new browser picks its scene from
        // it.
        engine::prefs::set_int(PrefKeys::CutScenes, bc.stored);
        world.load_scene_now(90);
        frames(1);
        EXPECT_TRUE(engine::find_object("ForCutScenes/Scene" + std::to_string(bc.stored)));
        EXPECT_EQ(world.time().time_scale, 2);
        // Taken after the test's own load, so the difference below counts only a reload caused by
        // the button.
        const int before = builds;
        auto* browser = engine::find_object_of_type<ForCutScenes>();
        bc.next ? browser->Next() : browser->Previous();
        // Gives a requested reload a frame to run before the builds are counted.
        frames(1);
        EXPECT_EQ(engine::prefs::get_int(PrefKeys::CutScenes), bc.after);
        EXPECT_EQ(builds - before, bc.reloads ? 1 : 0);
    }
}

} // namespace
