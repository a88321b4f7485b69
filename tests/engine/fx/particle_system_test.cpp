// Particles: emission by rate and bursts, lifetime, the maximum, stopping and playing on show.
#include <gtest/gtest.h>

#include "engine/fx/particle_system.h"
#include "support/test_world.h"

using namespace engine;

namespace {

class ParticleTest : public testing_support::WorldTest {
protected:
    ParticleSystem* fire() {
        Object* o = create_object("Fire");
        // The object stays inactive while the system is set up, so that it starts playing with the
        // rate and lifetime already in place.
        o->set_active(false);
        auto* p = o->add_component<ParticleSystem>();
        p->rate_over_time = 20;
        p->start_lifetime = 0.5;
        o->set_active(true);  // play on awake
        return p;
    }
};

}  // namespace

TEST_F(ParticleTest, RateAndLifetimeSetTheCount) {
    ParticleSystem* p = fire();
    EXPECT_TRUE(p->is_playing());
    game_seconds(0.25);
    // 20 a second for 0.25 seconds is 5. The margin of one allows for where the frame boundaries
    // fall.
    EXPECT_NEAR(p->particle_count(), 5, 1);
    game_seconds(1);
    // 20 a second living half a second.
    EXPECT_NEAR(p->particle_count(), 10, 1);
    for (const Particle& q : p->particles()) EXPECT_LT(q.age, 0.5);
}

TEST_F(ParticleTest, LoweringTheMaximumTrimsAtOnce) {
    ParticleSystem* p = fire();
    p->start_lifetime = 1.4;
    game_seconds(1);
    // The count is checked without running a frame in between, so the setter itself must remove
    // the surplus.
    p->set_max_particles(1);
    EXPECT_EQ(p->particle_count(), 1);
    game_seconds(1);
    // The survivor may have aged out and its successor may not be born yet, so zero is allowed as
    // well as one.
    EXPECT_LE(p->particle_count(), 1);
}

TEST_F(ParticleTest, StopEndsEmissionAndParticlesAgeOut) {
    ParticleSystem* p = fire();
    game_seconds(1);
    // Stopping ends emission but leaves the living particles, which need up to 0.5 seconds more;
    // the 0.6 seconds below outlast that.
    p->stop();
    EXPECT_FALSE(p->is_playing());
    EXPECT_GT(p->particle_count(), 0);
    game_seconds(0.6);
    EXPECT_EQ(p->particle_count(), 0);
}

TEST_F(ParticleTest, NonLoopingBurstEndsByItself) {
    Object* o = create_object("Muzzle");
    auto* p = o->add_component<ParticleSystem>();
    p->play_on_awake = false;
    p->looping = false;
    p->duration = 0.1;
    p->rate_over_time = 0;
    p->start_lifetime = 0.2;
    // Eight particles at time 0. With the rate at zero they are all that is emitted.
    p->bursts = {{0, 8}};
    p->play();
    frames(1);
    EXPECT_EQ(p->particle_count(), 8);
    // The run lasts 0.1 seconds and its particles 0.2, so after 0.5 both are over.
    game_seconds(0.5);
    EXPECT_FALSE(p->is_playing());
    EXPECT_EQ(p->particle_count(), 0);
    p->play();
    frames(1);
    EXPECT_EQ(p->particle_count(), 8) << "played again after it ended";
}

TEST_F(ParticleTest, ConeEmitsAlongTheObjectsForwardAxis) {
    ParticleSystem* p = fire();
    p->transform().set_euler_angles({0, 90, 0});  // forward is +x
    p->shape_angle = 10;
    p->stop(true);
    p->play();
    game_seconds(0.3);
    ASSERT_GT(p->particle_count(), 0);
    // A particle leaning up to 10 degrees from the axis keeps at least cos(10°), about 0.98, of
    // its speed along +x.
    for (const Particle& q : p->particles()) EXPECT_GT(q.velocity.x, 4.5);
}
