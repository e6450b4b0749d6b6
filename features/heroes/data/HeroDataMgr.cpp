/*
 * Keeps one player's heroes as shared entries and answers queries about them. Server records enter
 * through the two UpdateHeroData forms, which create or update entries; RefreshSequence then
 * points the plan slots at the current entries, marks and sorts the roster, and recomputes the
 * attributes. The same entries sit in a sorted list, in a map by hero number and in a list in
 * order of arrival, so these three have to be filled and cleared together. The plan is resolved by
 * hero number, so the heroes have to be loaded before the plan that names them.
 */
#include "features/heroes/data/HeroDataMgr.h"

#include <algorithm>

#include "config/mgr/HeroConfigMgr.h"
#include "config/schema/Hero.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/heroes/data/HeroDataUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "features/heroes/data/HeroRoleData.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/HeroGrowth.h"
#include "session/player/PrivilegeDataMgr.h"

namespace KyvGame {

namespace {

constexpr int32_t kPrivilegeHeroBag = 17;

// A hero without a base row has grading 0. In the star and grading queries 0 as an argument means
// any grading, so such a hero is found when no grading is asked for.
uint32_t GradingOf(const HeroDataEntry& e) {
    const ResDef::HeroBaseConfig* cfg = e.BaseCfg();
    return cfg ? cfg->Grading : 0;
}

// The special skill level counts for special heroes alone; the rest compare as 0 whatever their
// field holds.
uint32_t SpLevelOf(const HeroDataEntry& e) { return e.IsSp() ? e.HeroSpSkillLv : 0; }

// Order of the stored roster, with the plan heroes in front. Two copies of one hero with equal
// values compare as neither before the other, so the stable sort leaves them in their previous
// order.
bool RosterOrder(const HeroDataEntryPtr& a, const HeroDataEntryPtr& b) {
    if (a->IsFight != b->IsFight) return a->IsFight;
    if (a->Quality != b->Quality) return a->Quality > b->Quality;
    if (a->Star != b->Star) return a->Star > b->Star;
    if (a->HeroLv != b->HeroLv) return a->HeroLv > b->HeroLv;
    return a->HeroId < b->HeroId;
}

// Order of the sorted hero list. Unlike the roster order, the star goes ahead of the grading: a
// star-5 hero of grading 2 comes before a star-4 hero of grading 3.
bool ListOrder(const HeroDataEntryPtr& a, const HeroDataEntryPtr& b) {
    if (a->IsFight != b->IsFight) return a->IsFight;
    if (a->Star != b->Star) return a->Star > b->Star;
    const uint32_t ga = GradingOf(*a), gb = GradingOf(*b);
    if (ga != gb) return ga > gb;
    if (a->HeroLv != b->HeroLv) return a->HeroLv > b->HeroLv;
    const uint32_t sa = SpLevelOf(*a), sb = SpLevelOf(*b);
    if (sa != sb) return sa > sb;
    return a->HeroId < b->HeroId;
}

// The hero number breaks ties, and numbers are unique in a roster, so the result doesn't depend on
// how the list was ordered before. Of two level-40 heroes numbered 3 and 8, 8 comes first.
bool LevelOrder(const HeroDataEntryPtr& a, const HeroDataEntryPtr& b) {
    if (a->HeroLv != b->HeroLv) return a->HeroLv > b->HeroLv;
    return a->HeroNO > b->HeroNO;
}

// Puts the copies of one hero next to each other, the highest level first.
bool MaterialOrder(const HeroDataEntryPtr& a, const HeroDataEntryPtr& b) {
    if (a->HeroId != b->HeroId) return a->HeroId < b->HeroId;
    return a->HeroLv > b->HeroLv;
}

std::vector<HeroDataEntryPtr> NonSpByLevel(const std::vector<HeroDataEntryPtr>& all) {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : all)
        if (!e->IsSp()) out.push_back(e);
    std::stable_sort(out.begin(), out.end(), LevelOrder);
    return out;
}

}  // namespace

