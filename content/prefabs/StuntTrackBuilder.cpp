// Laying the stunt track pieces out and building them.
#include "content/prefabs/StuntTrackBuilder.h"

#include <cmath>
#include <string>

#include "content/prefabs/PrefabParts.h"
#include "engine/core/prefab.h"
#include "engine/core/world.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/box_collider.h"
#include "game/scenes/OffParticles.h"
#include "game/stunt/StuntFailCheck.h"
#include "game/stunt/StuntLevels.h"

namespace content {

namespace {

using engine::Vec3;

// Boxes are sunk by half of this along their own normal, so the cursor's path runs on their top
// face, not through their middle.
constexpr double RoadThickness = 1;
constexpr double RouteSpacing = 6;       // metres between route arrows
// The largest turn one chord may take. A curve of 50 degrees gets ceil(50 / 7.5) = 7 chords of
// about 7.14 degrees each.
constexpr double CurveStepDegrees = 7.5;
// A double, so the angle sums in loop() divide without truncation; each segment covers 10 degrees.
constexpr double LoopSegments = 36;
constexpr double LoopWidth = 7;
constexpr double LoopShift = 9;          // the exit lies this far to the side of the entry
constexpr double MarkerHeight = 6;
constexpr double MarkerDepth = 2;
constexpr double RunOut = 25;

double Rad(double degrees) { return degrees * M_PI / 180; }

// Heading 0 faces +z and 90 faces +x, with no vertical part. Right(0) is +x, so a growing heading
// turns to the right.
Vec3 Forward(double heading) { return {std::sin(Rad(heading)), 0, std::cos(Rad(heading))}; }
Vec3 Right(double heading) { return {std::cos(Rad(heading)), 0, -std::sin(Rad(heading))}; }

// The cursor: where the next piece begins, its heading and the road's height there.
class Layer {
public:
    explicit Layer(const TrackPoint& start) : at_(start.position), heading_(start.heading) {}

    // Appends one piece to the layout. Road, gaps and the finish move the cursor; water, fail
    // zones and markers leave it where it is, so they must be listed before the road or gap they
    // belong to.
    void lay(const TrackPiece& p, TrackLayout& out) {
        switch (p.kind) {
            case PieceKind::straight: ramp(p.length, 0, p.width, out); break;
            case PieceKind::ramp: ramp(p.length, p.rise, p.width, out); break;
            case PieceKind::curve: curve(p, out); break;
            case PieceKind::loop: loop(p, out); break;
            // No box and no route point: the guide's next arrow comes from the piece after the
            // landing. A length of 20 with a drop of 3 moves the cursor 20 ahead and 3 down.
            case PieceKind::gap:
                at_ += Forward(heading_) * p.length;
                at_.y -= p.drop;
                break;
            case PieceKind::water:
            case PieceKind::fail: {
                const Vec3 f = Forward(heading_);
                // Centred half its length ahead of the cursor. The box is 2 high and its centre
                // lies `depth` below the road, so its top face is at depth - 1.
                out.zones.push_back({p.kind, at_ + f * (p.length / 2) - Vec3(0, p.depth, 0),
                                     engine::quat_euler(0, heading_, 0), {p.width, 2, p.length}});
                break;
            }
            // The end is taken before the run-out moves the cursor, so it marks the line itself.
            // The route gets its last point here too, and the run-out is laid unguided so that no
            // arrow leads past the finish.
            case PieceKind::finish:
                out.end = here();
                route(out);
                // Road beyond the line, where the finished car comes to rest.
                ramp(RunOut, 0, p.width, out, false);
                break;
            default: out.markers.push_back({p.kind, here(), p.width}); break;
        }
    }

private:
    TrackPoint here() const { return {at_, heading_}; }

    // Drops a point within half a metre of the last one, as a very short piece would give.
    // BuildTrack turns each arrow towards the next, and two points in one place would give no
    // direction.
    void route(TrackLayout& out) {
        if (out.route.empty() || engine::distance(out.route.back(), at_) > 0.5) out.route.push_back(at_);
    }

