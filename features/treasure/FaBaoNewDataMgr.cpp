/*
 * Keeps the role's treasure, battle, suit and record state as the server reports it, and answers
 * questions about it by joining an entry with the config rows for its level or star. The Update
 * methods copy notifications into the lists, recompute the red notes where their conditions may
 * have changed, and then tell the UI through events. Bag, currency and ad events reach the same
 * red note pass once Init has registered the listeners. The other player's data lives in lists of
 * its own, so its queries never mix with those of the current role.
 */
#include "features/treasure/FaBaoNewDataMgr.h"

#include <algorithm>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FaBaoNewConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/DrawPool.h"
#include "config/schema/Hero.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Treasure.h"
#include "config/schema/TreasureFunc.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "features/treasure/TreasureHooks.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

namespace {

// The dynamic red note nodes below share this item name; the numeric key (tab, treasure id,
// profession or kind of note) tells them apart.
constexpr const char* kDynamicItem = "RedNoteDynamicItem";

FaBaoNewConfigMgr& FaBaoCfg() { return FaBaoNewConfigMgr::Instance(); }

// Gives the lists record objects of their own, so they don't point into a notification that
// belongs to the caller.
template <class T>
std::shared_ptr<T> CopyOf(const T& record) {
    auto copy = std::make_shared<T>();
    record.CopyTo(*copy);
    return copy;
}

// Id 0 means "no item" in the config rows and counts as 0 without asking the player.
int32_t ItemCount(uint32_t itemId) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player && itemId != 0 ? player->GetItemCountByItemId(itemId) : 0;
}

// Without a player this is 0, so a cost above 0 reads as not affordable.
uint32_t Money(int32_t currencyType) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return player ? player->GetMoney(currencyType) : 0;
}

// The profession of the skill of the entry's current star; 0 without the star row or skill.
uint32_t EntryProfession(const net::CSFaBaoNewEntry& e, bool other) {
    // The star row is only a gate: the skill lookup below receives the treasure id, not the star.
    // The flag picks the lookup for the current role or for the other player.
    const ResDef::FaBaoNewUpStarConfig* star = FaBaoCfg().GetFaBaoStarUpConfig(e.FaBaoID, e.Star);
    if (star == nullptr) return 0;
    const ResDef::GamePlayGongFaCfg* skill =
        other ? FaBaoCfg().GetOtherGongFaIdByFaBaoId(e.FaBaoID) : FaBaoCfg().GetGongFaIdByFaBaoId(e.FaBaoID);
    return skill ? skill->GongFaBelongProfession : 0;
}

// The server and the tables should agree; a treasure the tables lack is kept (the queries answer for a
// missing row) and logged, so the mismatch is seen.
void WarnUnknownTreasure(uint32_t id) {
    if (FaBaoCfg().GetFaBaoBaseConfig(id) == nullptr)
        DLogger::Warning("treasure notification names treasure {0}, which has no base row", id);
}

// A hook that is not set counts as closed, and the red note updates then return without touching a
// node.
bool FaBaoFuncOpen() { return ConfigHooks::CheckFuncOpen && ConfigHooks::CheckFuncOpen(FaBaoNewDataMgr::kFuncFaBao, false); }

}  // namespace

// The flag makes a repeated call do nothing. It is not reset on logout, so the listeners
// registered here go on serving the next role.
void FaBaoNewDataMgr::Init() {
    if (m_listening) return;
    m_listening = true;
    // Chips and materials, currency and ad availability are inputs of the red note conditions that
    // change without a treasure notification, so each one triggers the pass itself.
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), this, &FaBaoNewDataMgr::UpdateFaBaoRed);
    // A listener is called only with the event's own parameters.
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(),
                           EventListener::Callable(this, [this](ResDef::CurrencyType, uint32_t, uint32_t) { UpdateFaBaoRed(); }));
    GameEvent::AddListener(IADLogic_Event::OnADDataChange(), this, &FaBaoNewDataMgr::UpdateFaBaoRed);
}

void FaBaoNewDataMgr::OnRoleLogout() {
    m_faBaoNewDataDic.clear();
    m_faBaoNewBattleList.clear();
    m_faBaoNewSuitList.clear();
    m_faBaoNewRecordList.clear();
    m_faBaoFightVal = 0;
    m_suitFightVal = 0;
    // Nothing of one role may reach the next: the other player's copies and the counts go too.
    m_faBaoOtherPlayerNewDataDic.clear();
    m_faBaoOtherPlayerNewBattleList.clear();
    m_xunBaoEnsureCount = 0;
    m_activeFaBaoIdList.clear();
}

