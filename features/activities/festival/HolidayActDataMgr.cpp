/*
 * Holds the client's copies of the festival activity data sent by the server and answers the
 * questions the festival UI asks of it, such as which reward can be claimed. Network messages come
 * in through the update and notify methods, which deep-copy what they need and then raise an event
 * on IHolidayActUI, the mission config being the exception. Queries work out their answers from
 * the stored copies on each call, so config and progress messages may arrive in either order.
 * HolidayLimitConsumeEntry holds one consumption tier but asks the HolidayActDataMgr singleton for
 * the spent amounts and award records. Pointers returned by the lookups point into the stored
 * copies and dangle once the next message or OnRoleLogout replaces those copies.
 */
#include "features/activities/festival/HolidayActDataMgr.h"

#include <algorithm>
#include <string_view>

#include "config/mgr/ItemConfigMgr.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "features/shop/ActivityDataMgr.h"
#include "protocol/Counted.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "protocol/schema/FestivalPassWordBag.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/ActorHelper.h"

namespace KyvGame {

namespace {

// The caller gets its own deep copy, so it can outlive the message it came from. CopyTo receives
// an empty pointer and has to fill it, because callers dereference the result without a check.
template <class T>
std::unique_ptr<T> FestClone(const T& src) {
    std::unique_ptr<T> copy;
    src.CopyTo(copy);
    return copy;
}

// The first `count` entries of a record's list (a negative count as 0, never past the array).
template <class T, class A>
void FestCopyList(std::vector<std::unique_ptr<T>>& dest, const A& array, int64_t count) {
    // Replaces the list instead of merging into it. Clearing destroys the old entries, so `array`
    // must not live inside `dest`, and raw pointers to the old entries become invalid here.
    dest.clear();
    for (const auto& entry : net::Counted(array, count)) dest.push_back(FestClone(entry));
}

// Can yield null, so callers test the result before raising an event.
IHolidayActUI* FestUi() { return GameEvent::Get<IHolidayActUI>(); }

// A charge data record: the drawn tiers' thresholds and the amount charged.
template <class Res, class Records>
void FestChargeData(std::vector<int32_t>& drawn, int32_t& charged, const Res& res, const Records& records) {
    // Shared by the two charge activities, whose message types differ but carry the same field
    // names. Both outputs are set before the event, so a listener that queries at once sees the
    // new amount together with the new drawn list.
    drawn.clear();
    for (const auto& entry : net::Counted(records, res.RecordNum)) drawn.push_back(entry.CumuMoney);
    charged = res.CumuMoneyNum;
    if (auto* e = FestUi()) e->UpdataTotalChargeData();
}

// Some tier of an open charge activity is reached and not drawn.
template <class Entries>
bool FestCanGetTier(int32_t activityType, const Entries& entries, const std::vector<int32_t>& drawn, int32_t charged) {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(activityType)) return false;
    // Tiers are matched to draws by their threshold, not by index. With 100 charged, tiers of 50,
    // 100 and 200 and only 50 drawn, the 100 tier makes this true; once 100 is drawn too, 200 is
    // still out of reach and the answer is false.
    return std::any_of(entries.begin(), entries.end(), [&](const auto& e) {
        return std::find(drawn.begin(), drawn.end(), e->CumuMoneyNum) == drawn.end() && charged >= e->CumuMoneyNum;
    });
}

std::string FestArt(const std::string& prefix, std::string_view suffix) { return prefix + std::string(suffix); }

}  // namespace

// ---- HolidayLimitConsumeEntry

HolidayLimitConsumeEntry::HolidayLimitConsumeEntry() = default;
HolidayLimitConsumeEntry::~HolidayLimitConsumeEntry() = default;

// A null entry leaves the previous tier and sort position untouched. `sort` is the tier's place in
// the server's list and serves as the last tie-breaker in CompareTo.
void HolidayLimitConsumeEntry::Update(const net::CSFestCumuConsumeActEntry* entry, int32_t sort) {
    if (entry == nullptr) return;
    m_cumuConsumeActEntry = FestClone(*entry);
    m_sort = sort;
}

