/*
 * Applies equipment notifications to local maps and derives master levels, hero attributes and red
 * dots from them. UpdateEquipData is the main entry: it changes the bag and slots first, then
 * measures master levels, refreshes the dots and tells the UI last. The dot pass joins these maps
 * with the config tables, the player's currencies and the line-up hero, and it also runs alone
 * when the bag, currencies or function state change. Bag items are replaced by new objects while
 * slots are updated in place, so a held slot pointer follows partial updates.
 */
#include "features/equipment/equip/EquipDataMgr.h"

#include <algorithm>
#include <string>

#include "config/ResBinUtil.h"
#include "config/mgr/ConfigHooks.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/TimeUtil.h"
#include "features/equipment/equip/EquipConfigMgr.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/FuncOpenTypeList.h"
#include "session/player/PlayerData.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

using namespace ResDef;

namespace {

constexpr const char* kNodeName = "RedNoteDynamicItem";
constexpr uint64_t kGrowNode = static_cast<uint64_t>(RedNoteNotify::RedEquipGrow);
constexpr uint64_t kUpNote = 2;
constexpr uint64_t kCuiLianNote = 3;
constexpr int32_t kTabEnhance = static_cast<int32_t>(EquipTabType::Enhance);
constexpr int32_t kTabTempering = static_cast<int32_t>(EquipTabType::Tempering);

// With no hook installed the function counts as open.
bool FuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

// The dots follow the line-up hero of a profession, while RecomputeHero asks for the fighting one.
// Without a roster there is no hero and the profession's dots go out.
HeroDataEntryPtr PlanHero(uint32_t profession) {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    return roster ? roster->GetPlanHeroByProfrssion(profession) : nullptr;
}

void SetNote(const std::shared_ptr<RedNoteBaseItem>& node, bool on) {
    if (node) node->SelfNote(on);
}

// Every non-empty cost affordable, and every currency with a red row owned up to its threshold.
bool CostsLight(std::span<const CurrencyCostEntry> costs, int32_t tab) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return false;
    for (const CurrencyCostEntry& c : costs) {
        // Type 0 marks an unused cost entry.
        if (c.CurrencyType == 0) continue;
        // A negative count is raised to 0 before the cast. Otherwise -1 would turn into 4294967295
        // and could not be paid.
        if (!player->CheckCurrencyEnough(c.CurrencyType, static_cast<uint32_t>(std::max(c.CurrencyCnt, 0)), false)) return false;
        // The threshold is compared with the amount owned, not with the cost. With a cost of 5 and
        // a threshold of 10, owning 9 passes the check above and fails here. A currency without a
        // red row needs only its cost.
        if (const EquipRedConfig* red = EquipConfigMgr::Instance().GetEquipRedConfig(tab, c.CurrencyType))
            if (static_cast<int64_t>(player->GetMoney(red->CoinType)) < red->CoinNum) return false;
    }
    return true;
}

}  // namespace

// The own slots and the viewed player's slots share this key, so writers and readers must both
// pass the profession first and the position second.
uint64_t EquipDataMgr::SlotKey(int32_t profession, int32_t position) {
    return ResBinUtil::Make64Key(static_cast<uint32_t>(profession), static_cast<uint32_t>(position));
}

void EquipDataMgr::Init() {
    // A second call would register every listener twice and run the dot pass twice per change. The
    // flag survives logout because the listeners stay registered from role to role.
    if (m_inited) return;
    m_inited = true;
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(), this, &EquipDataMgr::OnFuncOpenDataChange);
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerBagDataChange(), EventListener::Callable(this, [this] { UpdateRedState(); }));
    GameEvent::AddListener(IActorLogicEvent_Event::OnMainPlayerCurrencyChange(),
                           EventListener::Callable(this, [this](ResDef::CurrencyType, uint32_t, uint32_t) { UpdateRedState(); }));
}

void EquipDataMgr::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>& list) {
    if (list && list->ContainsKey(kFuncEquip)) UpdateRedState();
}

