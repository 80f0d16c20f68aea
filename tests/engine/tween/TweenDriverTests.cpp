/*
 * Tests the tween shapes that move a value along more than a straight line (jumps, paths and
 * punches) as well as rotation and colour blending. The tweens read and write a plain position
 * through getter and setter callbacks, and the fixture's manager advances them. Tests either stop
 * at a chosen time to compare with a computed point, or use Run to play a tween out and examine
 * the recorded trace. End points are often compared exactly, since rounding must not leave a value
 * beside its target.
 */
#include "engine/tween/TweenDriver.h"

#include "engine/tween/TweenManager.h"
#include "engine/tween/TweenTestSupport.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

namespace {

using tweentest::Get;
using tweentest::Set;

constexpr float FRAME = 1.0f / 60.0f;

class TweenShapeTest : public testing::Test {
protected:
    // Steps at the frame rate until the tween is over, recording the value after every step.
    std::vector<glm::vec3> Run(eng::Tween tween, float dt = FRAME) {
        std::vector<glm::vec3> trace;
        // The loop ends only when the tween does, so an endless tween must not be passed in. The
        // last recorded entry is the value the tween finished on.
        while (tween.IsActive()) {
            m.Update(dt, dt);
            trace.push_back(position);
        }
        return trace;
    }