// Tests the same fields that OnRoleLogout resets. A new field holding role data belongs in both
// methods.
bool FaBaoNewDataMgr::HoldsRoleData() const {
    return !m_faBaoNewDataDic.empty() || !m_faBaoNewBattleList.empty() || !m_faBaoNewSuitList.empty() ||
           !m_faBaoNewRecordList.empty() || !m_faBaoOtherPlayerNewDataDic.empty() || !m_faBaoOtherPlayerNewBattleList.empty() ||
           m_faBaoFightVal != 0 || m_suitFightVal != 0 || m_xunBaoEnsureCount != 0 || !m_activeFaBaoIdList.empty();
}

// A linear search that returns the shared object itself, not a copy: whoever keeps the pointer
// sees later in-place updates. An unknown id gives null.
FaBaoEntryPtr FaBaoNewDataMgr::Find(const std::vector<FaBaoEntryPtr>& list, uint32_t id) {
    for (const FaBaoEntryPtr& e : list)
        if (e->FaBaoID == id) return e;
    return nullptr;
}

// IsAll equal to 1 replaces the treasures and suits; any other value merges the listed ones into
// what is stored. The two fight values are taken over in both cases.
void FaBaoNewDataMgr::UpdateFaBaoData(const net::CSNotifyFaBaoNewData& data) {
    // Each count is capped by the real length of its list. A count of 5 with 3 elements reads 3,
    // and a count of 2 with 4 elements reads the first 2.
    const size_t faBaoCnt = std::min<size_t>(data.FaBaoCnt, data.FaBaoList.size());
    const size_t battleCnt = std::min<size_t>(data.BattleCnt, data.BattleList.size());
    const size_t suitCnt = std::min<size_t>(data.SuitCount, data.SuitList.size());
    m_faBaoFightVal = data.FaBaoFightVal;
    m_suitFightVal = data.SuitFightVal;
    const bool full = data.IsAll == 1;
    if (full) {
        // Kept objects are refreshed in place, so windows holding them see the new values.
        std::vector<FaBaoEntryPtr> old;
        // The swap empties the member but keeps the former objects alive while the new list is
        // built. A treasure that is no longer listed drops out of the manager, though a window
        // still holding its pointer keeps a valid object.
        old.swap(m_faBaoNewDataDic);
        for (size_t i = 0; i < faBaoCnt; ++i) {
            const net::CSFaBaoNewEntry& in = data.FaBaoList[i];
            WarnUnknownTreasure(in.FaBaoID);
            // This searches the list being built, not the old one, so it finds repeats within one
            // notification. Overwriting the first copy keeps one entry per id, which Find relies
            // on because it stops at the first match.
            if (FaBaoEntryPtr dup = Find(m_faBaoNewDataDic, in.FaBaoID)) {
                DLogger::Warning("treasure notification lists treasure {0} twice: the last copy is kept", in.FaBaoID);
                in.CopyTo(*dup);
                continue;
            }
            FaBaoEntryPtr kept = Find(old, in.FaBaoID);
            if (kept) in.CopyTo(*kept);
            m_faBaoNewDataDic.push_back(kept ? kept : CopyOf(in));
        }
    } else {
        // Treasures that a change list does not name stay as they are.
        for (size_t i = 0; i < faBaoCnt; ++i) {
            const net::CSFaBaoNewEntry& in = data.FaBaoList[i];
            WarnUnknownTreasure(in.FaBaoID);
            bool turnedActive = false;
            if (FaBaoEntryPtr stored = Find(m_faBaoNewDataDic, in.FaBaoID)) {
                // Must be worked out before CopyTo, which overwrites the stored IsActive. Stored 0
                // and incoming 1 counts as newly active; stored 1 and incoming 1 does not.
                turnedActive = stored->IsActive == 0 && in.IsActive == 1;
                in.CopyTo(*stored);
            } else {
                // A treasure without a stored entry counts as newly active if it arrives active.
                // The full list above never makes this comparison, so it announces nothing.
                turnedActive = in.IsActive == 1;
                m_faBaoNewDataDic.push_back(CopyOf(in));
            }
            if (turnedActive) m_activeFaBaoIdList.push_back(in.FaBaoID);
        }
        if (!m_activeFaBaoIdList.empty())
            if (auto* e = GameEvent::Get<IFaBaoNewUI>()) e->ShowFaBaoNewActiveUI(m_activeFaBaoIdList.front());
    }
    // A change list's battle entries are the complete battle state too.
    m_faBaoNewBattleList.clear();
    // An entry with treasure id 0 holds no treasure. Dropping it lets GetFaBaoBattleDataBySlot
    // answer null for that slot, which the empty slot checks depend on.
    for (size_t i = 0; i < battleCnt; ++i)
        if (data.BattleList[i].FaBaoID != 0) m_faBaoNewBattleList.push_back(CopyOf(data.BattleList[i]));
    if (full) m_faBaoNewSuitList.clear();
    for (size_t i = 0; i < suitCnt; ++i) {
        const net::CSFaBaoNewSuitEntry& in = data.SuitList[i];
        // In a full list the suits were just cleared, so the search is skipped and each entry is
        // appended. In a change list a suit with the same id is refreshed in place.
        auto it = full ? m_faBaoNewSuitList.end()
                       : std::find_if(m_faBaoNewSuitList.begin(), m_faBaoNewSuitList.end(),
                                      [&](const auto& s) { return s->SuitID == in.SuitID; });
        if (it != m_faBaoNewSuitList.end())
            in.CopyTo(**it);
        else
            m_faBaoNewSuitList.push_back(CopyOf(in));
    }
    // Comes after all the lists are updated, because the conditions read both entries and battle
    // slots. The event goes last, so its listeners query the new state.
    UpdateFaBaoRed();
    if (auto* e = GameEvent::Get<IFaBaoNewUI>()) e->FaBaoDataChange();
}