void EquipDataMgr::OnRoleLogout() {
    // Nothing of one role may reach the next: its first hero push would read these slots.
    m_dicEquipList.clear();
    m_dicEquippedList.clear();
    m_dicEquipMasterLvl.clear();
    m_masterChangeLvlLst.clear();
    m_dicOtherPlayerEquippedList.clear();
}

// This must test the same five containers that OnRoleLogout clears. A new per-role container
// belongs in both methods.
bool EquipDataMgr::HoldsRoleData() const {
    return !m_dicEquipList.empty() || !m_dicEquippedList.empty() || !m_dicEquipMasterLvl.empty() ||
           !m_masterChangeLvlLst.empty() || !m_dicOtherPlayerEquippedList.empty();
}

void EquipDataMgr::UpdateEquipData(const net::CSEquipDataNotify& csdata) {
    const bool total = csdata.IsTotal == 1;
    // A snapshot replaces the bag, the slots and the known master levels. The viewed player's
    // slots are not part of it and stay.
    if (total) {
        m_dicEquipList.clear();
        m_dicEquippedList.clear();
        m_dicEquipMasterLvl.clear();
    }
    auto copy = std::make_unique<net::CSEquipDataNotify>();
    csdata.CopyTo(*copy);
    // The count field says how many entries are valid, and the clamp keeps it inside the list. A
    // count of 5 over 3 entries gives 3, and a negative count gives 0.
    const int32_t deletes = std::clamp<int32_t>(copy->DeleteEquipCnt, 0, static_cast<int32_t>(copy->DeleteEquipGIDList.size()));
    // Deletions come first so that a GID both deleted and added in one message ends up with its
    // new entry. Erasing an unknown GID does nothing.
    for (int32_t i = 0; i < deletes; ++i) m_dicEquipList.erase(copy->DeleteEquipGIDList[static_cast<size_t>(i)]);
    const int32_t adds = std::clamp<int32_t>(copy->EquipCnt, 0, static_cast<int32_t>(copy->EquipList.size()));
    for (int32_t i = 0; i < adds; ++i) {
        const net::CSEquipEntry& e = copy->EquipList[static_cast<size_t>(i)];
        // A changed item gets a new object, so a holder of the earlier pointer keeps the old
        // values and must look the GID up again.
        auto entry = std::make_shared<net::CSEquipEntry>();
        e.CopyTo(*entry);
        m_dicEquipList[e.EquipGID] = std::move(entry);
    }
    const int32_t slots = std::clamp<int32_t>(copy->PosCnt, 0, static_cast<int32_t>(copy->PosList.size()));
    for (int32_t i = 0; i < slots; ++i) {
        const net::CSEquipPosEntry& p = copy->PosList[static_cast<size_t>(i)];
        // For an unseen key operator[] inserts a null pointer, which has to be filled before the
        // copy. GetProfessionEquipPosEntry dereferences every stored slot without a check.
        std::shared_ptr<net::CSEquipPosEntry>& slot = m_dicEquippedList[SlotKey(p.EquipHeroType, p.EquipPosType)];
        // A slot held by a window is refreshed in place.
        if (!slot) slot = std::make_shared<net::CSEquipPosEntry>();
        p.CopyTo(*slot);
        // The hero is recomputed after this slot's copy, so with several slots of one profession
        // the last pass sees them all.
        if (!total) RecomputeHero(p.EquipHeroType);
    }
    // A snapshot may drop a profession's slots: every fighting hero is recomputed.
    if (total)
        for (uint32_t prof = 1; prof <= kProfessionCount; ++prof) RecomputeHero(prof);
    // Master levels are measured from the slots, so this must follow the slot loop. The flag makes
    // a snapshot set the baseline instead of reporting rises.
    UpdateMasterLevels(total);
    UpdateRedState();
    // The event goes out last, so a window that redraws on it finds the slots, master levels and
    // dots already updated.
    if (auto* ui = GameEvent::Get<IEquipUI>()) ui->OnEquipDataUpdate();
}

