// The order of hooks, pinned once with a probe component that records each call.
#include <gtest/gtest.h>

#include <random>

#include "support/test_world.h"

using namespace engine;

namespace {

std::vector<std::string> g_calls;

class Probe : public Component {
public:
    std::string label = "p";
    void awake() override { g_calls.push_back(label + ":awake"); }
    void on_enable() override { g_calls.push_back(label + ":enable"); }
    void start() override { g_calls.push_back(label + ":start"); }
    void update() override { g_calls.push_back(label + ":update"); }
    void fixed_update() override { g_calls.push_back(label + ":fixed"); }
    void late_update() override { g_calls.push_back(label + ":late"); }
    void on_disable() override { g_calls.push_back(label + ":disable"); }
    void on_destroy() override { g_calls.push_back(label + ":destroy"); }
};

class Thrower : public Component {
public:
    void update() override { throw std::runtime_error("boom"); }
};

class Counter : public Component {
public:
    int updates = 0;
    void update() override { ++updates; }
};

class LifecycleTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        g_calls.clear();
    }
};

TEST_F(LifecycleTest, HookOrderAcrossActivationAndDestruction) {
    Object* o = create_object("o");
    o->add_component<Probe>();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:awake", "p:enable"}));
    g_calls.clear();

    world.step(0.02);  // exactly one fixed step
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:start", "p:fixed", "p:update", "p:late"}));
    g_calls.clear();

    o->set_active(false);
    frames(2);
    o->set_active(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:disable", "p:enable"}));
    g_calls.clear();

    destroy(o);
    EXPECT_TRUE(g_calls.empty()) << "destroy is deferred to the end of the frame";
    world.step(0.001);
    // Marked objects no longer update; their last hooks run in the sweep.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"p:disable", "p:destroy"}));
}

TEST_F(LifecycleTest, AwakeWaitsForFirstActivationAndBuildBatch) {
    Object* parent = create_object("parent");
    parent->set_active(false);
    Object* child = create_object("child", parent);
    child->add_component<Probe>()->label = "c";
    EXPECT_TRUE(g_calls.empty()) << "no awake while the parent is inactive";
    parent->set_active(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c:awake", "c:enable"}));

    g_calls.clear();
    world.begin_build();
    create_object("built")->add_component<Probe>()->label = "b";
    EXPECT_TRUE(g_calls.empty()) << "a builder wires fields before awake";
    world.end_build();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:awake", "b:enable"}));
}

TEST_F(LifecycleTest, DisabledComponentSkipsUpdateButKeepsObjectActive) {
    Object* o = create_object("o");
    auto* c = o->add_component<Counter>();
    frames(2);
    c->set_enabled(false);
    frames(3);
    EXPECT_EQ(c->updates, 2);
    EXPECT_TRUE(o->active_in_hierarchy());
}

// Updates run in the order components were attached, whatever was switched off and on in
// between, and a switch made by a hook counts for the components the frame has not reached.
TEST_F(LifecycleTest, UpdateOrderSurvivesSwitchingAndHooksThatSwitchOthers) {
    class Switcher : public Probe {
    public:
        std::vector<Component*> turn_on, turn_off;
        void update() override {
            Probe::update();
            for (Component* c : turn_on) c->set_enabled(true);
            for (Component* c : turn_off) c->set_enabled(false);
            turn_on.clear();
            turn_off.clear();
        }
    };
    std::vector<Switcher*> p;
    for (const char* label : {"a", "b", "c", "d", "e"}) {
        p.push_back(create_object(label)->add_component<Switcher>());
        p.back()->label = label;
    }
    frames(1);
    // Off and on again between frames: "b" keeps its place, it does not move to the back.
    p[1]->set_enabled(false);
    p[3]->set_enabled(false);
    p[1]->set_enabled(true);
    g_calls.clear();
    world.step(0.001);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:update", "b:update", "c:update", "e:update",
                                                 "a:late", "b:late", "c:late", "e:late"}));

    // "c" switches on "d" (not reached yet: it runs this frame) and "a" (passed: next frame),
    // switches off "e" (not reached: skipped) and itself.
    p[0]->set_enabled(false);
    p[2]->turn_on = {p[3], p[0]};
    p[2]->turn_off = {p[4], p[2]};
    g_calls.clear();
    world.step(0.001);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"b:update", "c:update", "d:enable", "a:enable",
                                                 "e:disable", "c:disable", "d:update", "a:late",
                                                 "b:late", "d:late"}));
}

