#include "BattleField/StaticDropItems/StaticDropObjectBase.h"

#include <gtest/gtest.h>

#include <glm/glm.hpp>

namespace {

TEST(GetArcPoint, TheControlPointBulgesFromTheMidpointInTheScreensPlane) {
    struct Case {
        glm::vec3 start, end;
        float distance;
        glm::vec3 expected;
    };
    const Case cases[] = {
        {{0, 0, 7}, {100, 0, 3}, 250, {50, 250, 0}},    // left of the way for a positive distance
        {{100, 0, 3}, {0, 0, 7}, 250, {50, -250, 0}},   // the way reversed
        {{0, 0, 7}, {100, 0, 3}, -250, {50, -250, 0}},  // right of it for a negative one
        {{0, 0, 0}, {0, 40, 0}, 10, {-10, 20, 0}},
        {{5, 6, 1}, {5, 6, 9}, 250, {5, 6, 0}},            // the same x and y: the midpoint
        {{5, 6, 0}, {5.000001f, 6, 0}, 250, {5.0000005f, 6, 0}},  // closer than 0.00001
    };
    for (const Case& c : cases) {
        const glm::vec3 p = StaticDropObjectBase::GetArcPoint(c.start, c.end, c.distance);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(p.y, c.expected.y, 1e-3f);
        EXPECT_EQ(p.z, 0.0f);
    }
}

}  // namespace