// Drops the zeros, then the lists that have nothing left: {5, 0} and {0} become the single list
// {5}. Positions in the result therefore need not match those in the stored lists.
std::vector<std::vector<uint32_t>> HeroOneKeyStarUpData::UseHeroNoList() const {
    std::vector<std::vector<uint32_t>> out;
    for (const std::vector<uint32_t>& list : m_useHeroNoList) {
        std::vector<uint32_t> kept;
        for (uint32_t no : list)
            if (no != 0) kept.push_back(no);
        if (!kept.empty()) out.push_back(std::move(kept));
    }
    return out;
}

// Joins the lists as stored, including the zeros that UseHeroNoList leaves out.
std::vector<uint32_t> HeroOneKeyStarUpData::GetAllUseHeroNo() const {
    std::vector<uint32_t> out;
    for (const std::vector<uint32_t>& list : m_useHeroNoList) out.insert(out.end(), list.begin(), list.end());
    return out;
}

// Counts the used heroes by hero id, in the order in which the ids first appear. If numbers 4, 7
// and 9 are heroes 1001, 1002 and 1001, the result is (1001, 2), (1002, 1). Numbers without an
// entry in the main roster are passed over.
std::vector<std::pair<uint32_t, uint32_t>> HeroOneKeyStarUpData::GetShowHeroList() const {
    std::vector<std::pair<uint32_t, uint32_t>> out;
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    if (roster == nullptr) return out;
    for (uint32_t no : GetAllUseHeroNo()) {
        HeroDataEntryPtr e = roster->GetDataEntry(no);
        if (!e) continue;
        auto it = std::find_if(out.begin(), out.end(), [&e](const auto& kind) { return kind.first == e->HeroId; });
        if (it == out.end()) {
            out.emplace_back(e->HeroId, 1);
        } else {
            ++it->second;
        }
    }
    return out;
}

HeroDataMgr::HeroDataMgr()
    : m_curAllOnPlanHero(kPlanSlots), m_gongMingData(std::make_unique<net::CSHeroGongMingData>()) {}
HeroDataMgr::~HeroDataMgr() = default;

// Empties the map and the arrival list but not m_heroDataList, which callers clear themselves.
// FindOrAdd measures its limit on that list and looks for known heroes in the map, so clearing one
// without the other would lead to double entries.
void HeroDataMgr::ClearNumberMap() {
    m_heroDataMapOrder.clear();
    m_heroDataDic.clear();
}

// Returns the entry of this number, or a new one held by all three containers. A known hero is
// found even when the roster is full; a new one then gets null, which callers have to check.
HeroDataEntryPtr HeroDataMgr::FindOrAdd(uint32_t heroNo) {
    if (HeroDataEntryPtr found = GetDataEntry(heroNo)) return found;
    if (m_heroDataList.size() >= kMaxRosterHeroes) {
        // A record holds at most this many heroes; partial records past it come from no real server.
        if (!m_loggedRosterBound) {
            // Set on the first refusal, so an oversized record writes one line to the log and not
            // one for each hero.
            m_loggedRosterBound = true;
            DLogger::Warning("hero roster: more than {0} heroes sent, hero {1} and later new ones left out", kMaxRosterHeroes, heroNo);
        }
        return nullptr;
    }
    auto entry = std::make_shared<HeroDataEntry>();
    m_heroDataDic[heroNo] = entry;
    m_heroDataMapOrder.push_back(entry);
    m_heroDataList.push_back(entry);
    return entry;
}