    // A straight length of road, level or sloping: one box, and route arrows along it.
    void ramp(double length, double rise, double width, TrackLayout& out, bool guided = true) {
        // `length` is measured along the ground and the box along the slope. A length of 12 with a
        // rise of 5 gives a slope of 13 and a pitch of about 22.6 degrees.
        const Vec3 f = Forward(heading_);
        const double slope = std::hypot(length, rise);
        const double pitch = std::atan2(rise, length) * 180 / M_PI;
        // A positive turn about x tips +z downwards, so a climb needs the negative pitch.
        const engine::Quat rotation = engine::quat_euler(-pitch, heading_, 0);
        const Vec3 normal = rotation * engine::vec_up;
        const Vec3 from = at_;
        const Vec3 to = at_ + f * length + Vec3(0, rise, 0);
        // A little longer than the piece, so joints between slopes leave no step.
        out.road.push_back({PieceKind::ramp, (from + to) * 0.5 - normal * (RoadThickness / 2), rotation,
                            {width, RoadThickness, slope + 0.4}});
        // The count is rounded down but at least one, so short pieces still mark their start. A
        // slope of 13 gives 2 arrows, 6.5 apart.
        const int arrows = guided ? std::max(1, static_cast<int>(slope / RouteSpacing)) : 0;
        // The cursor is walked along the piece because route() reads it. The far end gets no
        // arrow, since a following road piece starts with one there.
        for (int i = 0; i < arrows; ++i) {
            at_ = engine::lerp(from, to, double(i) / arrows);
            route(out);
        }
        // The loop leaves the cursor short of the end, so it must be set here for the next piece
        // to join on.
        at_ = to;
    }

    // Replaces the arc with equal chords whose ends lie on it. A radius of 20 and an angle of 90
    // give 12 chords of 2 * 20 * sin(3.75 degrees), about 2.62 each. A negative angle bends left;
    // the absolute values keep the step count and chord length positive.
    void curve(const TrackPiece& p, TrackLayout& out) {
        const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(p.angle) / CurveStepDegrees)));
        const double turn = p.angle / steps;
        const double chord = 2 * p.radius * std::sin(Rad(std::abs(turn)) / 2);
        for (int i = 0; i < steps; ++i) {
            // A chord runs parallel to the arc's tangent at its middle, so it takes the heading
            // half a step on. Using the heading at its start would swing the curve wide of its
            // radius.
            const double mid = heading_ + turn / 2;
            const Vec3 to = at_ + Forward(mid) * chord;
            // The outer edge of a chord falls short of the next; the overlap closes it.
            const double overlap = p.width * std::tan(Rad(std::abs(turn)) / 2) + 0.2;
            // The box stays centred on the chord, so the overlap is shared by both ends. For a
            // width of 10 and steps of 7.5 degrees it is about 0.86 in all.
            out.road.push_back({PieceKind::curve, (at_ + to) * 0.5 - Vec3(0, RoadThickness / 2, 0),
                                engine::quat_euler(0, mid, 0), {p.width, RoadThickness, chord + overlap}});
            route(out);
            // The heading turns only after the move, since the next chord's middle heading is
            // worked out from it.
            at_ = to;
            heading_ += turn;
        }
    }

    // A vertical loop whose floor drifts sideways as it climbs, so the way out passes beside
    // the way in. The loop stands turned against the road by the drift's angle: a car that
    // drives straight into it follows the drifting floor round and leaves on its old heading,
    // `LoopShift` to the side.
    void loop(const TrackPiece& p, TrackLayout& out) {
        // Marks the entry. Further arrows come from every second segment and are pushed directly,
        // without the distance test in route().
        route(out);
        // The angle whose tangent is the sideways shift over the circumference. For a radius of 9
        // that is atan(9 / 56.5), about 9 degrees, and the loop's plane is turned left by it.
        const double drift = std::atan(LoopShift / (2 * M_PI * p.radius)) * 180 / M_PI;
        const double frame = heading_ - drift;
        const Vec3 f = Forward(frame), side = Right(frame);
        const double arc = 2 * M_PI * p.radius / LoopSegments;
        for (int i = 0; i < LoopSegments; ++i) {
            const double theta = (i + 0.5) * 2 * M_PI / LoopSegments;
            // The box tips back as theta grows: level at the bottom, upside down at 180 degrees.
            // Its normal therefore points to the loop's axis, and the road is on the inside.
            const engine::Quat rotation = engine::quat_euler(-theta * 180 / M_PI, frame, 0);
            const Vec3 normal = rotation * engine::vec_up;
            // A circle through the entry point, at height 0 for theta 0 and twice the radius at
            // the top, plus a share of the shift that grows evenly with theta.
            const Vec3 floor = at_ + f * (p.radius * std::sin(theta)) +
                               Vec3(0, p.radius * (1 - std::cos(theta)), 0) + side * (LoopShift * theta / (2 * M_PI));
            // Segments are 15 percent longer than their arc so that neighbours overlap. The width
            // is LoopWidth, whatever width the piece carries.
            out.road.push_back({PieceKind::loop, floor - normal * (RoadThickness / 2), rotation,
                                {LoopWidth, RoadThickness, arc * 1.15}});
            // Arrows round the loop, standing on its floor.
            if (i % 2 == 1) out.route.push_back(floor);
        }
        // Height and heading are as they were on entry. The shift follows the loop's own right, so
        // it also moves the cursor slightly ahead: about 1.4 for a radius of 9.
        at_ += side * LoopShift;
    }

    Vec3 at_;
    double heading_;
};

