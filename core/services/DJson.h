#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "core/services/BaseClsTemplate.h"

namespace WukGame {

class DJsonData;
using DJsonDataPtr = std::shared_ptr<DJsonData>;

// A value of the wrong kind under a key or index. Readers of outside JSON catch it, log an error and
// abandon what they were reading.
class DJsonTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A value inside a node: null, a nested node, a string, a 64-bit integer, a double, a boolean, or (only
// from the adders) a 32-bit integer or float.
using DJsonValue = std::variant<std::monostate, DJsonDataPtr, std::string, int64_t, double, bool, int32_t, float>;

// A JSON tree node: an array node holds a list, a table node a dictionary in the order of the text. A
// fresh node holds neither. Nodes are shared by reference.
//
// The getters answer a default (0, null) for anything missing and never convert: a value of another
// kind raises DJsonTypeError. Integers read from text are 64-bit, numbers with a decimal point doubles,
// so the float getters only read floats that the adders stored.
class DJsonData {
public:
    using DictEntry = std::pair<std::string, DJsonValue>;
    // A value as the JSON reader delivers it: an object, an array or a scalar.
    using ReaderValue = nlohmann::ordered_json;
    // The node's container: its list when it has one, else its dictionary, else neither.
    using JsonDataObject = std::variant<std::monostate, const std::vector<DJsonValue>*, const std::vector<DictEntry>*>;

    DJsonData() = default;
    // A table node from an object, an array node from an array, an empty node from anything else.
    explicit DJsonData(const ReaderValue& data);

    // An object or an array: what becomes a node of its own.
    static bool IsComplexData(const ReaderValue& data);

    int ArrayCount() const { return m_listData ? static_cast<int>(m_listData->size()) : 0; }
    bool IsArrayType() const { return m_listData.has_value(); }
    bool IsTableType() const { return m_dictData.has_value(); }
    // The dictionary's keys in order; null when it is missing or empty.
    std::optional<std::vector<std::string>> GetDictKeyList() const;
    bool ContainsKey(std::string_view key) const;

    // The value of exactly the kind T (DJsonDataPtr, std::optional<std::string> for a string, int64_t,
    // float) under the key; T's default (null, 0) when the node has no dictionary, the key is absent or its
    // value is null; DJsonTypeError for any other kind. Nothing is converted.
    template <class T>
    T GetDataByKey(std::string_view key) const;
    // The same for the element at the index; the default also for an index outside the list.
    template <class T>
    T GetDataByIndex(int index) const;

    DJsonDataPtr GetJsonDataByKey(std::string_view key) const;
    std::optional<std::string> GetStringDataByKey(std::string_view key) const;
    int64_t GetInt64DataByKey(std::string_view key) const;
    // The 64-bit integer's low 32 bits.
    int32_t GetIntDataByKey(std::string_view key) const;
    float GetFloatDataByKey(std::string_view key) const;

    DJsonDataPtr GetJsonDataByIndex(int index) const;
    std::optional<std::string> GetStringDataByIndex(int index) const;
    int64_t GetInt64DataByIndex(int index) const;
    int32_t GetIntDataByIndex(int index) const;
    float GetFloatDataByIndex(int index) const;

    // Append to the list, creating it when the node has none. int stores a 32-bit integer, unsigned and
    // 64-bit integers a 64-bit integer, float a float.
    void AddArrayData(DJsonDataPtr node) { AddArrayTempData(DJsonValue(std::move(node))); }
    void AddArrayData(std::string_view text) { AddArrayTempData(DJsonValue(std::string(text))); }
    void AddArrayData(const char* text) { AddArrayData(std::string_view(text)); }
    void AddArrayData(int32_t value) { AddArrayTempData(DJsonValue(value)); }
    void AddArrayData(uint32_t value) { AddArrayTempData(DJsonValue(static_cast<int64_t>(value))); }
    void AddArrayData(int64_t value) { AddArrayTempData(DJsonValue(value)); }
    void AddArrayData(float value) { AddArrayTempData(DJsonValue(value)); }
    void AddArrayData(bool) = delete;
    void AddArrayData(double) = delete;

    // Store under the key (replacing an earlier value in its place), creating the dictionary when the
    // node has none.
    void AddDictData(std::string_view key, DJsonDataPtr node) { AddDictTempData(key, DJsonValue(std::move(node))); }
    void AddDictData(std::string_view key, std::string_view text) {
        AddDictTempData(key, DJsonValue(std::string(text)));
    }
    void AddDictData(std::string_view key, const char* text) { AddDictData(key, std::string_view(text)); }
    void AddDictData(std::string_view key, int32_t value) { AddDictTempData(key, DJsonValue(value)); }
    void AddDictData(std::string_view key, uint32_t value) {
        AddDictTempData(key, DJsonValue(static_cast<int64_t>(value)));
    }
    void AddDictData(std::string_view key, int64_t value) { AddDictTempData(key, DJsonValue(value)); }
    void AddDictData(std::string_view key, float value) { AddDictTempData(key, DJsonValue(value)); }
    void AddDictData(std::string_view, bool) = delete;
    void AddDictData(std::string_view, double) = delete;

    void AddArrayTempData(DJsonValue value);
    void AddDictTempData(std::string_view key, DJsonValue value);

    JsonDataObject GetJsonDataObject() const;
    // The containers as they are; null when absent.
    const std::vector<DJsonValue>* GetListData() const { return m_listData ? &*m_listData : nullptr; }
    const std::vector<DictEntry>* GetDictData() const { return m_dictData ? &*m_dictData : nullptr; }
    void SetListData(std::vector<DJsonValue> list) { m_listData = std::move(list); }
    void SetDictData(std::vector<DictEntry> dict) {
        m_dictData = std::move(dict);
        m_dictIndex.clear();
    }
    // Replace the list with the array's elements (the dictionary with the object's members), in order;
    // each nested object or array becomes a new node, built the same way.
    void SetListData(const ReaderValue& dataSet);
    void SetDictData(const ReaderValue& dataSet);

private:
    // Dictionaries up to this size are searched in order; larger ones get an index, so a reader that
    // looks up every key of a large stored table is not quadratic.
    static constexpr size_t kScanEntries = 8;

    static constexpr size_t kNoEntry = static_cast<size_t>(-1);
    // The place of the key's first entry, kNoEntry when absent.
    size_t FindEntry(std::string_view key) const;
    const DJsonValue* FindKey(std::string_view key) const;
    const DJsonValue* FindIndex(int index) const;

    std::optional<std::vector<DJsonValue>> m_listData;
    std::optional<std::vector<DictEntry>> m_dictData;
    // Key to the place of its first entry; built on the first search of a large dictionary.
    mutable std::unordered_map<std::string, size_t> m_dictIndex;
};

// The JSON service.
class IJson {
public:
    virtual ~IJson() = default;
    // Null for text that does not parse or whose root is neither an object nor an array.
    virtual DJsonDataPtr Deserialize(std::string_view json) = 0;
    // Null for a node with neither list nor dictionary.
    virtual std::optional<std::string> Serialize(const DJsonData& jsonData) = 0;
};

class DJson : public BaseClsTemplate<IJson> {
public:
    // Null without a JSON service.
    static DJsonDataPtr Deserialize(std::string_view json);
    // The empty text without a JSON service.
    static std::optional<std::string> Serialize(const DJsonData& jsonData);
};

// The JSON service over nlohmann-json: the byte-order mark is stripped from both ends, member order
// is kept, and nesting deeper than kMaxDepth is a parse failure.
class JsonImp : public IJson {
public:
    static constexpr int kMaxDepth = 256;
    DJsonDataPtr Deserialize(std::string_view json) override;
    // A node for an object or an array the reader delivered; null for null and for a bare value.
    static DJsonDataPtr TryDeserializeToData(const DJsonData::ReaderValue& obj);
    std::optional<std::string> Serialize(const DJsonData& jsonData) override;
};

}  // namespace WukGame