void FaBaoNewDataMgr::UpdateFaBaoRecord(const net::CSNotifyFaBaoNewRecord& data) {
    const size_t n = std::min<size_t>(data.RecordCnt, data.RecordList.size());
    if (data.IsAll == 1) {
        m_faBaoNewRecordList.clear();
        for (size_t i = 0; i < n; ++i) m_faBaoNewRecordList.push_back(CopyOf(data.RecordList[i]));
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        // The earliest added record sits at the front and makes room before the new one is
        // appended. A log already holding kMaxRecords that receives 2 records loses its 2
        // earliest.
        if (m_faBaoNewRecordList.size() >= kMaxRecords) m_faBaoNewRecordList.erase(m_faBaoNewRecordList.begin());
        m_faBaoNewRecordList.push_back(CopyOf(data.RecordList[i]));
    }
    if (auto* e = GameEvent::Get<IFaBaoNewUI>()) e->FaBaoRecordChange();
}

void FaBaoNewDataMgr::UpdateXunBaoEnsureCount(const net::CSNotifyFaBaoNewEnsureCnt& data) {
    m_xunBaoEnsureCount = data.PurpleEnsureCnt;
    if (auto* e = GameEvent::Get<IFaBaoNewUI>()) e->FaBaoXunBaoEnsureCountChange();
}

// Clearing first means the lists describe one other player at a time. Each element carries both
// the treasure and its battle placement, and they are split here into the two lists; for a
// repeated treasure the last info wins.
void FaBaoNewDataMgr::UpdateOtherPlayerFaBaoData(const net::CSPublicFabaoNewData& data) {
    m_faBaoOtherPlayerNewDataDic.clear();
    m_faBaoOtherPlayerNewBattleList.clear();
    const size_t n = std::min<size_t>(data.BattleCnt, data.BattleList.size());
    for (size_t i = 0; i < n; ++i) {
        const net::CSPublicFaBaoNewEntry& e = data.BattleList[i];
        if (FaBaoEntryPtr dup = Find(m_faBaoOtherPlayerNewDataDic, e.FaBaoInfo.FaBaoID))
            e.FaBaoInfo.CopyTo(*dup);
        else
            m_faBaoOtherPlayerNewDataDic.push_back(CopyOf(e.FaBaoInfo));
        if (e.FaBaoBattleInfo.FaBaoID != 0) m_faBaoOtherPlayerNewBattleList.push_back(CopyOf(e.FaBaoBattleInfo));
    }
}

FaBaoEntryPtr FaBaoNewDataMgr::GetFaBaoNewData(uint32_t id) const { return Find(m_faBaoNewDataDic, id); }

