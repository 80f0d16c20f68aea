/*
 * Checks sprite sorting orders against a table in which greater heights get lower orders.
 */
#include "System/SpriteSortingUtils.h"

#include <gtest/gtest.h>

TEST(SpriteSortingUtilsTest, OrderIsMinusTheTruncatedHeightTimesAHundred) {
    struct Case {
        glm::vec3 position;
        int order;
    };
    // Truncation is toward zero: -0.019 gives -1.9, then -1, hence 1; flooring would give 2.
    const Case cases[] = {
        {{7.0f, 1.25f, -3.0f}, -125},  // only the height counts
        {{0.0f, -0.5f, 0.0f}, 50},
        {{0.0f, 0.019f, 9.0f}, -1},  // 1.9 truncated
        {{0.0f, -0.019f, 0.0f}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpriteSortingUtils::GetSortingOrderFromSprite(c.position), c.order) << c.position.y;
}
