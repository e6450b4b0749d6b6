#include "core/services/DJson.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace WukGame {
namespace {

class DJsonTest : public ::testing::Test {
protected:
    void SetUp() override { DJson::RegistImp(std::make_unique<JsonImp>()); }
    void TearDown() override { DJson::Unregist(); }
};

TEST_F(DJsonTest, ObjectBehindAByteOrderMarkParsesToATableNode) {
    DJsonDataPtr data = DJson::Deserialize("\xEF\xBB\xBF{\"a\":1}\xEF\xBB\xBF");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsTableType());
    EXPECT_EQ(data->GetIntDataByKey("a"), 1);
    EXPECT_EQ(data->GetInt64DataByKey("a"), 1);
}

TEST_F(DJsonTest, WhatIsNotAnObjectOrArrayParsesToNull) {
    for (const char* text : {"5", "", "{\"a\":", "\"text\"", "true", "[1,]", "{} x"})
        EXPECT_FALSE(DJson::Deserialize(text)) << text;
    std::string deep(300, '[');
    deep += std::string(300, ']');
    EXPECT_FALSE(DJson::Deserialize(deep)) << "nesting beyond the limit";
    std::string fine(100, '[');
    fine += std::string(100, ']');
    EXPECT_TRUE(DJson::Deserialize(fine));
}

TEST_F(DJsonTest, NestedTablesAndTypeErrors) {
    DJsonDataPtr data = DJson::Deserialize(R"({"a":{"b":"x"},"f":1.5,"n":null,"s":"5","big":9007199254740993})");
    ASSERT_TRUE(data);
    DJsonDataPtr a = data->GetJsonDataByKey("a");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->GetStringDataByKey("b"), "x");
    EXPECT_THROW(data->GetStringDataByKey("a"), DJsonTypeError);
    EXPECT_THROW(data->GetFloatDataByKey("f"), DJsonTypeError) << "parsed numbers are double";
    EXPECT_THROW(data->GetIntDataByKey("s"), DJsonTypeError) << "nothing is converted";
    EXPECT_THROW(data->GetIntDataByKey("f"), DJsonTypeError);
    EXPECT_THROW(data->GetJsonDataByKey("s"), DJsonTypeError);
    EXPECT_EQ(data->GetInt64DataByKey("big"), 9007199254740993LL) << "integers stay exact";
    // Missing or null: the default, never an error.
    EXPECT_EQ(data->GetIntDataByKey("none"), 0);
    EXPECT_EQ(data->GetStringDataByKey("none"), std::nullopt);
    EXPECT_EQ(data->GetStringDataByKey("n"), std::nullopt);
    EXPECT_EQ(data->GetFloatDataByKey("n"), 0.0f);
    EXPECT_FALSE(data->GetJsonDataByKey("none"));
    EXPECT_EQ(data->GetIntDataByIndex(0), 0) << "a table node has no list";
}

TEST_F(DJsonTest, IntNarrowsToTheLow32Bits) {
    DJsonDataPtr data = DJson::Deserialize(R"({"v":4294967297,"neg":-1})");
    ASSERT_TRUE(data);
    EXPECT_EQ(data->GetIntDataByKey("v"), 1);
    EXPECT_EQ(data->GetIntDataByKey("neg"), -1);
}

TEST_F(DJsonTest, ArrayIndexing) {
    DJsonDataPtr data = DJson::Deserialize(R"([1,null,"s"])");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsArrayType());
    EXPECT_EQ(data->ArrayCount(), 3);
    EXPECT_EQ(data->GetIntDataByIndex(0), 1);
    EXPECT_EQ(data->GetIntDataByIndex(1), 0);
    EXPECT_EQ(data->GetIntDataByIndex(3), 0);
    EXPECT_EQ(data->GetIntDataByIndex(-1), 0);
    EXPECT_EQ(data->GetStringDataByIndex(2), "s");
    EXPECT_THROW(data->GetIntDataByIndex(2), DJsonTypeError);
}

TEST_F(DJsonTest, KeysKeepTheOrderOfTheText) {
    EXPECT_EQ(DJson::Deserialize("{}")->GetDictKeyList(), std::nullopt);
    auto keys = DJson::Deserialize(R"({"y":1,"x":2,"a":3})")->GetDictKeyList();
    ASSERT_TRUE(keys);
    EXPECT_EQ(*keys, (std::vector<std::string>{"y", "x", "a"}));
}

TEST_F(DJsonTest, SerialisingNodesBuiltByTheAdders) {
    DJsonData fresh;
    EXPECT_EQ(DJson::Serialize(fresh), std::nullopt);

    DJsonData table;
    table.AddDictData("k", "v");
    EXPECT_EQ(DJson::Serialize(table), R"({"k":"v"})");
    table.AddDictData("z", 1);
    table.AddDictData("k", 0.1f);  // replaces in place
    EXPECT_EQ(DJson::Serialize(table), R"({"k":0.1,"z":1})");
    EXPECT_FLOAT_EQ(table.GetFloatDataByKey("k"), 0.1f);
    EXPECT_THROW(table.GetIntDataByKey("z"), DJsonTypeError) << "an int adder stores a 32-bit kind";

    DJsonData list;
    list.AddArrayData(3);
    list.AddArrayData(4);
    EXPECT_EQ(DJson::Serialize(list), "[3,4]");

    // Member order and nesting survive a round trip.
    auto parsed = DJson::Deserialize(R"({"b":[1,{"c":true}],"a":"x"})");
    EXPECT_EQ(DJson::Serialize(*parsed), R"({"b":[1,{"c":true}],"a":"x"})");
}

TEST(DJsonNoServiceTest, FacadeAnswersDefaults) {
    DJson::Unregist();
    DJsonData table;
    table.AddDictData("k", "v");
    EXPECT_EQ(DJson::Serialize(table), std::string());
    EXPECT_FALSE(DJson::Deserialize("{}"));
}

}  // namespace
}  // namespace WukGame