// Compares the live spent amount in the tier's own currency, so the result changes with each
// UpdateCumuConsumeData without this object being updated. An entry that was never filled is not
// done.
bool HolidayLimitConsumeEntry::IsDone() const {
    return m_cumuConsumeActEntry &&
           HolidayActDataMgr::Instance().GetCostNumByCurrencyType(m_cumuConsumeActEntry->CumuMoneyType) >= m_cumuConsumeActEntry->CumuMoneyNum;
}

bool HolidayLimitConsumeEntry::HaveDrawn() const {
    return m_cumuConsumeActEntry && HolidayActDataMgr::Instance().GetIsAwardByCostLevel(*m_cumuConsumeActEntry);
}

// Negative means this entry comes first. Undrawn tiers precede drawn ones, then reached precede
// unreached, then server order decides. For example, a drawn tier at 0, a reached undrawn one at 1
// and an unreached one at 2 end up in the order 1, 2, 0.
int32_t HolidayLimitConsumeEntry::CompareTo(const HolidayLimitConsumeEntry& other) const {
    if (HaveDrawn() != other.HaveDrawn()) return HaveDrawn() ? 1 : -1;
    if (IsDone() != other.IsDone()) return IsDone() ? -1 : 1;
    return m_sort < other.m_sort ? -1 : (m_sort > other.m_sort ? 1 : 0);
}

// ---- HolidayActDataMgr

HolidayActDataMgr::HolidayActDataMgr() = default;
HolidayActDataMgr::~HolidayActDataMgr() = default;

// Drops the role's progress and also the per-entry config lists, so lookups by level or mission id
// find nothing until the server sends those configs again. No UI event is raised here.
void HolidayActDataMgr::OnRoleLogout() {
    // The look, the pass and mission configs and the consumption end time are the server's, not the role's.
    m_limitChargeList.clear();
    m_currencyCostDic.clear();
    m_AwardRecordDic.clear();
    m_cumuChargeActEntrys.clear();
    m_cumuChargeRmbActEntrys.clear();
    m_getGiftInfos.clear();
    m_cumuRmbChargeInfos.clear();
    m_festivalZlLevelConfigs.clear();
    m_festivalExchangeCfg.clear();
    m_festivalExchangeDataDic.clear();
    m_holidayMissionEntryList.clear();
    m_holidayMissionActEntryList.clear();
    m_holidayMissionCfgList.clear();
    CurCumuMoneyNum = 0;
    CurCumuRmbMoneyNum = 0;
    m_MaxLevel = 0;
    m_festivalZlData.reset();
    m_holidayMissionDegreeData.reset();
}

void HolidayActDataMgr::UpdateFestActCfg(const net::CSNotifyFestActCfg* cfg) {
    if (cfg == nullptr) return;
    // The message is copied first because the names below are built from the stored copy. The
    // event comes last so that listeners read a complete set of names.
    m_festActCfg = FestClone(*cfg);
    // BottomFrame is the shared prefix of the art names: a value of "abc" gives "abc_img_bg_top"
    // for the top background. The banners and tab colours are taken from the config unchanged.
    const std::string& p = m_festActCfg->BottomFrame;
    ImgBgTopStr = FestArt(p, "_img_bg_top");
    ImgBgBtmStr = FestArt(p, "_img_bg_btm");
    ImgBgFrameStr = FestArt(p, "_img_bg_kuang");
    ImgBannerStr = m_festActCfg->Banner;
    ImgBannerBottomStr = m_festActCfg->BottomBanner;
    ImgLowBgStr = FestArt(p, "_img_bg_btmTop");
    ImgTabNoSelectStr = FestArt(p, "_tyhd_yq_wxz");
    ImgTabSelectStr = FestArt(p, "_tyhd_yq_xz");
    ItemBgStr = FestArt(p, "_img_nrk_01");
    ImgTaskBoxNormal = FestArt(p, "_img_hd_z");
    ImgTaskBoxCanGet = FestArt(p, "_img_hd_r");
    ImgTaskBoxGot = FestArt(p, "_img_hd_d");
    ImgBannerBeam = FestArt(p, "_img_hengliang");
    ImgTaskBannerBg = FestArt(p, "_banner_dlhd");
    ImgItemRope = FestArt(p, "_img_nrk_05");
    ImgItemTitleMask = FestArt(p, "_img_nrk_02");
    ImgTabSelectColor = m_festActCfg->ImgTabSelectColor;
    ImgTabNoSelectColor = m_festActCfg->ImgTabNoSelectColor;
    ImgZLTopBg = FestArt(p, "_img_qizhi");
    ImgZLLvBg = FestArt(p, "_dj");
    ImgZLMidBg = FestArt(p, "_img_diban");
    ImgZLBtmBg = FestArt(p, "_img_db");
    if (auto* e = FestUi()) e->OnFestActCfgChange();
}