// Works in three ways: null refreshes the entries that exist, a record with IsAll 1 replaces the
// roster, and any other record is merged into it by hero number.
void HeroDataMgr::UpdateHeroData(const net::CSHeroData* data, bool isSelfData) {
    m_isSelfData = isSelfData;
    if (data == nullptr) {
        for (const HeroDataEntryPtr& e : m_heroDataList) e->UpdateEntry(nullptr, false, 0);
        RefreshSequence();
        return;
    }
    // A full record creates new entry objects even for heroes already known. Pointers handed out
    // earlier keep the old objects, and the plan slots are moved to the new ones in
    // RefreshSequence.
    if (data->IsAll == 1) {
        ClearNumberMap();
        m_heroDataList.clear();
        m_heroGongMingDataList.clear();
    }
    m_totalAtk = data->TotalAtk;
    m_totalAtkSpeed = data->TotalAtkSpeed;
    m_bagSize = data->BagSize;
    m_buyBagSizeCnt = data->BuyBagSizeCnt;
    m_rebornCnt = static_cast<int32_t>(data->RebornCnt);
    // A record without heroes leaves the last known count in place.
    if (data->HeroNum != 0) m_heroNum = data->HeroNum;
    // A copy: the connection reuses its record for the next notification.
    data->GongMingData.CopyTo(*m_gongMingData);
    m_hasGongMingData = true;
    // A count of 0 means the record says nothing about fetters, and the old list stays. Any other
    // count replaces the whole list.
    if (data->FetterNum != 0) {
        m_heroFetterEntryList.clear();
        // The count comes from the record, so it is capped at the size of the array it describes.
        const size_t n = std::min<size_t>(data->FetterNum, data->FetterList.size());
        for (size_t i = 0; i < n; ++i) {
            auto copy = std::make_unique<net::CSHeroFetterEntry>();
            data->FetterList[i].CopyTo(*copy);
            m_heroFetterEntryList.push_back(std::move(copy));
        }
    }
    const size_t heroCount = std::min<size_t>(data->HeroNum, data->HeroList.size());
    for (size_t i = 0; i < heroCount; ++i) {
        const net::CSHeroEntry& rec = data->HeroList[i];
        // A hero whose id has no base row stays with its record values; the attribute work and the
        // queries that read the row pass it by.
        WarnUnknownHeroId(rec.HeroID, rec.HeroNO);
        // Looked up before the entry is changed, to tell a known hero from a new one. After a full
        // record the map is empty, so a login doesn't announce level-ups for the whole roster.
        HeroDataEntryPtr known = GetDataEntry(rec.HeroNO);
        if (known) {
            // Read before UpdateEntry, which overwrites the level with that of the record.
            const uint32_t oldLevel = known->HeroLv;
            known->UpdateEntry(&rec, false, 0);
            // Announces a rise from a known level: 5 to 6 does, while 0 to 6, 5 to 5 and 6 to 5
            // don't.
            if (oldLevel != 0 && oldLevel < rec.Level)
                if (auto* ui = GameEvent::Get<IHeroUI>()) ui->ShowHeroUpLvUI(rec.HeroNO);
        } else if (HeroDataEntryPtr added = FindOrAdd(rec.HeroNO)) {
            added->UpdateEntry(&rec, false, 0);
        }
    }
    if (data->TuJianNum != 0 && HeroHooks::UpdatePictureBook) HeroHooks::UpdatePictureBook(*data);
    // Has to follow the hero loop: the resonance list holds hero numbers, and heroes new in this
    // record have no entry before it.
    RebuildGongMingList();
    if (data->HeroNum != 0) {
        RefreshSequence();
        return;
    }
    // The record had no heroes but may have changed shared data, so every entry is updated without
    // a record of its own before the common refresh.
    for (const HeroDataEntryPtr& e : m_heroDataList) e->UpdateEntry(nullptr, false, 0);
    RefreshSequence();
}

// Loads the heroes of public records. Each call replaces the whole roster, without the merging of
// the other form, and takes the skin from the record.
void HeroDataMgr::UpdateHeroData(std::span<const net::CSPublicHeroEntry> data, bool isSelfData) {
    m_isSelfData = isSelfData;
    ClearNumberMap();
    m_heroDataList.clear();
    m_heroGongMingDataList.clear();
    m_otherPlayerHeroAttrData.clear();
    for (const net::CSPublicHeroEntry& pub : data) {
        WarnUnknownHeroId(pub.HeroEntry.HeroID, pub.HeroEntry.HeroNO);
        auto attr = std::make_unique<net::CSPublicHeroAttrData>();
        // Copied because the span belongs to the caller. The copies stay in record order while the
        // roster is sorted below, so an index into one doesn't fit the other.
        pub.HeroAttrData.CopyTo(*attr);
        m_otherPlayerHeroAttrData.push_back(std::move(attr));
        if (HeroDataEntryPtr entry = FindOrAdd(pub.HeroEntry.HeroNO)) entry->UpdateEntry(&pub.HeroEntry, true, pub.CurSkinID);
    }
    RefreshSequence();
}