FaBaoEntryPtr FaBaoNewDataMgr::GetOtherPlayerFaBaoNewData(uint32_t id) const { return Find(m_faBaoOtherPlayerNewDataDic, id); }

// Profession 0 returns the whole list, including entries whose profession cannot be determined.
// Any other value leaves those out, since EntryProfession gives 0 for them. The vector is new, but
// its pointers share the stored entries.
std::vector<FaBaoEntryPtr> FaBaoNewDataMgr::ByProfession(const std::vector<FaBaoEntryPtr>& list, uint32_t profession, bool other) {
    if (profession == 0) return list;
    std::vector<FaBaoEntryPtr> out;
    for (const FaBaoEntryPtr& e : list)
        if (EntryProfession(*e, other) == profession) out.push_back(e);
    return out;
}

std::vector<FaBaoEntryPtr> FaBaoNewDataMgr::GetFaBaoNewDataListByProfession(uint32_t profession) const {
    return ByProfession(m_faBaoNewDataDic, profession, false);
}

std::vector<FaBaoEntryPtr> FaBaoNewDataMgr::GetOtherPlayerFaBaoNewDataListByProfession(uint32_t profession) const {
    return ByProfession(m_faBaoOtherPlayerNewDataDic, profession, true);
}

bool FaBaoNewDataMgr::IsFaBaoActive(uint32_t id) const {
    FaBaoEntryPtr e = GetFaBaoNewData(id);
    return e && e->IsActive != 0;
}

// Profession 0 counts across all professions, yet an active entry without a star row or skill is
// still left out. The result can therefore be lower than GetActiveFaBaoCount, which does not look
// at the tables.
int32_t FaBaoNewDataMgr::GetFaBaoActiveCntByProfession(uint32_t profession) const {
    int32_t n = 0;
    for (const FaBaoEntryPtr& e : m_faBaoNewDataDic) {
        if (e->IsActive == 0) continue;
        const uint32_t p = EntryProfession(*e, false);
        if (p != 0 && (profession == 0 || p == profession)) ++n;
    }
    return n;
}

// Adds up the entries' own values and leaves inactive ones out. It does not use the total that the
// server sends alongside the list.
uint32_t FaBaoNewDataMgr::GetFaBaoFightValue() const {
    uint32_t sum = 0;
    for (const FaBaoEntryPtr& e : m_faBaoNewDataDic)
        if (e->IsActive != 0) sum += e->FightVal;
    return sum;
}

// The raw pointer refers to an object owned by the battle list, which every UpdateFaBaoData
// rebuilds. Look it up again after a notification instead of keeping it.
const net::CSFaBaoNewBattleEntry* FaBaoNewDataMgr::GetFaBaoNewBattleData(uint32_t id) const {
    for (const auto& b : m_faBaoNewBattleList)
        if (b->FaBaoID == id) return b.get();
    return nullptr;
}

const net::CSFaBaoNewBattleEntry* FaBaoNewDataMgr::GetFaBaoBattleDataBySlot(uint32_t profession, uint32_t slot) const {
    for (const auto& b : m_faBaoNewBattleList)
        if (b->SlotID == slot && b->ProfessionID == profession) return b.get();
    return nullptr;
}

// A missing slot row or player means closed. The limit is inclusive: with NeedRoleLevel 30, level
// 29 is closed and level 30 is open.
bool FaBaoNewDataMgr::SlotIsOpen(uint32_t profession, uint32_t slot) const {
    const ResDef::FaBaoNewSlotConfig* row = FaBaoCfg().GetFaBaoSlotConfig(static_cast<uint8_t>(profession), slot);
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    return row != nullptr && player != nullptr && player->Level() >= row->NeedRoleLevel;
}

// Slots are numbered from 1 and the lowest open, unoccupied one wins; -1 means there is none. With
// slots 1 and 2 open and 1 taken, the result is 2.
int32_t FaBaoNewDataMgr::GetEmptySlotIdx(uint32_t profession) const {
    for (uint32_t slot = 1; slot <= kMaxSlot; ++slot)
        if (SlotIsOpen(profession, slot) && GetFaBaoBattleDataBySlot(profession, slot) == nullptr) return static_cast<int32_t>(slot);
    return -1;
}