// A profession without a fighting hero has nothing to recompute and is passed over.
void EquipDataMgr::RecomputeHero(uint32_t profession) const {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    if (roster == nullptr) return;
    if (HeroDataEntryPtr hero = roster->GetFightHeroDataByProfession(profession)) hero->UpdateCurAttr();
}

void EquipDataMgr::UpdateOtherPlayerEquippedList(const net::CSPublicEquipData& data) {
    // Each call replaces the whole view, so slots of the player viewed before cannot mix with the
    // new ones.
    m_dicOtherPlayerEquippedList.clear();
    auto copy = std::make_unique<net::CSPublicEquipData>();
    data.CopyTo(*copy);
    const int32_t n = std::clamp<int32_t>(copy->PosCnt, 0, static_cast<int32_t>(copy->PosList.size()));
    for (int32_t i = 0; i < n; ++i) {
        const net::CSEquipPosEntry& p = copy->PosList[static_cast<size_t>(i)];
        auto slot = std::make_shared<net::CSEquipPosEntry>();
        p.CopyTo(*slot);
        m_dicOtherPlayerEquippedList[SlotKey(p.EquipHeroType, p.EquipPosType)] = std::move(slot);
    }
}

// The result is the shared slot itself, not a copy. It changes with later partial updates until a
// snapshot or logout drops it from the map. Using find keeps a lookup from inserting a null slot.
EquipPosEntryPtr EquipDataMgr::GetEquipPosEntry(int32_t heroProfession, int32_t equipPosType) const {
    auto it = m_dicEquippedList.find(SlotKey(heroProfession, equipPosType));
    return it == m_dicEquippedList.end() ? nullptr : it->second;
}

EquipPosEntryPtr EquipDataMgr::GetOtherPlayerEquipPosEntry(int32_t heroProfession, int32_t equipPosType) const {
    auto it = m_dicOtherPlayerEquippedList.find(SlotKey(heroProfession, equipPosType));
    return it == m_dicOtherPlayerEquippedList.end() ? nullptr : it->second;
}

EquipEntryPtr EquipDataMgr::GetEquipDataByGID(uint32_t gid) const {
    auto it = m_dicEquipList.find(gid);
    return it == m_dicEquipList.end() ? nullptr : it->second;
}

std::vector<EquipEntryPtr> EquipDataMgr::GetAllEquipBagEntryLst() const {
    std::vector<EquipEntryPtr> list;
    // The map is keyed by GID, so the list comes out in ascending GID order and not in the order
    // of CompareEquipEntry.
    for (const auto& [gid, entry] : m_dicEquipList) list.push_back(entry);
    return list;
}

std::vector<EquipEntryPtr> EquipDataMgr::GetProfessionAndPosTypeEquipEntry(uint32_t profession, int32_t posType) const {
    std::vector<EquipEntryPtr> list;
    for (const auto& [gid, entry] : m_dicEquipList) {
        const EquipBaseConfig* cfg = EquipConfigMgr::Instance().GetEquipBaseConfig(entry->EquipID);
        // Profession and position come from the item's config row. An item whose ID has no row
        // still appears in GetAllEquipBagEntryLst but matches no filter.
        if (cfg && cfg->EquipHeroType == profession && cfg->EquipPosType == posType) list.push_back(entry);
    }
    return list;
}

std::vector<EquipEntryPtr> EquipDataMgr::GetProfessionEquipEntry(uint32_t professionId) const {
    std::vector<EquipEntryPtr> list;
    for (const auto& [gid, entry] : m_dicEquipList) {
        const EquipBaseConfig* cfg = EquipConfigMgr::Instance().GetEquipBaseConfig(entry->EquipID);
        if (cfg && cfg->EquipHeroType == professionId) list.push_back(entry);
    }
    return list;
}

std::vector<EquipPosEntryPtr> EquipDataMgr::GetProfessionEquipPosEntry(uint32_t professionId) const {
    std::vector<EquipPosEntryPtr> list;
    for (const auto& [key, slot] : m_dicEquippedList)
        if (slot->EquipHeroType == professionId) list.push_back(slot);
    return list;
}