// ---- consumption

void HolidayActDataMgr::UpdateLimitChargeData(const net::CSGetFestCumuConsumeConfRes& res) {
    m_limitChargeList.clear();
    // The bounded size guards the indexing below, which needs the index as the sort position and
    // so cannot simply iterate over the range.
    const size_t n = net::Counted(res.FestCumuConsumeActEntries, res.EntryNum).size();
    for (size_t i = 0; i < n; ++i) {
        auto entry = std::make_unique<HolidayLimitConsumeEntry>();
        entry->Update(&res.FestCumuConsumeActEntries[i], static_cast<int32_t>(i));
        m_limitChargeList.push_back(std::move(entry));
    }
    CurCostActiveTime = res.EndTime;
    if (auto* e = FestUi()) e->UpdataLimitChargeData();
}

// Replaces both the spent amounts and the award records, so a currency missing from the message
// counts as 0 afterwards.
void HolidayActDataMgr::UpdateCumuConsumeData(const net::CSGetFestCumuConsumeDataRes& res) {
    m_currencyCostDic.clear();
    m_AwardRecordDic.clear();
    for (const auto& entry : net::Counted(res.FestCumuConsumeMoneyRecord, res.CumuRecordNum))
        m_currencyCostDic[entry.CumuMoneyType] = entry.CumuMoney;
    for (const auto& entry : net::Counted(res.FestCumuConsumeActAwardRecord, res.AwardRecordNum))
        m_AwardRecordDic[entry.CumuMoneyLevel] = FestClone(entry);
    if (auto* e = FestUi()) e->UpdataLimitChargeData();
}

int32_t HolidayActDataMgr::GetCostNumByCurrencyType(int32_t type) const {
    auto it = m_currencyCostDic.find(type);
    return it != m_currencyCostDic.end() ? it->second : 0;
}

// The level finds the record, but currency and amount must agree as well. A record for level 2 at
// 500 therefore does not mark a level 2 tier of 800 as drawn.
bool HolidayActDataMgr::GetIsAwardByCostLevel(const net::CSFestCumuConsumeActEntry& entry) const {
    auto it = m_AwardRecordDic.find(entry.CumuMoneyLevel);
    return it != m_AwardRecordDic.end() && it->second->CumuMoneyType == entry.CumuMoneyType && it->second->CumuMoney == entry.CumuMoneyNum;
}

// True when some tier is reached and its award not yet taken. Unlike the charge checks, it does
// not ask ActivityDataMgr whether the activity is open.
bool HolidayActDataMgr::IsCumuConsumeHaveDoneActive() const {
    return std::any_of(m_limitChargeList.begin(), m_limitChargeList.end(), [](const auto& e) { return e->IsDone() && !e->HaveDrawn(); });
}

// ---- charge

void HolidayActDataMgr::UpdateCumuChargeActEntry(const net::CSGetFestCumuChargeConfRes& res) {
    FestCopyList(m_cumuChargeActEntrys, res.FestCumuChargeActEntries, res.EntryNum);
    if (auto* e = FestUi()) e->UpdataTotalChargeData();
}

