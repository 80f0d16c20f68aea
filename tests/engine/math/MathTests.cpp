/*
 * Pins down the conventions and edge cases of the engine's math: which way angles turn, the Euler
 * order, look and shortest-turn rotations, interpolation, projections and scalar helpers. Near
 * compares vectors component by component within a tolerance, and SameRotation compares rotations
 * by the angle between them. EXPECT_EQ appears where a result has to be exact, such as a step that
 * reaches its target.
 */
#include "engine/math/Math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using glm::quat;
using glm::vec3;

// Serves both as a distance and, in the checks on Angle, as a number of degrees.
constexpr float TOL = 1e-4f;

::testing::AssertionResult Near(const vec3& actual, const vec3& expected, float tol = TOL) {
    // Every test here is false for NaN, so a NaN component makes the check fail instead of
    // slipping through.
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Same rotation: q and -q count as equal.
::testing::AssertionResult SameRotation(const quat& a, const quat& b, float degrees = 0.01f) {
    // Leans on eng::Angle giving 0 for q and -q, which AngleBetweenRotations checks directly.
    const float angle = eng::Angle(a, b);
    if (angle <= degrees) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

const vec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};

TEST(MathConvention, PositiveAnglesTurnTheWorldAxesOneWay) {
    EXPECT_TRUE(Near(eng::AngleAxis(90, Y) * Z, X));   // yaw right
    EXPECT_TRUE(Near(eng::AngleAxis(90, X) * Z, -Y));  // pitch down
    EXPECT_TRUE(Near(eng::AngleAxis(90, Z) * X, Y));
    EXPECT_TRUE(Near(eng::AngleAxis(90, vec3(0, 5, 0)) * Z, X));  // axis need not be unit
    // A zero axis names no direction to turn about, so the result is no turn at all.
    EXPECT_TRUE(SameRotation(eng::AngleAxis(90, vec3(0)), eng::IDENTITY_ROTATION));

    const quat yaw = eng::Euler(0, 90, 0);
    EXPECT_TRUE(Near(eng::Forward(yaw), X));
    EXPECT_TRUE(Near(eng::Right(yaw), -Z));
    EXPECT_TRUE(Near(eng::Up(yaw), Y));
}

TEST(MathConvention, EulerAppliesZThenXThenY) {
    // Each pair of turns gives a different result in any other order.
    EXPECT_TRUE(Near(eng::Euler(90, 90, 0) * Z, -Y));
    // Pitch leaves X alone and yaw then takes it to -Z; with yaw first, X would go to -Z and pitch
    // would lift it to Y.
    EXPECT_TRUE(Near(eng::Euler(90, 90, 0) * X, -Z));
    EXPECT_TRUE(Near(eng::Euler(0, 90, 90) * X, Y));
    // Roll takes X to Y, then pitch takes Y to Z; with pitch first the result would be Y.
    EXPECT_TRUE(Near(eng::Euler(90, 0, 90) * X, Z));
}

TEST(MathConvention, YawFacingAGroundPointMatchesTheHeroRigFormula) {
    // The rig's yaw: atan2(own.x - p.x, own.z - p.z) in degrees, minus 180, faces p.
    const vec3 own{2, 0, 1};
    for (const vec3 p : {vec3(2, 0, 6), vec3(7, 0, 1), vec3(-3, 0, -4), vec3(0, 0, 3)}) {
        // For p = (7, 0, 1) this is atan2(-5, 0) = -90 degrees, minus 180 = -270, the same turn as
        // a yaw of 90, which faces X.
        const float yaw = glm::degrees(std::atan2(own.x - p.x, own.z - p.z)) - 180.0f;
        EXPECT_TRUE(Near(eng::Forward(eng::Euler(0, yaw, 0)), eng::Normalized(p - own)));
        EXPECT_TRUE(SameRotation(eng::Euler(0, yaw, 0), eng::LookRotation(p - own)));
    }
}

TEST(MathEuler, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        vec3 in, out;
    };
    // Expected values are wrapped by whole turns: 725 - 720 = 5 and -370 + 720 = 350. A pitch of
    // 100 goes past the vertical, so it reads as 180 - 100 = 80 with yaw and roll both turned by
    // 180.
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 200, 45}, {30, 200, 45}},
        {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 0, -10}, {0, 0, 350}},  // the camera roll wraps this back to -10
        {{10, 20, 30}, {10, 20, 30}},
        {{350, 725, -370}, {350, 5, 350}},
        {{100, 0, 0}, {80, 180, 180}},  // past the vertical reads as the equivalent pitch
    };
    for (const Case& c : cases) {
        const vec3 e = eng::EulerAngles(eng::Euler(c.in));
        EXPECT_TRUE(Near(e, c.out, 1e-3f)) << "in " << c.in.x << " " << c.in.y << " " << c.in.z;
    }
}

