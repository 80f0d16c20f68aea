#pragma once

// Vector and rotation maths on GLM types, with one fixed convention for the whole game:
//
// - Y is up, +Z is forward, +X is right: a left-handed world. Rotations are GLM's (Hamilton)
//   quaternions, so a positive angle about +Y turns +Z toward +X (a yaw to the right), about +X
//   turns +Z toward -Y (the nose pitches down) and about +Z turns +X toward +Y.
// - Angles are degrees everywhere in this interface.
// - Euler angles (x, y, z) are applied Z first, then X, then Y: Euler(e) = qY * qX * qZ.
//   EulerAngles reads them back with every component in [0, 360).
// - Forward(q) = q * (0, 0, 1), Right(q) = q * (1, 0, 0), Up(q) = q * (0, 1, 0).
// - Rotations compose like GLM's: (a * b) * v applies b first.
//
// Functions named "...Unclamped" accept any t; the others clamp t to [0, 1].

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace eng {

inline constexpr glm::vec3 WORLD_RIGHT{1.0f, 0.0f, 0.0f};
inline constexpr glm::vec3 WORLD_UP{0.0f, 1.0f, 0.0f};
inline constexpr glm::vec3 WORLD_FORWARD{0.0f, 0.0f, 1.0f};
inline constexpr glm::quat IDENTITY_ROTATION{1.0f, 0.0f, 0.0f, 0.0f};  // (w, x, y, z)
// |dot| of unit vectors beyond which FromToRotation and the slerps count them as parallel.
inline constexpr float PARALLEL_DOT = 1.0f - 1e-6f;

// Below this length a vector counts as zero for Normalized (and everything built on it).
inline constexpr float NORMALIZE_EPSILON = 1e-5f;

// ---- Scalars -------------------------------------------------------------------------------

float Clamp(float value, float min, float max);
int Clamp(int value, int min, int max);
float Clamp01(float value);
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
float InverseLerp(float a, float b, float value);
// t wrapped into [0, length): Repeat(-1, 3) = 2.
float Repeat(float t, float length);
// t bounced between 0 and length: PingPong(4, 3) = 2.
float PingPong(float t, float length);
// Shortest signed difference target - current in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Steps toward target by at most maxDelta and lands on it exactly; a negative maxDelta moves away.
float MoveTowards(float current, float target, float maxDelta);
// As MoveTowards, but along the shortest way round the circle (degrees).
float MoveTowardsAngle(float current, float target, float maxDelta);
// Equal within a relative tolerance of 1e-6 (and a few float epsilons near zero).
bool Approximately(float a, float b);

// ---- Vectors -------------------------------------------------------------------------------

float Magnitude(const glm::vec2& v);
float Magnitude(const glm::vec3& v);
float SqrMagnitude(const glm::vec2& v);
float SqrMagnitude(const glm::vec3& v);
float Distance(const glm::vec2& a, const glm::vec2& b);
float Distance(const glm::vec3& a, const glm::vec3& b);
// Unit length, or the zero vector when the length is NORMALIZE_EPSILON or less (never NaN).
glm::vec2 Normalized(const glm::vec2& v);
glm::vec3 Normalized(const glm::vec3& v);
// v shortened to maxLength when longer; otherwise unchanged.
glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength);
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength);
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t);
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec4 LerpUnclamped(const glm::vec4& a, const glm::vec4& b, float t);
// Moves in a straight line by at most maxDelta and lands on target exactly.
glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDelta);
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta);

// Spherical interpolation of vectors taken as directions: the direction turns by t of the angle
// between a and b, the length goes linearly from |a| to |b|. With a zero vector at either end it
// falls back to Lerp; opposite vectors turn about an axis perpendicular to a.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
glm::vec3 SlerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t);

// The part of v along onNormal (need not be unit); zero when onNormal is (near) zero.
glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal);
// v minus its part along normal (need not be unit); v itself when normal is (near) zero.
glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal);
// Unsigned angle in degrees, [0, 180]; 0 when either vector is (near) zero.
float Angle(const glm::vec3& from, const glm::vec3& to);
// Angle(from, to), negative when turning from onto to is a negative rotation about axis.
float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis);

// ---- Rotations -----------------------------------------------------------------------------

// A rotation of the given degrees about axis (need not be unit); identity for a zero axis.
glm::quat AngleAxis(float degrees, const glm::vec3& axis);
glm::quat Euler(const glm::vec3& degrees);
glm::quat Euler(float x, float y, float z);
// Euler angles in degrees with each component in [0, 360). Near a pitch of +-90 degrees the roll
// (z) reads as 0 and the yaw takes the whole turn about the vertical.
glm::vec3 EulerAngles(const glm::quat& q);

glm::vec3 Forward(const glm::quat& q);
glm::vec3 Right(const glm::quat& q);
glm::vec3 Up(const glm::quat& q);

// The rotation that turns +Z onto forward with its +Y as close to up as possible.
// Zero forward gives identity; an up that is zero or parallel to forward gives
// FromToRotation(+Z, forward).
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = WORLD_UP);
// The shortest rotation taking the direction of from onto that of to. Identity when either is
// zero; for opposite directions a half turn about an axis perpendicular to from.
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
// Turns from toward to by at most maxDegrees, landing on to exactly.
glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees);
// The angle in degrees of the rotation between a and b, [0, 180].
float Angle(const glm::quat& a, const glm::quat& b);
// Both take the shorter way round and return a unit quaternion.
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t);
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat LerpUnclamped(const glm::quat& a, const glm::quat& b, float t);

}  // namespace eng
