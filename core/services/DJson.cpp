#include "core/services/DJson.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>

#include "core/services/StringUtility.h"
#include "engine/JsonParse.h"
#include "engine/WorkMeter.h"

namespace WukGame {

namespace {

using Json = nlohmann::ordered_json;

const char* KindName(const DJsonValue& value) {
    static constexpr const char* kNames[] = {"null",   "object or array", "string", "integer",
                                             "number", "boolean",         "int",    "float"};
    return kNames[value.index()];
}

// The value of exactly kind T; the default for a missing or null value; a type error otherwise.
template <class T>
T Read(const DJsonValue* value, const char* expected, const std::string& where) {
    if (value == nullptr || std::holds_alternative<std::monostate>(*value)) return T{};
    if (const T* v = std::get_if<T>(value)) return *v;
    throw DJsonTypeError("json value " + where + " is " + KindName(*value) + ", not " + expected);
}

std::string KeyText(std::string_view key) {
    return "of key \"" + std::string(key) + "\"";
}
std::string IndexText(int index) {
    return "at index " + std::to_string(index);
}

DJsonValue FromJson(const Json& j);

DJsonDataPtr NodeFromJson(const Json& j) {
    auto node = std::make_shared<DJsonData>();
    if (j.is_object()) {
        std::vector<DJsonData::DictEntry> dict;
        dict.reserve(j.size());
        for (auto it = j.begin(); it != j.end(); ++it) dict.emplace_back(it.key(), FromJson(it.value()));
        node->SetDictData(std::move(dict));
    } else if (j.is_array()) {
        std::vector<DJsonValue> list;
        list.reserve(j.size());
        for (const Json& e : j) list.push_back(FromJson(e));
        node->SetListData(std::move(list));
    }
    return node;
}

DJsonValue FromJson(const Json& j) {
    switch (j.type()) {
        case Json::value_t::object:
        case Json::value_t::array:
            return NodeFromJson(j);
        case Json::value_t::string:
            return j.get<std::string>();
        case Json::value_t::boolean:
            return j.get<bool>();
        case Json::value_t::number_integer:
            return j.get<int64_t>();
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
    if (ec != std::errc()) return f;
    *end = '\0';
    return std::strtod(buf, nullptr);
}

Json ToJson(const DJsonData& node);

Json ToJson(const DJsonValue& value) {
    struct Visitor {
        Json operator()(std::monostate) const { return nullptr; }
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
    if (const auto* list = node.GetListData()) {
        Json a = Json::array();
        for (const DJsonValue& v : *list) a.push_back(ToJson(v));
        return a;
    }
    if (const auto* dict = node.GetDictData()) {
        // A node's keys are distinct, so members are appended without the map's search per key.
        Json o = Json::object();
        auto& members = static_cast<Json::object_t::Container&>(*o.get_ptr<Json::object_t*>());
        members.reserve(dict->size());
        for (const auto& [k, v] : *dict) members.emplace_back(k, ToJson(v));
        return o;
    }
    return nullptr;
}

}  // namespace

// ---- DJsonData ----

std::optional<std::vector<std::string>> DJsonData::GetDictKeyList() const {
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
            Engine::WorkMeter::Add();
            if (dict[i].first == key) return i;
        }
        return kNoEntry;
    }
    if (m_dictIndex.empty())
        for (size_t i = 0; i < dict.size(); ++i) m_dictIndex.emplace(dict[i].first, i);
    Engine::WorkMeter::Add();
    auto it = m_dictIndex.find(std::string(key));
    return it == m_dictIndex.end() ? kNoEntry : it->second;
}

const DJsonValue* DJsonData::FindKey(std::string_view key) const {
    const size_t at = FindEntry(key);
    return at == kNoEntry ? nullptr : &(*m_dictData)[at].second;
}

const DJsonValue* DJsonData::FindIndex(int index) const {
    if (!m_listData || index < 0 || index >= static_cast<int>(m_listData->size())) return nullptr;
    return &(*m_listData)[static_cast<size_t>(index)];
}

bool DJsonData::ContainsKey(std::string_view key) const {
    return FindKey(key) != nullptr;
}

DJsonDataPtr DJsonData::GetJsonDataByKey(std::string_view key) const {
    return Read<DJsonDataPtr>(FindKey(key), "an object or array", KeyText(key));
}
std::optional<std::string> DJsonData::GetStringDataByKey(std::string_view key) const {
    const DJsonValue* v = FindKey(key);
    if (v == nullptr || std::holds_alternative<std::monostate>(*v)) return std::nullopt;
    return Read<std::string>(v, "a string", KeyText(key));
}
int64_t DJsonData::GetInt64DataByKey(std::string_view key) const {
    return Read<int64_t>(FindKey(key), "an integer", KeyText(key));
}
int32_t DJsonData::GetIntDataByKey(std::string_view key) const {
    return static_cast<int32_t>(static_cast<uint32_t>(GetInt64DataByKey(key)));
}
float DJsonData::GetFloatDataByKey(std::string_view key) const {
    return Read<float>(FindKey(key), "a float", KeyText(key));
}

DJsonDataPtr DJsonData::GetJsonDataByIndex(int index) const {
    return Read<DJsonDataPtr>(FindIndex(index), "an object or array", IndexText(index));
}
std::optional<std::string> DJsonData::GetStringDataByIndex(int index) const {
    const DJsonValue* v = FindIndex(index);
    if (v == nullptr || std::holds_alternative<std::monostate>(*v)) return std::nullopt;
    return Read<std::string>(v, "a string", IndexText(index));
}
int64_t DJsonData::GetInt64DataByIndex(int index) const {
    return Read<int64_t>(FindIndex(index), "an integer", IndexText(index));
}
int32_t DJsonData::GetIntDataByIndex(int index) const {
    return static_cast<int32_t>(static_cast<uint32_t>(GetInt64DataByIndex(index)));
}
float DJsonData::GetFloatDataByIndex(int index) const {
    return Read<float>(FindIndex(index), "a float", IndexText(index));
}

void DJsonData::AddArrayTempData(DJsonValue value) {
    if (!m_listData) m_listData.emplace();
    m_listData->push_back(std::move(value));
}

void DJsonData::AddDictTempData(std::string_view key, DJsonValue value) {
    if (!m_dictData) m_dictData.emplace();
    if (const size_t at = FindEntry(key); at != kNoEntry) {
        (*m_dictData)[at].second = std::move(value);
        return;
    }
    m_dictData->emplace_back(std::string(key), std::move(value));
    if (!m_dictIndex.empty()) m_dictIndex.emplace(m_dictData->back().first, m_dictData->size() - 1);
}

// ---- DJson ----

DJsonDataPtr DJson::Deserialize(std::string_view json) {
    return m_imp != nullptr ? m_imp->Deserialize(json) : nullptr;
}

std::optional<std::string> DJson::Serialize(const DJsonData& jsonData) {
    return m_imp != nullptr ? m_imp->Serialize(jsonData) : std::optional<std::string>(std::string());
}

// ---- JsonImp ----

DJsonDataPtr JsonImp::Deserialize(std::string_view json) {
    std::string text = StringUtility::RemoveUtf8Bom(json);
    std::string error;
    std::optional<Json> parsed = Engine::ParseOrderedJson(text, error, kMaxDepth);
    if (!parsed) return nullptr;
    if (!parsed->is_object() && !parsed->is_array()) return nullptr;
    return NodeFromJson(*parsed);
}

std::optional<std::string> JsonImp::Serialize(const DJsonData& jsonData) {
    if (!jsonData.IsArrayType() && !jsonData.IsTableType()) return std::nullopt;
    return ToJson(jsonData).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace WukGame
