/*
 * Checks that a colour is written as an object with r, g, b and a in that order, and that reading
 * overwrites opaque black with the channels it finds.
 */
#include "System/ColorJsonConverter.h"

#include "engine/core/Log.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

TEST(ColorJsonConverter, WritesTheFourChannelsInOrder) {
    eng::FloatJson json;
    ColorJsonConverter::WriteJson(json, eng::Color{1.0f, 0.5f, 0.1f, 0.0f});
    // 0.1f must print as 0.1, not with the longer digits of its double value.
    EXPECT_EQ(json.dump(), R"({"r":1.0,"g":0.5,"b":0.1,"a":0.0})");
    EXPECT_EQ(ColorJsonConverter::ReadJson(json), (eng::Color{1.0f, 0.5f, 0.1f, 0.0f}));
}

TEST(ColorJsonConverter, ReadsChannelsPresentOverOpaqueBlack) {
    const struct {
        const char* text;
        eng::Color expected;
        int errors;
    } cases[] = {
        {R"({})", {0, 0, 0, 1}, 0},
        {R"({"a":0,"g":1,"x":{"r":5}})", {0, 1, 0, 0}, 0},  // integers convert; other members skipped whole
        {R"({"r":"red","b":0.5})", {0, 0, 0.5f, 1}, 1},
        {R"([1,2,3,4])", {0, 0, 0, 1}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        eng::LogCapture log;
        EXPECT_EQ(ColorJsonConverter::ReadJson(eng::FloatJson::parse(c.text)), c.expected);
        EXPECT_EQ(log.Count(eng::LogLevel::Error), c.errors);
    }
}

}  // namespace