TEST(MathEuler, EulerAnglesRebuildTheSameRotationEvenAtTheVertical) {
    const std::vector<vec3> inputs = {{90, 30, 0}, {90, 30, 20}, {-90, 45, 60}, {89.99f, 10, 20},
                                      {-1e-5f, -1e-5f, -1e-5f}, {123, 234, 345}, {45, 180, 270}};
    for (const vec3& in : inputs) {
        const quat q = eng::Euler(in);
        const vec3 e = eng::EulerAngles(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The tiny negative inputs make this bound hard to keep: floats just below 360 lie
            // about 3e-5 apart, so -1e-5 + 360 rounds to 360 itself.
            EXPECT_LT(e[i], 360.0f);
        }
        // Compares rotations, not angles, because several sets of angles can describe one
        // rotation.
        EXPECT_TRUE(SameRotation(eng::Euler(e), q, 0.02f)) << "in " << in.x << " " << in.y << " " << in.z;
    }
    // At a pitch of 90, yaw and roll turn about the same line, so only their difference remains:
    // 30 - 20 = 10.
    EXPECT_TRUE(Near(eng::EulerAngles(eng::Euler(90, 30, 20)), {90, 10, 0}, 1e-2f));  // roll folds into yaw
}

TEST(MathRotation, LookRotationMapsForwardToZAndKeepsUpInItsPlane) {
    struct Case {
        vec3 forward, up;
    };
    // Neither vector has to be of unit length, and up need not be square to forward. Forward (0,
    // 0, 1) with up (1, 1, 0) is a pure roll of 45 degrees.
    const std::vector<Case> cases = {
        {{1, 0, 0}, Y}, {{0, 0, -3}, Y}, {{1, 2, 3}, Y}, {{0, 0, 1}, {1, 1, 0}}, {{4, -1, 2}, {0, 0, -2}}};
    for (const Case& c : cases) {
        const quat q = eng::LookRotation(c.forward, c.up);
        const vec3 f = eng::Normalized(c.forward);
        EXPECT_TRUE(Near(eng::Forward(q), f));
        const vec3 up = eng::Up(q);
        EXPECT_NEAR(glm::dot(up, f), 0.0f, TOL);
        // Up is the given up with its forward part removed, so it leans the same way.
        EXPECT_TRUE(Near(up, eng::Normalized(eng::ProjectOnPlane(c.up, f))));
        EXPECT_TRUE(Near(eng::Right(q), glm::cross(up, f)));  // left-handed: right = up x forward
    }
    EXPECT_TRUE(SameRotation(eng::LookRotation(X), eng::Euler(0, 90, 0)));
}

TEST(MathRotation, LookRotationDegenerateInputs) {
    EXPECT_TRUE(SameRotation(eng::LookRotation(vec3(0)), eng::IDENTITY_ROTATION));
    // Not exactly zero, but short enough to be treated as having no direction.
    EXPECT_TRUE(SameRotation(eng::LookRotation(vec3(1e-7f, 0, 0)), eng::IDENTITY_ROTATION));
    // A bone along the world up seen with world up: forward still lands on it.
    EXPECT_TRUE(Near(eng::Forward(eng::LookRotation(Y, Y)), Y));
    // With forward along up, their cross product vanishes and gives no right axis. The roll is
    // then not fixed by the input, so only forward is checked.
    EXPECT_TRUE(Near(eng::Forward(eng::LookRotation(-Y * 2.0f, Y)), -Y));
    EXPECT_TRUE(Near(eng::Forward(eng::LookRotation(Z, vec3(0))), Z));
}

