/*
 * Feeds script texts to the input parser and checks the events or the error message that come
 * back. A good script yields a list of timed events, each remembering its source line; a bad one
 * yields no list and fills the error string instead.
 */
#include "engine/runner/InputScript.h"

#include <gtest/gtest.h>

TEST(InputScript, ParsesEveryEventKind) {
    std::string error;
    auto events = eng::ParseInputScript(
        "# taps\n0.5 down 10 20\n0.5 move 11.5 21\n1 up 12 22\n\n2 key A\n3 background\n3.5 foreground\n4 quit\n", error);
    ASSERT_TRUE(events) << error;
    ASSERT_EQ(events->size(), 7u);
    EXPECT_EQ((*events)[1].kind, eng::ScriptEvent::Kind::Move);
    EXPECT_FLOAT_EQ((*events)[1].x, 11.5f);
    EXPECT_EQ((*events)[3].key, "A");
    EXPECT_EQ((*events)[3].line, 6);
    EXPECT_EQ((*events)[6].kind, eng::ScriptEvent::Kind::Quit);
}

TEST(InputScript, BadLinesNameTheirLineNumber) {
    const std::pair<const char*, const char*> cases[] = {
        {"1 down 5\n", "script line 1: expected X Y"},
        {"0 up 1 2\nx down 1 2\n", "script line 2: bad time"},
        {"2 quit\n1 quit\n", "script line 2: time goes backwards"},
        {"1 jump\n", "script line 1: unknown event"},
        {"1 key\n", "script line 1: expected a key name"},
        {"1 quit now\n", "script line 1: unexpected text after the event"},
        {"-1 quit\n", "script line 1: bad time"},
    };
    for (auto& [text, prefix] : cases) {
        std::string error;
        EXPECT_FALSE(eng::ParseInputScript(text, error)) << text;
        // rfind with position 0 can match only at the start, so this is a prefix test that leaves
        // the rest of the message open.
        EXPECT_EQ(error.rfind(prefix, 0), 0u) << error;
    }
}

TEST(InputScript, ABadLineIsEchoedCutShortWithControlCharactersEscaped) {
    // The echo holds at most 80 bytes of the line. In the first case 7 bytes of "1 down " leave
    // room for 73 nines. In the last, 2 + 77 bytes make 79 and the next character needs two, so
    // the cut falls at 79 of 82 bytes.
    const struct {
        std::string line;
        std::string error;
    } cases[] = {
        {"1 down " + std::string(10'000'000, '9'),
         "script line 1: expected X Y: \"1 down " + std::string(73, '9') + "... (10000007 bytes)\""},
        {"1 \x1b[2Jboom\x07", "script line 1: unknown event: \"1 \\x1b[2Jboom\\x07\""},
        // Never inside a character: the cut steps back to the start of the last whole one.
        {"1 " + std::string(77, 'a') + "\xc3\xa9z", "script line 1: unknown event: \"1 " + std::string(77, 'a') +
                                                      "... (82 bytes)\""},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(eng::ParseInputScript(c.line + "\n", error));
        EXPECT_EQ(error, c.error);
    }
}
