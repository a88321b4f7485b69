// A particle system: it emits particles at a rate and in bursts from a point, sphere or cone
// and ages them out. Headless it simulates the particles so game code and tests see counts;
// the window draws each live particle as a camera-facing billboard.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/ui.h"

namespace engine {

enum class EmitShape { point, sphere, cone };

struct Particle {
    Vec3 position{0};  // world space
    Vec3 velocity{0};
    double age = 0;
    double lifetime = 1;
    double size = 1;
    Color color;
};

struct ParticleBurst {
    double time = 0;  // seconds after play
    int count = 1;
};

class ParticleSystem : public Component {
public:
    // Main settings.
    double duration = 5;
    bool looping = true;
    bool play_on_awake = true;  // plays each time the object is shown
    double start_lifetime = 5;
    double start_speed = 5;
    double start_size = 1;
    Color start_color;
    double gravity_modifier = 0;
    // Lowering it removes the oldest particles beyond the new maximum.
    int max_particles() const { return max_particles_; }
    void set_max_particles(int n);
    double simulation_speed = 1;

    // Emission: particles per second while playing, and bursts at times after play.
    double rate_over_time = 10;
    std::vector<ParticleBurst> bursts;

    // Shape, around the object and along its forward axis for the cone.
    EmitShape shape = EmitShape::cone;
    double shape_radius = 1;
    double shape_angle = 25;  // cone half-angle, degrees

    // For the window: the billboard texture (empty: a soft dot).
    std::string texture;

    // Starts emitting from the beginning of its duration; a playing system goes on.
    void play();
    // Stops emitting; live particles age out unless `clear`.
    void stop(bool clear = false);
    void pause();
    void clear() { particles_.clear(); }
    // Emits `count` particles at once.
    void emit(int count);
    // From play until stop, or for a non-looping system until its duration ended and its
    // last particle died.
    bool is_playing() const { return playing_; }
    bool is_emitting() const { return emitting_; }
    bool is_paused() const { return paused_; }
    int particle_count() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Seconds since play.
    double time() const { return time_; }

    // Advances the simulation; update() calls it with the frame's game time.
    void simulate(double dt);

    void on_enable() override;
    void update() override;

private:
    void spawn();

    std::vector<Particle> particles_;
    int max_particles_ = 1000;
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    double time_ = 0;
    double emit_debt_ = 0;  // fractional particles owed by the rate
    size_t next_burst_ = 0;
    std::minstd_rand rng_{12345};
};

}  // namespace engine
