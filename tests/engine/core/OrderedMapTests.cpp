/*
 * Checks that the map iterates in the order keys were first added, that replacing a value keeps
 * its place, and that order counts when two maps are compared.
 */
#include "engine/core/OrderedMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Copies the entries in iteration order, so one vector comparison covers both content and order.
std::vector<std::pair<int, std::string>> Entries(const eng::OrderedMap<int, std::string>& map) {
    return {map.begin(), map.end()};
}

TEST(OrderedMap, KeepsInsertionOrderThroughSetAndErase) {
    eng::OrderedMap<int, std::string> map{{3, "c"}, {1, "a"}, {2, "b"}};
    map.Set(1, "A");  // replaced where it stands
    EXPECT_EQ(Entries(map), (std::vector<std::pair<int, std::string>>{{3, "c"}, {1, "A"}, {2, "b"}}));

    EXPECT_TRUE(map.Erase(3));
    EXPECT_FALSE(map.Erase(3));
    map.Set(3, "C");  // a new entry goes last
    EXPECT_EQ(Entries(map), (std::vector<std::pair<int, std::string>>{{1, "A"}, {2, "b"}, {3, "C"}}));

    ASSERT_NE(map.Find(2), nullptr);
    *map.Find(2) = "B";
    EXPECT_EQ(*map.Find(2), "B");
    EXPECT_EQ(map.Find(9), nullptr);
}

TEST(OrderedMap, EqualityIncludesOrder) {
    eng::OrderedMap<int, std::string> a{{1, "a"}, {2, "b"}};
    eng::OrderedMap<int, std::string> b{{2, "b"}, {1, "a"}};
    EXPECT_NE(a, b);
    // Erasing 2 and setting it again moves it behind 1, which gives the order of a.
    b.Erase(2);
    b.Set(2, "b");
    EXPECT_EQ(a, b);
}

}  // namespace
