/*
 * Checks how a stat's float value becomes an int, including halves and values an int cannot hold.
 */
#include "GameCore/Stats/StatValue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(StatValue, ValueIntRoundsHalvesToEven) {
    struct Case {
        float value;
        int expected;
    };
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},  {2.5f, 2},  {3.5f, 4},   {-1.5f, -2},
                          {-2.5f, -2}, {2.51f, 3}, {0.49f, 0}, {-0.6f, -1}, {7.0f, 7}};
    for (const Case& c : cases) EXPECT_EQ(StatValue(c.value).ValueInt(), c.expected) << c.value;
}

// A plain cast of these values would be undefined behaviour in C++, so the limits and zero are
// fixed results here.
TEST(StatValue, ValueIntSaturatesOutOfRangeAndReadsNanAsZero) {
    EXPECT_EQ(StatValue(1e20f).ValueInt(), std::numeric_limits<int>::max());
    EXPECT_EQ(StatValue(-1e20f).ValueInt(), std::numeric_limits<int>::min());
    EXPECT_EQ(StatValue(std::nanf("")).ValueInt(), 0);
}

}  // namespace
