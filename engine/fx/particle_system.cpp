/*
 * Emits, moves and retires particles. update() feeds frame time to simulate(), which ages the live
 * particles first, then emits due bursts and the rate's share through emit() and spawn(). playing_
 * outlasts emitting_, so a finished system keeps running until its last particle dies.
 */
#include "engine/fx/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/world.h"

namespace engine {

void ParticleSystem::set_max_particles(int n) {
    max_particles_ = std::max(n, 0);
    // Particles are kept oldest first.
    if (particle_count() > max_particles_)
        particles_.erase(particles_.begin(), particles_.end() - max_particles_);
}

void ParticleSystem::play() {
    // A system whose emission has ended still counts as playing until its particles are gone, so
    // this leaves it alone.
    if (playing_ && !paused_) return;
    if (!paused_) {
        // simulate() walks the bursts with a single index, so they must be in time order. Resuming
        // from pause skips this block and keeps the clock.
        std::stable_sort(bursts.begin(), bursts.end(),
                         [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
        time_ = 0;
        emit_debt_ = 0;
        next_burst_ = 0;
    }
    playing_ = emitting_ = true;
    paused_ = false;
}

void ParticleSystem::stop(bool clear_particles) {
    playing_ = emitting_ = paused_ = false;
    if (clear_particles) particles_.clear();
}

void ParticleSystem::pause() {
    if (playing_) paused_ = true;
}

void ParticleSystem::emit(int count) {
    // Particles beyond the maximum are dropped, not held for later.
    for (int i = 0; i < count && particle_count() < max_particles_; ++i) spawn();
}

void ParticleSystem::spawn() {
    std::uniform_real_distribution<double> unit(0, 1);
    const Transform& t = transform();
    Vec3 offset{0};
    Vec3 dir = vec_forward;
    switch (shape) {
        case EmitShape::point: {
            // A uniform height and a uniform angle spread directions evenly over the sphere,
            // without crowding at the poles.
            const double z = unit(rng_) * 2 - 1, a = unit(rng_) * 2 * std::numbers::pi;
            const double r = std::sqrt(1 - z * z);
            dir = {r * std::cos(a), r * std::sin(a), z};
            break;
        }
        case EmitShape::sphere: {
            const double z = unit(rng_) * 2 - 1, a = unit(rng_) * 2 * std::numbers::pi;
            const double r = std::sqrt(1 - z * z);
            dir = {r * std::cos(a), r * std::sin(a), z};
            // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
            // encloses an eighth of the volume.
            offset = dir * (shape_radius * std::cbrt(unit(rng_)));
            break;
        }
        case EmitShape::cone: {
            // A point on the base disc, heading out at up to the cone's angle from forward.
            const double a = unit(rng_) * 2 * std::numbers::pi;
            // The square root does the same for the disc's area.
            const double r = std::sqrt(unit(rng_));
            offset = Vec3{std::cos(a), std::sin(a), 0} * (shape_radius * r);
            // The lean grows with distance from the centre: straight ahead in the middle, the full
            // shape_angle at the rim.
            const double spread = std::tan(shape_angle * std::numbers::pi / 180) * r;
            dir = normalized(Vec3{std::cos(a) * spread, std::sin(a) * spread, 1});
            break;
        }
    }
    Particle p;
    // Stored in world space, so particles already emitted don't follow the object when it moves.
    p.position = t.position() + t.rotation() * offset;
    p.velocity = t.rotation() * dir * start_speed;
    p.lifetime = start_lifetime;
    p.size = start_size;
    p.color = start_color;
    particles_.push_back(p);
}

void ParticleSystem::simulate(double dt) {
    if (paused_) return;
    dt *= simulation_speed;
    const Vec3 gravity = Vec3{0, -9.81, 0} * gravity_modifier;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_) return;

    const double before = time_;
    time_ += dt;
    for (; next_burst_ < bursts.size() && bursts[next_burst_].time <= time_; ++next_burst_)
        emit(bursts[next_burst_].count);
    // A non-looping system emits only up to its duration: with duration 5, a step from 4.9 to 5.15
    // counts 0.1 seconds.
    const double emitting_for = looping ? dt : std::max(0.0, std::min(time_, duration) - before);
    emit_debt_ += rate_over_time * emitting_for;
    // The fraction carries over: rate 10 at 0.016 seconds a step owes 0.16, so the seventh step
    // reaches 1.12, emits one and keeps 0.12.
    const int due = static_cast<int>(emit_debt_);
    emit_debt_ -= due;
    emit(due);

    if (time_ >= duration) {
        if (looping) {
            // Keeps the overshoot, so 5.1 with duration 5 becomes 0.1. The fallback of 1 avoids a
            // remainder by zero.
            time_ = std::fmod(time_, duration > 0 ? duration : 1);
            next_burst_ = 0;
        } else {
            emitting_ = false;
        }
    }
}

void ParticleSystem::on_enable() {
    // Shown again, it starts afresh.
    if (play_on_awake) {
        // Without the stop, play() would return early on a running system or merely resume a
        // paused one.
        stop(true);
        play();
    }
}

void ParticleSystem::update() {
    // A stopped system still simulates while particles remain, so they can age out.
    if (!playing_ && particles_.empty()) return;
    simulate(engine::time().delta_time);
    if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