// Logs the first hero id without a base row and stays silent for later ones. Id 0 is not reported.
void HeroDataMgr::WarnUnknownHeroId(uint32_t heroId, uint32_t heroNo) {
    if (m_warnedUnknownHero || heroId == 0 || HeroConfigMgr::Instance().GetHeroBaseConfig(heroId) != nullptr) return;
    m_warnedUnknownHero = true;
    DLogger::Warning("hero {0}: no hero row {1}, kept without attributes (later ones are not logged)", heroNo, heroId);
}

// Turns the hero numbers of the stored resonance record into entries, highest level first. Numbers
// without an entry are left out, so the list can be shorter than the record's.
void HeroDataMgr::RebuildGongMingList() {
    m_heroGongMingDataList.clear();
    const size_t n = std::min<size_t>(m_gongMingData->HeroNum, m_gongMingData->HeroList.size());
    for (size_t i = 0; i < n; ++i)
        if (HeroDataEntryPtr e = GetDataEntry(m_gongMingData->HeroList[i])) m_heroGongMingDataList.push_back(e);
    std::stable_sort(m_heroGongMingDataList.begin(), m_heroGongMingDataList.end(), LevelOrder);
}

// The order matters: the fight marks are read from the plan slots, and the attributes depend on
// who is in the plan, so the slots come first and the attributes after the marks.
void HeroDataMgr::RefreshSequence() {
    // Looks each plan hero up again by number, since a full record has replaced the objects. A
    // hero that is gone leaves its slot empty, and the other slots keep their positions.
    for (HeroDataEntryPtr& slot : m_curAllOnPlanHero)
        if (slot) slot = GetDataEntry(slot->HeroNO);
    RefreshFightState();
    RefreshAllAttr();
    ComputeOneKeyList();
}

// All marks have to be set before the sort, because the roster order compares them first.
void HeroDataMgr::RefreshFightState() {
    for (const HeroDataEntryPtr& e : m_heroDataList) e->IsFight = CheckHeroIsInFightPlan(e->HeroNO);
    std::stable_sort(m_heroDataList.begin(), m_heroDataList.end(), RosterOrder);
    CheckHeroRedNoteState();
}

// Covers the whole roster and not just the heroes that changed: a plan hero's common bonus reaches
// every hero, so one star or one plan change can move all the totals.
void HeroDataMgr::RefreshAllAttr() {
    for (const HeroDataEntryPtr& e : m_heroDataList) e->UpdateAttr();
}

// Slots keep their positions: numbers 7, 0, 9 fill the first and third slot and leave the second
// empty. A number without an entry also leaves its slot empty, so a plan that arrives before its
// heroes isn't filled in later by RefreshSequence.
void HeroDataMgr::UpdateFightPlan(const net::CSFightPlanData& data) {
    m_curAllOnPlanHero.assign(kPlanSlots, nullptr);
    const size_t n = std::min<size_t>(data.HeroNum, std::min(kPlanSlots, data.HeroList.size()));
    for (size_t i = 0; i < n; ++i)
        if (data.HeroList[i] != 0) m_curAllOnPlanHero[i] = GetDataEntry(data.HeroList[i]);
    RefreshFightState();
    RefreshAllAttr();
    ForceUpdateEquipDataRed();
}

