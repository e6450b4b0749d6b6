#include "engine/JsonParse.h"

#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "engine/testing/WorkCost.h"

namespace Engine {
namespace {

std::string ObjectArray(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i ? ",{\"a\":" : "{\"a\":") + std::to_string(i) + ",\"b\":[true,null]}";
    return text + "]";
}

std::string WideObject(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

TEST(JsonParseTest, RefusesBadTextWithAShortErrorAndNeverThrows) {
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"{\"a\":", "not valid JSON at byte"},
        {"[1] x", "not valid JSON at byte"},
        {"[1e400]", "not valid JSON at byte"},
        {"\"\\ud800\"", "not valid JSON at byte"},
        {std::string(129, '[') + std::string(129, ']'), "nested deeper than 128 levels"},
        {std::string(200000, '['), "nested deeper than 128 levels"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseJson(c.text, error)) << c.text.substr(0, 40);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_LT(error.size(), 60u);
        error.clear();
        EXPECT_FALSE(ParseOrderedJson(c.text, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(ParseJson("[1,2]", error, kMaxJsonDepth, 4));
    EXPECT_EQ(error, "longer than 4 bytes");
    EXPECT_TRUE(ParseJson(std::string(128, '[') + std::string(128, ']'), error));
}

TEST(JsonParseTest, BuildsTheDocumentTheLibraryWould) {
    const std::string text = R"({"z":[1,-2,18446744073709551615,2.5,"s",true,null,{}],"a":{"x":{"y":[[]]}},"z2":"")";
    std::string error;
    auto plain = ParseJson(text + "}", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(*plain, nlohmann::json::parse(text + "}"));
    auto ordered = ParseOrderedJson(text + "}", error);
    ASSERT_TRUE(ordered);
    EXPECT_EQ(ordered->dump(), nlohmann::ordered_json::parse(text + "}").dump());
    EXPECT_EQ(ParseJson("7", error)->get<int>(), 7);
}

TEST(JsonParseTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    std::string error;
    auto small = ParseOrderedJson(R"({"a":1,"b":2,"a":{"c":3}})", error);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->dump(), R"({"a":{"c":3},"b":2})");
    // Past the members searched one by one, the index finds the repeat.
    auto wide = ParseOrderedJson(WideObject(20).substr(0, WideObject(20).size() - 1) + R"(,"k3":"again"})", error);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->size(), 20u);
    auto fourth = wide->begin();
    std::advance(fourth, 3);
    EXPECT_EQ(fourth.key(), "k3");
    EXPECT_EQ((*wide)["k3"], "again");
    EXPECT_EQ((*ParseJson(R"({"a":1,"a":2})", error))["a"], 2);
}

TEST(JsonParseTest, WorkGrowsInProportionToTheText) {
    using Testing::WorkGrowth;
    std::string error;
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseJson(ObjectArray(n), error)); }, 2000), Testing::kLinearGrowth);
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseOrderedJson(ObjectArray(n), error)); }, 2000),
              Testing::kLinearGrowth);
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseOrderedJson(WideObject(n), error)); }, 2000),
              Testing::kLinearGrowth);
}

}  // namespace
}  // namespace Engine