TEST(MathRotation, FromToRotationIsTheShortestTurn) {
    struct Case {
        vec3 from, to;
    };
    // Opposite vectors have no single shortest turn, since any axis square to them will do; the
    // checks therefore look at where the vector lands and how far it turned, not at the axis. The
    // last case is about 0.006 degrees short of opposite, where the cross product is tiny but not
    // zero.
    const std::vector<Case> cases = {{X, Y},          {X, {3, 4, 0}}, {{0, 2, 0}, {1, 1, 1}}, {Z, -Z},
                                     {X, -X * 5.0f},  {Y, -Y},        {X, X * 2.0f},          {{1, 2, 3}, {-1, -2, -3}},
                                     {{1, 0, 0}, {-1, 1e-4f, 0}}};
    for (const Case& c : cases) {
        const quat q = eng::FromToRotation(c.from, c.to);
        EXPECT_NEAR(glm::length(q), 1.0f, TOL);
        EXPECT_TRUE(Near(q * eng::Normalized(c.from), eng::Normalized(c.to), 1e-3f));
        // This is what makes the turn the shortest: a rotation with extra twist about the target
        // would still land on it but would have a larger angle.
        EXPECT_NEAR(eng::Angle(eng::IDENTITY_ROTATION, q), eng::Angle(c.from, c.to), 0.02f);
    }
    EXPECT_TRUE(SameRotation(eng::FromToRotation(vec3(0), X), eng::IDENTITY_ROTATION));
    EXPECT_TRUE(SameRotation(eng::FromToRotation(X, vec3(0)), eng::IDENTITY_ROTATION));
}

TEST(MathRotation, AngleBetweenRotations) {
    const quat id = eng::IDENTITY_ROTATION;
    EXPECT_NEAR(eng::Angle(id, eng::Euler(0, 90, 0)), 90.0f, TOL);
    EXPECT_NEAR(eng::Angle(eng::Euler(0, 30, 0), eng::Euler(0, 90, 0)), 60.0f, TOL);
    // 190 degrees one way is 360 - 190 = 170 the other way.
    EXPECT_NEAR(eng::Angle(id, eng::Euler(0, 190, 0)), 170.0f, 1e-3f);  // the shorter way round
    EXPECT_NEAR(eng::Angle(eng::Euler(10, 20, 30), -eng::Euler(10, 20, 30)), 0.0f, TOL);
    // The dot product of these two is about 1 - 1e-7, less than two float steps from 1, so an acos
    // of it would miss this tolerance.
    EXPECT_NEAR(eng::Angle(id, eng::AngleAxis(0.05f, X)), 0.05f, 1e-4f);  // small angles stay precise
}

TEST(MathRotation, RotateTowardsStepsAndLandsExactly) {
    const quat from = eng::IDENTITY_ROTATION;
    const quat to = eng::Euler(0, 90, 0);
    const quat step = eng::RotateTowards(from, to, 30);
    EXPECT_NEAR(eng::Angle(from, step), 30.0f, 1e-3f);
    EXPECT_NEAR(eng::Angle(step, to), 60.0f, 1e-3f);
    EXPECT_TRUE(Near(eng::Forward(step), eng::Forward(eng::Euler(0, 30, 0))));
    // The step exceeds the 90 degrees that remain, so the target itself comes back, compared
    // without tolerance.
    EXPECT_EQ(eng::RotateTowards(from, to, 200), to);
    // Here the angle left is zero, so a step fraction can't come from dividing by it.
    EXPECT_EQ(eng::RotateTowards(to, to, 5), to);
}

