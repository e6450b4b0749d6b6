/*
 * Runs the manager's lifetime, its reaction to a completed charge and the whole first-charge flow.
 * OnStart hooks up two events; server pushes then replace the first-charge configuration and
 * progress with copies and raise a UI refresh. Claim state and icon are worked out from those two
 * stores on each query, while the red dot is set when RefreshFirstChargeData runs. OnRoleLogout
 * empties the per-role stores, and ResetForTests builds on it. The two show-once flags live in the
 * actor's save record instead and need that record's key to be present.
 */
#include "features/welfare/core/WelfareDataMgr.h"

#include <memory>
#include <string>

#include "config/mgr/ConfigHooks.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/signin/SevenDaySignInDataMgr.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame {

// These three records start as empty objects because OnChargeSucc and the reference getters
// dereference them unchecked. First-charge progress starts null instead, which means that no push
// has come yet.
WelfareDataMgr::WelfareDataMgr()
    : m_notifyTargetGiftData(std::make_unique<net::CSNotifyTargetGiftData>()),
      m_notifyDailyBuyActData(std::make_unique<net::CSNotifyDailyBuyActData>()),
      m_curSignInResData(std::make_unique<net::CSGetDailySignActDataRes>()) {}

void WelfareDataMgr::OnStart() {
    // A second OnStart must not add the listeners again, or one charge would be handled twice.
    if (m_started) return;
    m_started = true;
    GameEvent::AddListener(IShopLogicEvent_Event::OnChargeSucc(), this, &WelfareDataMgr::OnChargeSuccEvent);
    GameEvent::AddListener(IFuncOpenLogic_Event::OnFuncOpenDataChange(), this, &WelfareDataMgr::OnFuncOpenDataChange);
}

void WelfareDataMgr::OnChargeSuccEvent(const std::shared_ptr<net::CSNotifyChargeSucc>& data) {
    // A null payload is dropped here, so OnChargeSucc can take a reference.
    if (data) OnChargeSucc(*data);
}

// The payload is not read; both dots are recomputed whichever function changed.
void WelfareDataMgr::OnFuncOpenDataChange(const std::shared_ptr<FuncOpenTypeList>&) {
    RefreshGiftRedDot();
    RefreshNewWelfareRed();
}

// The red-dot tree is ready by now.
void WelfareDataMgr::OnRoleLogin() {
    m_openRankActivityNoteItem = RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedOpenRankActivity);
    RefreshOpenRankRedNote();
}

void WelfareDataMgr::OnRoleLogout() {
    m_firstChargeCfgDic.clear();
    // Replaced, not reset to null: a charge notice that arrives after logout still dereferences
    // this record and must find zero gifts in it.
    m_notifyTargetGiftData = std::make_unique<net::CSNotifyTargetGiftData>();
    m_notifyDailyBuyActData = std::make_unique<net::CSNotifyDailyBuyActData>();
    m_targetGiftUIToBeShow.clear();
    m_maxReachTime = 0;
    m_targetGiftAutoShowDic.clear();
    m_welfareClickFlag.clear();
    m_dailyTeHuiActCfgList.clear();
    m_dailyTeHuiActDataList.clear();
    m_cumuChargeActEntrys.clear();
    m_cumuChargeInfos.clear();
    CurCumuMoneyNum = 0;
    m_upPoolSaleGiftCfgs.clear();
    m_upPoolSaleGiftDatas.clear();
    m_lianXuChargeCfgDIc.clear();
    m_lianXuChargeActData.reset();
    m_lianXuChargeAwardData.reset();
    LianxuChargeOpenTime = LianxuChargeEndTime = LianxuChargeDelayTime = 0;
    m_heroRecruitActCfgList.clear();
    m_heroRecruitActDataList.clear();
    ClearActRankData();
    m_limitGiftAllDatas.clear();
    m_limitGiftAllCfgs.clear();
    m_sevenDayLoginActCfg.reset();
    m_sevenDayLoginActLoginStatuDict.clear();
    m_noviceLastestOnlineTime = 0;
    m_noviceOnlineMaxUnlockTaskID = 0;
    m_noviceOnlineRewardActCfgList.clear();
    m_noviceOnlineRewardActDataList.clear();
    m_targetGiftRedPointDic.clear();
    m_consumeDataDic.clear();
    m_consumeMoneyDataDic.clear();
    MoneyTreeData.Clear();
    ClearCollectActData();
    // The role's own progress goes too: kept, it would answer the next role's claim checks and red dots
    // before that role's first push.
    m_firstChargeData.reset();
    m_festLimitGiftAllCfgs.clear();
    m_festLimitGiftDatas.clear();
    m_superWelfareGiftCfgs.clear();
    m_superWelfareGiftDatas.clear();
    m_superWelfarecfgSortIndexDic.clear();
    m_newGiftCfgs.clear();
    m_newGiftDatas.clear();
    m_curSignInResData = std::make_unique<net::CSGetDailySignActDataRes>();
    m_curSignDayNum = 0;
    m_daySignInData.clear();
    m_totalSignInData.clear();
    m_festivalSignActDic.clear();
    // The consumption and festival sign-in configurations, the resource entries, the novice data's
    // receive time and the store-review records stay until the next role's pushes replace them.
}

