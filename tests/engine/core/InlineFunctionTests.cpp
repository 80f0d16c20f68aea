#include "engine/core/InlineFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>

namespace {
using Small = eng::InlineFunction<int(int), 32>;
}  // namespace

// Small and large captures behave alike: copies keep their own state, a move empties its source,
// and every capture is released exactly once.
TEST(InlineFunctionTest, CopiesMovesAndReleasesInlineAndHeapCallablesAlike) {
    auto held = std::make_shared<int>(0);
    std::array<int, 16> big{};  // beyond the inline room
    for (Small f : {Small([held, n = 1](int x) mutable { return x + n++; }),
                    Small([held, big, n = 1](int x) mutable { return x + n++ + big[0]; })}) {
        EXPECT_EQ(f(10), 11);
        Small copy = f;
        EXPECT_EQ(copy(10), 12);
        EXPECT_EQ(f(10), 12);  // the copy's counter is its own
        Small moved = std::move(f);
        EXPECT_FALSE(f);
        EXPECT_EQ(moved(10), 13);
        moved = nullptr;
        EXPECT_FALSE(moved);
    }
    EXPECT_EQ(held.use_count(), 1);
}

TEST(InlineFunctionTest, NullPointersAndEmptyStdFunctionsMakeAnEmptyOne) {
    int (*none)(int) = nullptr;
    EXPECT_FALSE(Small(none));
    EXPECT_FALSE(Small(std::function<int(int)>()));
    EXPECT_TRUE(Small(std::function<int(int)>([](int x) { return x; })));
    EXPECT_THROW(Small()(1), std::bad_function_call);
}