bool FaBaoNewDataMgr::IsFaBaoBattleFull(uint32_t id) const {
    const auto profession = static_cast<uint32_t>(FaBaoCfg().GetFaBaoProfessionByFaBaoID(id));
    const auto n = std::count_if(m_faBaoNewBattleList.begin(), m_faBaoNewBattleList.end(),
                                 [&](const auto& b) { return b->ProfessionID == profession; });
    // Counts the battle entries of the treasure's own profession: three give false, four give
    // true.
    return n > 3;
}

// A treasure without an entry can qualify, because only an entry that is already active rules it
// out. Both sides are widened to 64 bits, so the comparison is signed; owning exactly the required
// number is enough.
bool FaBaoNewDataMgr::CanActive(uint32_t id) const {
    if (FaBaoEntryPtr e = GetFaBaoNewData(id); e && e->IsActive == 1) return false;
    const ResDef::FaBaoNewBaseConfig* base = FaBaoCfg().GetFaBaoBaseConfig(id);
    return base != nullptr && static_cast<int64_t>(ItemCount(base->ChipID)) >= static_cast<int64_t>(base->ActiveDebrisCnt);
}

bool FaBaoNewDataMgr::CanLvUp(uint32_t id) const {
    FaBaoEntryPtr e = GetFaBaoNewData(id);
    const ResDef::FaBaoNewBaseConfig* base = FaBaoCfg().GetFaBaoBaseConfig(id);
    if (!e || base == nullptr || e->IsActive == 0 || IsLevelMax(id)) return false;
    // The row of the current level prices the step away from it: at level 4, the row of level 4 is
    // checked.
    const ResDef::FaBaoNewUpQualityConfig* row = FaBaoCfg().GetFaBaoUpgradeConfig(base->FaBaoLevel, id, e->Level);
    if (row == nullptr || Money(static_cast<int32_t>(row->CostCurrencyType)) < row->CostCurrencyCnt) return false;
    // Material positions with item id 0 are unused and skipped. A single material that falls short
    // is enough to refuse.
    for (const ResDef::ItemCostEntry& m : row->UpCostMaterial)
        if (m.ItemID != 0 && !ActorHelper::CheckItemEnough(m.ItemID, m.ItemCnt, false)) return false;
    return true;
}

bool FaBaoNewDataMgr::CanStarUp(uint32_t id) const {
    FaBaoEntryPtr e = GetFaBaoNewData(id);
    if (!e || e->IsActive == 0 || IsStarMax(id)) return false;
    const ResDef::FaBaoNewBaseConfig* base = FaBaoCfg().GetFaBaoBaseConfig(id);
    const ResDef::FaBaoNewUpStarConfig* row = FaBaoCfg().GetFaBaoStarUpConfig(id, e->Star);
    if (base == nullptr || row == nullptr || Money(static_cast<int32_t>(row->CostCurrencyType)) < row->CostCurrencyCnt) return false;
    // The treasure's own chip and the row's extra chip are pooled against one cost. With a cost of
    // 50, 30 of one and 20 of the other are enough. The 64-bit sum cannot overflow from two 32-bit
    // counts.
    int64_t owned = ItemCount(base->ChipID);
    if (row->CostChipID != 0) owned += ItemCount(row->CostChipID);
    return owned >= static_cast<int64_t>(row->CostChipCnt);
}

// "Max" here also covers a level that is blocked by stars for now. At level 10 and star 2, a row
// for level 11 with NeedStar 3 gives true; once star 3 is reached, only the table's highest level
// decides.
bool FaBaoNewDataMgr::IsLevelMax(uint32_t id) const {
    FaBaoEntryPtr e = GetFaBaoNewData(id);
    if (!e) return false;
    if (const ResDef::FaBaoNewBaseConfig* base = FaBaoCfg().GetFaBaoBaseConfig(id)) {
        const ResDef::FaBaoNewUpQualityConfig* next = FaBaoCfg().GetFaBaoUpgradeConfig(base->FaBaoLevel, id, e->Level + 1u);
        if (next != nullptr && next->NeedStar > e->Star) return true;
    }
    return static_cast<int32_t>(e->Level) >= FaBaoCfg().GetMaxLevel(id);
}

// Compares the star with the number of star rows: with 5 rows, star 5 is the maximum. A treasure
// without star rows counts as maxed, so CanStarUp refuses it.
bool FaBaoNewDataMgr::IsStarMax(uint32_t id) const {
    FaBaoEntryPtr e = GetFaBaoNewData(id);
    if (!e) return false;
    const auto* stars = FaBaoCfg().GetFaBaoStarUpConfigs(id);
    return e->Star >= (stars ? stars->size() : 0u);
}

