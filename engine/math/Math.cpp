/*
 * Scalar, vector and quaternion helpers that take and return angles in degrees and compute in
 * radians. The clamped interpolators limit t to 0..1 and pass on to their Unclamped forms, so the
 * formulas live there. Zero-length, parallel and opposite inputs get branches of their own,
 * because the general formulas would divide by a length or sine near zero. Euler composes its
 * turns as Y * X * Z, and EulerAngles undoes exactly that order, so the two must change together.
 */
#include "engine/math/Math.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/mat3x3.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

namespace {

constexpr float FLOAT_EPSILON = std::numeric_limits<float>::epsilon();
// Squared length below which a projection axis counts as zero.
constexpr float SQR_ZERO = 1e-12f;

template <glm::length_t L>
glm::vec<L, float> NormalizedImpl(const glm::vec<L, float>& v) {
    // A vector too short to have a direction becomes exactly zero; AngleAxis, LookRotation and
    // FromToRotation compare with zero to detect that.
    const float length = glm::length(v);
    return length > NORMALIZE_EPSILON ? v / length : glm::vec<L, float>(0.0f);
}

template <glm::length_t L>
glm::vec<L, float> ClampMagnitudeImpl(const glm::vec<L, float>& v, float maxLength) {
    const float sqr = glm::dot(v, v);
    // Comparing squares saves the root when nothing has to be shortened: (3, 4) is returned as is
    // for a limit of 10 and becomes (0.6, 0.8) for a limit of 1.
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

template <glm::length_t L>
glm::vec<L, float> MoveTowardsImpl(const glm::vec<L, float>& current, const glm::vec<L, float>& target,
                                   float maxDelta) {
    const glm::vec<L, float> delta = target - current;
    const float sqr = glm::dot(delta, delta);
    // A step that reaches the target returns it exactly: from (0, 0) to (3, 4), a step of 5 lands
    // and a step of 2 gives (1.2, 1.6). The sign of maxDelta is tested because squaring loses it;
    // a negative step moves away from the target.
    if (sqr == 0.0f || (maxDelta >= 0.0f && sqr <= maxDelta * maxDelta)) return target;
    return current + delta / std::sqrt(sqr) * maxDelta;
}

// Any unit vector perpendicular to the unit vector v.
glm::vec3 Perpendicular(const glm::vec3& v) {
    glm::vec3 axis = glm::cross(WORLD_RIGHT, v);
    // The first cross product vanishes when v lies along WORLD_RIGHT, so another axis is needed
    // there.
    if (glm::dot(axis, axis) < 1e-6f) axis = glm::cross(WORLD_UP, v);
    return glm::normalize(axis);
}

float WrapDegrees(double degrees) {
    double wrapped = std::fmod(degrees, 360.0);
    // fmod keeps the sign of its input, so -30 stays -30 until a full turn makes it 330.
    if (wrapped < 0.0) wrapped += 360.0;
    const float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;  // -1e-9 rounds up to 360
}

}  // namespace

// ---- Scalars -------------------------------------------------------------------------------

float Clamp(float value, float min, float max) {
    // NaN fails both comparisons and is returned unchanged.
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

// Equal ends give 0 instead of a division by zero. A descending range works too: InverseLerp(10,
// 0, 2.5) is 0.75.
float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }

float Repeat(float t, float length) {
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 0.0f)) return 0.0f;
    // floor rounds down for negative t as well, so Repeat(-1, 3) is 2. Rounding may still land on
    // length or just below zero; the next line turns both into 0.
    const float result = t - std::floor(t / length) * length;
    return result >= length || result < 0.0f ? 0.0f : result;
}

float PingPong(float t, float length) {
    const float wrapped = Repeat(t, length * 2.0f);
    // The wrapped value climbs to length and then folds back: for t = 4 and length = 3 it is 4,
    // and the result is 3 - 1 = 2.
    return length - std::fabs(wrapped - length);
}

