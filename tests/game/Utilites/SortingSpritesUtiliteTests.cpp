/*
 * Checks the sprite order computed from z against a table: each unit of z lowers the order by 5,
 * so z = 10 gives 30000 - 50 = 29950.
 */
#include "Utilites/SortingSpritesUtilite.h"

#include <gtest/gtest.h>

TEST(SortingSpritesUtiliteTest, OrderIsThirtyThousandMinusTheTruncatedFloatProduct) {
    struct Case {
        float z;
        int order;
    };
    const Case cases[] = {
        {0.0f, 30000},  {2.5f, 29988},  // 12.5 truncated, not rounded to even
        {-2.5f, 30012},                 // toward zero: -12
        {0.19f, 30000},                 // 0.95 in single precision
        {10.0f, 29950}, {6000.0f, 0},  {-100.0f, 30500},
    };
    for (const Case& c : cases) EXPECT_EQ(SortingSpritesUtilite::GetSortingOrderByZPosition(c.z), c.order) << c.z;
}
