/*
 * Turns the two main-level gift pushes into a list of gifts and their red dots. The net manager's
 * handlers unpack each push and hand it to the data manager, which merges it by gift id into one
 * entry holding a copy of the configuration and of the purchase state. Which gifts show is not
 * stored but worked out on each call, so it follows level progress at once. The dots do need a
 * push: UpdateRed() runs after either notification and on the level-progress event. HideRed() is
 * the counterpart that clears a dot and saves the id as seen.
 */
#include "features/activities/centre/MainLevelGiftDataMgr.h"

#include <algorithm>
#include <charconv>

#include "battle_client/session/LevelCfgMgr.h"
#include "config/schema/Chapter.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/activities/ActivitiesNet.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "session/player/PlayerLevelData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

constexpr std::string_view kDotName = "RedNoteDynamicItem";

// Null when the page's root dot is not registered, so callers test the result before using it.
std::shared_ptr<RedNoteDynamicItem> GiftDot(uint32_t giftId) {
    std::shared_ptr<RedNoteItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedMainLevelGiftPage);
    return root ? root->GetDynamicChild(giftId, kDotName) : nullptr;
}

std::vector<uint32_t> ReadSeen() {
    const std::optional<std::string>& text = ClientSaveData::Instance().GetSaveData<ActorSaveData>().MainLevelGiftRed;
    // A save record without this field reads as an empty list, meaning that nothing has been seen.
    return text ? MainLevelGiftDataMgr::ParseSeenList(*text) : std::vector<uint32_t>{};
}

}  // namespace

// ---- one gift

bool MainLevelGiftData::IsPassNeedLv() const {
    // No configuration, or level 0, means no level to pass. GetAllShowGiftIds() tests the
    // configuration separately, so this true does not make an unconfigured gift appear.
    if (m_cfg == nullptr || m_cfg->PassLevelID == 0) return true;
    const ResDef::LevelBaseConfig* level = LevelCfgMgr::Instance().GetLevelBaseCfg(m_cfg->PassLevelID);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // An unknown level or an absent player counts as not passed, which keeps the gift hidden.
    if (level == nullptr || player == nullptr) return false;
    // Progress is looked up by level id and difficulty together, and the difficulty comes from the
    // level table, not from the gift.
    const ChapterInfo* info = player->GetChapterInfoByIdType(static_cast<int32_t>(m_cfg->PassLevelID), level->Difficult);
    return info != nullptr && info->PassCount > 0;
}

// Replaces the old copy, so pointers taken earlier from GetMainLvGiftCfg() become invalid. The
// argument must not be the entry held here, since that one is destroyed before the copying starts.
void MainLevelGiftData::UpdateCfg(const net::CSChapterGiftConfigEntry& cfg) {
    m_cfg = std::make_unique<net::CSChapterGiftConfigEntry>();
    cfg.CopyTo(*m_cfg);
}

void MainLevelGiftData::UpdateData(const net::CSChapterGiftEntry& data) {
    m_data = std::make_unique<net::CSChapterGiftEntry>();
    data.CopyTo(*m_data);
}

// ---- the data module

void MainLevelGiftDataMgr::Init() {
    // Level progress can make a gift visible without a new push, so the dots are refreshed here
    // too.
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerLevelDataChange(), EventListener::Callable(this, [this] { UpdateRed(); }));
}

// Drops the gifts but leaves the seen list in the save record, so viewed gifts stay dark after the
// next login.
void MainLevelGiftDataMgr::OnRoleLogout() { m_mainLevelGiftDatas.clear(); }

MainLevelGiftData& MainLevelGiftDataMgr::GetDataByGiftId(uint32_t giftId) {
    for (auto& [id, gift] : m_mainLevelGiftDatas)
        if (id == giftId) return *gift;
    // Appending keeps the order in which ids first arrived, which GetNextShowGiftIds() relies on.
    // The gift sits behind a unique_ptr, so returned references survive when the vector grows.
    m_mainLevelGiftDatas.emplace_back(giftId, std::make_unique<MainLevelGiftData>(giftId));
    return *m_mainLevelGiftDatas.back().second;
}

const MainLevelGiftData* MainLevelGiftDataMgr::FindDataByGiftId(uint32_t giftId) const {
    for (const auto& [id, gift] : m_mainLevelGiftDatas)
        if (id == giftId) return gift.get();
    return nullptr;
}

void MainLevelGiftDataMgr::UpdateCfg(const net::CSChapterGiftCfgNotify& cfg) {
    // The sent count is limited to the list's real size: -1 gives 0, and a count beyond the end
    // gives the size.
    const int32_t n = std::clamp<int32_t>(cfg.ChapterGiftCfgCnt, 0, static_cast<int32_t>(cfg.ChapterGiftCfgList.size()));
    for (int32_t i = 0; i < n; ++i) {
        const net::CSChapterGiftConfigEntry& e = cfg.ChapterGiftCfgList[static_cast<size_t>(i)];
        GetDataByGiftId(e.GiftID).UpdateCfg(e);
    }
    // A state that came first was held back from the shown list until now. No event: the page would
    // take it for a purchase and move its selection on.
    UpdateRed();
}