// Only the bag is asked, so items held in slots do not count.
bool EquipDataMgr::CheckEquip(uint32_t professionID) const { return !GetProfessionEquipEntry(professionID).empty(); }

bool EquipDataMgr::CheckLevel(int32_t levelLimit) {
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    // The comparison runs in signed 64 bits, so a negative limit does not become a huge unsigned
    // one. Without player data the answer is false.
    return player != nullptr && static_cast<int64_t>(player->Level()) >= levelLimit;
}

// Each position gets the highest level whose Param it reaches, and the lowest of the four
// positions is the result. With rows of level 1 from 1 and level 2 from 3, slot levels 3, 3, 3 and
// 1 give 2, 2, 2 and 1, hence 1. An empty position or one that reaches no row makes the whole
// result 0.
int32_t EquipDataMgr::GetEquipMasterLevel(int32_t masterType, int32_t professionID) const {
    if (masterType < 1 || masterType > 3) return 0;
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    int32_t master = 0;
    for (int32_t pos = 1; pos <= kEquipPosCount; ++pos) {
        EquipPosEntryPtr slot = GetEquipPosEntry(professionID, pos);
        if (!slot) return 0;
        auto rows = cfg.GetEquipMasterCfg(masterType);
        if (!rows) return 0;
        int32_t measured = 0;
        // Quality measures the level of the worn item from its config row. The other two types
        // measure growth stored on the slot, which does not depend on the item.
        if (masterType == static_cast<int32_t>(EquipMasterType::Quality)) {
            const EquipBaseConfig* base = cfg.GetEquipBaseConfig(slot->EquipData.EquipID);
            if (!base) return 0;
            measured = base->EquipLevel;
        } else {
            measured = masterType == static_cast<int32_t>(EquipMasterType::Enhancement) ? slot->PosLevel : slot->PosCuiLianLevel;
        }
        bool found = false;
        int32_t level = 0;
        // The scan covers all rows and keeps the largest GrowLevel, so it does not rely on table
        // order. The separate found flag lets a reached row of level 0 differ from no row at all.
        for (const EquipGrowConfig* row : *rows)
            if (row->Param <= measured && (!found || row->GrowLevel > level)) {
                level = row->GrowLevel;
                found = true;
            }
        if (!found) return 0;
        // The first position seeds the minimum. Taking the minimum with the initial 0 would hold
        // the result at 0.
        master = pos == 1 ? level : std::min(master, level);
    }
    return master;
}

void EquipDataMgr::UpdateMasterLevels(bool initial) {
    // The queue holds the rises of the latest notification only, so entries left from the one
    // before are dropped here.
    m_masterChangeLvlLst.clear();
    for (int32_t prof = 1; prof <= kProfessionCount; ++prof) {
        for (int32_t type = 1; type <= 3; ++type) {
            const int32_t level = GetEquipMasterLevel(type, prof);
            const int32_t key = GetLocalEquipMasterKey(prof, type);
            auto it = m_dicEquipMasterLvl.find(key);
            // A snapshot, or a key seen for the first time, stores its level without queueing a
            // change, because there is no earlier level to compare with.
            if (initial || it == m_dicEquipMasterLvl.end()) {
                m_dicEquipMasterLvl[key] = level;
            } else if (it->second < level) {
                // The old level is read before it is overwritten. A drop is not stored: with 2
                // known, falling to 1 and returning to 2 queues nothing, and only 3 would.
                m_masterChangeLvlLst.push_back({prof, type, it->second, level});
                it->second = level;
            }
        }
    }
    // One event covers all queued rises. It is raised before the red dots of the same notification
    // are refreshed.
    if (!m_masterChangeLvlLst.empty())
        if (auto* ui = GameEvent::Get<IEquipUI>()) ui->OnEquipMasterLvlChg();
}