TEST(MathRotation, QuaternionInterpolationClampsAndTakesTheShortWay) {
    const quat a = eng::IDENTITY_ROTATION;
    const quat b = eng::Euler(0, 90, 0);
    using Interpolation = quat (*)(const quat&, const quat&, float);
    // Slerp and Lerp are overloaded for other types too; the conversion to this pointer type
    // selects the quaternion versions.
    for (Interpolation interp : {Interpolation(&eng::Slerp), Interpolation(&eng::Lerp)}) {
        EXPECT_TRUE(SameRotation(interp(a, b, 2.0f), b));
        EXPECT_TRUE(SameRotation(interp(a, b, -1.0f), a));
        // Matters above all for Lerp: a straight blend of two different unit quaternions is
        // shorter than 1 until it is normalized.
        EXPECT_NEAR(glm::length(interp(a, b, 0.3f)), 1.0f, TOL);
        EXPECT_TRUE(SameRotation(interp(a, -b, 0.5f), interp(a, b, 0.5f)));  // -b is the same turn
    }
    EXPECT_TRUE(SameRotation(eng::Slerp(a, b, 0.5f), eng::Euler(0, 45, 0)));
    EXPECT_TRUE(SameRotation(eng::Slerp(a, b, 0.25f), eng::Euler(0, 22.5f, 0)));
    // The fraction scales the 90 degree turn without a clamp: 2 * 90 = 180, and below -0.5 * 90 =
    // -45.
    EXPECT_TRUE(SameRotation(eng::SlerpUnclamped(a, b, 2.0f), eng::Euler(0, 180, 0)));
    EXPECT_TRUE(SameRotation(eng::SlerpUnclamped(a, b, -0.5f), eng::Euler(0, -45, 0)));
    // Only at the middle does a straight blend agree with an even turn; at 0.25 the angles would
    // differ, so Lerp gets no such check.
    EXPECT_TRUE(SameRotation(eng::LerpUnclamped(a, b, 0.5f), eng::Euler(0, 45, 0)));  // symmetric midpoint
}

TEST(MathVector, SlerpTurnsTheDirectionAndLerpsTheLength) {
    // The length goes halfway from 1 to 2, giving 1.5, while the direction turns 45 of the 90
    // degrees.
    const vec3 mid = eng::Slerp(X, Z * 2.0f, 0.5f);
    EXPECT_NEAR(eng::Magnitude(mid), 1.5f, TOL);
    EXPECT_TRUE(Near(eng::Normalized(mid), eng::Normalized(vec3(1, 0, 1))));
    EXPECT_TRUE(Near(eng::Slerp(X, Z * 2.0f, 3.0f), Z * 2.0f));
    // Doubling the quarter turn from X to Z makes a half turn, which ends at -X.
    const vec3 beyond = eng::SlerpUnclamped(X, Z, 2.0f);
    EXPECT_TRUE(Near(beyond, -X));

    // Opposite directions still turn through a half circle at constant length.
    const vec3 across = eng::Slerp(X, -X, 0.5f);
    // Which way round the half circle goes is left open; only the length and the right angle to X
    // are required.
    EXPECT_NEAR(eng::Magnitude(across), 1.0f, TOL);
    EXPECT_NEAR(glm::dot(across, X), 0.0f, TOL);
    // A zero end falls back to a straight line.
    EXPECT_TRUE(Near(eng::Slerp(vec3(0), vec3(0, 4, 0), 0.25f), {0, 1, 0}));
}

TEST(MathVector, SlerpAtTheAngleFractionLandsOnTheConeRim) {
    // The loose body parts' fling: a direction outside a cone is pulled back onto its rim.
    const vec3 base = eng::Normalized(vec3(0, 1, 2));
    for (const vec3 dir : {vec3(1, 0, 0), vec3(0, -1, 0), vec3(-0.6f, 0.0f, -0.8f), vec3(0, -1, -2) / std::sqrt(5.0f)}) {
        const float angle = eng::Angle(base, dir);
        // Keeps the fraction below 1; at a smaller angle Slerp would clamp and return dir, which
        // is not on the rim.
        ASSERT_GT(angle, 45.0f);
        // For dir (1, 0, 0) the angle is 90, so the fraction is 0.5. The last dir is opposite to
        // base, so its fraction is 45 / 180 = 0.25.
        const vec3 rim = eng::Slerp(base, dir, 45.0f / angle);
        EXPECT_NEAR(eng::Angle(base, rim), 45.0f, 0.05f);
        EXPECT_NEAR(eng::Magnitude(rim), 1.0f, TOL);
    }
}