// Fills the drawn thresholds and the charged amount that CheckIsCanGetChargeEntry compares with
// the tiers from UpdateCumuChargeActEntry.
void HolidayActDataMgr::UpdateCumuChargeActData(const net::CSGetFestCumuChargeDataRes& res) {
    FestChargeData(m_getGiftInfos, CurCumuMoneyNum, res, res.FestCumuChargeActAwardRecord);
}

void HolidayActDataMgr::UpdateRmbCumuChargeActEntry(const net::CSGetFestRmbCumuChargeConfRes& res) {
    FestCopyList(m_cumuChargeRmbActEntrys, res.CumuChargeActEntries, res.EntryNum);
    if (auto* e = FestUi()) e->UpdataTotalChargeData();
}

void HolidayActDataMgr::UpdateRmbCumuChargeActData(const net::CSGetFestRmbCumuChargeDataRes& res) {
    FestChargeData(m_cumuRmbChargeInfos, CurCumuRmbMoneyNum, res, res.CumuChargeActAwardRecord);
}

// Takes the tier's money threshold, not its position in the list.
bool HolidayActDataMgr::GetGiftIsRwardByDangwei(int32_t cumuMoneyNum) const {
    return std::find(m_getGiftInfos.begin(), m_getGiftInfos.end(), cumuMoneyNum) != m_getGiftInfos.end();
}

bool HolidayActDataMgr::GetRmbGiftIsRwardByDangwei(int32_t cumuMoneyNum) const {
    return std::find(m_cumuRmbChargeInfos.begin(), m_cumuRmbChargeInfos.end(), cumuMoneyNum) != m_cumuRmbChargeInfos.end();
}

bool HolidayActDataMgr::CheckIsCanGetChargeEntry() const {
    return FestCanGetTier(FestAct::kCumuCharge, m_cumuChargeActEntrys, m_getGiftInfos, CurCumuMoneyNum);
}

bool HolidayActDataMgr::CheckIsCanGetRmbChargeEntry() const {
    return FestCanGetTier(FestAct::kRmbCumuCharge, m_cumuChargeRmbActEntrys, m_cumuRmbChargeInfos, CurCumuRmbMoneyNum);
}

// ---- festival pass

void HolidayActDataMgr::NotifyFestivalZlLevelConfig(const net::CSFestivalZLLevelConfig& cfg) {
    m_festivalZlLevelCfg = FestClone(cfg);
    FestCopyList(m_festivalZlLevelConfigs, cfg.CfgList, cfg.CfgCnt);
    // Recomputed from 0, so a new config with fewer levels lowers the maximum, and an empty one
    // leaves it at 0. The entries need not be sorted by level.
    m_MaxLevel = 0;
    for (const auto& e : m_festivalZlLevelConfigs) m_MaxLevel = std::max(m_MaxLevel, e->Level);
    if (auto* e = FestUi()) e->OnFestivalZlDataChange();
}

void HolidayActDataMgr::NotifyFestivalZlData(const net::CSFestivalZhanLingData& data) {
    m_festivalZlData = FestClone(data);
    if (auto* e = FestUi()) e->OnFestivalZlDataChange();
}

// Without pass data the role counts as level 1 with 0 experience.
int32_t HolidayActDataMgr::GetFestivalZlLevel() const { return m_festivalZlData ? m_festivalZlData->Level : 1; }

int32_t HolidayActDataMgr::GetFestivalZlExp() const { return m_festivalZlData ? static_cast<int32_t>(m_festivalZlData->Exp) : 0; }

// Reads the row of the current level. The result is 0 both when that row asks for no experience
// and when there is no such row, so callers that divide by it must handle 0.
int32_t HolidayActDataMgr::GetFestivalZlNeedExp() const {
    const auto* e = GetFestivalZlLevelConfigEntry(GetFestivalZlLevel());
    return e ? e->NeedExp : 0;
}

// The last level is recognised by a NeedExp of 0, not by m_MaxLevel. A missing row also counts as
// the maximum, so this is true before the level config has arrived.
bool HolidayActDataMgr::FestivalZlLevelIsMax() const {
    const auto* e = GetFestivalZlLevelConfigEntry(GetFestivalZlLevel());
    return e == nullptr || e->NeedExp == 0;
}

