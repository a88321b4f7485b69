// Vector and rotation math with the conventions the game code was written for: left-handed,
// y up, z forward; Euler angles in degrees applied about z, then x, then y.
#pragma once

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Quat = glm::dquat;

inline constexpr Vec3 vec_forward{0, 0, 1};
inline constexpr Vec3 vec_up{0, 1, 0};
inline constexpr Vec3 vec_right{1, 0, 0};

Quat quat_identity();
// Rotation of z degrees about z, then x about x, then y about y.
Quat quat_euler(const Vec3& degrees);
Quat quat_euler(double x, double y, double z);
// Euler angles in degrees, each in [0, 360).
Vec3 euler_of(const Quat& q);
// The rotation whose forward axis points along `direction`, with `up` as near up as it can be.
Quat quat_look_rotation(const Vec3& direction, const Vec3& up = vec_up);
Quat quat_angle_axis(double degrees, const Vec3& axis);
// Spherical and normalised-linear interpolation, the short way round; t clamped to 0..1.
Quat quat_slerp(const Quat& a, const Quat& b, double t);
Quat quat_lerp(const Quat& a, const Quat& b, double t);
double quat_angle(const Quat& a, const Quat& b);  // degrees
Quat quat_rotate_towards(const Quat& from, const Quat& to, double max_degrees);

double clamp01(double v);
double lerp(double a, double b, double t);  // t clamped
Vec3 lerp(const Vec3& a, const Vec3& b, double t);
// Shortest signed difference b - a in degrees, in (-180, 180].
double delta_angle(double a, double b);
// Interpolates angles the short way round.
double lerp_angle(double a, double b, double t);
double move_towards(double current, double target, double max_delta);
double move_towards_angle(double current, double target, double max_delta);
Vec3 move_towards(const Vec3& current, const Vec3& target, double max_delta);
double distance(const Vec3& a, const Vec3& b);
double magnitude(const Vec3& v);
Vec3 normalized(const Vec3& v);  // zero stays zero

}  // namespace engine