TEST_F(LifecycleTest, SpawnedMidFrameGetsFirstUpdateNextFrame) {
    class Spawner : public Component {
    public:
        Counter* spawned = nullptr;
        void update() override {
            if (!spawned) spawned = create_object("s")->add_component<Counter>();
        }
    };
    auto* sp = create_object("spawner")->add_component<Spawner>();
    frames(1);
    ASSERT_NE(sp->spawned, nullptr);
    EXPECT_EQ(sp->spawned->updates, 0);
    frames(1);
    EXPECT_EQ(sp->spawned->updates, 1);
}

TEST_F(LifecycleTest, OneThrowingComponentDoesNotStopOthers) {
    Object* o = create_object("Bad");
    o->add_component<Thrower>();
    auto* c = create_object("Good")->add_component<Counter>();
    frames(3);
    EXPECT_EQ(c->updates, 3);
    ASSERT_EQ(errors().size(), 3u);
    EXPECT_NE(errors()[0].find("Bad"), std::string::npos);
    EXPECT_NE(errors()[0].find("Thrower"), std::string::npos);
    EXPECT_NE(errors()[0].find("boom"), std::string::npos);
}

TEST_F(LifecycleTest, HandlesTurnNullOnDestroyAndThrowOnUse) {
    Object* o = create_object("o");
    auto* c = o->add_component<Counter>();
    Ref<Object> ro = o;
    Ref<Counter> rc = c;
    EXPECT_TRUE(ro);
    destroy(o);
    EXPECT_EQ(ro, nullptr) << "null at once, before the sweep";
    EXPECT_EQ(rc, nullptr);
    EXPECT_THROW(rc->updates++, MissingReference);
    frames(1);
    // The slot is reused by a new object; the old handle must stay null.
    Object* fresh = create_object("fresh");
    EXPECT_EQ(ro, nullptr);
    EXPECT_EQ(Ref<Object>(fresh)->name(), "fresh");
}

TEST_F(LifecycleTest, MissingReferenceInHookIsLoggedWithOwner) {
    class User : public Component {
    public:
        Ref<Counter> target;
        void update() override { target->updates++; }
    };
    create_object("Owner")->add_component<User>();
    frames(1);
    ASSERT_EQ(errors().size(), 1u);
    EXPECT_NE(errors()[0].find("MissingReference"), std::string::npos);
    EXPECT_NE(errors()[0].find("Owner"), std::string::npos);
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnly) {
    Object* a = create_object("Panel");
    a->set_tag("Player");
    Object* child = create_object("Button", a);
    child->add_component<Counter>();
    EXPECT_EQ(find_object("Panel"), a);
    EXPECT_EQ(find_object("Panel/Button"), child);
    EXPECT_EQ(find_with_tag("Player"), a);
    EXPECT_NE(find_object_of_type<Counter>(), nullptr);
    a->set_active(false);
    EXPECT_EQ(find_object("Panel"), nullptr);
    EXPECT_EQ(find_object("Panel/Button"), nullptr);
    EXPECT_EQ(find_with_tag("Player"), nullptr);
    EXPECT_EQ(find_object_of_type<Counter>(), nullptr);
    a->set_active(true);
    a->set_tag("Untagged");
    EXPECT_EQ(find_with_tag("Player"), nullptr) << "a tag change is immediate";
}