const net::CSFestivalZLLevelCfgEnrty* HolidayActDataMgr::GetFestivalZlLevelConfigEntry(int32_t level) const {
    for (const auto& e : m_festivalZlLevelConfigs)
        if (e->Level == level) return e.get();
    return nullptr;
}

bool HolidayActDataMgr::HaveBuyFestivalZl() const { return m_festivalZlData && m_festivalZlData->BuyZhanlingTime != 0; }

// Null means there is no pass data or no record for that level; the callers here treat that as
// nothing claimed yet.
const net::CSFestivalZhanLingAwardEntry* HolidayActDataMgr::GetFestivalZlAwardEntryData(int32_t level) const {
    if (!m_festivalZlData) return nullptr;
    const auto& d = m_festivalZlData->FestivalZhanLingAwardData;
    for (const auto& entry : net::Counted(d.AwardList, d.AwardCnt))
        if (entry.Level == level) return &entry;
    return nullptr;
}

// An award type other than extra or free yields false.
bool HolidayActDataMgr::CheckHadGetAward(int32_t level, int32_t awardType) const {
    const auto* r = GetFestivalZlAwardEntryData(level);
    if (r == nullptr) return false;
    return awardType == FZLLAT_EXTRA ? r->IsGetExtraAward == 1 : (awardType == FZLLAT_FREE && r->IsGetFreeAward == 1);
}

// Returns an index into the level config list, not a level, or -1 when nothing is claimable. At
// level 3 with the pass bought, free awards taken for levels 1 to 3 and the extra one only for
// level 1, a list of levels 1, 2, 3 gives index 1. Without the purchase the extra awards are
// ignored and the result is -1.
int32_t HolidayActDataMgr::GetFirstCanGetIndex() const {
    if (!m_festivalZlData || m_festivalZlLevelConfigs.empty()) return -1;
    const int32_t level = GetFestivalZlLevel();
    const bool bought = HaveBuyFestivalZl();
    for (size_t i = 0; i < m_festivalZlLevelConfigs.size(); ++i) {
        const int32_t lv = m_festivalZlLevelConfigs[i]->Level;
        // Skips instead of stopping, so a reachable level listed after a higher one is still
        // found.
        if (lv > level) continue;
        const auto* r = GetFestivalZlAwardEntryData(lv);
        if (r == nullptr || r->IsGetFreeAward != 1 || (bought && r->IsGetExtraAward != 1)) return static_cast<int32_t>(i);
    }
    return -1;
}

// Comes from the activity's own entry, not from the pass data, and is 0 when there is no entry.
uint32_t HolidayActDataMgr::GetEndTime() const {
    const auto* e = ActivityDataMgr::Instance().GetActivityEntry(FestAct::kZhanLing);
    return e ? e->EndTime : 0;
}

// Gives the first item only. The pointer refers into the caller's list and lives no longer than
// that list.
const net::CSBootyAwardItem* HolidayActDataMgr::GetAwardItem(const net::CSBootyAwardList* awardList) {
    if (awardList == nullptr || awardList->AwardItemCnt <= 0) return nullptr;
    return &awardList->AwardItem[0];
}

// Adds to what `sourceList` already holds, joining items of the same type and id: 5 in the list
// plus 3 from the award become one entry of 8.
void HolidayActDataMgr::AddToBootyAwardList(BootyItems& sourceList, const net::CSBootyAwardList& awardList) {
    for (const net::CSBootyAwardItem& item : net::Counted(awardList.AwardItem, awardList.AwardItemCnt)) {
        // The first item with a count below 1 ends the list, so items after it are not added.
        if (item.AwardItemCnt < 1) break;
        auto same = std::find_if(sourceList.begin(), sourceList.end(), [&item](const auto& s) {
            return s->AwardItemType == item.AwardItemType && s->AwardItemID == item.AwardItemID;
        });
        if (same != sourceList.end()) {
            (*same)->AwardItemCnt += item.AwardItemCnt;
        } else {
            // A clone is stored because later merges raise its count, which must not change the
            // level config it came from.
            sourceList.push_back(FestClone(item));
        }
    }
}