// Another player's plan is taken from the public hero records themselves, one slot for each record
// in order. Their entries must already exist through the public form of UpdateHeroData.
void HeroDataMgr::UpdateFightPlan(const net::CSPublicHeroData& data) {
    m_curAllOnPlanHero.assign(kPlanSlots, nullptr);
    const size_t n = std::min<size_t>(data.HeroNum, std::min(kPlanSlots, data.HeroList.size()));
    for (size_t i = 0; i < n; ++i) {
        const uint32_t no = data.HeroList[i].HeroEntry.HeroNO;
        if (no != 0) m_curAllOnPlanHero[i] = GetDataEntry(no);
    }
    RefreshFightState();
    RefreshAllAttr();
}

// Replaces the list of collected awards with the first n ids of the record, then checks the red
// mark, which has to see the new list.
void HeroDataMgr::UpdataZhenRongData(const net::CSNotifyHeroZhenRongBootyRecord& data) {
    const size_t n = std::min<size_t>(data.ZhenRongAwardedCnt, data.ZhenRongAwardIDList.size());
    m_gainZhenRongIDs.assign(data.ZhenRongAwardIDList.begin(), data.ZhenRongAwardIDList.begin() + static_cast<std::ptrdiff_t>(n));
    CheckCanShowZhenRongRed();
}

void HeroDataMgr::UpdateSkinInfo() {
    for (const HeroDataEntryPtr& e : m_heroDataList) e->UpdateSkinInfo();
}

void HeroDataMgr::UpdateAllHeroCurAttr() {
    for (const HeroDataEntryPtr& e : m_heroDataList) e->UpdateCurAttr();
}

// Changes nothing in the roster; it tells the listeners of the logic event that the main player's
// heroes changed. Without a registered event interface it does nothing.
void HeroDataMgr::UpdateHeroDataUpLvState() {
    if (auto* ev = GameEvent::Get<IActorLogicEvent>()) ev->OnMainPlayerHeroChange();
}

void HeroDataMgr::ForceUpdateEquipDataRed() {
    if (HeroHooks::UpdateEquipRedState) HeroHooks::UpdateEquipRedState();
}

// Drops the entries, the resonance lists and the plan. The totals, bag values and fetters keep
// what the last record set. The plan is refilled with empty slots instead of being cleared, so it
// keeps its fixed length.
void HeroDataMgr::ClearData() {
    ClearNumberMap();
    m_heroDataList.clear();
    m_heroGongMingDataDic.clear();
    m_heroGongMingDataList.clear();
    m_curAllOnPlanHero.assign(kPlanSlots, nullptr);
}

// Uses find and not the index operator, so asking for an unknown number gives null and doesn't add
// an empty entry to the map.
HeroDataEntryPtr HeroDataMgr::GetDataEntry(uint32_t heroNo) const {
    auto it = m_heroDataDic.find(heroNo);
    return it == m_heroDataDic.end() ? nullptr : it->second;
}

// Returns the copy that arrived first. It walks the arrival list, so sorting the roster after a
// level-up or a plan change doesn't change the answer.
HeroDataEntryPtr HeroDataMgr::GetDataEntryForID(uint32_t heroID) const {
    for (const HeroDataEntryPtr& e : m_heroDataMapOrder)
        if (e->HeroId == heroID) return e;
    return nullptr;
}

// The star of the first copy to arrive, which need not be the highest; GetMaxStarDataEntryByID
// looks for that one. No copy gives 0.
uint32_t HeroDataMgr::GetHeroEntryUnlockStar(uint32_t heroID) const {
    HeroDataEntryPtr e = GetDataEntryForID(heroID);
    return e ? e->Star : 0;
}

// Null means the player has no copy. Otherwise the search starts from a fresh entry, and that one
// is returned if no copy exceeds its FightVal, so a result isn't always part of the roster. Of
// equal copies the first to arrive wins.
HeroDataEntryPtr HeroDataMgr::GetMaxDataEntryByID(uint32_t heroID) const {
    HeroDataEntryPtr best;
    for (const HeroDataEntryPtr& e : m_heroDataMapOrder) {
        if (e->HeroId != heroID) continue;
        if (!best) best = std::make_shared<HeroDataEntry>();
        if (e->FightVal > best->FightVal) best = e;
    }
    return best;
}