void EquipDataMgr::HasShowMasterLvlUP(int32_t professionID, int32_t masterType, int32_t newLvl) {
    // The level is stored without comparison, so it may also lower the known one. The next
    // notification measures rises from it.
    m_dicEquipMasterLvl[GetLocalEquipMasterKey(professionID, masterType)] = newLvl;
}

int32_t EquipDataMgr::KnownMasterLevel(int32_t professionID, int32_t masterType) const {
    auto it = m_dicEquipMasterLvl.find(GetLocalEquipMasterKey(professionID, masterType));
    // The -1 tells a key never stored from one stored at level 0.
    return it == m_dicEquipMasterLvl.end() ? -1 : it->second;
}

std::shared_ptr<RedNoteBaseItem> EquipDataMgr::Child(const std::shared_ptr<RedNoteBaseItem>& node, uint64_t key) {
    // A null parent gives a null child, so nested lookups need no check at each step.
    return node ? node->GetDynamicChild(key, kNodeName) : nullptr;
}

std::shared_ptr<RedNoteBaseItem> EquipDataMgr::ProfessionNode(int32_t profession) {
    std::shared_ptr<RedNoteBaseItem> root = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedEquip);
    return Child(root, static_cast<uint64_t>(profession));
}

std::shared_ptr<RedNoteBaseItem> EquipDataMgr::PositionNode(int32_t profession, int32_t position) {
    return Child(Child(ProfessionNode(profession), static_cast<uint64_t>(EquipRedType::RedEquip)), static_cast<uint64_t>(position));
}

std::shared_ptr<RedNoteBaseItem> EquipDataMgr::GrowNode(int32_t profession, int32_t position) {
    return Child(PositionNode(profession, position), kGrowNode);
}

void EquipDataMgr::UpdateRedState() {
    // While the function is closed the notes keep their last state. The listener for function
    // changes runs this again when the list names the function.
    if (!FuncOpen(kFuncEquip)) return;
    for (int32_t prof = 1; prof <= kProfessionCount; ++prof) UpdateProfessionRed(prof);
}

bool EquipDataMgr::PosUpRed(const net::CSEquipPosEntry& slot) const {
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    const EquipBaseConfig* base = cfg.GetEquipBaseConfig(slot.EquipData.EquipID);
    const EquipPosLevelConfig* cur = cfg.GetEquipPosLevelConfig(slot.PosLevel);
    // The row of the current level holds the price of the next step, and the next row must exist
    // as a target. At slot level 5 with no row 6 there is nothing to grow into.
    if (!base || !cur || !cfg.GetEquipPosLevelConfig(slot.PosLevel + 1)) return false;
    // The item's level sets its own cap. An item capped at 4 shows no dot at slot level 4 even
    // though row 5 exists.
    if (slot.PosLevel >= cfg.GetEquipUpLvlLimit(base->EquipLevel)) return false;
    return CostsLight(cur->CurrencyList, kTabEnhance) && !IsTodayEquipHideRed(kTabEnhance);
}

bool EquipDataMgr::PosCuiLianRed(const net::CSEquipPosEntry& slot) const {
    EquipConfigMgr& cfg = EquipConfigMgr::Instance();
    const EquipBaseConfig* base = cfg.GetEquipBaseConfig(slot.EquipData.EquipID);
    const EquipPosCuiLianConfig* cur = cfg.GetEquipPosCuiLianConfig(slot.PosCuiLianLevel);
    // The group is looked up by the item's equipment level, not by a tempering level as the
    // parameter name suggests. No next row is looked up here; the cap below ends the growth.
    if (!base || !cur || !cfg.GetEquipCuiLianConfigByLevel(base->EquipLevel)) return false;
    if (slot.PosCuiLianLevel >= cfg.GetEquipCuiLianLimit(base->EquipLevel)) return false;
    return CostsLight(cur->CostList, kTabTempering) && !IsTodayEquipHideRed(kTabTempering);
}