// Highest quality first, then lowest item id. Items without a goods config get -1 and so fall
// behind those of quality 0 and up. The stable sort keeps insertion order for entries that share
// an id but differ in type.
void HolidayActDataMgr::SortAwardBootyList(BootyItems& list) {
    auto quality = [](const net::CSBootyAwardItem& item) -> int32_t {
        ItemConfigData* cfg = ItemConfigDataMgr::Instance().GetItemConfig(static_cast<uint32_t>(item.AwardItemID));
        return cfg && cfg->GoodsConfig() ? cfg->Quality() : -1;
    };
    std::stable_sort(list.begin(), list.end(), [&quality](const auto& a, const auto& b) {
        const int32_t qa = quality(*a);
        const int32_t qb = quality(*b);
        if (qa != qb) return qa > qb;
        return a->AwardItemID < b->AwardItemID;
    });
}

// Totals the awards over the whole level config, whatever the role's level or claims. A type other
// than FZLLAT_EXTRA selects the free list.
HolidayActDataMgr::BootyItems HolidayActDataMgr::GetBootyListPreview(int32_t awardType) const {
    BootyItems list;
    for (const auto& e : m_festivalZlLevelConfigs) AddToBootyAwardList(list, awardType == FZLLAT_EXTRA ? e->ExtraBootyList : e->FreeBootyList);
    SortAwardBootyList(list);
    return list;
}

// Both ends count, so 4 to 6 adds levels 4, 5 and 6. The list is not cleared first: a caller can
// collect free and extra awards with two calls, but must empty a reused list itself.
void HolidayActDataMgr::UpdateBootyListBuyLvPreview(int32_t startLv, int32_t endLv, int32_t awardType, BootyItems* list) const {
    if (list == nullptr) return;
    for (const auto& e : m_festivalZlLevelConfigs)
        if (e->Level >= startLv && e->Level <= endLv) AddToBootyAwardList(*list, awardType == FZLLAT_EXTRA ? e->ExtraBootyList : e->FreeBootyList);
    SortAwardBootyList(*list);
}

// ---- collect-words exchange

void HolidayActDataMgr::UpdataFestivalExchangeCfg(const net::CSNotifyFestivalJiziCfg& cfg) {
    FestCopyList(m_festivalExchangeCfg, cfg.ConfigList, cfg.ConfigCnt);
    if (auto* e = FestUi()) e->UpdataCollectWordData();
}

// The message carries the full set of counts, so a DangWei absent from it goes back to 0
// exchanges.
void HolidayActDataMgr::UpdataFestivalExchangeData(const net::CSNotifyFestivalJiziData& data) {
    m_festivalExchangeDataDic.clear();
    for (const auto& entry : net::Counted(data.GiftList, data.GiftCnt)) m_festivalExchangeDataDic[entry.DangWei] = entry.ExchangeCnt;
    if (auto* e = FestUi()) e->UpdataCollectWordData();
}

uint32_t HolidayActDataMgr::GetGiftExchangeCountByDangwei(uint32_t dangwei) const {
    auto it = m_festivalExchangeDataDic.find(dangwei);
    return it != m_festivalExchangeDataDic.end() ? it->second : 0;
}

bool HolidayActDataMgr::CheckCurEntryCanExchange(const net::CSFestivalJiziCfgEntry& entry) const {
    // Without player data the answer is no, before the item holdings are read.
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) return false;
    // A server count past the limit leaves none.
    if (GetGiftExchangeCountByDangwei(entry.DangWei) >= entry.ExchangeCnt || entry.ConsumeCnt == 0) return false;
    // The sums are 64-bit so that adding several item counts does not wrap.
    uint64_t need = 0;
    uint64_t covered = 0;
    for (const auto& item : net::Counted(entry.ConsumeList, entry.ConsumeCnt)) {
        // A negative count is raised to 0 first, since the cast to unsigned below would turn it
        // into a huge holding.
        const int32_t held = std::max(0, ActorHelper::GetItemCountByItemId(item.ItemID));
        need += item.ItemCnt;
        // Capping at the required amount keeps a surplus of one item from hiding a shortage of
        // another. Needing 3 and 2 while holding 10 and 1 gives need 5 but covered 3 + 1 = 4, so
        // the exchange is refused.
        covered += std::min<uint64_t>(item.ItemCnt, static_cast<uint64_t>(held));
    }
    // A cost list whose counts add up to 0 is refused instead of passing as free.
    return need != 0 && covered == need;
}