// Works like GetMaxDataEntryByID, with the star as the measure.
HeroDataEntryPtr HeroDataMgr::GetMaxStarDataEntryByID(uint32_t heroID) const {
    HeroDataEntryPtr best;
    for (const HeroDataEntryPtr& e : m_heroDataMapOrder) {
        if (e->HeroId != heroID) continue;
        if (!best) best = std::make_shared<HeroDataEntry>();
        if (e->Star > best->Star) best = e;
    }
    return best;
}

// Builds a new display entry on each call and doesn't add it to the roster. The zeros passed for
// level and star let the tables decide: hero 2001 comes out at star 1.
HeroDataEntryPtr HeroDataMgr::GetNoActiveHeroDataEntry(uint32_t heroId) const {
    auto e = std::make_shared<HeroDataEntry>();
    e->UpdateNoActiveHero(heroId, 0, 0, false);
    return e;
}

// Answers nullopt, not an empty list, when the player has no copy.
std::optional<std::vector<HeroDataEntryPtr>> HeroDataMgr::GetHeroListByHeroID(uint32_t heroID) const {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : m_heroDataList)
        if (e->HeroId == heroID) out.push_back(e);
    if (out.empty()) return std::nullopt;
    return out;
}

// Sorts a copy, so the stored roster keeps its own order. Without sorting, the caller gets that
// roster order, plan heroes first.
std::vector<HeroDataEntryPtr> HeroDataMgr::GetAllHeroList(bool isNeedSort) const {
    std::vector<HeroDataEntryPtr> out = m_heroDataList;
    if (isNeedSort) std::stable_sort(out.begin(), out.end(), ListOrder);
    return out;
}

std::vector<HeroDataEntryPtr> HeroDataMgr::GetAllHeroByProfrssion(uint32_t profession) const {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : m_heroDataList) {
        const ResDef::HeroBaseConfig* cfg = e->BaseCfg();
        if (cfg != nullptr && cfg->ProfessionID == profession) out.push_back(e);
    }
    return out;
}

// Goes by the IsFight mark, which is as fresh as the last RefreshFightState, while
// GetNoFightHeroList asks the plan slots directly.
std::vector<HeroDataEntryPtr> HeroDataMgr::GetAllNoPlanHeroList(bool isFilterSp) const {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : m_heroDataList)
        if (!e->IsFight && !(isFilterSp && e->IsSp())) out.push_back(e);
    return out;
}

std::vector<HeroDataEntryPtr> HeroDataMgr::GetNoFightHeroList() const {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : m_heroDataList)
        if (!CheckHeroIsInFightPlan(e->HeroNO)) out.push_back(e);
    return out;
}

// Walks the roster, so if two plan heroes share a profession, the one first in roster order is
// returned. GetFightHeroDataByProfession walks the slots and returns the one in the earlier slot.
HeroDataEntryPtr HeroDataMgr::GetPlanHeroByProfrssion(uint32_t professionId) const {
    for (const HeroDataEntryPtr& e : m_heroDataList) {
        const ResDef::HeroBaseConfig* cfg = e->BaseCfg();
        if (e->IsFight && cfg != nullptr && cfg->ProfessionID == professionId) return e;
    }
    return nullptr;
}

HeroDataEntryPtr HeroDataMgr::GetFightHeroDataByProfession(uint32_t profession) const {
    for (const HeroDataEntryPtr& e : m_curAllOnPlanHero) {
        if (!e) continue;
        const ResDef::HeroBaseConfig* cfg = e->BaseCfg();
        if (cfg != nullptr && cfg->ProfessionID == profession) return e;
    }
    return nullptr;
}

// Gives hero numbers and leaves out empty slots, so a plan of 7, empty, 9 becomes {7, 9} and the
// slot positions are lost.
std::vector<uint32_t> HeroDataMgr::GetFightPlanID() const {
    std::vector<uint32_t> out;
    for (const HeroDataEntryPtr& e : m_curAllOnPlanHero)
        if (e) out.push_back(e->HeroNO);
    return out;
}