void MainLevelGiftDataMgr::UpdataData(const net::CSChapterGiftDataNotify& data) {
    const int32_t n = std::clamp<int32_t>(data.ChapterGiftCnt, 0, static_cast<int32_t>(data.ChapterGiftList.size()));
    for (int32_t i = 0; i < n; ++i) {
        const net::CSChapterGiftEntry& e = data.ChapterGiftList[static_cast<size_t>(i)];
        // This message carries the id as a signed number; the cast gives the same key type as the
        // configuration. Gifts not named in the push keep their state.
        MainLevelGiftData& gift = GetDataByGiftId(static_cast<uint32_t>(e.GiftID));
        gift.UpdateData(e);
        // Kept, but not shown until its configuration arrives.
        if (gift.GetMainLvGiftCfg() == nullptr) DLogger::Warning("main-level gift {0} has a state but no configuration yet", e.GiftID);
    }
    // The dots are updated before the event, so listeners already see them in their new state.
    UpdateRed();
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->OnMainLevelGiftDataUpdate();
}

std::vector<uint32_t> MainLevelGiftDataMgr::GetAllShowGiftIds() const {
    std::vector<uint32_t> ids;
    // A gift without a purchase state counts as not bought, so configuration alone is enough to
    // show it.
    for (const auto& [id, gift] : m_mainLevelGiftDatas)
        if (gift->GetMainLvGiftCfg() != nullptr && gift->IsPassNeedLv() && !gift->IsBuy()) ids.push_back(id);
    return ids;
}

// With ids 1, 2, 3 and 2 bought, the shown list is {1, 3} and asking after 2 gives 3. If 3 is
// bought too, nothing follows it, so the last shown id, 1, is returned. 0 means that no gift is
// left.
uint32_t MainLevelGiftDataMgr::GetNextShowGiftIds(uint32_t giftId) const {
    const std::vector<uint32_t> shown = GetAllShowGiftIds();
    if (shown.empty()) return 0;
    bool passed = false;
    for (const auto& entry : m_mainLevelGiftDatas) {
        const uint32_t id = entry.first;
        // Tested before the flag is set below, so the loop cannot return giftId itself.
        if (passed && std::find(shown.begin(), shown.end(), id) != shown.end()) return id;
        if (id == giftId) passed = true;
    }
    return shown.back();
}

std::vector<const MainLevelGiftData*> MainLevelGiftDataMgr::GetMainLevelGiftDataList() const {
    std::vector<const MainLevelGiftData*> list;
    for (const auto& entry : m_mainLevelGiftDatas) list.push_back(entry.second.get());
    return list;
}

// Only lights dots and clears none; a gift already on the seen list is skipped.
void MainLevelGiftDataMgr::UpdateRed() {
    const std::vector<uint32_t> seen = ReadSeen();
    for (uint32_t id : GetAllShowGiftIds()) {
        if (std::find(seen.begin(), seen.end(), id) != seen.end()) continue;
        if (auto dot = GiftDot(id)) dot->SelfNote(true);
    }
}

void MainLevelGiftDataMgr::HideRed(uint32_t giftId) {
    if (auto dot = GiftDot(giftId)) dot->SelfNote(false);
    std::vector<uint32_t> seen = ReadSeen();
    // Adding the id only when absent keeps repeated calls from growing the saved text.
    if (std::find(seen.begin(), seen.end(), giftId) == seen.end()) seen.push_back(giftId);
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.MainLevelGiftRed = JoinSeenList(seen);
    save.Save();
}

std::vector<uint32_t> MainLevelGiftDataMgr::ParseSeenList(const std::string& text) {
    std::vector<uint32_t> ids;
    size_t start = 0;
    // The <= allows one pass for an empty last piece, as in "7,". The loop still ends, because
    // start becomes one more than the text size.
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const char* first = text.data() + start;
        const char* last = text.data() + end;
        uint32_t value = 0;
        auto [ptr, ec] = std::from_chars(first, last, value);
        // Three tests drop bad pieces: an empty one, one that fails or overflows such as
        // "99999999999", and one with characters left over such as "5 ".
        if (first != last && ec == std::errc() && ptr == last) ids.push_back(value);
        start = end + 1;
    }
    return ids;
}

std::string MainLevelGiftDataMgr::JoinSeenList(const std::vector<uint32_t>& ids) {
    std::string out;
    for (uint32_t id : ids) {
        if (!out.empty()) out += ',';
        out += std::to_string(id);
    }
    return out;
}

// ---- the pushes

void MainLevelGiftNetMgr::Init() {
    // Both handlers are bound to this object, so it must live as long as they stay registered.
    GameClient& c = GameClient::Instance();
    c.RegCmdHandle(net::netMacros::CS_CHAPTER_GIFT_DATA_NOTIFY, CSMsgDelegate::Method(this, &MainLevelGiftNetMgr::HandleNotifyMainLvGiftData));
    c.RegCmdHandle(net::netMacros::CS_CHAPTER_GIFT_CFG_NOTIFY, CSMsgDelegate::Method(this, &MainLevelGiftNetMgr::HandleNotifyMainLvGiftCfg));
}

void MainLevelGiftNetMgr::HandleNotifyMainLvGiftData(CSMsgResult result, const net::CSPkg* pkg) {
    // A null body means there is nothing to apply, and the stored gifts stay as they were.
    if (const auto* n = ActivitiesNet::PassBody(result, pkg, "CSChapterGiftDataNotify", &net::CSPkgBody::ChapterGiftDataNotify))
        MainLevelGiftDataMgr::Instance().UpdataData(*n);
}

void MainLevelGiftNetMgr::HandleNotifyMainLvGiftCfg(CSMsgResult result, const net::CSPkg* pkg) {
    if (const auto* n = ActivitiesNet::PassBody(result, pkg, "CSChapterGiftCfgNotify", &net::CSPkgBody::ChapterGiftCfgNotify))
        MainLevelGiftDataMgr::Instance().UpdateCfg(*n);
}

}  // namespace KyvGame
