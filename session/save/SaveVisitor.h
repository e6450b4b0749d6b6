#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/services/DJson.h"
#include "session/save/BaseClientData.h"

namespace KyvGame {

// What a list field does when its stored text is absent or empty.
enum class ListWhenAbsent { KeepDefault, Empty };

// Integer lists as one text of decimal numbers joined by ","; an entry that is not a decimal number of
// the list's type is skipped.
namespace SaveListText {
template <class T>
std::string Join(const std::vector<T>& list);
template <class T>
std::vector<T> Parse(std::string_view text);
}  // namespace SaveListText

// Every record lists its fields once in `template <class V> void Visit(V& v)`; the writer and the
// reader below walk that list, so the JSON names and the per-field rules live in one place.
class SaveWriter {
public:
    explicit SaveWriter(WukGame::DJsonData& node) : m_node(node) {}
    void Int(std::string_view name, int32_t& value) { m_node.AddDictData(name, value); }
    // Unsigned and 64-bit numbers travel as 64-bit numbers.
    void UInt(std::string_view name, uint32_t& value) { m_node.AddDictData(name, static_cast<int64_t>(value)); }
    void Int64(std::string_view name, int64_t& value) { m_node.AddDictData(name, value); }
    // An absent string writes nothing.
    void String(std::string_view name, std::optional<std::string>& value) {
        if (value) m_node.AddDictData(name, *value);
    }
    template <class T>
    void List(std::string_view name, std::vector<T>& list, ListWhenAbsent) {
        m_node.AddDictData(name, SaveListText::Join(list));
    }
    // One value per entry, named by its key in decimal.
    void DecimalMap(std::map<int32_t, int32_t>& map) {
        for (const auto& [key, value] : map) m_node.AddDictData(std::to_string(key), value);
    }

private:
    WukGame::DJsonData& m_node;
};

// A stored number outside its field's range makes the record unreadable, as a value of the wrong kind
// does: cut to the field's bits it would read as another number (a uin of 10^10 as 1410065408).
template <class I>
I FitStoredNumber(int64_t value, std::string_view name) {
    if (!std::in_range<I>(value))
        throw WukGame::DJsonTypeError("json value of key \"" + std::string(name) + "\" is out of range");
    return static_cast<I>(value);
}

class SaveReader {
public:
    explicit SaveReader(const WukGame::DJsonData& node) : m_node(node) {}
    // A missing number reads 0 and replaces the default.
    void Int(std::string_view name, int32_t& value) {
        value = FitStoredNumber<int32_t>(m_node.GetInt64DataByKey(name), name);
    }
    void UInt(std::string_view name, uint32_t& value) {
        value = FitStoredNumber<uint32_t>(m_node.GetInt64DataByKey(name), name);
    }
    void Int64(std::string_view name, int64_t& value) { value = m_node.GetInt64DataByKey(name); }
    void String(std::string_view name, std::optional<std::string>& value) { value = m_node.GetStringDataByKey(name); }
    template <class T>
    void List(std::string_view name, std::vector<T>& list, ListWhenAbsent whenAbsent) {
        std::optional<std::string> text = m_node.GetStringDataByKey(name);
        if (!text || text->empty()) {
            if (whenAbsent == ListWhenAbsent::Empty) list.clear();
            return;
        }
        list = SaveListText::Parse<T>(*text);
    }
    // Every name that is a 32-bit decimal number; entries already held are overwritten.
    void DecimalMap(std::map<int32_t, int32_t>& map);

private:
    const WukGame::DJsonData& m_node;
};

// The Serialize, Deserialize and reset of a record T whose fields are listed in T::Visit.
template <class T>
class SaveRecord : public BaseClientData {
public:
    // Records with a stored form of their own (an array, a sealed field) override both.
    void Serialize(WukGame::DJsonData& node) override {
        if constexpr (requires(T& t, SaveWriter& w) { t.Visit(w); }) {
            SaveWriter writer(node);
            static_cast<T&>(*this).Visit(writer);
        }
    }
    void Deserialize(const WukGame::DJsonData& node) override {
        if constexpr (requires(T& t, SaveReader& r) { t.Visit(r); }) {
            SaveReader reader(node);
            static_cast<T&>(*this).Visit(reader);
        }
    }

protected:
    void ResetToDefaults() override {
        std::string name = std::move(m_configName);
        static_cast<T&>(*this) = T();
        m_configName = std::move(name);
    }
};

}  // namespace KyvGame
