/*
 * Holds the record code that needs more than a list of names: comma-separated lists, decimal map
 * keys, the sealed password, the settings array and the guide counts. The readers tolerate bad
 * list entries, each in its own way: Parse drops them, while LoadIntArray fills them in because
 * there the position carries the meaning. Numbers read from JSON go through FitStoredNumber, which
 * checks them against the field's range.
 */
#include "session/save/SaveRecords.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "session/save/ClientSaveData.h"

namespace KyvGame {

namespace SaveListText {

// Commas go between entries only, so {3, 1} gives "3,1" and an empty list gives an empty text.
template <class T>
std::string Join(const std::vector<T>& list) {
    std::string text;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(list[i]);
    }
    return text;
}

// The whole text must be one number in T's range. "12a" fails because the parse stops early, " 3"
// because blanks are not skipped, and "-1" fails for an unsigned T.
template <class T>
std::optional<T> ParseOne(std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

template <class T>
std::vector<T> Parse(std::string_view text) {
    std::vector<T> list;
    size_t start = 0;
    // The condition allows start == size, so a last piece that is empty is still visited; the loop
    // ends once start has passed the end. An empty text has one empty piece, which is dropped,
    // giving an empty list.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        if (std::optional<T> value = ParseOne<T>(text.substr(start, comma - start))) list.push_back(*value);
        start = comma + 1;
    }
    return list;
}

// The definitions are in this source file, so other files can link only against the element types
// instantiated here. A list of another type needs its own lines.
template std::string Join<int32_t>(const std::vector<int32_t>&);
template std::string Join<uint32_t>(const std::vector<uint32_t>&);
template std::vector<int32_t> Parse<int32_t>(std::string_view);
template std::vector<uint32_t> Parse<uint32_t>(std::string_view);

}  // namespace SaveListText

// Walks all names of the object and takes those that are decimal numbers, so a record's fixed
// names are passed over without being listed. Entries are added to the map without clearing it
// first.
void SaveReader::DecimalMap(std::map<int32_t, int32_t>& map) {
    const auto* dict = m_node.GetDictData();
    if (dict == nullptr) return;
    for (const auto& entry : *dict) {
        std::optional<int32_t> key = SaveListText::ParseOne<int32_t>(entry.first);
        if (!key) continue;
        map[*key] = FitStoredNumber<int32_t>(m_node.GetInt64DataByKey(entry.first), entry.first);
    }
}

void QuickAuthSaveData::Serialize(WukGame::DJsonData& node) {
    if (m_uuid) node.AddDictData("uuid", *m_uuid);
    if (m_pwd) {
        // Without a seal key the password is not stored at all rather than stored in the clear.
        if (std::optional<std::string> sealed = PasswordSeal::Seal(*m_pwd)) node.AddDictData("pwd", *sealed);
    }
}

void QuickAuthSaveData::Deserialize(const WukGame::DJsonData& node) {
    m_uuid = node.GetStringDataByKey("uuid");
    m_pwd = node.GetStringDataByKey("pwd");
    if (m_pwd) {
        // An older text kept in the clear is used as it is and sealed at the next save.
        if (std::optional<std::string> plain = PasswordSeal::Unseal(*m_pwd)) m_pwd = std::move(plain);
    }
}

int32_t SystemSaveData::Get(sType type) const {
    const size_t index = static_cast<size_t>(type);
    return index < settingParams.size() ? settingParams[index] : 0;
}

// Writing past the end widens the array with zeros up to the index, so no setting is dropped.
void SystemSaveData::Set(sType type, int32_t value) {
    const size_t index = static_cast<size_t>(type);
    if (index >= settingParams.size()) settingParams.resize(index + 1, 0);
    settingParams[index] = value;
}

std::vector<int32_t> SystemSaveData::LoadIntArray(std::string_view text) {
    std::vector<int32_t> values;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        const size_t index = values.size();
        std::optional<int32_t> value = SaveListText::ParseOne<int32_t>(text.substr(start, comma - start));
        // An entry is pushed for each piece, good or bad, which keeps positions aligned: "0,x,0,9"
        // gives 0,1,0,9, with the 1 taken from kDefaults[1].
        values.push_back(value ? *value : (index < kDefaults.size() ? kDefaults[index] : 0));
        start = comma + 1;
    }
    return values;
}

void SystemSaveData::CheckParams() {
    if (settingParams.size() > static_cast<size_t>(Max)) return;
    settingParams.resize(static_cast<size_t>(Max), 0);
}

void SystemSaveData::Serialize(WukGame::DJsonData& node) {
    node.AddDictData("settingParams", SaveListText::Join(settingParams));
}

void SystemSaveData::Deserialize(const WukGame::DJsonData& node) {
    std::optional<std::string> text = node.GetStringDataByKey("settingParams");
    // Absent or empty text leaves the defaults in place. LoadIntArray would turn an empty text
    // into one entry, and the widening would then zero the other settings.
    if (!text || text->empty()) return;
    settingParams = LoadIntArray(*text);
    CheckParams();
}

std::string CommonChooseSaveData::ListName() const {
    switch (ChooseType) {
        case CommonChooseType::NoneType:
            return "LastChooseIndexsNoneType";
        case CommonChooseType::ChoosePet:
            return "LastChooseIndexsChoosePet";
    }
    return "LastChooseIndexs" + std::to_string(static_cast<int32_t>(ChooseType));
}

void GuideSysSaveData::AddAndSaveGuideTriggerCnt(uint32_t guideID) {
    uint16_t& count = m_guideTriggerCntDic[guideID];
    // The count stops at 65535; wrapping to 0 would make a guide look as if it had never been
    // triggered.
    if (count < std::numeric_limits<uint16_t>::max()) ++count;
    Save();
}

uint16_t GuideSysSaveData::GetSomeGuideTriggerCnt(uint32_t guideID) const {
    auto it = m_guideTriggerCntDic.find(guideID);
    return it == m_guideTriggerCntDic.end() ? 0 : it->second;
}

// The pair count comes first because Deserialize takes its loop bound from element 0. The map is
// sorted, so pairs are written in rising id order, and an empty map gives [0].
void GuideSysSaveData::Serialize(WukGame::DJsonData& node) {
    node.AddArrayData(static_cast<int32_t>(m_guideTriggerCntDic.size()));
    for (const auto& [id, count] : m_guideTriggerCntDic) {
        node.AddArrayData(id);
        node.AddArrayData(static_cast<int32_t>(count));
    }
}

void GuideSysSaveData::Deserialize(const WukGame::DJsonData& node) {
    m_guideTriggerCntDic.clear();
    const int64_t count = node.GetInt64DataByIndex(0);
    // Never more pairs than the array holds.
    const auto pairs = static_cast<int32_t>(std::min<int64_t>(count, (node.ArrayCount() - 1) / 2));
    // Pair i sits at elements 1 + 2i and 2 + 2i. A negative stored count gives no passes, and if
    // an id occurs twice the later pair wins.
    for (int32_t i = 0; i < pairs; ++i) {
        const auto id = FitStoredNumber<uint32_t>(node.GetInt64DataByIndex(1 + 2 * i), "guide id");
        const auto cnt = FitStoredNumber<uint16_t>(node.GetInt64DataByIndex(2 + 2 * i), "guide count");
        m_guideTriggerCntDic[id] = cnt;
    }
}

}  // namespace KyvGame