// Straights arrive here as ramps, because ramp() lays both. They alternate between two greys by
// their index in the whole road list, which makes movement visible on long runs.
engine::MaterialRef RoadPaint(PieceKind kind, size_t n) {
    switch (kind) {
        case PieceKind::loop: return parts::colour("StuntLoop", 0.55, 0.2, 0.75);
        case PieceKind::ramp:
            return n % 2 ? parts::colour("StuntRoadA", 0.32, 0.32, 0.36) : parts::colour("StuntRoadB", 0.4, 0.4, 0.44);
        default: return parts::colour("StuntCurve", 0.36, 0.36, 0.4);
    }
}

engine::Object* Box(const std::string& name, engine::Object* parent, const TrackBox& b,
                    const engine::MaterialRef& paint) {
    engine::Object* o = parts::shape(name, parent, engine::Primitive::box, paint, b.center, b.size);
    o->transform().set_rotation(b.rotation);
    return o;
}

// Turned by the heading alone, so a trigger on a slope still stands upright.
engine::Object* Trigger(const std::string& name, const std::string& tag, engine::Object* parent,
                        const TrackPoint& at, const Vec3& size) {
    engine::Object* o = parts::trigger(name, tag, parent, size);
    o->transform().set_local_position(at.position);
    o->transform().set_local_euler_angles({0, at.heading, 0});
    return o;
}

const char* MarkerTag(PieceKind kind) {
    switch (kind) {
        case PieceKind::checkpoint: return "RespawnPosition";
        case PieceKind::hero: return "HeroStunt";
        case PieceKind::stunt_on: return "stunt_on";
        default: return "stunt_off";
    }
}

// `n` counts through markers of all kinds, so a name's number is its place in that list, not among
// its own kind. A checkpoint of width 10 gets posts at -5 and 5.
void BuildMarker(const TrackMarker& m, engine::Object* parent, size_t n) {
    const std::string tag = MarkerTag(m.kind);
    engine::Object* o = Trigger(tag + std::to_string(n), tag, parent, m.at, {m.width, MarkerHeight, MarkerDepth});
    // What the player sees of it: a gate for a checkpoint, a glowing bar for a hero stunt.
    if (m.kind == PieceKind::checkpoint)
        for (int side = -1; side <= 1; side += 2)
            parts::shape("Post", o, engine::Primitive::box, parts::colour("CheckpointPost", 0.1, 0.8, 1),
                         {side * m.width / 2, 2, 0}, {0.4, 4, 0.4});
    if (m.kind == PieceKind::hero)
        parts::shape("Glow", o, engine::Primitive::box, parts::colour("HeroGlow", 1, 0.8, 0.1), {0, 0.05, 0},
                     {m.width, 0.1, 1});
}

