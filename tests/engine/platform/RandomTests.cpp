/*
 * Checks the random generator through its results: replay from a seed, the bounds and evenness of
 * integer and float ranges, and the shape of its sphere and circle points. Each test seeds its own
 * generators with fixed numbers, so the statistical limits meet the same draws on each run. The
 * last test also installs a generator process-wide through a pointer and takes it out again.
 */
#include "engine/platform/Random.h"

#include <glm/geometric.hpp>

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>
#include <vector>

namespace {

// Each round appends 11 floats (1 + 1 + 1 + 3 + 3 + 2), so a call returns 220. It advances the
// generator it is given, so a second call without reseeding continues the sequence.
std::vector<float> Draws(eng::Random& r) {
    // A mix of every kind of draw, so that a change in any mapping or draw count shows.
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(r.Range(0, 100)));
        out.push_back(r.Range(-0.12f, 0.12f));
        out.push_back(r.Value());
        const glm::vec3 p = r.InsideUnitSphere();
        out.insert(out.end(), {p.x, p.y, p.z});
        const glm::vec3 s = r.OnUnitSphere();
        out.insert(out.end(), {s.x, s.y, s.z});
        const glm::vec2 c = r.InsideUnitCircle();
        out.insert(out.end(), {c.x, c.y});
    }
    return out;
}

TEST(Random, ASeedReplaysTheSameSequence) {
    eng::Random a(1234);
    eng::Random b(1234);
    const std::vector<float> first = Draws(a);
    EXPECT_EQ(first, Draws(b));

    // Generator a is 20 rounds into its sequence here, so equality shows that Seed rewinds it
    // fully, with nothing carried over from earlier draws.
    a.Seed(1234);
    EXPECT_EQ(Draws(a), first);
    a.Seed(1235);
    EXPECT_NE(Draws(a), first);
}

TEST(Random, IntegerRangeExcludesTheSecondBound) {
    struct Case {
        int a, b;
        std::set<int> values;
    };
    const std::vector<Case> cases = {
        {0, 3, {0, 1, 2}},
        {-2, 1, {-2, -1, 0}},
        {0, 1, {0}},
        {5, 5, {5}},
        {5, 2, {3, 4, 5}},  // reversed: (b, a]
        {1, 1, {1}},
    };
    eng::Random r(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // At most three values are possible per case, so 300 draws leave practically no chance of
        // missing one. The set comparison then catches missing values as well as extra ones.
        for (int i = 0; i < 300; ++i) seen.insert(r.Range(c.a, c.b));
        EXPECT_EQ(seen, c.values) << "Range(" << c.a << ", " << c.b << ")";
    }
}

TEST(Random, IntegerRangeIsEvenAndHandlesTheWidestSpan) {
    eng::Random r(99);
    std::vector<int> counts(4, 0);
    for (int i = 0; i < 40000; ++i) ++counts[r.Range(0, 4)];
    // The spread of such a count is about 87 (the root of 40000 * 0.25 * 0.75), so 400 allows more
    // than four deviations.
    for (int n : counts) EXPECT_NEAR(n, 10000, 400);

    for (int i = 0; i < 100; ++i) {
        // The width of this span, 2^32 - 1, does not fit in an int.
        const int v = r.Range(INT_MIN, INT_MAX);
        EXPECT_LT(v, INT_MAX);
        const int w = r.Range(INT_MAX, INT_MIN);
        EXPECT_GT(w, INT_MIN);
    }
}

TEST(Random, FloatRangeStaysInsideEitherOrder) {
    eng::Random r(3);
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 20000; ++i) {
        const float v = r.Range(-0.12f, 0.12f);
        ASSERT_GE(v, -0.12f);
        ASSERT_LE(v, 0.12f);
        low = std::min(low, v);
        high = std::max(high, v);
        const float w = r.Range(8.0f, 4.0f);
        ASSERT_GE(w, 4.0f);
        ASSERT_LE(w, 8.0f);
        const float u = r.Value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    // The lowest 0.001 of the 0.24 wide range should receive about 83 of the 20000 draws.
    EXPECT_LT(low, -0.119f);  // it spreads over the whole range
    EXPECT_GT(high, 0.119f);
    EXPECT_EQ(r.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SpherePointsHaveTheirMagnitudesAndFillEveryDirection) {
    eng::Random r(11);
    glm::vec3 insideSum(0), onSum(0);
    glm::vec2 circleSum(0);
    bool insideFarOut = false;
    constexpr int N = 5000;
    for (int i = 0; i < N; ++i) {
        const glm::vec3 in = r.InsideUnitSphere();
        ASSERT_LE(glm::dot(in, in), 1.0f);
        // A squared length of 0.9 is a radius of about 0.95. Points spread evenly by volume pass
        // it roughly 15% of the time.
        insideFarOut |= glm::dot(in, in) > 0.9f;
        insideSum += in;
        const glm::vec3 on = r.OnUnitSphere();
        ASSERT_NEAR(std::sqrt(glm::dot(on, on)), 1.0f, 1e-5f);
        onSum += on;
        const glm::vec2 c = r.InsideUnitCircle();
        ASSERT_LE(glm::dot(c, c), 1.0f);
        circleSum += c;
    }
    EXPECT_TRUE(insideFarOut);
    // A mean near the centre: no axis or sign is favoured.
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(insideSum[k] / N, 0.0f, 0.03f);
        EXPECT_NEAR(onSum[k] / N, 0.0f, 0.04f);
    }
    for (int k = 0; k < 2; ++k) EXPECT_NEAR(circleSum[k] / N, 0.0f, 0.03f);
}

TEST(Random, ProcessWideGeneratorCanBeReplaced) {
    eng::Random mine(42);
    eng::Random replica(42);
    eng::SetCurrentRandom(&mine);
    EXPECT_EQ(&eng::Rng(), &mine);
    EXPECT_EQ(eng::Rng().Range(0, 1000000), replica.Range(0, 1000000));
    // The installed pointer refers to a local, so it has to be cleared before the test returns.
    eng::SetCurrentRandom(nullptr);
    EXPECT_NE(&eng::Rng(), &mine);
    EXPECT_EQ(&eng::Rng(), &eng::Rng());  // one process-wide default
}

}  // namespace