void WelfareDataMgr::ResetForTests() {
    // Logout does most of the work; the lines below add stores that it leaves standing. m_started
    // stays set, so a later OnStart does not register the listeners again.
    OnRoleLogout();
    ForceHideFirstTime = false;
    m_festivalSignActCfgs.clear();
    m_consumeGiftCfg.reset();
    m_consumeCfgList.clear();
    NoviceDataRecvTime = 0;
    m_storeCommentCfg.reset();
    m_storeCommentData.reset();
    m_actResourceCfgEntryList.clear();
    SevenDaySignInDataMgr::Instance().ResetForTests();
}

bool WelfareDataMgr::GetWelfareIsClick(int32_t type) const {
    // A lookup with find adds no entry, so an entry never clicked reads as false without growing
    // the map.
    auto it = m_welfareClickFlag.find(type);
    return it != m_welfareClickFlag.end() && it->second;
}

void WelfareDataMgr::SetWelfareClick(int32_t type) {
    m_welfareClickFlag[type] = true;
    if (auto* e = GameEvent::Get<ICommUI>()) e->OnChangeWelfareClick(static_cast<WelfareClickType>(type));
}

void WelfareDataMgr::OnChargeSucc(const net::CSNotifyChargeSucc& data) {
    const net::CSNotifyTargetGiftData& gifts = *m_notifyTargetGiftData;
    // Bounded by the stated count and by the real list length: a TypeCnt of 5 with 3 entries reads
    // 3.
    for (uint32_t i = 0; i < gifts.TypeCnt && i < gifts.TargetGiftList.size(); ++i) {
        if (gifts.TargetGiftList[i].GoodID == data.GoodID) {
            ShopUi::ShowReward(gifts.TargetGiftList[i].BootyList);
            // A target gift shows its own booty, so the currency effect below is skipped for it.
            return;
        }
    }
    if (ShopNetMgr::Instance().GetGoodsHasDiamond(data.GoodID))
        if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCurrencyGetEffectUI(false, true);
}

bool WelfareDataMgr::IsNeGiftDone() const {
    // One gift below its limit is enough for false: 2 bought of a MaxBuyCnt of 3 fails, 3 of 3
    // passes. With no configuration the loop does not run and the answer is true.
    for (const auto& cfg : m_newGiftCfgs)
        if (GetNewWelfareGiftBuyCntByDangwei(cfg->DangWei) < cfg->MaxBuyCnt) return false;
    return true;
}

// ---- first charge

void WelfareDataMgr::UpdataFirstChargeCfg(const net::CSNotifyFirstChargeActCfg& res) {
    // Pointers handed out by GetChargeActCfgEntry and GetBootyAwardLists die here; callers must
    // fetch them again.
    m_firstChargeCfgDic.clear();
    for (int32_t i = 0; i < res.CfgCnt && i < static_cast<int32_t>(res.CfgList.size()); ++i) {
        const net::CSFirstChargeActCfgEntry& entry = res.CfgList[i];
        // For a new tier this inserts a null pointer that is filled below; for a repeated one it
        // changes nothing. With tiers 1, 2, 1 the third row is logged and skipped.
        auto [it, added] = m_firstChargeCfgDic.try_emplace(entry.DangWei);
        if (!added) {
            DLogger::Error("first-charge tier {0} is listed twice; the first row stays", entry.DangWei);
            continue;
        }
        it->second = std::make_unique<net::CSFirstChargeActCfgEntry>();
        entry.CopyTo(*it->second);
    }
    // Raised after the loop, so a listener that reads back sees the complete table.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->RefreshFirstCharge();
}