// Summed in 64 bits, since several fight values together can exceed what one of them may hold.
int64_t HeroDataMgr::GetFightPlanFightPower() const {
    int64_t sum = 0;
    for (const HeroDataEntryPtr& e : m_curAllOnPlanHero)
        if (e) sum += e->FightVal;
    return sum;
}

bool HeroDataMgr::CheckHeroIsInFightPlan(uint32_t heroNo) const {
    for (const HeroDataEntryPtr& e : m_curAllOnPlanHero)
        if (e && e->HeroNO == heroNo) return true;
    return false;
}

// Looks for a hero of the same profession with a strictly higher fight value: against 500, another
// 500 doesn't count and 501 does. Heroes already in the plan are compared too. Without a base row
// the profession is unknown and the answer is false.
bool HeroDataMgr::CheckHasBattleHeroToFightByData(const HeroDataEntry& entry) const {
    const ResDef::HeroBaseConfig* own = entry.BaseCfg();
    if (own == nullptr) return false;
    for (const HeroDataEntryPtr& e : m_heroDataList) {
        if (e.get() == &entry) continue;
        const ResDef::HeroBaseConfig* cfg = e->BaseCfg();
        if (cfg != nullptr && cfg->ProfessionID == own->ProfessionID && e->FightVal > entry.FightVal) return true;
    }
    return false;
}

bool HeroDataMgr::CheckHasBatterHeroToFight() const {
    for (const HeroDataEntryPtr& e : m_curAllOnPlanHero)
        if (e && CheckHasBattleHeroToFightByData(*e)) return true;
    return false;
}

// The star has to match exactly, and 0 is no wildcard for it here, unlike in
// GetEntryByStarLvAndGrading. Grading 0 accepts any.
std::vector<HeroDataEntryPtr> HeroDataMgr::GetEntryByStarLvAndHeroIdAndGrading(uint32_t heroId, uint32_t starLv,
                                                                               uint32_t grading) const {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : m_heroDataList)
        if (e->HeroId == heroId && e->Star == starLv && (grading == 0 || GradingOf(*e) == grading)) out.push_back(e);
    return out;
}

std::vector<HeroDataEntryPtr> HeroDataMgr::GetEntryByStarLvAndGrading(uint32_t starLv, uint32_t grading) const {
    std::vector<HeroDataEntryPtr> out;
    for (const HeroDataEntryPtr& e : m_heroDataList)
        if ((starLv == 0 || e->Star == starLv) && (grading == 0 || GradingOf(*e) == grading)) out.push_back(e);
    return out;
}

// Finds the heroes that share the profession of heroId. The id is looked up in the tables, so the
// player need not own that hero; an id without a row gives an empty list.
std::vector<HeroDataEntryPtr> HeroDataMgr::GetHomologyHeroEntryList(uint32_t heroId, uint32_t starLv,
                                                                    uint32_t grading) const {
    std::vector<HeroDataEntryPtr> out;
    const ResDef::HeroBaseConfig* own = HeroConfigMgr::Instance().GetHeroBaseConfig(heroId);
    if (own == nullptr) return out;
    for (const HeroDataEntryPtr& e : m_heroDataList) {
        const ResDef::HeroBaseConfig* cfg = e->BaseCfg();
        if (cfg == nullptr || cfg->ProfessionID != own->ProfessionID || e->Star != starLv) continue;
        if (grading == 0 || cfg->Grading == grading) out.push_back(e);
    }
    return out;
}

bool HeroDataMgr::IsHeroInGongMingList(uint32_t heroNo) const {
    for (const HeroDataEntryPtr& e : m_heroGongMingDataList)
        if (e->HeroNO == heroNo) return true;
    return false;
}

uint32_t HeroDataMgr::GetHeroMaxLv() const {
    uint32_t best = 0;
    for (const HeroDataEntryPtr& e : m_heroDataList) best = std::max(best, e->HeroLv);
    return best;
}

