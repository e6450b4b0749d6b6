/*
 * Holds the eaten counts the server sends and works out from them, the pill configuration, the
 * player's level and the bag what may still be eaten and which attributes result. UpdateUseData is
 * the way in: it merges the list, then tells listeners, the heroes and the red dot, in that order.
 * The can-eat checks nest, from the whole set through a type down to a single pill.
 * SetDanYaoTypeCnt has to run before CheckCanEating, whose loop is empty while the type count is
 * 0.
 */
#include "features/equipment/pill/DanYaoDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/DanYaoConfigMgr.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/util/RedNoteMgr.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"

namespace KyvGame {

namespace {

// With no hook installed the function counts as open.
bool PillFuncOpen() { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(DanYaoDataMgr::kFuncDanYao, false); }

int32_t PlayerLevel() {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player ? static_cast<int32_t>(player->Level()) : 0;
}

}  // namespace

// Keeps the highest Type, not the number of distinct types: types 1, 2 and 5 give 5, and the
// unused numbers between merely match no row.
void DanYaoDataMgr::SetDanYaoTypeCnt() {
    for (const auto& row : DanYaoConfigMgr::Instance().GetDanYaoCfgList())
        m_danyaoTypeCnt = std::max<int32_t>(m_danyaoTypeCnt, static_cast<int32_t>(row->Type));
}

void DanYaoDataMgr::UpdateUseData(const net::CSNotifyDanYaoUseData& data) {
    // The sent count is capped at the size of the list, so a larger count cannot read past its
    // end.
    const size_t n = std::min<size_t>(data.DanYaoUseCnt, data.DanYaoUseList.size());
    // A full list drops the old entries even when it is empty itself. With 3501 at 1 and 3502 at
    // 2, a partial list of 3501 at 3 leaves 3 and 2, while the same list sent as full leaves 3501
    // alone.
    if (data.Total != 0) m_useEntries.clear();
    for (size_t i = 0; i < n; ++i) {
        const net::CSDanYaoUseEntry& e = data.DanYaoUseList[i];
        auto found = std::find_if(m_useEntries.begin(), m_useEntries.end(), [&](const auto& k) { return k->DanYaoItemID == e.DanYaoItemID; });
        net::CSDanYaoUseEntry* kept = found == m_useEntries.end() ? nullptr : found->get();
        if (kept != nullptr && data.Total != 0)
            DLogger::Warning("pill {0} listed twice in a full list: the later count replaces the earlier", e.DanYaoItemID);
        if (kept == nullptr) {
            m_useEntries.push_back(std::make_unique<net::CSDanYaoUseEntry>());
            kept = m_useEntries.back().get();
        }
        e.CopyTo(*kept);
    }
    // Listeners read the counts back from this object, so the event waits until the merge is done.
    if (auto* e = GameEvent::Get<IActorLogicEvent>()) e->OnDanYaoDataChange();
    if (PlayerData* player = DataCenterSys::Instance().CurPlayerData()) player->UpdateHeroData(nullptr);
    RefreshDanYaoRedNode();
}

// The pointer stays owned by this object. A partial update keeps it valid and changes the count
// behind it; a full list or a logout destroys the entry.
const net::CSDanYaoUseEntry* DanYaoDataMgr::GetUseEntry(uint32_t itemId) const {
    for (const auto& e : m_useEntries)
        if (e->DanYaoItemID == itemId) return e.get();
    return nullptr;
}

uint32_t DanYaoDataMgr::GetDanYaoUseCnt(uint32_t itemId) const {
    const net::CSDanYaoUseEntry* e = GetUseEntry(itemId);
    return e ? e->UseCnt : 0;
}

// Needs an open function, a configured pill, at least one in the bag and a count below the limit
// for the level. With a limit of 3, a count of 2 passes and 3 does not.
bool DanYaoDataMgr::CheckCanEatingById(uint32_t itemId) const {
    if (!PillFuncOpen()) return false;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    const int32_t owned = player ? player->GetItemCountByItemId(itemId) : 0;
    DanYaoConfigMgr& cfg = DanYaoConfigMgr::Instance();
    if (cfg.GetDanYaoCfg(itemId) == nullptr) return false;
    const uint32_t limit = cfg.GetDanYaoItemLimitCnt(itemId, PlayerLevel());
    if (limit == 0) return false;
    return GetDanYaoUseCnt(itemId) < limit && owned > 0;
}

bool DanYaoDataMgr::CheckCanEatingByType(uint32_t type) const {
    if (!PillFuncOpen()) return false;
    for (const auto& row : DanYaoConfigMgr::Instance().GetDanYaoCfgList())
        if (row->Type == type && CheckCanEatingById(row->DanYaoItemID)) return true;
    return false;
}

bool DanYaoDataMgr::CheckCanEating() const {
    if (!PillFuncOpen()) return false;
    for (int32_t type = 1; type <= m_danyaoTypeCnt; ++type)
        if (CheckCanEatingByType(static_cast<uint32_t>(type))) return true;
    return false;
}

// Looks at the count and limit alone, not at the bag or the function switch. An unconfigured pill
// is not at its maximum.
bool DanYaoDataMgr::IsMaxLv(uint32_t itemId) const {
    DanYaoConfigMgr& cfg = DanYaoConfigMgr::Instance();
    if (cfg.GetDanYaoCfg(itemId) == nullptr) return false;
    return GetDanYaoUseCnt(itemId) >= cfg.GetDanYaoItemLimitCnt(itemId, PlayerLevel());
}

// Sums value x count x (1 + rate) per attribute. Three of a pill with attack 10 and rate 0.5 give
// 45; two of another with attack 2 and rate 0.2 add 4.8, so attack ends at 49.8. Slots with the
// same data type share one entry, which keeps the add type of the first.
std::vector<DanYaoAttrTotal> DanYaoDataMgr::GetAttrDict() const {
    std::vector<DanYaoAttrTotal> totals;
    DanYaoConfigMgr& cfg = DanYaoConfigMgr::Instance();
    for (const auto& e : m_useEntries) {
        if (e->DanYaoItemID == 0) continue;
        const ResDef::DanYaoConfig* pill = cfg.GetDanYaoCfg(e->DanYaoItemID);
        if (pill == nullptr) continue;
        const ResDef::SameDanYaoAttrAddConfig* bonus = cfg.GetSameDanYaoAttrAddCfg(e->DanYaoItemID, e->UseCnt);
        for (size_t i = 0; i < pill->AttrList.size(); ++i) {
            const ResDef::ResAttrImpactData& a = pill->AttrList[i];
            if (a.DataType == 0) continue;
            // Rates belong to slots by position, so i also advances over empty slots. A missing
            // record or a shorter rate list means no bonus.
            const float rate = bonus && i < bonus->AddRate.size() ? bonus->AddRate[i] : 0.0f;
            const float base = a.Value * static_cast<float>(e->UseCnt);
            const float add = (1.0f + rate) * base;
            auto it = std::find_if(totals.begin(), totals.end(), [&](const DanYaoAttrTotal& t) { return t.DataType == a.DataType; });
            if (it != totals.end()) {
                it->Value += add;
            } else {
                totals.push_back({a.DataType, a.AddType, add});
            }
        }
    }
    return totals;
}

void DanYaoDataMgr::RefreshDanYaoRedNode() const {
    RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedDanYao)->SelfNote(PillFuncOpen() && CheckCanEating());
}

// Orders by PinJie, then by item id, both ascending. The entries are dereferenced, so none may be
// null.
void DanYaoDataMgr::SortCookingList(std::vector<const ResDef::DanYaoConfig*>& list) {
    std::stable_sort(list.begin(), list.end(), [](const ResDef::DanYaoConfig* a, const ResDef::DanYaoConfig* b) {
        if (a->PinJie != b->PinJie) return a->PinJie < b->PinJie;
        return a->DanYaoItemID < b->DanYaoItemID;
    });
}

}  // namespace KyvGame