float DeltaAngle(float current, float target) {
    // Repeat gives the turn in 0..360, and anything over 180 is shorter the other way: 350 to 10
    // gives 20, while 10 to 350 gives 340 and then -20.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // The target is returned as given, but a partial step counts on from current without wrapping:
    // from 358 towards 10 by 5 gives 363. A negative maxDelta never passes this test and turns
    // away from the target.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

bool Approximately(float a, float b) {
    // The tolerance grows with the values, 0.001 at 1000, and the fixed floor takes over below
    // about 0.95, where a purely relative one would shrink to nothing.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLOAT_EPSILON * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// ---- Vectors -------------------------------------------------------------------------------

float Magnitude(const glm::vec2& v) { return glm::length(v); }
float Magnitude(const glm::vec3& v) { return glm::length(v); }
float SqrMagnitude(const glm::vec2& v) { return glm::dot(v, v); }
float SqrMagnitude(const glm::vec3& v) { return glm::dot(v, v); }
float Distance(const glm::vec2& a, const glm::vec2& b) { return glm::length(b - a); }
float Distance(const glm::vec3& a, const glm::vec3& b) { return glm::length(b - a); }
glm::vec2 Normalized(const glm::vec2& v) { return NormalizedImpl(v); }
glm::vec3 Normalized(const glm::vec3& v) { return NormalizedImpl(v); }
glm::vec2 ClampMagnitude(const glm::vec2& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }
glm::vec3 ClampMagnitude(const glm::vec3& v, float maxLength) { return ClampMagnitudeImpl(v, maxLength); }

glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
glm::vec4 Lerp(const glm::vec4& a, const glm::vec4& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
glm::vec2 LerpUnclamped(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * t; }
glm::vec3 LerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * t; }
glm::vec4 LerpUnclamped(const glm::vec4& a, const glm::vec4& b, float t) { return a + (b - a) * t; }

glm::vec2 MoveTowards(const glm::vec2& current, const glm::vec2& target, float maxDelta) {
    return MoveTowardsImpl(current, target, maxDelta);
}
glm::vec3 MoveTowards(const glm::vec3& current, const glm::vec3& target, float maxDelta) {
    return MoveTowardsImpl(current, target, maxDelta);
}

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

glm::vec3 SlerpUnclamped(const glm::vec3& a, const glm::vec3& b, float t) {
    const float lengthA = glm::length(a);
    const float lengthB = glm::length(b);
    if (lengthA <= NORMALIZE_EPSILON || lengthB <= NORMALIZE_EPSILON) return LerpUnclamped(a, b, t);

    const glm::vec3 fromDir = a / lengthA;
    const glm::vec3 toDir = b / lengthB;
    // Rounding can push the dot product of two unit vectors just past 1, where acos returns NaN.
    const float cosAngle = Clamp(glm::dot(fromDir, toDir), -1.0f, 1.0f);
    glm::vec3 direction;
    // Nearly equal directions leave almost nothing to normalize in across, so they are blended
    // directly.
    if (cosAngle > PARALLEL_DOT) {
        direction = Normalized(LerpUnclamped(fromDir, toDir, t));
    } else if (cosAngle < -PARALLEL_DOT) {
        // Opposite directions define no plane, so the half turn goes around an arbitrary
        // perpendicular axis.
        direction = glm::angleAxis(glm::pi<float>() * t, Perpendicular(fromDir)) * fromDir;
    } else {
        // Turn within the plane of the two directions.
        const float angle = std::acos(cosAngle) * t;
        // Taking away the part along fromDir leaves a unit vector at a right angle to it, so t = 0
        // gives fromDir and t = 1 gives toDir.
        const glm::vec3 across = glm::normalize(toDir - fromDir * cosAngle);
        direction = fromDir * std::cos(angle) + across * std::sin(angle);
    }
    // Length is blended apart from direction: halfway from (2, 0, 0) to (0, 4, 0) the length is 3,
    // where a straight Lerp gives about 2.24.
    return direction * LerpUnclamped(lengthA, lengthB, t);
}

glm::vec3 Project(const glm::vec3& v, const glm::vec3& onNormal) {
    const float sqr = glm::dot(onNormal, onNormal);
    if (sqr < SQR_ZERO) return glm::vec3(0.0f);
    // Dividing by the squared length means onNormal need not be a unit vector.
    return onNormal * (glm::dot(v, onNormal) / sqr);
}

glm::vec3 ProjectOnPlane(const glm::vec3& v, const glm::vec3& normal) {
    const float sqr = glm::dot(normal, normal);
    // A zero normal defines no plane, so nothing is removed from v.
    if (sqr < SQR_ZERO) return v;
    return v - normal * (glm::dot(v, normal) / sqr);
}

float Angle(const glm::vec3& from, const glm::vec3& to) {
    const float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f) return 0.0f;
    const float cosAngle = Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f);
    return glm::degrees(std::acos(cosAngle));
}

float SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float angle = Angle(from, to);
    // The axis only picks the sign: from +X to +Y is 90 about +Z and -90 about -Z. An axis lying
    // in the plane of both vectors gives the positive angle.
    return glm::dot(axis, glm::cross(from, to)) < 0.0f ? -angle : angle;
}

// ---- Rotations -----------------------------------------------------------------------------

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    const glm::vec3 unit = Normalized(axis);
    if (unit == glm::vec3(0.0f)) return IDENTITY_ROTATION;
    return glm::angleAxis(glm::radians(degrees), unit);
}

glm::quat Euler(const glm::vec3& degrees) {
    // The rightmost factor acts first: the turn about Z, then X, then Y.
    return glm::angleAxis(glm::radians(degrees.y), WORLD_UP) * glm::angleAxis(glm::radians(degrees.x), WORLD_RIGHT) *
           glm::angleAxis(glm::radians(degrees.z), WORLD_FORWARD);
}

glm::quat Euler(float x, float y, float z) { return Euler(glm::vec3(x, y, z)); }

glm::vec3 EulerAngles(const glm::quat& rotation) {
    // Read the matrix of qY * qX * qZ in double:
    //   m12 = -sin x,  m02 / m22 = tan y,  m10 / m11 = tan z.
    const glm::dquat q = glm::normalize(glm::dquat(rotation));
    const double m00 = 1.0 - 2.0 * (q.y * q.y + q.z * q.z);
    const double m02 = 2.0 * (q.x * q.z + q.w * q.y);
    const double m10 = 2.0 * (q.x * q.y + q.w * q.z);
    const double m11 = 1.0 - 2.0 * (q.x * q.x + q.z * q.z);
    const double m12 = 2.0 * (q.y * q.z - q.w * q.x);
    const double m20 = 2.0 * (q.x * q.z - q.w * q.y);
    const double m22 = 1.0 - 2.0 * (q.x * q.x + q.y * q.y);

    // This cosine is never negative, so x lies within -90..90 before wrapping. Euler(100, 0, 0)
    // therefore reads back as about (80, 180, 180), the same rotation in other angles.
    const double cosX = std::hypot(m10, m11);
    const double x = std::atan2(-m12, cosX);
    double y = 0.0;
    double z = 0.0;
    // All four inputs of these atan2 calls shrink with cos x, so close to 90 degrees their ratios
    // carry no usable angle.
    if (cosX > 1e-3) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        // Pitch at +-90: yaw and roll turn about the same axis; give it all to the yaw.
        y = std::atan2(-m20, m00);
    }
    constexpr double toDegrees = 180.0 / glm::pi<double>();
    return {WrapDegrees(x * toDegrees), WrapDegrees(y * toDegrees), WrapDegrees(z * toDegrees)};
}

