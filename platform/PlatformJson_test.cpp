/*
 * Checks that the payload readers refuse wrong depth, kind and range, with an empty optional from
 * ParseJsonObject and a PayloadError from the Require functions.
 */
#include "platform/PlatformJson.h"

#include <gtest/gtest.h>

namespace WukGame {
namespace {

TEST(PlatformJsonTest, PayloadsTooDeepOrOutOfRangeFailAsPayloads) {
    EXPECT_TRUE(ParseJsonObject(R"({"a":[{"b":1}]})").has_value());
    EXPECT_FALSE(ParseJsonObject("[1]").has_value());
    EXPECT_FALSE(ParseJsonObject(R"({"a":)" + std::string(100000, '[') + std::string(100000, ']') + "}").has_value());

    // "big" is INT64_MAX and "over" is one more, which the parser keeps as unsigned, so the pair
    // tests both sides of the range check.
    auto object = ParseJsonObject(R"({"small":-5,"big":9223372036854775807,"over":9223372036854775808,"text":"1"})");
    ASSERT_TRUE(object.has_value());
    EXPECT_EQ(RequireInteger(*object, "small"), -5);
    EXPECT_EQ(RequireInteger(*object, "big"), INT64_MAX);
    EXPECT_THROW(RequireInteger(*object, "over"), PayloadError);
    EXPECT_THROW(RequireInteger(*object, "text"), PayloadError);
    EXPECT_THROW(RequireString(*object, "small"), PayloadError);
}

}  // namespace
}  // namespace WukGame