// The world knows its objects by name as they are created, renamed and destroyed, always in
// creation order, which is the order a find goes by.
TEST_F(LifecycleTest, ObjectsByNameFollowRenamesAndDestruction) {
    Object* first = create_object("Panel");
    Object* second = create_object("Other");
    Object* third = create_object("Panel");
    using List = std::vector<Object*>;
    EXPECT_EQ(world.objects_named("Panel"), (List{first, third}));
    second->set_name("Panel");
    EXPECT_EQ(world.objects_named("Panel"), (List{first, second, third})) << "by creation, not rename";
    EXPECT_TRUE(world.objects_named("Other").empty());
    first->set_active(false);
    EXPECT_EQ(find_object("Panel"), second) << "the first active one of that name";
    third->set_name("Renamed");
    EXPECT_EQ(find_object("Renamed"), third);
    destroy(second);
    EXPECT_EQ(find_object("Panel"), nullptr) << "marked for destruction: no longer found";
    world.step(0.001);
    EXPECT_EQ(world.objects_named("Panel"), (List{first}));
    EXPECT_TRUE(world.objects_named("Nobody").empty());
}

// What is added to an object marked for destruction goes with it: nothing of it is found,
// runs or outlives the sweep.
TEST_F(LifecycleTest, WhatIsAddedToADoomedObjectGoesWithIt) {
    Object* o = create_object("o");
    destroy(o);
    Object* child = create_object("child", o);
    Ref<Component> on_doomed(o->add_component<Probe>()), on_child(child->add_component<Counter>());
    EXPECT_TRUE(child->is_destroying());
    EXPECT_EQ(on_doomed.get(), nullptr);
    EXPECT_EQ(on_child.get(), nullptr);
    EXPECT_TRUE(g_calls.empty()) << "no awake, no enable";
    frames(2);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(world.objects().empty());
}

class LaterCounter : public Counter {};

// The live list of a type is what a walk over the world finds live, in the same order, through
// every kind of change: a component added to an older object, switched off and on, its parent
// switched off, destroyed (marked, then swept), components built in a batch, and a subclass.
TEST_F(LifecycleTest, LiveComponentsAreWhatAWalkFindsLive) {
    const auto walk = [this] {
        std::vector<Counter*> out;
        for (Counter* c : world.find_objects_of_type<Counter>())
            if (c->is_live()) out.push_back(c);
        return out;
    };
    std::vector<Ref<Object>> objects;
    std::vector<Ref<Component>> made;
    std::mt19937 random(7);
    const auto pick = [&random](size_t n) { return size_t(random() % n); };
    for (int i = 0; i < 4; ++i) objects.emplace_back(create_object("o")).get()->add_component<Counter>();
    EXPECT_EQ(world.live_components<Counter>(), walk()) << "the first ask finds those already live";
    for (int step = 0; step < 400; ++step) {
        // Destroyed ones are let go of as they are marked.
        std::erase_if(objects, [](const Ref<Object>& x) { return !x.get(); });
        if (objects.empty()) objects.emplace_back(create_object("o"));
        Object* o = objects[pick(objects.size())].get();
        const size_t op = pick(8);
        switch (op) {
            case 0:
                objects.emplace_back(create_object("child", pick(2) ? o : nullptr));
                break;
            case 1:
                made.emplace_back(pick(2) ? o->add_component<Counter>() : o->add_component<LaterCounter>());
                break;
            case 2:
                o->set_active(!o->active_self());
                break;
            case 3:
                if (Component* c = made.empty() ? nullptr : made[pick(made.size())].get())
                    c->set_enabled(!c->is_enabled());
                break;
            case 4:
                if (Component* c = made.empty() ? nullptr : made[pick(made.size())].get()) destroy(c);
                break;
            case 5:
                if (pick(4) == 0 && objects.size() > 2) destroy(o);
                break;
            case 6: {
                world.begin_build();
                Object* built = create_object("built", o);
                made.emplace_back(built->add_component<Counter>());
                objects.emplace_back(built);
                EXPECT_EQ(world.live_components<Counter>(), walk()) << "inside a batch, step " << step;
                world.end_build();
                break;
            }
            default:
                world.step(1.0 / 60);
        }
        ASSERT_EQ(world.live_components<Counter>(), walk()) << "step " << step;
    }
    EXPECT_GT(walk().size(), 5u);
}

}  // namespace
