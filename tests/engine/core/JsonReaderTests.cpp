/*
 * Checks that ReadJson gives the same result as the JSON library for plain text, for both the
 * float type and the ordered type, and pins down the cases it decides itself: repeated names and
 * nesting depth. Bad text must come out as the library's own exception types.
 */
#include "engine/core/JsonReader.h"

#include "engine/core/FloatJson.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Nested(2) gives [[]]: balanced and otherwise valid, so depth is the only thing that can get it
// refused.
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonReader, ReadsWhatTheLibraryReadsKeepingMemberOrder) {
    // The names are out of alphabetical order, so an object type that sorted them would change the
    // dump.
    const std::string text = R"({"z":1,"a":[true,null,"x",{"k":2.5}],"m":{"b":1,"a":2},"n":-7})";
    auto ordered = eng::ReadJson<nlohmann::ordered_json>(text);
    EXPECT_EQ(ordered.dump(), text);
    EXPECT_EQ(eng::ReadJson<eng::FloatJson>(text).dump(), text);
    EXPECT_EQ(eng::ReadJson<eng::FloatJson>("0.1").get<float>(), 0.1f);
}

TEST(JsonReader, ARepeatedNameReplacesTheEarlierValueWhereItStands) {
    // Small objects look names up one by one, wide ones by hash: both must agree.
    for (int members : {2, 40}) {
        SCOPED_TRACE(members);
        std::string text = "{";
        for (int i = 0; i < members; ++i) text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
        // Repeats the first name after all the others. With 2 members the result is k0, k1, last:
        // three entries, k0 still first but holding the new value.
        text += "\"k0\":\"again\",\"last\":0}";
        auto json = eng::ReadJson<nlohmann::ordered_json>(text);
        EXPECT_EQ(json.size(), static_cast<std::size_t>(members) + 1);
        EXPECT_EQ(json.begin().key(), "k0");
        EXPECT_EQ(json.begin().value(), "again");
        EXPECT_EQ(json.back(), 0);
    }
}

TEST(JsonReader, NestingUpToTheLimitReadsAndDeeperIsRefused) {
    EXPECT_NO_THROW(eng::ReadJson<eng::FloatJson>(Nested(eng::MAX_JSON_DEPTH)));
    EXPECT_THROW(eng::ReadJson<eng::FloatJson>(Nested(eng::MAX_JSON_DEPTH + 1)), eng::JsonTooDeep);
    // Depth inside an object is refused as well, and at a nesting where unbounded recursion could
    // use up the stack.
    EXPECT_THROW(eng::ReadJson<nlohmann::ordered_json>("{\"a\":" + Nested(100000) + "}"), eng::JsonTooDeep);
}

TEST(JsonReader, BadTextThrowsTheLibrarysErrors) {
    EXPECT_THROW(eng::ReadJson<eng::FloatJson>("{\"a\":"), nlohmann::json::parse_error);
    EXPECT_THROW(eng::ReadJson<eng::FloatJson>("[1] x"), nlohmann::json::parse_error);
    EXPECT_THROW(eng::ReadJson<eng::FloatJson>("1e300"), nlohmann::json::out_of_range);  // beyond float
    // The same text fits a double, so the range check follows the number type of the JSON class
    // read into.
    EXPECT_EQ(eng::ReadJson<nlohmann::ordered_json>("1e300").get<double>(), 1e300);
}

}  // namespace