    eng::TweenManager m;
    glm::vec3 position{0.0f};
};

struct JumpCase {
    int jumps;
    float quarterHeight;  // hop height above the straight line at a quarter of the time
};

class TweenJump : public TweenShapeTest, public testing::WithParamInterface<JumpCase> {};

TEST_P(TweenJump, HopsAboveTheLineAndEndsExactlyAtTheEndPoint) {
    // Chosen so that start + (end - start) * 1 misses the end in float arithmetic.
    const glm::vec3 start{1.7f, -2.9f, 1.7f};
    const glm::vec3 end{0.3f, 0.1f, 7.1f};
    position = start;
    eng::Tween jump =
        m.Jump(Get(position), Set(position), end, 1.5f, GetParam().jumps, 1.0f).SetEase(eng::Ease::Linear);
    // A quarter of the 1 s duration. One hop is then a quarter through; with two hops the first is
    // half through, giving 1.5 * 4 * 0.5 * 0.5 = 1.5.
    m.Update(0.25f, 0.25f);
    glm::vec3 line = start + (end - start) * 0.25f;
    EXPECT_NEAR(position.x, line.x, 1e-5f);
    EXPECT_NEAR(position.y - line.y, GetParam().quarterHeight, 1e-5f);
    Run(jump);
    EXPECT_EQ(position, end);
}

// One hop peaks at half time (1.5 * 4 * 0.25 * 0.75 at a quarter); two hops peak at a quarter.
INSTANTIATE_TEST_SUITE_P(Hops, TweenJump, testing::Values(JumpCase{1, 1.125f}, JumpCase{2, 1.5f}));

TEST_F(TweenShapeTest, JumpWithAnOddDurationStillEndsExactlyAtTheEndPoint) {
    position = {1.7f, -2.9f, 1.7f};
    const glm::vec3 end{0.3f, 0.1f, 7.1f};
    // The duration, 0.537 s, is about 32.2 frames, so the last step runs past the end and the
    // value has to stop at the end point.
    Run(m.Jump(Get(position), Set(position), end, 1.5f, 1, 0.4f + 0.137f).SetEase(eng::Ease::InSine));
    EXPECT_EQ(position, end);
}

TEST_F(TweenShapeTest, PathPassesThroughEveryPointAndEndsAtTheLast) {
    // The start is not in the list handed to Path; it is read from position, so the curve here has
    // three points.
    position = {-1.0f, 0.0f, 0.0f};
    // Symmetric arc: at half time (constant speed) the value is the middle point.
    eng::Tween arc = m.Path(Get(position), Set(position), {{0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, 1.0f, 10)
                         .SetEase(eng::Ease::Linear);
    m.Update(0.5f, 0.5f);
    EXPECT_NEAR(glm::distance(position, glm::vec3(0.0f, 2.0f, 0.0f)), 0.0f, 1e-4f);
    Run(arc);
    EXPECT_EQ(position, glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(TweenShapeTest, APathAfterALongerOneFollowsOnlyItsOwnPoints) {
    // The second path gets the first one's lists back, emptied.
    Run(m.Path(Get(position), Set(position), {{5.0f, 5.0f, 5.0f}, {-3.0f, 1.0f, 2.0f}, {4.0f, 4.0f, 4.0f}}, 0.5f, 10));
    // The first path left the value at its own last point, so it is put back before the second one
    // starts. Points left over from the longer list would shift the middle of this arc.
    position = {-1.0f, 0.0f, 0.0f};
    eng::Tween arc = m.Path(Get(position), Set(position), {{0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}}, 1.0f, 10)
                         .SetEase(eng::Ease::Linear);
    m.Update(0.5f, 0.5f);
    EXPECT_NEAR(glm::distance(position, glm::vec3(0.0f, 2.0f, 0.0f)), 0.0f, 1e-4f);
    Run(arc);
    EXPECT_EQ(position, glm::vec3(1.0f, 0.0f, 0.0f));
}

TEST_F(TweenShapeTest, PathInFull3DComesCloseToEveryPointAlongTheWay) {
    position = {0.0f, 0.0f, 0.0f};
    const std::vector<glm::vec3> points{{1.0f, 2.0f, 3.0f}, {-2.0f, 1.0f, 5.0f}, {0.5f, -1.0f, 8.0f}};
    std::vector<glm::vec3> trace =
        Run(m.Path(Get(position), Set(position), points, 2.0f, 10).SetEase(eng::Ease::Linear));
    for (const glm::vec3& p : points) {
        float nearest = std::numeric_limits<float>::max();
        // Samples exist only once per frame and seldom land on a point. The straight distances add
        // up to about 11.9 units in 2 s, or roughly 0.1 per frame, and the nearest sample should
        // be about half of that away at most.
        for (const glm::vec3& q : trace) nearest = std::min(nearest, glm::distance(p, q));
        EXPECT_LT(nearest, 0.1f);  // less than one frame's travel at this speed
    }
    EXPECT_EQ(trace.back(), points.back());
}

TEST_F(TweenShapeTest, PathWhoseFirstPointIsTheStartNeverMovesBackwards) {
    // The icon flights pass their own position as the first point.
    position = {0.0f, 0.0f, 0.0f};
    std::vector<glm::vec3> trace =
        Run(m.Path(Get(position), Set(position), {{0.0f, 0.0f, 0.0f}, {2.0f, 3.0f, 0.0f}, {4.0f, 0.0f, 0.0f}}, 0.6f, 10)
                .SetEase(eng::Ease::Linear));
    // The repeated start makes a first segment of zero length. All later points have a larger x,
    // so a step back in x would mean that the curve swings behind its start.
    float previousX = 0.0f;
    for (const glm::vec3& p : trace) {
        EXPECT_GE(p.x, previousX - 1e-5f);
        previousX = p.x;
    }
}

TEST_F(TweenShapeTest, YoyoPathRetracesItsCurveOnTheWayBack) {
    // Steps of an eighth of a loop, exact in binary: the way back passes the same points.
    position = {-1.0f, 0.0f, 0.0f};
    m.Path(Get(position), Set(position), {{0.0f, 2.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 2.0f}}, 0.5f, 10)
        .SetEase(eng::Ease::Linear)
        .SetLoops(2, eng::LoopType::Yoyo);
    std::vector<glm::vec3> out, back;
    for (int k = 1; k < 8; ++k) {
        m.Update(0.0625f, 0.0625f);
        out.push_back(position);
    }
    // The eighth step reaches the turning point. It is checked on its own and kept out of both
    // lists, which hold seven samples each.
    m.Update(0.0625f, 0.0625f);
    EXPECT_LT(glm::distance(position, glm::vec3(3.0f, 1.0f, 2.0f)), 1e-5f);
    for (int k = 1; k < 8; ++k) {
        m.Update(0.0625f, 0.0625f);
        back.push_back(position);
    }
    // Step 9 lies where step 7 was and step 15 where step 1 was, so reversing lines up the equal
    // points.
    std::reverse(back.begin(), back.end());
    ASSERT_EQ(back.size(), out.size());
    for (size_t i = 0; i < out.size(); ++i) EXPECT_LT(glm::distance(out[i], back[i]), 1e-5f) << i;
    // The second loop, played backwards, ends exactly at the start.
    m.Update(0.0625f, 0.0625f);
    EXPECT_EQ(position, glm::vec3(-1.0f, 0.0f, 0.0f));
}

struct PunchCase {
    int vibrato;
    float elasticity;
    bool swingsPastTheStart;
};

class TweenPunch : public TweenShapeTest, public testing::WithParamInterface<PunchCase> {};

TEST_P(TweenPunch, ReachesThePunchAndReturnsToTheStart) {
    position = {1.0f, 1.0f, 1.0f};
    const glm::vec3 punch{0.5f, 0.5f, 0.5f};
    std::vector<glm::vec3> trace =
        Run(m.Punch(Get(position), Set(position), punch, 1.0f, GetParam().vibrato, GetParam().elasticity)
                .SetEase(eng::Ease::Linear),
            1.0f / 240.0f);
    // Both start values lie beyond what the trace should reach, so the first sample replaces them.
    float highest = 0.0f, lowest = 2.0f;
    for (const glm::vec3& p : trace) {
        highest = std::max(highest, p.x);
        lowest = std::min(lowest, p.x);
    }
    // The peak is start plus punch, 1 + 0.5. The finer step of 1/240 s lets a sample land close
    // enough to it for this tolerance.
    EXPECT_NEAR(highest, 1.5f, 1e-3f);
    // Going below the start takes several swings and some elasticity: ten swings with elasticity 0
    // stay on the punch side.
    EXPECT_EQ(lowest < 1.0f - 1e-3f, GetParam().swingsPastTheStart);
    EXPECT_EQ(position, glm::vec3(1.0f, 1.0f, 1.0f));
}

INSTANTIATE_TEST_SUITE_P(Swings, TweenPunch,
                         testing::Values(PunchCase{1, 1.0f, false},  // a single swing out and back
                                         PunchCase{10, 1.0f, true}, PunchCase{10, 0.0f, false}));

TEST_F(TweenShapeTest, PunchWithOneSwingPeaksAtHalfTime) {
    position = {1.0f, 1.0f, 1.0f};
    m.Punch(Get(position), Set(position), {1.5f, 1.5f, 1.5f}, 0.25f, 1, 1.0f).SetEase(eng::Ease::Linear);
    m.Update(0.125f, 0.125f);
    // Half of 0.25 s is 0.125 s, where the single swing has its full reach: 1 + 1.5 = 2.5.
    EXPECT_FLOAT_EQ(position.x, 2.5f);
}

TEST_F(TweenShapeTest, RotationsSlerpAndColoursLerp) {
    // The scalar part comes first in this constructor, so this is the identity rotation.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    m.To<glm::quat>([&] { return rotation; }, [&](glm::quat q) { rotation = q; },
                    glm::angleAxis(std::numbers::pi_v<float> / 2.0f, up), 1.0f)
        .SetEase(eng::Ease::Linear);
    m.To<glm::vec4>([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, glm::vec4(0.0f, 0.0f, 0.0f, 0.0f), 1.0f)
        .SetEase(eng::Ease::Linear);
    m.Update(0.5f, 0.5f);
    glm::quat expected = glm::angleAxis(std::numbers::pi_v<float> / 4.0f, up);
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // ignored. Half way to 90 degrees is 45 degrees about the same axis.
    EXPECT_NEAR(std::abs(glm::dot(rotation, expected)), 1.0f, 1e-5f);
    EXPECT_EQ(colour, glm::vec4(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