// Compares with the highest Star value instead of the row count, and answers false when there are
// no star rows, the opposite of IsStarMax.
bool FaBaoNewDataMgr::IsFaBaoMaxStar(uint32_t id) const {
    const auto* stars = FaBaoCfg().GetFaBaoStarUpConfigs(id);
    if (stars == nullptr || stars->empty()) return false;
    // The list is sorted by Star once by the config manager.
    FaBaoEntryPtr e = GetFaBaoNewData(id);
    return e && e->Star >= stars->back()->Star;
}

bool FaBaoNewDataMgr::HasGongMing(uint32_t id) const {
    FaBaoEntryPtr e = GetFaBaoNewData(id);
    return e && e->ResonanceID != 0;
}

const net::CSFaBaoNewSuitEntry* FaBaoNewDataMgr::GetFaBaoNewSuitData(int32_t suitId) const {
    for (const auto& s : m_faBaoNewSuitList)
        if (s->SuitID == suitId) return s.get();
    return nullptr;
}

uint32_t FaBaoNewDataMgr::GetCurFaBaoSuitStar(int32_t suitId) const {
    const net::CSFaBaoNewSuitEntry* s = GetFaBaoNewSuitData(suitId);
    return s ? s->Star : 0;
}

const ResDef::FaBaoNewSuitConfig* FaBaoNewDataMgr::GetCurFaBaoSuitConfig(uint32_t suitId) const {
    const auto* rows = FaBaoCfg().GetFaBaoSuitConfigs(suitId);
    if (rows == nullptr || rows->empty()) return nullptr;
    // A suit without server data has star 0, which is raised to 1 so that callers get the first
    // star's row to show. Star 3 asks for row 3 unchanged.
    return FaBaoCfg().GetSuitConfig(suitId, std::max<uint32_t>(GetCurFaBaoSuitStar(static_cast<int32_t>(suitId)), 1));
}

// One member that has a base row and is not hidden is enough. Without a base row or suit row the
// answer is false.
bool FaBaoNewDataMgr::CheckHasSuit(uint32_t id) const {
    const ResDef::FaBaoNewBaseConfig* base = FaBaoCfg().GetFaBaoBaseConfig(id);
    const ResDef::FaBaoNewSuitConfig* suit = base ? GetCurFaBaoSuitConfig(base->SuitID) : nullptr;
    if (suit == nullptr) return false;
    for (const ResDef::FaBaoNewSuitUpDemandInfo& d : suit->UpNeedDemand) {
        const ResDef::FaBaoNewBaseConfig* member = FaBaoCfg().GetFaBaoBaseConfig(d.FaBaoID);
        if (member != nullptr && member->IsHidden == 0) return true;
    }
    return false;
}

// The members come from the suit's star 1 row, and the result keeps that row's order and length. A
// member without an entry gets an inactive placeholder carrying its id. The placeholder is not
// stored in the manager, so later notifications do not update it.
std::vector<FaBaoEntryPtr> FaBaoNewDataMgr::GetFaBaoNewEntryListBySuitId(uint32_t suitId) const {
    std::vector<FaBaoEntryPtr> out;
    const ResDef::FaBaoNewSuitConfig* row = FaBaoCfg().GetSuitConfig(suitId, 1);
    if (row == nullptr) return out;
    for (const ResDef::FaBaoNewSuitUpDemandInfo& d : row->UpNeedDemand) {
        FaBaoEntryPtr e = GetFaBaoNewData(d.FaBaoID);
        if (!e) {
            e = std::make_shared<net::CSFaBaoNewEntry>();
            e->FaBaoID = d.FaBaoID;
            e->IsActive = 0;
        }
        out.push_back(std::move(e));
    }
    return out;
}

int32_t FaBaoNewDataMgr::GetActiveFaBaoCount() const {
    return static_cast<int32_t>(std::count_if(m_faBaoNewDataDic.begin(), m_faBaoNewDataDic.end(), [](const auto& e) { return e->IsActive == 1; }));
}