// Start flares that burn until the robot turns into its car.
void StartEffects(engine::Object* root, const TrackPoint& start) {
    auto* off = root->add_component<OffParticles>();
    // One flare 7 to the left of the start and one 7 to the right, both handed to the OffParticles
    // on the root.
    for (int side = -1; side <= 1; side += 2) {
        engine::Object* flare = parts::anchor("StartFlare", root, start.position + Right(start.heading) * (side * 7.0));
        auto* fx = flare->add_component<engine::ParticleSystem>();
        fx->start_color = {1, 0.4, 0.1, 1};
        fx->start_lifetime = 1.2;
        fx->start_speed = 3;
        fx->rate_over_time = 30;
        off->particles.emplace_back(flare);
    }
}

}  // namespace

// Pure calculation: no objects are made, so a layout can be examined without building it. Only a
// finish piece sets `end`; otherwise it keeps its default.
TrackLayout LayOutTrack(const StuntTrack& track) {
    TrackLayout out;
    Layer layer(track.start);
    for (const TrackPiece& p : track.pieces) layer.lay(p, out);
    return out;
}

engine::Object* BuildTrack(const StuntTrack& track) {
    const TrackLayout layout = LayOutTrack(track);
    engine::Object* root = engine::create_object(track.name);
    engine::Object* road = engine::create_object("Road", root);
    for (size_t i = 0; i < layout.road.size(); ++i) {
        engine::Object* o = Box("Road" + std::to_string(i), road, layout.road[i], RoadPaint(layout.road[i].kind, i));
        o->add_component<engine::BoxCollider>();
    }
    for (size_t i = 0; i < layout.zones.size(); ++i) {
        const TrackBox& z = layout.zones[i];
        const bool water = z.kind == PieceKind::water;
        engine::Object* o = Box(water ? "Water" : "FailZone", root, z,
                                water ? parts::colour("Water", 0.1, 0.35, 0.8) : parts::colour("FailZone", 0.8, 0.15, 0.1));
        // Triggers let the car fall through. Water is recognised by its tag, a fail zone by its
        // StuntFailCheck.
        o->add_component<engine::BoxCollider>()->set_trigger(true);
        if (water)
            o->set_tag("Water");
        else
            o->add_component<StuntFailCheck>();
    }
    engine::Object* markers = engine::create_object("Markers", root);
    for (size_t i = 0; i < layout.markers.size(); ++i) BuildMarker(layout.markers[i], markers, i);
    // Only levels with the dive opening get this trigger. It stands at the track's own
    // `startStunt` point but shares the start's heading.
    if (StuntLevels::OpeningOf(track.level) == StuntLevels::Opening::dive) {
        // The pad the robot jumps from into its car after the dive.
        engine::Object* pad = Trigger("start_stunt", "start_stunt", root, {track.startStunt, track.start.heading}, {3, 3, 3});
        parts::shape("Pad", pad, engine::Primitive::cylinder, parts::colour("JumpPad", 0.2, 1, 0.4), {0, 0.03, 0},
                     {2.5, 0.03, 2.5});
    }
    engine::Object* guide = engine::create_object("WayToFinish", root);
    for (size_t i = 0; i < layout.route.size(); ++i) {
        engine::Object* arrow = engine::instantiate("RouteArrow", &guide->transform());
        // The arrow is placed before it is turned, as the direction depends on where it stands.
        // Both ends get the same small lift, which clears the road without tilting the arrow. The
        // last one has no successor and keeps its rotation.
        arrow->transform().set_position(layout.route[i] + Vec3(0, 0.02, 0));
        if (i + 1 < layout.route.size()) arrow->transform().look_at(layout.route[i + 1] + Vec3(0, 0.02, 0));
    }
    StartEffects(root, track.start);
    return root;
}

void register_stunt_tracks() {
    // The lambda outlives the loop, so it holds its own copy of the level number. The root it
    // returns is named after the track, not after the template.
    for (int level = 0; level < StuntLevels::LevelCount; ++level)
        engine::register_template("Level" + std::to_string(level), [level] {
            return BuildTrack(LoadStuntTracks(StuntTracksPath()).tracks.at(level));
        });
}

}  // namespace content
