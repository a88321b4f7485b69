/*
 * Builds, takes apart and interpolates rotations, with clamped helpers for numbers, angles and
 * vectors. Angles come in and go out in degrees and are converted to radians only around the glm
 * and trigonometric calls. quat_euler() and euler_of() rely on the same axis order, so they must
 * change together.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kDeg = 3.14159265358979323846 / 180.0;

double wrap360(double deg) {
    double r = std::fmod(deg, 360.0);
    // fmod keeps the sign of its first argument: -30 stays -30 and becomes 330 here.
    if (r < 0) r += 360.0;
    // fmod can hand back 360 - epsilon rounding to 360.
    return r >= 360.0 ? 0.0 : r;
}

}  // namespace

Quat quat_identity() { return Quat(1, 0, 0, 0); }

Quat quat_euler(const Vec3& d) {
    const Quat qx = glm::angleAxis(d.x * kDeg, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(d.y * kDeg, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(d.z * kDeg, Vec3(0, 0, 1));
    return glm::normalize(qy * qx * qz);
}

Quat quat_euler(double x, double y, double z) { return quat_euler(Vec3(x, y, z)); }

Vec3 euler_of(const Quat& q) {
    // For M = Ry * Rx * Rz: M[1][2] = -sin x, M[1][0] = cos x sin z, M[1][1] = cos x cos z,
    // M[0][2] = sin y cos x, M[2][2] = cos y cos x (row, column).
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(q));
    // glm indexes matrices by column first, so the order is swapped to match the formulas above.
    auto at = [&](int row, int col) { return m[col][row]; };
    // Rounding can push the sine slightly past 1, where asin would return NaN.
    const double sx = std::clamp(-at(1, 2), -1.0, 1.0);
    double x = std::asin(sx), y, z;
    // Near x = 90 or -90, cos x vanishes and both arguments of each atan2 go to zero with it.
    if (std::abs(sx) < 0.9999999) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: put the whole turn into y.
        z = 0;
        // With z = 0, M[2][0] is -sin y and M[0][0] is cos y.
        y = std::atan2(-at(2, 0), at(0, 0));
    }
    return {wrap360(x / kDeg), wrap360(y / kDeg), wrap360(z / kDeg)};
}

Quat quat_look_rotation(const Vec3& direction, const Vec3& up) {
    const double len = glm::length(direction);
    if (len < 1e-12) return quat_identity();
    const Vec3 f = direction / len;
    Vec3 r = glm::cross(up, f);
    // An `up` parallel to the direction gives no usable cross product. vec_up replaces it, or
    // vec_right when the direction itself is close to vertical.
    if (glm::length(r) < 1e-9) r = glm::cross(std::abs(f.y) < 0.9 ? vec_up : vec_right, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::dmat3 m(r, u, f);  // columns: the rotated x, y and z axes
    return glm::normalize(glm::quat_cast(m));
}

Quat quat_angle_axis(double degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDeg, normalized(axis));
}

Quat quat_slerp(const Quat& a, const Quat& b, double t) {
    t = clamp01(t);
    // q and -q are the same rotation; flipping the sign when the dot product is negative picks the
    // shorter arc.
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(glm::slerp(a, bb, t));
}

Quat quat_lerp(const Quat& a, const Quat& b, double t) {
    t = clamp01(t);
    Quat bb = glm::dot(a, b) < 0 ? -b : b;
    return glm::normalize(Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t,
                               a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

double quat_angle(const Quat& a, const Quat& b) {
    // abs makes q and -q count as equal, and min keeps rounding from taking acos out of its
    // domain.
    const double d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0);
    return 2.0 * std::acos(d) / kDeg;
}

Quat quat_rotate_towards(const Quat& from, const Quat& to, double max_degrees) {
    const double angle = quat_angle(from, to);
    if (angle < 1e-9) return to;
    // 90 degrees apart with 30 allowed gives t = 1/3. A negative limit is clamped to t = 0 and
    // stays at `from`.
    return quat_slerp(from, to, std::min(1.0, max_degrees / angle));
}

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double lerp(double a, double b, double t) { return a + (b - a) * clamp01(t); }
Vec3 lerp(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * clamp01(t); }

double delta_angle(double a, double b) {
    // From 350 to 10, fmod gives -340, and adding 360 gives 20.
    double d = std::fmod(b - a, 360.0);
    if (d > 180.0) d -= 360.0;
    if (d <= -180.0) d += 360.0;
    return d;
}

// The result is not wrapped: from 350 to 10 with t = 1 it is 370.
double lerp_angle(double a, double b, double t) { return a + delta_angle(a, b) * clamp01(t); }

double move_towards(double current, double target, double max_delta) {
    if (std::abs(target - current) <= max_delta) return target;
    return current + (target > current ? max_delta : -max_delta);
}

double move_towards_angle(double current, double target, double max_delta) {
    const double d = delta_angle(current, target);
    // Within reach, the target is returned as the caller wrote it: 350 towards 10 with a step of
    // 30 gives 10, not 370.
    if (-max_delta < d && d < max_delta) return target;
    return move_towards(current, current + d, max_delta);
}

Vec3 move_towards(const Vec3& current, const Vec3& target, double max_delta) {
    const Vec3 d = target - current;
    const double len = glm::length(d);
    if (len <= max_delta || len < 1e-12) return target;
    return current + d / len * max_delta;
}

double distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
double magnitude(const Vec3& v) { return glm::length(v); }
Vec3 normalized(const Vec3& v) {
    const double len = glm::length(v);
    return len < 1e-12 ? Vec3(0) : v / len;
}

}  // namespace engine
