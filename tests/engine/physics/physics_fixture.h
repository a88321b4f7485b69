// A physics test world: one fixed step per 0.02 s frame, helpers for boxes and a recorder of
// every physics hook.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/test_world.h"

namespace physics_testing {

// Records every physics hook as "hook:other-object-name:other-tag".
class Recorder : public engine::Component {
public:
    std::vector<std::string> calls;
    // A copy, so that a test can still read it after the hook has returned.
    engine::Collision last_collision;

    void on_trigger_enter(engine::Collider& c) override { note("enter", c); }
    void on_trigger_stay(engine::Collider& c) override { note("stay", c); }
    void on_trigger_exit(engine::Collider& c) override { note("exit", c); }
    void on_collision_enter(engine::Collision& c) override {
        last_collision = c;
        note("collide", *c.collider);
    }
    // Counts the calls that begin with the prefix: searching from position 0 and requiring a match
    // at 0 rejects hits further in. `enter` counts all entries, `enter:Crate:` only those of
    // objects named Crate.
    int count(const std::string& prefix) const {
        int n = 0;
        for (auto& s : calls) n += s.rfind(prefix, 0) == 0;
        return n;
    }

private:
    void note(const char* hook, engine::Collider& c) {
        calls.push_back(std::string(hook) + ":" + c.object().name() + ":" + c.object().tag());
    }
};

// Base for the physics tests: a world with physics installed, stepped by hand so that a test knows
// exactly how much time has passed. For example, 50 steps are one second.
class PhysicsTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The base set-up comes first, so physics is installed in a world that is ready.
        engine::install_physics(world);
    }
    // One physics step per frame keeps counting simple.
    void steps(int n) {
        for (int i = 0; i < n; ++i) world.step(0.02);
    }
    engine::Object* box(const std::string& name, engine::Vec3 pos, engine::Vec3 size,
                        bool trigger = false, engine::Object* parent = nullptr) {
        engine::Object* o = engine::create_object(name, parent);
        // A world position, also for a child: the parent's position is not added to it.
        o->transform().set_position(pos);
        auto* c = o->add_component<engine::BoxCollider>();
        c->set_size(size);
        c->set_trigger(trigger);
        return o;
    }
    // Centred at -0.5 with a height of 1, so the top surface lies at y = 0.
    engine::Object* ground() { return box("Ground", {0, -0.5, 0}, {4000, 1, 4000}); }
};

}  // namespace physics_testing
