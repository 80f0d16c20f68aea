/*
 * Checks the easing curves against values worked out by hand, and then checks that each curve
 * meets 0 and 1 exactly at its ends. The first part is a parameterized test with a small
 * tolerance; the second walks the enum by number.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EaseCase {
    eng::Ease ease;
    float t;
    float expected;
};

class EaseValues : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseValues, MatchTheCurve) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(eng::Evaluate(c.ease, c.t), c.expected, 1e-5f) << eng::ToString(c.ease) << " at " << c.t;
}

// OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, and InBack at 0.5 mirrors OutBack as 1 - 1.0876975. The
// index goes into the test name because OutQuad and InOutQuad occur twice and names must be
// unique.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseValues,
    testing::Values(EaseCase{eng::Ease::Linear, 0.3f, 0.3f}, EaseCase{eng::Ease::InQuad, 0.5f, 0.25f},
                    EaseCase{eng::Ease::OutQuad, 0.25f, 0.4375f}, EaseCase{eng::Ease::OutQuad, 0.5f, 0.75f},
                    EaseCase{eng::Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{eng::Ease::InOutQuad, 0.75f, 0.875f},
                    EaseCase{eng::Ease::OutCubic, 0.5f, 0.875f}, EaseCase{eng::Ease::InOutCubic, 0.25f, 0.0625f},
                    EaseCase{eng::Ease::OutSine, 1.0f / 3.0f, 0.5f}, EaseCase{eng::Ease::InSine, 2.0f / 3.0f, 0.5f},
                    EaseCase{eng::Ease::InOutSine, 0.5f, 0.5f},
                    // Bounce touches 1 at the end of its first arc.
                    EaseCase{eng::Ease::OutBounce, 1.0f / 2.75f, 1.0f},
                    // Back overshoots: 1 + 2.70158 * (-0.5)^3 + 1.70158 * (-0.5)^2.
                    EaseCase{eng::Ease::OutBack, 0.5f, 1.0876975f}, EaseCase{eng::Ease::InBack, 0.5f, -0.0876975f}),
    [](const auto& c) { return std::string(eng::ToString(c.param.ease)) + "_" + std::to_string(c.index); });

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    // The loop relies on Linear being the first enumerator and InOutBounce the last, without gaps.
    // A curve added after InOutBounce would not be reached.
    for (int e = static_cast<int>(eng::Ease::Linear); e <= static_cast<int>(eng::Ease::InOutBounce); ++e) {
        auto ease = static_cast<eng::Ease>(e);
        EXPECT_EQ(eng::Evaluate(ease, 0.0f), 0.0f) << eng::ToString(ease);
        EXPECT_EQ(eng::Evaluate(ease, 1.0f), 1.0f) << eng::ToString(ease);
    }
}

}  // namespace
