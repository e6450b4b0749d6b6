/*
 * Turns JSON text into DJsonData nodes and back, with nlohmann's ordered_json as the step between.
 * Parsing strips the byte-order mark, reads the text under a depth limit, then builds nodes
 * recursively through the DJsonData constructor and FromJson; writing runs back through the two
 * ToJson overloads. Typed getters find a value by key or index and hand it to Read, which chooses
 * between value, default and type error. A dictionary is a vector in insertion order with a lazily
 * built hash index beside it, and whatever changes the vector must keep that index in step.
 */
#include "core/services/DJson.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <nlohmann/json.hpp>

#include "core/services/StringUtility.h"
#include "engine/JsonParse.h"
#include "engine/WorkMeter.h"

namespace WukGame {

namespace {

using Json = nlohmann::ordered_json;

// Indexed by the variant's alternative, so the names must stay in the order of DJsonValue's types.
// A parsed integer is alternative 3, "integer"; one from the 32-bit adder is alternative 6, "int".
const char* KindName(const DJsonValue& value) {
    static constexpr const char* kNames[] = {"null",   "object or array", "string", "integer",
                                             "number", "boolean",         "int",    "float"};
    return kNames[value.index()];
}

// What a getter's T holds inside a node: a string getter answers null for a missing text.
template <class T>
struct Stored {
    using type = T;
};
template <>
struct Stored<std::optional<std::string>> {
    using type = std::string;
};

// The last branch is reached only by float among the types instantiated below; a new getter type
// needs its own branch or its errors would say "a float".
template <class T>
constexpr const char* ExpectedKind() {
    using S = typename Stored<T>::type;
    if constexpr (std::is_same_v<S, DJsonDataPtr>) return "an object or array";
    else if constexpr (std::is_same_v<S, std::string>) return "a string";
    else if constexpr (std::is_same_v<S, int64_t>) return "an integer";
    else return "a float";
}

// The value of exactly T's kind; T's default for a missing or null value; a type error otherwise.
// `where` names the place, and is asked only for the error.
template <class T, class Where>
T Read(const DJsonValue* value, Where where) {
    if (value == nullptr || std::holds_alternative<std::monostate>(*value)) return T{};
    // The match is on the exact alternative: an int32_t stored by an adder does not satisfy an
    // int64_t getter, and the text "5" is no integer.
    if (const auto* v = std::get_if<typename Stored<T>::type>(value)) return T(*v);
    throw DJsonTypeError("json value " + where() + " is " + KindName(*value) + ", not " + ExpectedKind<T>());
}

// Objects and arrays recurse: the DJsonData constructor calls this function again for each member
// or element.
DJsonValue FromJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::object:
        case Json::value_t::array:
            return std::make_shared<DJsonData>(j);
        case Json::value_t::string:
            return j.get<std::string>();
        case Json::value_t::boolean:
            return j.get<bool>();
        case Json::value_t::number_integer:
            return j.get<int64_t>();
        // The parser delivers non-negative integers as unsigned, so a plain 1 arrives here and not
        // in the case above. 9223372036854775807 still fits int64_t; 9223372036854775808 becomes a
        // double.
        case Json::value_t::number_unsigned: {
            // Integers are 64-bit signed; one beyond that range keeps its magnitude as a double.
            uint64_t u = j.get<uint64_t>();
            if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) return static_cast<int64_t>(u);
            return static_cast<double>(u);
        }
        case Json::value_t::number_float:
            return j.get<double>();
        default:
            return std::monostate{};
    }
}

double FloatAsDouble(float f) {
    // The float's shortest text, so 0.1f is written as 0.1.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), f);
    // to_chars writes no terminator, so one is added for strtod; the shortest text of a float
    // leaves room for it in 32 bytes. A direct widening of 0.1f would be written as
    // 0.10000000149011612.
    if (ec != std::errc()) return f;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

// Declared ahead because the two overloads call each other: a value may hold a node, and a node
// holds values.
Json ToJson(const DJsonData& node);

Json ToJson(const DJsonValue& value) {
    struct Visitor {
        Json operator()(std::monostate) const { return nullptr; }
        // The adders accept a null node pointer; it is written as JSON null.
        Json operator()(const DJsonDataPtr& n) const { return n ? ToJson(*n) : Json(nullptr); }
        Json operator()(const std::string& s) const { return s; }
        Json operator()(int64_t v) const { return v; }
        Json operator()(double v) const { return v; }
        Json operator()(bool v) const { return v; }
        Json operator()(int32_t v) const { return v; }
        Json operator()(float v) const { return FloatAsDouble(v); }
    };
    return std::visit(Visitor{}, value);
}

Json ToJson(const DJsonData& node) {
    const DJsonData::JsonDataObject container = node.GetJsonDataObject();
    // The list is looked at first, so a node that has both containers is written as an array and
    // its dictionary is left out.
    if (const auto* list = std::get_if<const std::vector<DJsonValue>*>(&container)) {
        Json a = Json::array();
        for (const DJsonValue& v : **list) a.push_back(ToJson(v));
        return a;
    }
    if (const auto* dict = std::get_if<const std::vector<DJsonData::DictEntry>*>(&container)) {
        // A node's keys are distinct, so members are appended without the map's search per key.
        Json o = Json::object();
        // The ordered map derives from a vector of pairs; the cast to that base selects the plain
        // emplace_back, where the map's own insertion would scan the earlier members each time.
        auto& members = static_cast<Json::object_t::Container&>(*o.get_ptr<Json::object_t*>());
        members.reserve((*dict)->size());
        for (const auto& [k, v] : **dict) members.emplace_back(k, ToJson(v));
        return o;
    }
    return nullptr;
}

}  // namespace