bool HolidayActDataMgr::CheckCanGetFestivalExchange() const {
    if (!ActivityDataMgr::Instance().IsActivtyOpen(FestAct::kJiZi)) return false;
    return std::any_of(m_festivalExchangeCfg.begin(), m_festivalExchangeCfg.end(), [this](const auto& e) { return CheckCurEntryCanExchange(*e); });
}

// ---- missions

void HolidayActDataMgr::UpdateMissionEntryList(const net::CSNotifyFestivalMissionData* data) {
    if (data == nullptr) return;
    // A full list replaces the stored missions. Otherwise the message is a partial update that
    // overwrites known missions by id and ignores ids not in the list, so a full list has to come
    // first.
    if (data->FullList == 1) {
        FestCopyList(m_holidayMissionEntryList, data->FestivalMissionList, data->FestivalMissionCnt);
    } else {
        for (const auto& in : net::Counted(data->FestivalMissionList, data->FestivalMissionCnt)) {
            auto it = std::find_if(m_holidayMissionEntryList.begin(), m_holidayMissionEntryList.end(),
                                   [&in](const auto& e) { return e->MissionID == in.MissionID; });
            // Copies into the existing object, so the list order and pointers from
            // GetHolidayMissionEntry stay valid across a partial update.
            if (it != m_holidayMissionEntryList.end()) in.CopyTo(**it);
        }
    }
    if (auto* e = FestUi()) e->UpdateTaskUI();
}

// Keeps the whole message and also a separate list of its activity awards, which
// CheckIsMissionHasRed scans.
void HolidayActDataMgr::UpdateMissionDegreeData(const net::CSNotifyFestivalMissionDegree& degree) {
    m_holidayMissionDegreeData = FestClone(degree);
    FestCopyList(m_holidayMissionActEntryList, degree.ActiveAwardList, degree.ActiveAwardNum);
    if (auto* e = FestUi()) e->UpdateTaskUI();
}

// Raises no UI event, so a view already open shows the new config only when something else
// refreshes it.
void HolidayActDataMgr::UpdateMissionCfgList(const net::CSNotifyFestivalMissionCfg* cfg) {
    if (cfg == nullptr) return;
    m_missionCfg = FestClone(*cfg);
    FestCopyList(m_holidayMissionCfgList, cfg->MissionCfgList, cfg->MissionCfgCnt);
}

const net::FestivalMissionCfgEntry* HolidayActDataMgr::GetHolidayMissionCfg(uint32_t missionId) const {
    for (const auto& e : m_holidayMissionCfgList)
        if (e->MissionID == missionId) return e.get();
    return nullptr;
}

const net::CSFestivalMissionEntry* HolidayActDataMgr::GetHolidayMissionEntry(uint32_t missionId) const {
    for (const auto& e : m_holidayMissionEntryList)
        if (e->MissionID == missionId) return e.get();
    return nullptr;
}

// True when a mission or an activity award is completed, meaning its CompleteTime is not 0, and
// still undrawn. Empty lists give false, as after a logout.
bool HolidayActDataMgr::CheckIsMissionHasRed() const {
    const bool mission = std::any_of(m_holidayMissionEntryList.begin(), m_holidayMissionEntryList.end(),
                                     [](const auto& e) { return e->CompleteTime != 0 && e->HaveDrawn == 0; });
    return mission || std::any_of(m_holidayMissionActEntryList.begin(), m_holidayMissionActEntryList.end(),
                                  [](const auto& e) { return e->CompleteTime != 0 && e->HaveDrawn == 0; });
}

}  // namespace KyvGame