void FaBaoNewDataMgr::AddImpacts(ActorAttrImpactMgr& mgr, uint32_t id, uint32_t level, uint32_t star, bool other) const {
    const ResDef::FaBaoNewBaseConfig* base = FaBaoCfg().GetFaBaoBaseConfig(id);
    if (base == nullptr) return;
    const ResDef::FaBaoNewUpQualityConfig* row = other ? FaBaoCfg().GetOtherFaBaoUpgradeConfig(base->FaBaoLevel, id, level)
                                                       : FaBaoCfg().GetFaBaoUpgradeConfig(base->FaBaoLevel, id, level);
    if (row == nullptr) return;
    const float ratio = FaBaoCfg().GetFaBaoStarRatio(id, star);
    for (const ResDef::ResAttrImpactData& a : row->FaBaoAttr)
        if (a.AddType != 0)
            mgr.AddAttrImpact(static_cast<ActorAttrDataType>(a.DataType), static_cast<ActorAttrAddType>(a.AddType), ratio * a.Value, true);
}

// Level or star 0 means "use the entry's own", so a caller can override just one of them to
// preview a step. For an entry at level 5 and star 2, passing level 0 and star 3 computes level 5
// at star 3. Without an entry, star 0 becomes 1 and the level is used as passed.
std::unique_ptr<ActorAttrImpactMgr> FaBaoNewDataMgr::ImpactOf(const net::CSFaBaoNewEntry* entry, uint32_t id, uint32_t level,
                                                              uint32_t star, bool other, const char* name) const {
    auto mgr = std::make_unique<ActorAttrImpactMgr>(name);
    if (entry != nullptr) {
        if (level == 0) level = entry->Level;
        if (star == 0) star = entry->Star;
    } else if (star == 0) {
        star = 1;
    }
    AddImpacts(*mgr, id, level, star, other);
    return mgr;
}

std::unique_ptr<ActorAttrImpactMgr> FaBaoNewDataMgr::GetFaBaoImpactMgr(uint32_t id, uint32_t level, uint32_t star) const {
    // The temporary shared pointer lives until the end of the full expression, so the raw pointer
    // stays valid throughout the call.
    return ImpactOf(GetFaBaoNewData(id).get(), id, level, star, false, "FaBaoBaseAttr");
}

std::unique_ptr<ActorAttrImpactMgr> FaBaoNewDataMgr::GetOtherFaBaoImpactMgr(uint32_t id, uint32_t level, uint32_t star) const {
    return ImpactOf(GetOtherPlayerFaBaoNewData(id).get(), id, level, star, true, "FaBaoBaseAttr");
}

// Collects the active treasures into one manager, each at its own level and star, so attributes
// from different treasures add to the same result.
std::unique_ptr<ActorAttrImpactMgr> FaBaoNewDataMgr::GetActiveFaBaoAttrList() const {
    auto mgr = std::make_unique<ActorAttrImpactMgr>("FaBaoAttr");
    for (const FaBaoEntryPtr& e : m_faBaoNewDataDic)
        if (e->IsActive == 1) AddImpacts(*mgr, e->FaBaoID, e->Level, e->Star, false);
    return mgr;
}

std::shared_ptr<RedNoteBaseItem> FaBaoNewDataMgr::GetFaBaoMainRedNote() { return RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFaBao); }

// Tabs hang directly under the treasure root and are keyed by their enum value. Without the root
// this is null, and the getters below pass that on.
std::shared_ptr<RedNoteBaseItem> FaBaoNewDataMgr::GetFaBaoMiTabRed(FaBaoSubPageType tab) {
    std::shared_ptr<RedNoteBaseItem> root = GetFaBaoMainRedNote();
    return root ? std::shared_ptr<RedNoteBaseItem>(root->GetDynamicChild(static_cast<uint64_t>(tab), kDynamicItem)) : nullptr;
}

std::shared_ptr<RedNoteBaseItem> FaBaoNewDataMgr::GetFaBaoItemRed(uint32_t id) {
    std::shared_ptr<RedNoteBaseItem> tab = GetFaBaoMiTabRed(FaBaoSubPageType::CangJingGe);
    return tab ? std::shared_ptr<RedNoteBaseItem>(tab->GetDynamicChild(id, kDynamicItem)) : nullptr;
}

// This branch has a profession level between tab and treasure, so the note for battle placement is
// separate from the treasure's node under the CangJingGe tab.
std::shared_ptr<RedNoteBaseItem> FaBaoNewDataMgr::GetFaBaoBattleRed(uint32_t profession, uint32_t id) {
    std::shared_ptr<RedNoteBaseItem> tab = GetFaBaoMiTabRed(FaBaoSubPageType::YanWuChang);
    if (!tab) return nullptr;
    return tab->GetDynamicChild(profession, kDynamicItem)->GetDynamicChild(id, kDynamicItem);
}