// ---- DJsonData ----

DJsonData::DJsonData(const ReaderValue& data) {
    // A scalar or null leaves both containers unset, so the node is neither array nor table.
    if (data.is_object()) {
        SetDictData(data);
    } else if (data.is_array()) {
        SetListData(data);
    }
}

bool DJsonData::IsComplexData(const ReaderValue& data) { return data.is_object() || data.is_array(); }

void DJsonData::SetListData(const ReaderValue& dataSet) {
    std::vector<DJsonValue> list;
    list.reserve(dataSet.size());
    for (const Json& e : dataSet) list.push_back(FromJson(e));
    SetListData(std::move(list));
}

void DJsonData::SetDictData(const ReaderValue& dataSet) {
    std::vector<DictEntry> dict;
    // Anything but an object still sets a dictionary, an empty one, and the node then counts as a
    // table.
    if (dataSet.is_object()) {
        dict.reserve(dataSet.size());
        for (auto it = dataSet.begin(); it != dataSet.end(); ++it) dict.emplace_back(it.key(), FromJson(it.value()));
    }
    // Goes through the vector overload because that one also clears the index, whose places belong
    // to the old dictionary.
    SetDictData(std::move(dict));
}

DJsonData::JsonDataObject DJsonData::GetJsonDataObject() const {
    // The pointer refers to the node's own member, so it must not outlive the node.
    if (m_listData) return &*m_listData;
    if (m_dictData) return &*m_dictData;
    return std::monostate{};
}

template <class T>
T DJsonData::GetDataByKey(std::string_view key) const {
    return Read<T>(FindKey(key), [key] { return "of key \"" + std::string(key) + "\""; });
}

template <class T>
T DJsonData::GetDataByIndex(int index) const {
    return Read<T>(FindIndex(index), [index] { return "at index " + std::to_string(index); });
}

// The template bodies live in this source file, so other sources can link only against the types
// instantiated here. A further type needs its own line for key and index.
template DJsonDataPtr DJsonData::GetDataByKey<DJsonDataPtr>(std::string_view) const;
template std::optional<std::string> DJsonData::GetDataByKey<std::optional<std::string>>(std::string_view) const;
template int64_t DJsonData::GetDataByKey<int64_t>(std::string_view) const;
template float DJsonData::GetDataByKey<float>(std::string_view) const;
template DJsonDataPtr DJsonData::GetDataByIndex<DJsonDataPtr>(int) const;
template std::optional<std::string> DJsonData::GetDataByIndex<std::optional<std::string>>(int) const;
template int64_t DJsonData::GetDataByIndex<int64_t>(int) const;
template float DJsonData::GetDataByIndex<float>(int) const;

std::optional<std::vector<std::string>> DJsonData::GetDictKeyList() const {
    // An empty dictionary answers null just like a missing one; IsTableType tells them apart.
    if (!m_dictData || m_dictData->empty()) return std::nullopt;
    std::vector<std::string> keys;
    keys.reserve(m_dictData->size());
    for (const auto& e : *m_dictData) keys.push_back(e.first);
    return keys;
}

size_t DJsonData::FindEntry(std::string_view key) const {
    if (!m_dictData) return kNoEntry;
    const std::vector<DictEntry>& dict = *m_dictData;
    if (dict.size() <= kScanEntries) {
        for (size_t i = 0; i < dict.size(); ++i) {
            // The meter counts one unit per entry compared in the scan, but a single unit for an
            // indexed lookup.
            Engine::WorkMeter::Add();
            if (dict[i].first == key) return i;
        }
        return kNoEntry;
    }
    // Nine or more entries get here, so an empty index means it is not built yet. emplace keeps
    // the first place of a repeated key, the same entry the scan would find.
    if (m_dictIndex.empty())
        for (size_t i = 0; i < dict.size(); ++i) m_dictIndex.emplace(dict[i].first, i);
    Engine::WorkMeter::Add();
    auto it = m_dictIndex.find(std::string(key));
    return it == m_dictIndex.end() ? kNoEntry : it->second;
}