glm::vec3 Forward(const glm::quat& q) { return q * WORLD_FORWARD; }
glm::vec3 Right(const glm::quat& q) { return q * WORLD_RIGHT; }
glm::vec3 Up(const glm::quat& q) { return q * WORLD_UP; }

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    const glm::vec3 f = Normalized(forward);
    if (f == glm::vec3(0.0f)) return IDENTITY_ROTATION;
    // up only has to lean the right way; the basis below rebuilds an exact one from f and r.
    const glm::vec3 right = glm::cross(Normalized(up), f);
    // An up vector that is zero or parallel to forward gives no right axis, so the shortest turn
    // onto f decides the roll.
    if (glm::dot(right, right) < 1e-10f) return FromToRotation(WORLD_FORWARD, f);
    const glm::vec3 r = glm::normalize(right);
    const glm::mat3 basis(r, glm::cross(f, r), f);  // columns: the images of +X, +Y, +Z
    return glm::normalize(glm::quat_cast(basis));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    const glm::vec3 a = Normalized(from);
    const glm::vec3 b = Normalized(to);
    if (a == glm::vec3(0.0f) || b == glm::vec3(0.0f)) return IDENTITY_ROTATION;
    const float cosAngle = glm::dot(a, b);
    if (cosAngle > PARALLEL_DOT) return IDENTITY_ROTATION;
    if (cosAngle < -PARALLEL_DOT) return glm::angleAxis(glm::pi<float>(), Perpendicular(a));
    // Half-angle form: w = cos(angle / 2), xyz = axis * sin(angle / 2).
    const float s = std::sqrt((1.0f + cosAngle) * 2.0f);
    // The cross product has length sin(angle) and s is 2 * cos(angle / 2), so the quotient has
    // length sin(angle / 2). For 90 degrees, s is about 1.414 and w about 0.707.
    const glm::vec3 axis = glm::cross(a, b) / s;
    return glm::normalize(glm::quat(s * 0.5f, axis.x, axis.y, axis.z));
}

glm::quat RotateTowards(const glm::quat& from, const glm::quat& to, float maxDegrees) {
    const float angle = Angle(from, to);
    // The zero test matters for a negative maxDegrees, which would otherwise divide by zero. With
    // a 40 degree gap, -10 gives t = -0.25 and turns away from the target.
    if (angle == 0.0f || maxDegrees >= angle) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

float Angle(const glm::quat& a, const glm::quat& b) {
    // The angle of a^-1 * b, from atan2 so that small angles stay precise.
    const glm::quat relative = glm::conjugate(a) * b;
    const float sinHalf = glm::length(glm::vec3(relative.x, relative.y, relative.z));
    // q and -q are the same rotation, so the sign of w is dropped and the result stays within
    // 0..180.
    return glm::degrees(2.0f * std::atan2(sinHalf, std::fabs(relative.w)));
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

glm::quat SlerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    glm::quat to = b;
    float cosAngle = glm::dot(a, b);
    // Negating b keeps its rotation but takes the shorter way around.
    if (cosAngle < 0.0f) {
        to = -b;
        cosAngle = -cosAngle;
    }
    // Here the sine used as divisor is close to zero, and a normalized blend is practically the
    // same path.
    if (cosAngle > PARALLEL_DOT) return LerpUnclamped(a, to, t);
    // This is the angle between the quaternions, half the turn between the rotations.
    const float angle = std::acos(Clamp(cosAngle, -1.0f, 1.0f));
    const float sinAngle = std::sin(angle);
    const glm::quat result =
        a * (std::sin((1.0f - t) * angle) / sinAngle) + to * (std::sin(t * angle) / sinAngle);
    return glm::normalize(result);
}

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

glm::quat LerpUnclamped(const glm::quat& a, const glm::quat& b, float t) {
    const glm::quat to = glm::dot(a, b) < 0.0f ? -b : b;
    const glm::quat result = a * (1.0f - t) + to * t;
    const float length = glm::length(result);
    // The blend can cancel out to zero when t lies outside 0..1 or an input is zero, which leaves
    // nothing to normalize.
    return length > 0.0f ? result / length : IDENTITY_ROTATION;
}

}  // namespace eng
