/*
 * Tests the JSON nodes from parsing through typed reading to writing, mostly by way of the DJson
 * facade. The facade's service is shared static state, so the fixture registers a new JsonImp
 * before each test and removes it afterwards. Some tests build nodes straight from reader values
 * or with the adders, to see the stored kinds without the parser. The last test stands outside the
 * fixture and runs with no service at all.
 */
#include "core/services/DJson.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>
#include <vector>

namespace WukGame {
namespace {

class DJsonTest : public ::testing::Test {
protected:
    void SetUp() override { DJson::RegistImp(std::make_unique<JsonImp>()); }
    void TearDown() override { DJson::Unregist(); }
};

TEST_F(DJsonTest, ObjectBehindAByteOrderMarkParsesToATableNode) {
    // The mark stands at both ends, as a mark left at either one would make the text fail to
    // parse.
    DJsonDataPtr data = DJson::Deserialize("\xEF\xBB\xBF{\"a\":1}\xEF\xBB\xBF");
    ASSERT_TRUE(data);
    EXPECT_TRUE(data->IsTableType());
    EXPECT_EQ(data->GetIntDataByKey("a"), 1);
    EXPECT_EQ(data->GetInt64DataByKey("a"), 1);
}

TEST_F(DJsonTest, WhatIsNotAnObjectOrArrayParsesToNull) {
    // Two reasons for null are mixed here: 5, "text" and true parse but are bare values, while the
    // empty, cut-off, trailing-comma and trailing-text inputs fail in the parser.
    for (const char* text : {"5", "", "{\"a\":", "\"text\"", "true", "[1,]", "{} x"})
        EXPECT_FALSE(DJson::Deserialize(text)) << text;
    // 300 levels exceed the limit of 256; the 100 levels below stay within it.
    std::string deep(300, '[');
    deep += std::string(300, ']');
    EXPECT_FALSE(DJson::Deserialize(deep)) << "nesting beyond the limit";
    std::string fine(100, '[');
    fine += std::string(100, ']');
    EXPECT_TRUE(DJson::Deserialize(fine));
}

TEST_F(DJsonTest, NestedTablesAndTypeErrors) {
    // 9007199254740993 is 2^53 + 1, the first positive integer a double cannot hold; read through
    // a double it would end in 2.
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
    // 4294967297 is 2^32 + 1, so its low 32 bits are 1. The low half of a 64-bit -1 is all ones,
    // which is -1 again.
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
    // A null element and the out-of-range indexes 3 and -1 share the default 0; only a value of
    // another kind, the string at index 2, throws.
    EXPECT_EQ(data->GetIntDataByIndex(1), 0);
    EXPECT_EQ(data->GetIntDataByIndex(3), 0);
    EXPECT_EQ(data->GetIntDataByIndex(-1), 0);
    EXPECT_EQ(data->GetStringDataByIndex(2), "s");
    EXPECT_THROW(data->GetIntDataByIndex(2), DJsonTypeError);
}

TEST_F(DJsonTest, KeysKeepTheOrderOfTheText) {
    // The node exists and is a table, yet its key list is null and not an empty vector.
    EXPECT_EQ(DJson::Deserialize("{}")->GetDictKeyList(), std::nullopt);
    // The keys are out of alphabetical order on purpose: a sorting map would return a, x, y.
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
    // k changed from a string to a float but keeps its place ahead of z. The float is written as
    // 0.1, not with the digits of its widened double.
    EXPECT_EQ(DJson::Serialize(table), R"({"k":0.1,"z":1})");
    EXPECT_FLOAT_EQ(table.GetFloatDataByKey("k"), 0.1f);
    // The literal 1 selects the int32_t adder, while the int getter reads the 64-bit kind and
    // narrows it.
    EXPECT_THROW(table.GetIntDataByKey("z"), DJsonTypeError) << "an int adder stores a 32-bit kind";

    DJsonData list;
    list.AddArrayData(3);
    list.AddArrayData(4);
    EXPECT_EQ(DJson::Serialize(list), "[3,4]");

    // Member order and nesting survive a round trip.
    auto parsed = DJson::Deserialize(R"({"b":[1,{"c":true}],"a":"x"})");
    // The boolean survives although no getter or adder handles one: the node stores it and the
    // writer puts it back.
    EXPECT_EQ(DJson::Serialize(*parsed), R"({"b":[1,{"c":true}],"a":"x"})");
}

// A node built from what the reader delivered: objects and arrays nest as nodes, scalars stay values,
// and only objects and arrays become nodes at all.
TEST_F(DJsonTest, NodesAreBuiltFromTheReadersValues) {
    using Reader = DJsonData::ReaderValue;
    const Reader value = Reader::parse(R"({"list":[1,{"k":"v"}],"n":null,"t":"x"})");
    EXPECT_TRUE(DJsonData::IsComplexData(value));
    EXPECT_TRUE(DJsonData::IsComplexData(Reader::array()));
    EXPECT_FALSE(DJsonData::IsComplexData(Reader(5)));
    EXPECT_FALSE(DJsonData::IsComplexData(Reader("text")));
    EXPECT_FALSE(DJsonData::IsComplexData(Reader()));

    DJsonData node(value);
    ASSERT_TRUE(node.IsTableType());
    // The key with a null value is listed too; only its getter treats it as missing.
    EXPECT_EQ(node.GetDictKeyList(), (std::vector<std::string>{"list", "n", "t"}));
    DJsonDataPtr list = node.GetDataByKey<DJsonDataPtr>("list");
    ASSERT_TRUE(list && list->IsArrayType());
    EXPECT_EQ(list->GetDataByIndex<int64_t>(0), 1);
    EXPECT_EQ(list->GetDataByIndex<DJsonDataPtr>(1)->GetDataByKey<std::optional<std::string>>("k"), "v");
    EXPECT_EQ(node.GetDataByKey<std::optional<std::string>>("n"), std::nullopt);
    EXPECT_EQ(node.GetDataByKey<int64_t>("absent"), 0);
    // The list has two elements, so index 2 is the first one outside it.
    EXPECT_EQ(list->GetDataByIndex<int64_t>(2), 0);
    EXPECT_THROW(node.GetDataByKey<int64_t>("t"), DJsonTypeError);
    EXPECT_THROW(list->GetDataByIndex<float>(0), DJsonTypeError);

    EXPECT_FALSE(DJsonData(Reader(5)).IsTableType());
    EXPECT_FALSE(DJsonData(Reader(5)).IsArrayType());
    // An empty array still sets the list, so the node is an array with no elements, unlike the
    // node made from 5.
    EXPECT_TRUE(DJsonData(Reader::array()).IsArrayType());

    EXPECT_TRUE(JsonImp::TryDeserializeToData(value));
    EXPECT_FALSE(JsonImp::TryDeserializeToData(Reader()));
    EXPECT_FALSE(JsonImp::TryDeserializeToData(Reader(1.5)));
}

// The container is the list when there is one, else the dictionary, else neither.
TEST_F(DJsonTest, TheContainerOfANode) {
    DJsonData fresh;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(fresh.GetJsonDataObject()));
    DJsonData table;
    table.AddDictData("k", 1);
    // Kept in a local because get_if returns a pointer into the variant, which must still exist
    // when it is read.
    const DJsonData::JsonDataObject tableContainer = table.GetJsonDataObject();
    const auto* dict = std::get_if<const std::vector<DJsonData::DictEntry>*>(&tableContainer);
    ASSERT_NE(dict, nullptr);
    EXPECT_EQ((*dict)->size(), 1u);
    DJsonData array;
    array.AddArrayData(3);
    array.AddArrayData(4);
    const DJsonData::JsonDataObject arrayContainer = array.GetJsonDataObject();
    const auto* list = std::get_if<const std::vector<DJsonValue>*>(&arrayContainer);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ((*list)->size(), 2u);
}

TEST(DJsonNoServiceTest, FacadeAnswersDefaults) {
    // Removes any service left registered, so the result does not depend on which tests ran
    // before.
    DJson::Unregist();
    DJsonData table;
    table.AddDictData("k", "v");
    // Compares with a present empty string; a null result would fail here.
    EXPECT_EQ(DJson::Serialize(table), std::string());
    // The text itself is valid, so the null can only come from the absent service.
    EXPECT_FALSE(DJson::Deserialize("{}"));
}

}  // namespace
}  // namespace WukGame