void WelfareDataMgr::UpdataFirstChargeData(const net::CSNotifyFirstChargeActData& res) {
    auto copy = std::make_unique<net::CSNotifyFirstChargeActData>();
    res.CopyTo(*copy);
    m_firstChargeData = std::move(copy);
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->RefreshFirstCharge();
}

const net::CSFirstChargeActCfgEntry* WelfareDataMgr::GetChargeActCfgEntry(uint32_t dangWei) const {
    auto it = m_firstChargeCfgDic.find(dangWei);
    return it == m_firstChargeCfgDic.end() ? nullptr : it->second.get();
}

// Holds one list for a known tier and none otherwise. The pointer leads into the stored
// configuration, not to a copy.
std::vector<const net::CSBootyAwardList*> WelfareDataMgr::GetBootyAwardLists(uint32_t dangWei) const {
    std::vector<const net::CSBootyAwardList*> out;
    if (const net::CSFirstChargeActCfgEntry* cfg = GetChargeActCfgEntry(dangWei)) out.push_back(&cfg->BootyList);
    return out;
}

// The tier only selects the goods to check; both times come from the single progress record.
// Finish 100 and award 0 give Claimable. Finish 100 and award 200 give Claimed if the shop counts
// the goods as charged, otherwise NotClaimable. Finish 0 and award 0 give NotClaimable.
int32_t WelfareDataMgr::IsCanGetRewardFirCharge(uint32_t dangWei) const {
    const net::CSFirstChargeActCfgEntry* cfg = GetChargeActCfgEntry(dangWei);
    if (cfg == nullptr || !m_firstChargeData) return FirstChargeState::NotClaimable;
    if (ShopDataMgr::Instance().CheckIsYHaveCharge(static_cast<int32_t>(cfg->GoodsID)) && m_firstChargeData->AwardTime != 0)
        return FirstChargeState::Claimed;
    if (m_firstChargeData->FinishTime != 0)
        return m_firstChargeData->AwardTime == 0 ? FirstChargeState::Claimable : FirstChargeState::NotClaimable;
    return FirstChargeState::NotClaimable;
}

bool WelfareDataMgr::CanShowFirstChargeRedNode() const {
    return m_firstChargeData && GetChargeActCfgEntry(m_firstChargeData->DangWei) != nullptr &&
           IsCanGetRewardFirCharge(m_firstChargeData->DangWei) == FirstChargeState::Claimable;
}

void WelfareDataMgr::RefreshFirstChargeData() {
    const bool gate = HaveDrawFirCharge() || !GetWelfareIsClick(WelfareClick::FIRST_CHARGE);
    // Written for both outcomes, so the same call that lights the dot also puts it out after the
    // claim.
    RedNoteMgr::Instance().SetNotifyValue(RedNoteNotify::RedFirstCharge, gate && CanShowFirstChargeRedNode());
}

std::optional<std::string> WelfareDataMgr::FirstChargeIconImage() const {
    if (!m_firstChargeData) return std::nullopt;
    const net::CSFirstChargeActCfgEntry* cfg = GetChargeActCfgEntry(m_firstChargeData->DangWei);
    if (cfg == nullptr) return std::nullopt;
    // A copy of the text, so it outlives the next configuration push.
    return std::string(cfg->IconImage);
}

namespace {

// The flag methods below ask this before they touch the record, since without a key there is no
// role's record to read or write.
bool HasActorSave() { return ClientSaveData::Instance().GetDataKey<ActorSaveData>().has_value(); }

}  // namespace

bool WelfareDataMgr::IsNeedShowFirstCharge() {
    return HasActorSave() && ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsNeedShowFirstCharge == 1;
}

void WelfareDataMgr::SetNeedShowFirstCharge(bool show) {
    if (!HasActorSave()) return;
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // The reference leads to the live record, so the flag is changed in memory first and Save then
    // stores it.
    save.IsNeedShowFirstCharge = show ? 1 : 0;
    save.Save();
}

bool WelfareDataMgr::IsNeedShowSecondCharge() {
    return HasActorSave() && ClientSaveData::Instance().GetSaveData<ActorSaveData>().IsNeedShowSecondCharge == 1;
}

void WelfareDataMgr::SetNeedShowSecondCharge(bool show) {
    if (!HasActorSave()) return;
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    save.IsNeedShowSecondCharge = show ? 1 : 0;
    save.Save();
}

}  // namespace KyvGame