const DJsonValue* DJsonData::FindKey(std::string_view key) const {
    const size_t at = FindEntry(key);
    // Points into the vector: appending an entry or replacing the dictionary can invalidate it.
    return at == kNoEntry ? nullptr : &(*m_dictData)[at].second;
}

const DJsonValue* DJsonData::FindIndex(int index) const {
    if (!m_listData || index < 0 || index >= static_cast<int>(m_listData->size())) return nullptr;
    return &(*m_listData)[static_cast<size_t>(index)];
}

bool DJsonData::ContainsKey(std::string_view key) const {
    // A key whose value is null counts as contained, although the getters answer the same default
    // for it as for an absent key.
    return FindKey(key) != nullptr;
}

DJsonDataPtr DJsonData::GetJsonDataByKey(std::string_view key) const { return GetDataByKey<DJsonDataPtr>(key); }
std::optional<std::string> DJsonData::GetStringDataByKey(std::string_view key) const {
    return GetDataByKey<std::optional<std::string>>(key);
}
int64_t DJsonData::GetInt64DataByKey(std::string_view key) const { return GetDataByKey<int64_t>(key); }
int32_t DJsonData::GetIntDataByKey(std::string_view key) const {
    // Going through uint32_t reduces the value modulo 2^32: 4294967295 becomes 0xFFFFFFFF and
    // reads as -1.
    return static_cast<int32_t>(static_cast<uint32_t>(GetInt64DataByKey(key)));
}
float DJsonData::GetFloatDataByKey(std::string_view key) const { return GetDataByKey<float>(key); }

DJsonDataPtr DJsonData::GetJsonDataByIndex(int index) const { return GetDataByIndex<DJsonDataPtr>(index); }
std::optional<std::string> DJsonData::GetStringDataByIndex(int index) const {
    return GetDataByIndex<std::optional<std::string>>(index);
}
int64_t DJsonData::GetInt64DataByIndex(int index) const { return GetDataByIndex<int64_t>(index); }
int32_t DJsonData::GetIntDataByIndex(int index) const {
    return static_cast<int32_t>(static_cast<uint32_t>(GetInt64DataByIndex(index)));
}
float DJsonData::GetFloatDataByIndex(int index) const { return GetDataByIndex<float>(index); }

void DJsonData::AddArrayTempData(DJsonValue value) {
    if (!m_listData) m_listData.emplace();
    m_listData->push_back(std::move(value));
}

void DJsonData::AddDictTempData(std::string_view key, DJsonValue value) {
    if (!m_dictData) m_dictData.emplace();
    // Replacing in place keeps the key's position, so the index stays right without an update.
    if (const size_t at = FindEntry(key); at != kNoEntry) {
        (*m_dictData)[at].second = std::move(value);
        return;
    }
    m_dictData->emplace_back(std::string(key), std::move(value));
    // An unbuilt index is left alone, as the next large search fills it. With nine entries, the
    // search for a tenth key indexes places 0 to 8, and the new entry is then recorded at 9.
    if (!m_dictIndex.empty()) m_dictIndex.emplace(m_dictData->back().first, m_dictData->size() - 1);
}

// ---- DJson ----

DJsonDataPtr DJson::Deserialize(std::string_view json) {
    return m_imp != nullptr ? m_imp->Deserialize(json) : nullptr;
}

std::optional<std::string> DJson::Serialize(const DJsonData& jsonData) {
    // A missing service gives a present but empty text, distinct from the null that JsonImp gives
    // for a node without containers.
    return m_imp != nullptr ? m_imp->Serialize(jsonData) : std::optional<std::string>(std::string());
}

// ---- JsonImp ----

DJsonDataPtr JsonImp::Deserialize(std::string_view json) {
    std::string text = StringUtility::RemoveUtf8Bom(json);
    std::string error;
    std::optional<Json> parsed = Engine::ParseOrderedJson(text, error, kMaxDepth);
    // The parser's message is dropped here; the caller learns of a failure only through the null.
    if (!parsed) return nullptr;
    return TryDeserializeToData(*parsed);
}

DJsonDataPtr JsonImp::TryDeserializeToData(const DJsonData::ReaderValue& obj) {
    if (!DJsonData::IsComplexData(obj)) return nullptr;
    return std::make_shared<DJsonData>(obj);
}

std::optional<std::string> JsonImp::Serialize(const DJsonData& jsonData) {
    // Only an empty root gives null; an empty node nested inside another is written as JSON null.
    if (std::holds_alternative<std::monostate>(jsonData.GetJsonDataObject())) return std::nullopt;
    // Indent -1 writes one compact line and false leaves non-ASCII characters unescaped. The
    // replace handler puts U+FFFD for invalid UTF-8, where the default handler would throw.
    return ToJson(jsonData).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace WukGame
