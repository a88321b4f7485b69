// The raycast vehicle behind VehicleController: it rides on the rigid body's Bullet body as a
// step listener, turning the driving controls into engine force, brakes and steering.
#include "engine/vehicle/vehicle_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/physics/internal/bullet_world.h"

namespace engine {

namespace {

constexpr int kWheels = 4;
constexpr double kKmh = 3.6;
// Below this forward speed (m/s) a negative throttle reverses instead of braking.
constexpr double kReverseBelow = 0.5;

// Wheel rays hit solid colliders only, never the car itself or a trigger.
class WheelRaycaster : public btVehicleRaycaster {
public:
    WheelRaycaster(PhysicsWorld::Impl& physics, const btCollisionObject* chassis)
        : physics_(physics), chassis_(chassis) {}

    // Bullet takes a non-null return as a hit and reads the distance as a share of the ray: a 0.6
    // m ray that hits after 0.45 m reports 0.75.
    void* castRay(const btVector3& from, const btVector3& to,
                  btVehicleRaycasterResult& result) override {
        const Vec3 origin = to_vec(from);
        const Vec3 span = to_vec(to) - origin;
        const double len = magnitude(span);
        // A ray without length has no direction, and the divisions by `len` below would fail.
        if (len < 1e-9) return nullptr;
        physics_detail::RayHit hit;
        auto accept = [this](const btCollisionObject& o) {
            return &o != chassis_ &&
                   !(o.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
        };
        if (!physics_.ray(origin, span / len, len, accept, &hit)) return nullptr;
        result.m_hitPointInWorld = to_bt(origin + span * (hit.distance / len));
        result.m_hitNormalInWorld = to_bt(hit.normal);
        result.m_distFraction = btScalar(hit.distance / len);
        return const_cast<btCollisionObject*>(hit.object);
    }

private:
    PhysicsWorld::Impl& physics_;
    const btCollisionObject* chassis_;
};

// Full force up to 85 % of the limit, none at the limit.
double limiter(double speed, double limit) {
    // With a limit of 100, a speed of 85 gives 1, 92.5 gives 0.5 and 100 or more gives 0. It only
    // fades the engine out and never slows the car. `limit` must be above zero.
    return std::clamp((limit - speed) / (0.15 * limit), 0.0, 1.0);
}

}  // namespace

// Runs around each physics step: before_step hands forces, brakes and steering to the Bullet
// vehicle, the world then runs that vehicle as an action within the step, and after_step reads
// back speed, ground contact and wheel positions.
struct VehicleController::Impl : StepListener {
    explicit Impl(VehicleController& owner) : owner(owner) {}
    ~Impl() override { drop(); }

    void before_step(double dt) override;
    void after_step() override;
    // The vehicle holds a plain pointer to the Bullet body, so it has to go when the body does.
    // Other objects' bodies are ignored.
    void rigidbody_removed(Rigidbody& rb) override {
        if (&rb.object() == &owner.object()) drop();
    }

    void create(btRigidBody* body);
    // The world and the vehicle keep plain pointers, so the order matters: out of the world first,
    // then the vehicle, then the raycaster it uses. A second call does nothing, and `physics` is
    // touched only while the vehicle is added.
    void drop() {
        if (vehicle && added) physics->impl().world.removeAction(vehicle.get());
        added = false;
        vehicle.reset();
        raycaster.reset();
        chassis = nullptr;
    }
    DrivingControls gather() const;
    void drive(const DrivingControls& c, double dt);
    void anti_roll(int left, int right);
    Vec3 connection(int wheel) const;