TEST(MathVector, AnglesAndProjections) {
    EXPECT_NEAR(eng::Angle(X, Y), 90.0f, TOL);
    EXPECT_NEAR(eng::Angle(X * 3.0f, vec3(1, 1, 0)), 45.0f, 1e-3f);
    EXPECT_NEAR(eng::Angle(X, -X), 180.0f, TOL);
    // A zero vector has no direction; the answer is exactly 0, not NaN.
    EXPECT_EQ(eng::Angle(vec3(0), X), 0.0f);
    EXPECT_NEAR(eng::SignedAngle(Z, X, Y), 90.0f, TOL);
    EXPECT_NEAR(eng::SignedAngle(X, Z, Y), -90.0f, TOL);
    // Turning the axis over flips the sign, and its length has no effect.
    EXPECT_NEAR(eng::SignedAngle(X, Z, -Y * 3.0f), 90.0f, TOL);

    const vec3 v{3, 4, 5};
    EXPECT_TRUE(Near(eng::ProjectOnPlane(v, Z * 7.0f), {3, 4, 0}));  // dropping z: the screen plane
    // The dot product is 7 and the normal's squared length 2, so 3.5 comes off x and y: 3 - 3.5 =
    // -0.5 and 4 - 3.5 = 0.5.
    EXPECT_TRUE(Near(eng::ProjectOnPlane(v, vec3(1, 1, 0)), {-0.5f, 0.5f, 5}));
    EXPECT_TRUE(Near(eng::ProjectOnPlane(v, vec3(0)), v));
    EXPECT_TRUE(Near(eng::Project(v, Y * 0.5f), {0, 4, 0}));
    EXPECT_TRUE(Near(eng::Project(v, vec3(1, 1, 0)), {3.5f, 3.5f, 0}));
    // A zero direction projects to nothing, and a zero normal above removes nothing, so the two
    // parts still add up to v.
    EXPECT_TRUE(Near(eng::Project(v, vec3(0)), vec3(0)));
}

TEST(MathVector, LengthsAndSteps) {
    EXPECT_TRUE(Near(eng::Normalized(vec3(0)), vec3(0)));
    // Lengths of 1e-6 count as zero while 1e-4 still has a direction; the cutoff lies between
    // them.
    EXPECT_TRUE(Near(eng::Normalized(vec3(1e-6f, 0, 0)), vec3(0)));
    EXPECT_TRUE(Near(eng::Normalized(vec3(1e-4f, 0, 0)), X));
    EXPECT_EQ(eng::Normalized(glm::vec2(0)), glm::vec2(0));
    EXPECT_NEAR(eng::Distance(vec3(1, 2, 3), vec3(4, 6, 3)), 5.0f, TOL);
    EXPECT_NEAR(eng::Distance(glm::vec2(1, 2), glm::vec2(4, 6)), 5.0f, TOL);
    // The length is 5, so a limit of 2.5 halves each component; the larger limit on the next line
    // leaves the vector as it is.
    EXPECT_TRUE(Near(eng::ClampMagnitude(vec3(0, 3, 4), 2.5f), {0, 1.5f, 2}));
    EXPECT_TRUE(Near(eng::ClampMagnitude(vec3(0, 3, 4), 6.0f), {0, 3, 4}));

    const vec3 target{3, 4, 0};
    EXPECT_TRUE(Near(eng::MoveTowards(vec3(0), target, 1.0f), {0.6f, 0.8f, 0}));
    EXPECT_EQ(eng::MoveTowards(vec3(0), target, 5.0f), target);  // exactly, no overshoot
    // About 0.14 is left to go, less than the step of 1, so the result is the target itself.
    EXPECT_EQ(eng::MoveTowards(vec3(2.9f, 3.9f, 0), target, 1.0f), target);
    EXPECT_EQ(eng::MoveTowards(target, target, 0.0f), target);
    EXPECT_TRUE(Near(eng::Lerp(vec3(0), target, 1.5f), target));
    EXPECT_TRUE(Near(eng::LerpUnclamped(vec3(0), target, 1.5f), target * 1.5f));
}

