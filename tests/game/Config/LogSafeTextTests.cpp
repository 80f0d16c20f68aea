#include "Config/LogSafeText.h"

#include <gtest/gtest.h>

TEST(LogSafeText, CutsLongTextAtACharacterAndBlanksControls) {
    EXPECT_EQ(LogSafeText("a\tb\r\nc"), "a b  c");
    EXPECT_EQ(LogSafeText("abcdef", 4), "abcd...");
    EXPECT_EQ(LogSafeText("ab\xC3\xA9z", 3), "ab...");  // never half of the two-byte é
    EXPECT_EQ(LogSafeText("ab\xC3\xA9z", 4), "ab\xC3\xA9...");
}