bool EquipDataMgr::UpdateProfessionRed(int32_t professionId) {
    // Every note of the branch is set on each pass, so bound nodes stay bound.
    HeroDataEntryPtr hero = PlanHero(static_cast<uint32_t>(professionId));
    bool anyUp = false;
    bool anyCuiLian = false;
    bool anyWear = false;
    for (int32_t pos = 1; pos <= kEquipPosCount; ++pos) {
        std::shared_ptr<RedNoteBaseItem> posNode = PositionNode(professionId, pos);
        std::shared_ptr<RedNoteBaseItem> grow = Child(posNode, kGrowNode);
        // All three flags start false and are written below in every case, so a profession that
        // loses its line-up hero, or a locked position, has its old dots switched off.
        bool wear = false;
        bool up = false;
        bool cuiLian = false;
        if (hero && !EquipConfigMgr::Instance().CheckEquipPosLock(pos, hero->HeroLv, professionId)) {
            // A held slot can only ask for growth and an empty one only for an item to wear, so
            // the wear dot is never lit together with the other two.
            if (EquipPosEntryPtr slot = GetEquipPosEntry(professionId, pos)) {
                up = PosUpRed(*slot);
                cuiLian = PosCuiLianRed(*slot);
            } else {
                wear = !GetProfessionAndPosTypeEquipEntry(static_cast<uint32_t>(professionId), pos).empty();
            }
        }
        SetNote(Child(posNode, 1), wear);
        SetNote(Child(grow, kUpNote), up);
        SetNote(Child(grow, kCuiLianNote), cuiLian);
        anyUp |= up;
        anyCuiLian |= cuiLian;
        anyWear |= wear;
    }
    // This node sums up growth over all positions. Wearing has no note here and reaches the caller
    // through the return value only.
    std::shared_ptr<RedNoteBaseItem> any = Child(ProfessionNode(professionId), static_cast<uint64_t>(EquipRedType::RedAnyEquipCanGrow));
    SetNote(Child(any, kUpNote), anyUp);
    SetNote(Child(any, kCuiLianNote), anyCuiLian);
    return anyUp || anyCuiLian || anyWear;
}

void EquipDataMgr::HideEquipShowRed(int32_t tab) {
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // Each tab has its own timestamp, so hiding one leaves the other's dots lit. The refresh at
    // the end puts the hidden dots out at once.
    if (tab == kTabTempering) save.EquipRed_CuiLian_Time = TimeUtil::GetServerSeconds();
    if (tab == kTabEnhance) save.EquipRed_UpLv_Time = TimeUtil::GetServerSeconds();
    save.Save();
    UpdateRedState();
}

bool EquipDataMgr::IsTodayEquipHideRed(int32_t tab) {
    const ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // A tab other than these two reads as time 0, which is many days before a running server clock
    // and so does not hide.
    const int32_t stored = tab == kTabTempering ? save.EquipRed_CuiLian_Time : (tab == kTabEnhance ? save.EquipRed_UpLv_Time : 0);
    return TimeUtil::GetSpanDay(stored, TimeUtil::GetServerSeconds(), 0) < 1;
}

void EquipDataMgr::FillCurrencyCostList(std::span<const CurrencyCostEntry> oldCurrencyList, std::vector<EquipCost>& outList) {
    outList.clear();
    // Entries of type 0 are dropped here, since CheckCurrency does not skip them itself.
    for (const CurrencyCostEntry& c : oldCurrencyList)
        if (c.CurrencyType != 0) outList.push_back({c.CurrencyType, c.CurrencyCnt});
}

bool EquipDataMgr::CheckCurrency(const std::vector<EquipCost>* currencys, bool isShowTips) {
    // A null list fails, while an empty one passes as free once player data exists.
    if (currencys == nullptr) return false;
    const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
    if (player == nullptr) return false;
    // The loop stops at the first cost that cannot be paid, so later costs raise no tip.
    for (const EquipCost& c : *currencys)
        if (!player->CheckCurrencyEnough(c.CurrencyType, static_cast<uint32_t>(std::max(c.CurrencyCnt, 0)), isShowTips)) return false;
    return true;
}

}  // namespace KyvGame