TEST(MathScalar, Table) {
    struct Case {
        const char* name;
        float actual, expected;
    };
    // Sample rows worked out: a falling InverseLerp is (1.85 - 2) / (1.7 - 2) = 0.5, and
    // PingPong(4, 3) comes back down to 6 - 4 = 2. Repeat of -1e-9 must give 0, although adding
    // 360 in float rounds to 360, the excluded end. A negative step in MoveTowards backs away from
    // the target: 1 - 1 = 0.
    const std::vector<Case> cases = {
        {"Clamp01 above", eng::Clamp01(1.4f), 1.0f},
        {"Clamp01 slider", eng::Clamp01(200.0f / 500 + 0.5f), 0.9f},
        {"Clamp below", eng::Clamp(-3.0f, -2.0f, 2.0f), -2.0f},
        {"Lerp clamps", eng::Lerp(2.0f, 4.0f, 1.5f), 4.0f},
        {"LerpUnclamped", eng::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f},
        {"InverseLerp falling", eng::InverseLerp(2.0f, 1.7f, 1.85f), 0.5f},
        {"InverseLerp clamps", eng::InverseLerp(2.0f, 1.7f, 0.0f), 1.0f},
        {"InverseLerp a == b", eng::InverseLerp(1.0f, 1.0f, 5.0f), 0.0f},
        {"Repeat", eng::Repeat(7.0f, 3.0f), 1.0f},
        {"Repeat negative", eng::Repeat(-1.0f, 3.0f), 2.0f},
        {"Repeat at length", eng::Repeat(3.0f, 3.0f), 0.0f},
        {"Repeat tiny negative", eng::Repeat(-1e-9f, 360.0f), 0.0f},
        {"PingPong rising", eng::PingPong(1.0f, 3.0f), 1.0f},
        {"PingPong falling", eng::PingPong(4.0f, 3.0f), 2.0f},
        {"PingPong negative", eng::PingPong(-1.0f, 3.0f), 1.0f},
        {"DeltaAngle across 0", eng::DeltaAngle(350.0f, 10.0f), 20.0f},
        {"DeltaAngle backwards", eng::DeltaAngle(10.0f, 350.0f), -20.0f},
        {"DeltaAngle 180", eng::DeltaAngle(0.0f, 180.0f), 180.0f},
        {"DeltaAngle many turns", eng::DeltaAngle(0.0f, 725.0f), 5.0f},
        {"MoveTowards step", eng::MoveTowards(1.0f, 5.0f, 1.5f), 2.5f},
        {"MoveTowards down", eng::MoveTowards(5.0f, 1.0f, 1.5f), 3.5f},
        {"MoveTowards lands", eng::MoveTowards(1.0f, 2.0f, 1.5f), 2.0f},
        {"MoveTowards away", eng::MoveTowards(1.0f, 2.0f, -1.0f), 0.0f},
        {"MoveTowardsAngle short way", eng::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f},
        {"MoveTowardsAngle lands", eng::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f},
    };
    // The row's name is the only thing that tells which function failed, as the values were
    // computed when the table was built.
    for (const Case& c : cases) EXPECT_NEAR(c.actual, c.expected, 1e-5f) << c.name;
    EXPECT_EQ(eng::Clamp(7, 0, 5), 5);
    EXPECT_EQ(eng::Clamp(-7, 0, 5), 0);
}

TEST(MathScalar, ApproximatelyIsRelative) {
    EXPECT_TRUE(eng::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(eng::Approximately(1.0f, 1.0001f));
    // The slack grows with the values: a gap of 0.5 passes at a million but 2 does not. Near zero
    // a fixed floor takes over, somewhere between 1e-7 and 1e-5, as a purely relative test would
    // accept nothing but 0.
    EXPECT_TRUE(eng::Approximately(1e6f, 1e6f + 0.5f));
    EXPECT_FALSE(eng::Approximately(1e6f, 1e6f + 2.0f));
    EXPECT_TRUE(eng::Approximately(0.0f, 1e-7f));
    EXPECT_FALSE(eng::Approximately(0.0f, 1e-5f));
    EXPECT_TRUE(eng::Approximately(0.1f + 0.2f, 0.3f));
}

}  // namespace