uint32_t HeroDataMgr::GetGongMingLv() const {
    // The fifth in level order; fewer than five heroes give 0.
    std::vector<HeroDataEntryPtr> all = m_heroDataList;
    // Sorts a copy, with special heroes included. Levels 50, 40, 40, 30, 20, 10 give 20.
    std::stable_sort(all.begin(), all.end(), LevelOrder);
    return all.size() >= 5 ? all[4]->HeroLv : 0;
}

// The lowest level among the top four heroes that aren't special, with heroNo taken out and the
// fifth moving up in its place. With levels 50, 40, 30, 20, 10, leaving out the level-20 hero
// gives 10, and a hero outside the top four gives 20.
uint32_t HeroDataMgr::GetMinLvFormGongMingListExpect(uint32_t heroNo) const {
    const std::vector<HeroDataEntryPtr> list = NonSpByLevel(m_heroDataList);
    if (list.empty()) return 0;
    // Starting from the first hero is right even if it is the one left out: it has the highest
    // level, so any other candidate is equal or lower. If it is the sole hero, its own level is
    // returned.
    uint32_t minLv = list[0]->HeroLv;
    bool among = false;
    for (size_t i = 0; i < 4 && i < list.size(); ++i) {
        if (list[i]->HeroNO == heroNo) {
            among = true;
            continue;
        }
        if (list[i]->HeroLv < minLv) minLv = list[i]->HeroLv;
    }
    // Only a hero that exists at position 4 is a candidate.
    if (among && list.size() > 4 && list[4]->HeroLv < minLv) return list[4]->HeroLv;
    return minLv;
}

// The pointer belongs to the manager and is valid until a record with fetters replaces the list.
// Null means there is no fetter of this type.
const net::CSHeroFetterEntry* HeroDataMgr::GetCSHeroFetterEntry(uint32_t fetterType) const {
    for (const auto& f : m_heroFetterEntryList)
        if (f->FetterType == fetterType) return f.get();
    return nullptr;
}

bool HeroDataMgr::IsGainZhenRongPrize(uint32_t zhenRongID) const {
    return std::find(m_gainZhenRongIDs.begin(), m_gainZhenRongIDs.end(), zhenRongID) != m_gainZhenRongIDs.end();
}

// Adds the privilege's extra places at the time of the call, so a change of privilege shows
// without a new hero record.
int32_t HeroDataMgr::BagSize() const {
    PrivilegeDataMgr& privilege = PrivilegeDataMgr::Instance();
    if (!privilege.HasPrivilege(kPrivilegeHeroBag, false)) return m_bagSize;
    return m_bagSize + static_cast<int32_t>(privilege.GetPrivilegeUIntVal(kPrivilegeHeroBag));
}

std::vector<std::shared_ptr<HeroOneKeyStarUpData>> HeroDataMgr::GetHeroOneKeyStarUpList() const {
    return m_heroOneKeyStarUpDatas;
}

// One element for each slot, nullopt for an empty one, so the index is the plan position. The
// attributes are copies and don't follow later updates.
std::vector<std::optional<HeroDataMgr::PlanHeroAttr>> HeroDataMgr::GetFightPlanAttrs() const {
    std::vector<std::optional<PlanHeroAttr>> out;
    for (const HeroDataEntryPtr& e : m_curAllOnPlanHero) {
        if (!e) {
            out.emplace_back();
            continue;
        }
        out.push_back(PlanHeroAttr{e->HeroNO, e->HeroId, e->HeroLv, e->Star, e->BaseAttrData()});
    }
    return out;
}

// A copy in material order; the roster itself isn't rearranged.
std::vector<HeroDataEntryPtr> HeroDataMgr::GetAllHeroMaterialList() const {
    std::vector<HeroDataEntryPtr> out = m_heroDataList;
    std::stable_sort(out.begin(), out.end(), MaterialOrder);
    return out;
}

}  // namespace KyvGame