void FaBaoNewDataMgr::UpdateXunJingLouRed() {
    if (!FaBaoFuncOpen()) return;
    std::shared_ptr<RedNoteBaseItem> tab = GetFaBaoMiTabRed(FaBaoSubPageType::XunJingLou);
    if (!tab) return;
    // This saved choice silences both notes set below. An unset ad hook likewise counts as no ad
    // to watch.
    const bool noRed = ClientSaveData::Instance().GetSaveData<ActorSaveData>().FaBaoDrawCard_NoRed != 0;
    const bool ad = TreasureHooks::IsCanWatchAD && TreasureHooks::IsCanWatchAD(kAdTypeFaBao);
    tab->GetDynamicChild(kRedAd, kDynamicItem)->SelfNote(ad && !noRed);
    const std::vector<const ResDef::BootyPoolConfig*> pools =
        TreasureHooks::OpenDrawPools ? TreasureHooks::OpenDrawPools() : std::vector<const ResDef::BootyPoolConfig*>{};
    // Only the first pool of the list is measured, and an unset hook reads as no open pool. The ad
    // note is set earlier because it does not depend on a pool.
    const ResDef::BootyPoolConfig* pool = pools.empty() ? nullptr : pools.front();
    if (pool == nullptr) return;
    const bool enough = static_cast<int64_t>(ItemCount(pool->CostItemID)) >= static_cast<int64_t>(pool->ChouKaInfoList[1].Cnt);
    tab->GetDynamicChild(kRedMulti, kDynamicItem)->SelfNote(enough && !noRed);
}

// Works everything out again from current state instead of tracking what changed, so any event can
// call it, in any order and repeatedly.
void FaBaoNewDataMgr::UpdateFaBaoRed() {
    if (!FaBaoFuncOpen()) return;
    // Walks the config rows rather than the stored entries, because a treasure without an entry
    // may already be ready to activate.
    for (const ResDef::FaBaoNewBaseConfig* row : FaBaoCfg().GetFaBaoBaseConfigListByProfession(0)) {
        std::shared_ptr<RedNoteBaseItem> node = GetFaBaoItemRed(row->FaBaoID);
        // The node is missing when the root or tab is missing, which holds for every other row
        // too, so the loop ends instead of moving on.
        if (!node) break;
        node->GetDynamicChild(kRedActive, kDynamicItem)->SelfNote(CanActive(row->FaBaoID));
        node->GetDynamicChild(kRedLvUp, kDynamicItem)->SelfNote(CanLvUp(row->FaBaoID));
        node->GetDynamicChild(kRedStarUp, kDynamicItem)->SelfNote(CanStarUp(row->FaBaoID));
    }
    UpdateXunJingLouRed();
    const int32_t minGrade = FaBaoCfg().GetFaBaoFuncIntParam(ResDef::FaBaoNewFuncType::FaBaoBattleLevelLimit);
    for (const auto& prof : HeroConfigMgr::Instance().GetHeroProfessionConfigs()) {
        const uint32_t profession = prof->ProfessionID;
        // Worked out once per profession, since every treasure of that profession competes for the
        // same slots. It is the same test that GetEmptySlotIdx applies.
        bool emptySlot = false;
        for (uint32_t slot = 1; slot <= kMaxSlot && !emptySlot; ++slot)
            emptySlot = SlotIsOpen(profession, slot) && GetFaBaoBattleDataBySlot(profession, slot) == nullptr;
        for (const FaBaoEntryPtr& e : GetFaBaoNewDataListByProfession(profession)) {
            const ResDef::FaBaoNewBaseConfig* base = FaBaoCfg().GetFaBaoBaseConfig(e->FaBaoID);
            // Treasures below the configured grade get no battle note: with a limit of 3, grade 2
            // is skipped and grade 3 goes on.
            if (base == nullptr || static_cast<int64_t>(base->FaBaoLevel) < minGrade) continue;
            // The note lights only for a treasure not yet placed while a slot is free. Filling the
            // last open slot therefore turns it off for the whole profession on the next pass.
            if (auto node = GetFaBaoBattleRed(profession, e->FaBaoID)) node->SelfNote(!IsBattle(e->FaBaoID) && emptySlot);
        }
    }
}

}  // namespace KyvGame