    VehicleController& owner;
    PhysicsWorld* physics = nullptr;
    std::unique_ptr<WheelRaycaster> raycaster;
    std::unique_ptr<btRaycastVehicle> vehicle;
    // The body the vehicle was built on; before_step compares it to notice a replaced one.
    btRigidBody* chassis = nullptr;
    // Whether the world currently runs the vehicle; false with a vehicle present means the car is
    // held.
    bool added = false;
    int on_ground = 0;
    // Measured from the step's movement: the body's velocity after a step still holds that
    // step's gravity, which the springs cancel, so a parked car would read 0.7 km/h.
    Vec3 velocity{0};
    Vec3 position_before{0};
    double step_dt = 0;
};

// Even wheels are on the left (-x) and the first two in front, the same order as `wheel_models`.
Vec3 VehicleController::Impl::connection(int wheel) const {
    const VehicleTuning& t = owner.tuning;
    const double x = wheel % 2 == 0 ? -t.half_track : t.half_track;
    const double z = wheel < 2 ? t.front_axle : t.rear_axle;
    return {x, t.connection_height, z};
}

// Bullet copies the spring, friction and wheel values here, so changing them in `tuning` later
// does not reach its wheels until the vehicle is rebuilt.
void VehicleController::Impl::create(btRigidBody* body) {
    drop();
    const VehicleTuning& t = owner.tuning;
    btRaycastVehicle::btVehicleTuning bt;
    bt.m_suspensionStiffness = btScalar(t.suspension_stiffness);
    bt.m_suspensionCompression = btScalar(t.damping_compression);
    bt.m_suspensionDamping = btScalar(t.damping_relaxation);
    bt.m_maxSuspensionTravelCm = btScalar(t.suspension_travel * 100);
    bt.m_frictionSlip = btScalar(t.friction_slip);
    // Each spring may carry up to four times the car's weight: 39240 N for 1000 kg.
    bt.m_maxSuspensionForce = btScalar(t.mass * 9.81 * 4);
    raycaster = std::make_unique<WheelRaycaster>(physics->impl(), body);
    vehicle = std::make_unique<btRaycastVehicle>(bt, body, raycaster.get());
    // Right is x, up is y and forward is z.
    vehicle->setCoordinateSystem(0, 1, 2);
    const Vec3 com(0, t.center_of_mass_height, 0);
    for (int i = 0; i < kWheels; ++i) {
        // A Bullet body's origin is its centre of mass, so the wheel positions are shifted to be
        // relative to it. The last argument marks the first two wheels as front wheels.
        btWheelInfo& w = vehicle->addWheel(to_bt(connection(i) - com), btVector3(0, -1, 0),
                                           btVector3(-1, 0, 0), btScalar(t.suspension_rest),
                                           btScalar(t.wheel_radius), bt, i < 2);
        w.m_rollInfluence = btScalar(t.roll_influence);
    }
    chassis = body;
}

// The order of the tests sets the priority: a disabled or uncontrollable car brakes fully even
// with direct controls, and direct controls win over the input axes. Any other car that is not the
// player's gets empty controls.
DrivingControls VehicleController::Impl::gather() const {
    if (!owner.is_live() || !owner.controllable) return {0, 0, 1, false};
    if (owner.direct_) return owner.direct_controls_;
    if (player() != &owner) return {};
    DrivingControls c;
    c.throttle = std::clamp(get_axis(owner.throttle_axis), -1.0, 1.0);
    c.steering = std::clamp(get_axis(owner.steering_axis), -1.0, 1.0);
    c.brake = std::clamp(get_axis(owner.brake_axis), 0.0, 1.0);
    c.handbrake = get_key(owner.handbrake_key);
    return c;
}

void VehicleController::Impl::before_step(double dt) {
    Rigidbody* rb = owner.get_component<Rigidbody>();
    PhysicsWorld::Impl& p = physics->impl();
    btRigidBody* body = rb && p.body_is_dynamic(*rb) ? p.bullet_body(*rb) : nullptr;
    if (!body || !owner.object().active_in_hierarchy()) {
        // Frozen (kinematic), without a body or hidden: the wheels wait.
        if (vehicle && added) p.world.removeAction(vehicle.get());
        added = false;
        owner.applied_ = {};
        // after_step returns early while the car is held, so without this the last speed would
        // stay readable.
        velocity = Vec3(0);
        step_dt = 0;
        return;
    }
    const VehicleTuning& t = owner.tuning;
    const Vec3 com(0, t.center_of_mass_height, 0);
    // Checked each step, so a change of mass or centre height during play is noticed; new controls
    // wait for a later step.
    if (rb->center_of_mass != com || rb->mass() != t.mass) {
        // The body takes them at the next sync; the wheels are set up around them then.
        rb->center_of_mass = com;
        rb->set_mass(t.mass);
        return;
    }
    if (!vehicle || chassis != body) create(body);
    // Adding the action twice would run the vehicle twice in a step.
    if (!added) {
        p.world.addAction(vehicle.get());
        added = true;
    }
    // A car rolling slowly must not fall asleep on its springs.
    if (body->getActivationState() != DISABLE_DEACTIVATION)
        body->forceActivationState(DISABLE_DEACTIVATION);
    position_before = owner.transform().position();
    step_dt = dt;
    owner.applied_ = gather();
    drive(owner.applied_, dt);
    anti_roll(0, 1);
    anti_roll(2, 3);
}

// Works in m/s and m/s², with the speed measured over the last step. Throttle against the
// direction of travel acts as a brake: -0.5 at 10 m/s brakes with half of `brake_deceleration`,
// while at 0.3 m/s it drives backwards.
void VehicleController::Impl::drive(const DrivingControls& c, double dt) {
    const VehicleTuning& t = owner.tuning;
    const double forward = owner.forward_speed_kmh() / kKmh;
    double accel = 0;
    double brake = std::clamp(c.brake, 0.0, 1.0) * t.brake_deceleration;
    if (c.throttle > 0) {
        if (forward < -kReverseBelow)
            brake = std::max(brake, c.throttle * t.brake_deceleration);
        else
            accel = c.throttle * t.acceleration * limiter(forward, t.top_speed_kmh / kKmh);
    } else if (c.throttle < 0) {
        if (forward > kReverseBelow)
            brake = std::max(brake, -c.throttle * t.brake_deceleration);
        else
            accel = c.throttle * t.acceleration * limiter(-forward, t.reverse_speed_kmh / kKmh);
    } else if (brake == 0) {
        // With no throttle and no foot brake the car slows gently by itself.
        brake = t.rolling_brake;
    }
    if (brake > 0) accel = 0;  // a wheel with engine force ignores its brake
    const double engine_per_wheel = t.mass * accel / kWheels;
    // Bullet's brake is the largest stopping impulse a wheel may give in one step.
    const double brake_per_wheel = t.mass * brake * dt / kWheels;
    // Shared by the two rear wheels, so it totals a full foot brake: 1200 kg at 8 m/s² over 1/60 s
    // is 160 N·s, 80 per rear wheel against 40 per wheel from the foot brake. The larger of the
    // two counts, not their sum.
    const double hand = c.handbrake ? t.mass * t.brake_deceleration * dt / 2 : 0;

    const double speed_share = std::clamp(std::abs(forward) / (t.top_speed_kmh / kKmh), 0.0, 1.0);
    // The steering range narrows with speed: 35 degrees with `steer_at_top_speed` 0.4 leaves 24.5
    // at half the top speed and 14 at the top.
    const double lock = t.max_steer_degrees * (1 - (1 - t.steer_at_top_speed) * speed_share);
    const double target = std::clamp(c.steering, -1.0, 1.0) * lock;
    // `steer_rate` counts full locks per second: at 2, going from straight to 35 degrees takes
    // half a second.
    owner.steer_degrees_ =
        move_towards(owner.steer_degrees_, target, t.steer_rate * t.max_steer_degrees * dt);
    for (int i = 0; i < kWheels; ++i) {
        const bool rear = i >= 2;
        vehicle->applyEngineForce(btScalar(engine_per_wheel), i);
        vehicle->setBrake(btScalar(rear ? std::max(brake_per_wheel, hand) : brake_per_wheel), i);
        // Bullet turns a wheel towards +x for a positive value about its up axis.
        vehicle->setSteeringValue(rear ? 0 : btScalar(glm::radians(owner.steer_degrees_)), i);
    }
}

// Pushes up on the more compressed side and down on the other, which resists leaning without
// lifting the car when both wheels touch. The force is scaled by stiffness and mass, as Bullet's
// springs are.
void VehicleController::Impl::anti_roll(int left, int right) {
    const VehicleTuning& t = owner.tuning;
    const btWheelInfo& l = vehicle->getWheelInfo(left);
    const btWheelInfo& r = vehicle->getWheelInfo(right);
    const double full = t.suspension_rest + t.suspension_travel;
    // A wheel in the air counts as fully extended: with a rest length of 0.3 and travel of 0.2 it
    // gives -0.2. Two airborne wheels cancel out.
    auto compression = [&](const btWheelInfo& w) {
        return w.m_raycastInfo.m_isInContact ? t.suspension_rest - w.m_raycastInfo.m_suspensionLength
                                             : t.suspension_rest - full;
    };
    const double force =
        (compression(l) - compression(r)) * t.anti_roll * t.suspension_stiffness * t.mass;
    const btVector3 up = chassis->getWorldTransform().getBasis().getColumn(1);
    const btVector3& centre = chassis->getCenterOfMassPosition();
    // Only a touching wheel passes its force on. applyForce takes the point relative to the centre
    // of mass, hence the subtraction.
    if (l.m_raycastInfo.m_isInContact)
        chassis->applyForce(up * btScalar(force), l.m_raycastInfo.m_hardPointWS - centre);
    if (r.m_raycastInfo.m_isInContact)
        chassis->applyForce(up * btScalar(-force), r.m_raycastInfo.m_hardPointWS - centre);
}

void VehicleController::Impl::after_step() {
    // Reset before the early return, so a held car reports no wheels on the ground.
    on_ground = 0;
    if (!vehicle || !added) return;
    // Moving 0.3 m in 1/60 s gives 18 m/s, shown as 64.8 km/h.
    if (step_dt > 0) velocity = (owner.transform().position() - position_before) / step_dt;
    for (int i = 0; i < kWheels; ++i) {
        const btWheelInfo& w = vehicle->getWheelInfo(i);
        on_ground += w.m_raycastInfo.m_isInContact;
        Object* model = owner.wheel_models[i].get();
        if (!model) continue;
        // This clears the wheel's contact flag, which the anti-roll bars read before the step.
        const bool contact = w.m_raycastInfo.m_isInContact;
        vehicle->updateWheelTransform(i, false);
        vehicle->getWheelInfo(i).m_raycastInfo.m_isInContact = contact;
        model->transform().set_position(to_vec(w.m_worldTransform.getOrigin()));
        model->transform().set_rotation(to_quat(w.m_worldTransform.getRotation()));
    }
}

// ---- VehicleController ----

VehicleController::VehicleController() : impl_(std::make_unique<Impl>(*this)) {}

// The physics world must not keep a listener that is about to be freed; after on_destroy the
// pointer is null and nothing is left to do.
VehicleController::~VehicleController() {
    if (impl_->physics) impl_->physics->remove_listener(impl_.get());
}

void VehicleController::awake() {
    impl_->physics = &physics_world(object().world());
    impl_->physics->add_listener(impl_.get());
}

void VehicleController::on_destroy() {
    if (!impl_->physics) return;
    impl_->physics->remove_listener(impl_.get());
    // Has to come before `physics` is cleared, since drop reaches the world through it.
    impl_->drop();
    impl_->physics = nullptr;
}

VehicleController* VehicleController::player() {
    if (!World::has_current()) return nullptr;
    auto* p = World::current().get_system<PhysicsWorld>();
    // The reference is stored as a plain Component, so it is cast back; an empty one gives null.
    return p ? dynamic_cast<VehicleController*>(p->impl().player_vehicle.get()) : nullptr;
}

// The car replaced keeps its own `controllable` flag; it stops reading the axes because gather
// compares it with player().
void VehicleController::set_player(VehicleController* car, bool controllable) {
    physics_world(World::current()).impl().player_vehicle = Ref<Component>(car);
    if (car) car->controllable = controllable;
}

// The values are reused every step until replaced. Keep the throttle within -1..1: drive clamps
// only brake and steering.
void VehicleController::set_controls(const DrivingControls& controls) {
    direct_controls_ = controls;
    direct_ = true;
}

void VehicleController::use_input() {
    direct_ = false;
    direct_controls_ = {};
}

// Takes the whole 3D movement, so falling counts too.
double VehicleController::speed_kmh() const { return magnitude(impl_->velocity) * kKmh; }

// Only the part of the movement along the car's nose counts; sliding straight sideways gives 0.
double VehicleController::forward_speed_kmh() const {
    return glm::dot(impl_->velocity, transform().forward()) * kKmh;
}

int VehicleController::wheels_on_ground() const { return impl_->on_ground; }

}  // namespace engine
