/*
 * Checks that picking a random element throws on an empty list, returns the sole element of a list
 * of one, and otherwise takes its index from the engine's current generator.
 */
#include "Utilites/ListExtensions.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Makes the game draw from a generator of its own for the test's length.
struct PinnedRandom {
    // The engine keeps a pointer to the member, so the destructor takes it back before random is
    // destroyed.
    explicit PinnedRandom(std::uint32_t seed) : random(seed) { eng::SetCurrentRandom(&random); }
    ~PinnedRandom() { eng::SetCurrentRandom(nullptr); }
    eng::Random random;
};
}  // namespace

TEST(ListExtensionsTest, EmptyListThrowsAndASingleElementIsAlwaysChosen) {
    try {
        ListExtensions::GetRandomElement(std::vector<int>{});
        ADD_FAILURE() << "no exception";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "List is null or empty.");
    }
    const std::vector<std::string> one{"Sword_1"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ListExtensions::GetRandomElement(one), "Sword_1");
}

TEST(ListExtensionsTest, DrawsTheIndexFromTheEngineGeneratorOverTheWholeList) {
    const std::vector<int> list{10, 11, 12, 13, 14};
    // Equal seeds give equal sequences, so this twin predicts each pick as long as
    // GetRandomElement makes one draw per call over the same range.
    eng::Random expected(77);
    PinnedRandom pinned(77);
    std::vector<int> seen(list.size(), 0);
    for (int i = 0; i < 200; ++i) {
        int index = expected.Range(0, static_cast<int>(list.size()));
        int got = ListExtensions::GetRandomElement(list);
        ASSERT_EQ(got, list[static_cast<size_t>(index)]) << "draw " << i;
        // The values start at 10, so 13 counts for index 3.
        ++seen[static_cast<size_t>(got - 10)];
    }
    for (int count : seen) EXPECT_GT(count, 0);  // the last element is reachable too
}
