/*
 * Shows the growth fund as a purchase button above a list of level rewards, both drawn from the
 * fund manager's configuration and data. Each row is filled from its configuration entry first and
 * then given its claim state, which is looked up by the level just stored. Clicks change nothing
 * on screen: they send a request, and the page redraws when the manager's or the shop's events
 * arrive. The price comes from the shop's goods info, which is requested on creation and may
 * arrive later than the page.
 */
#include "features/welfare/pages/GrowFundPage.h"

#include <algorithm>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "features/shop/GrowfundDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "protocol/schema/Shop.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/CommonWidgetHooks.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

GrowfundDataMgr& Fund() { return GrowfundDataMgr::Instance(); }

// Without player data the level counts as 0, so rows for any higher level show as not reached.
int64_t PlayerLevel() {
    const PlayerData* p = DataCenterSys::Instance().CurPlayerData();
    return p ? static_cast<int64_t>(p->Level()) : 0;
}

}  // namespace

// ---- row

void FundRewardItem::ScriptGenerator() {
    // The paths must match the object names in the layout, including the parent for nested ones.
    // This has to run before BindMemberProperty, which uses the references found here.
    m_btnDontTake = FindChildComponent<Engine::Button>("m_btnDontTake");
    m_btnTake = FindChildComponent<Engine::Button>("m_btnTake");
    m_goAwarded = ShopUi::ObjectOf(FindChild("m_goAwarded"));
    m_sliderlevel = FindChildComponent<Engine::Slider>("m_sliderlevel");
    m_goGetLevel = ShopUi::ObjectOf(FindChild("m_goGetLevel"));
    m_textGetLevel = FindChildComponent<Engine::Text>("m_goGetLevel/m_textGetLevel");
    m_goNoGetLevel = ShopUi::ObjectOf(FindChild("m_goNoGetLevel"));
    m_textNoGetLevel = FindChildComponent<Engine::Text>("m_goNoGetLevel/m_textNoGetLevel");
    m_tfAwardNode = FindChild("m_tfAwardNode");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_tfAwardNode/m_itemReward"));
}

void FundRewardItem::BindMemberProperty() {
    // The reward icon in the layout is only a template for AdjustIconNum in SetValue, so it is
    // hidden to keep it from showing as an extra reward.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnTake) m_btnTake->onClick.AddListener([this] { OnClickTakeBtn(); });
}

// Must run before SetRewardState and before a click can do anything, because both test
// m_signInType and use m_curLevel as the lookup key.
void FundRewardItem::SetValue(const net::CSGrowFundAwardCfgEntry& entry, int32_t nextlevel) {
    m_signInType = SignInType::GrowFund;
    m_curLevel = entry.RoleLevel;
    const std::string caption = TextConfigMgr::Instance().GetText(kTextLevel, entry.RoleLevel);
    ShopUi::SetText(m_textGetLevel.get(), caption);
    ShopUi::SetText(m_textNoGetLevel.get(), caption);
    const int64_t level = PlayerLevel();
    WidgetUtil::SetActive(m_goGetLevel.get(), level >= m_curLevel);
    WidgetUtil::SetActive(m_goNoGetLevel.get(), level < m_curLevel);
    if (m_sliderlevel) {
        // The bar covers the stretch from this level to the next. For a row at 10 with the next at
        // 20, a player at 13 gives 3 out of 10, while a player at 20 or above gives 1 out of 1, a
        // full bar.
        const bool partial = level < nextlevel || level < m_curLevel;
        m_sliderlevel->SetMinValue(0);
        m_sliderlevel->SetMaxValue(partial ? static_cast<float>(nextlevel - m_curLevel) : 1.0f);
        m_sliderlevel->SetValueWithoutNotify(partial ? static_cast<float>(level - m_curLevel) : 1.0f);
    }
    const net::CSBootyAwardList& list = entry.BootyAwardList;
    // The count comes with the entry and is held to the array's size, so a negative count gives no
    // icons and one that is too large can't read past the end.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    AdjustIconNum<RewardItemEx>(&m_rewardList, n, m_tfAwardNode.get(), m_itemReward.get());
    for (int i = 0; i < n && i < static_cast<int>(m_rewardList.size()); ++i)
        if (m_rewardList[static_cast<size_t>(i)]) m_rewardList[static_cast<size_t>(i)]->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true, false);
}

// A level without data keeps what its controls showed.
void FundRewardItem::SetRewardState() {
    if (m_signInType != SignInType::GrowFund) return;
    const net::CSGrowFundAwardDataEntry* data = Fund().GetGrowFundAwardDataEntry(m_curLevel);
    if (data == nullptr) return;
    m_state = data->State;
    // The three controls exclude each other. CANNOT and WAIT share the disabled look, and a state
    // outside the four handled here would hide all three.
    WidgetUtil::SetActive(m_btnDontTake.get(), m_state == FundStateType::FUND_STATE_CANNOT || m_state == FundStateType::FUND_STATE_WAIT);
    WidgetUtil::SetActive(m_goAwarded.get(), m_state == FundStateType::FUND_STATE_DONE);
    WidgetUtil::SetActive(m_btnTake.get(), m_state == FundStateType::FUND_STATE_CAN);
}

void FundRewardItem::SetEndSlider() { WidgetUtil::SetActive(m_sliderlevel.get(), false); }

void FundRewardItem::OnClickTakeBtn() {
    if (m_signInType != SignInType::GrowFund) return;
    const net::CSGrowFundAwardDataEntry* data = Fund().GetGrowFundAwardDataEntry(m_curLevel);
    // The state is read again from the manager instead of from m_state, which only reflects the
    // last redraw. A reward already taken since then sends no second request.
    if (data != nullptr && data->State == FundStateType::FUND_STATE_CAN) GrowfundNetMgr::Instance().ReceiveGrowFundAwardReq(m_curLevel);
}

// ---- page

void GrowFundPage::ScriptGenerator() {
    m_rectNode = FindChild("m_rectNode");
    m_imgActive = ShopUi::ObjectOf(FindChild("m_rectNode/m_imgActive"));
    m_textPercent = FindChildComponent<Engine::Text>("m_rectNode/m_textPercent");
    m_textTotalDiamondNum = FindChildComponent<Engine::Text>("m_rectNode/m_textTotalDiamondNum");
    m_textReceiveDiamondNum = FindChildComponent<Engine::Text>("m_rectNode/m_textReceiveDiamondNum");
    m_btnMoney = FindChildComponent<Engine::Button>("m_btnMoney");
    m_textMoney = FindChildComponent<Engine::Text>("m_btnMoney/m_textMoney");
    m_tfContent = FindChild("m_scrollView/m_tfContent");
}

void GrowFundPage::BindMemberProperty() {
    if (m_btnMoney) m_btnMoney->onClick.AddListener([this] { OnClickMoneyBtn(); });
}

void GrowFundPage::RegisterEvent() {
    // Goods info can arrive after the page is built, and this event then fills in the price. The
    // configuration event rewrites only the header texts; the rows are rebuilt on the data event,
    // which also updates the button and its label because a purchase changes both.
    AddUIEvent(IShopLogicEvent_Event::OnShopDataChange(), this, &GrowFundPage::SetBuyCfg);
    AddUIEvent(IWelfareUI_Event::UpdateGrowFundCfg(), this, &GrowFundPage::SetActivityCfg);
    AddUIEvent(IWelfareUI_Event::UpdateGrowFundData(), [this] {
        SetActivityLevels();
        RefreshBuyButtonState();
        SetBuyCfg();
    });
}

void GrowFundPage::OnCreate() {
    CommonWidgetHooks::PlayUISound(kSoundHuoDong);
    // Cleared before RefreshRed at the end, so that the red dot is worked out again with the
    // reminder to buy already dismissed by this visit.
    Fund().SetNoBuyGrowRed(false);
    ShopDataMgr::Instance().ReqUpdateGoodsInfoFromSrv();
    SetActivityCfg();
    SetActivityLevels();
    RefreshBuyButtonState();
    RefreshRed();
}

void GrowFundPage::SetActivityCfg() {
    const net::CSFundParamConfig& cfg = Fund().GrowFundParamCfg();
    // ReturnRatio is printed as it stands, so it must already be a percentage: 500 shows as
    // "500%".
    ShopUi::SetText(m_textPercent.get(), StringFormat::Format("{0}%", cfg.ReturnRatio));
    ShopUi::SetText(m_textTotalDiamondNum.get(), StringFormat::Format("奖励总价值<color=#FFFF78>{0}</color>玉叶", cfg.AllDiamonCnt));
    ShopUi::SetText(m_textReceiveDiamondNum.get(), StringFormat::Format("购买立得<color=#FFFF78>{0}</color>玉叶", cfg.ReceiveDiamonCnt));
}

void GrowFundPage::SetActivityLevels() {
    const auto& levels = Fund().GrowFundCfgList();
    const size_t n = levels.size();
    AdjustIconNum<FundRewardItem>(&m_dailySignInItems, static_cast<int>(n), m_tfContent.get());
    for (size_t i = 0; i < n && i < m_dailySignInItems.size(); ++i) {
        FundRewardItem* row = m_dailySignInItems[i];
        if (row == nullptr) continue;
        // The last level has no successor and passes its own level, which would leave the bar a
        // span of zero; SetEndSlider hides the bar on that row. With levels 10, 20 and 30 the next
        // values are 20, 30 and 30.
        const int32_t next = i + 1 < n ? levels[i + 1]->RoleLevel : levels[i]->RoleLevel;
        row->SetValue(*levels[i], next);
        row->SetRewardState();
        if (i + 1 == n) row->SetEndSlider();
    }
}

void GrowFundPage::RefreshBuyButtonState() {
    if (m_btnMoney) m_btnMoney->SetInteractable(!Fund().IsBuyGrowFund());
}

void GrowFundPage::SetBuyCfg() {
    // Once the fund is bought the label no longer depends on goods info, so this check comes
    // before the lookup.
    if (Fund().IsBuyGrowFund()) return ShopUi::SetText(m_textMoney.get(), TextConfigMgr::Instance().GetText(kTextBought));
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(Fund().GrowFundParamCfg().GoodsID));
    // Goods info that hasn't arrived leaves the label as it was; OnShopDataChange calls this
    // method again.
    if (goods != nullptr) ShopUi::SetText(m_textMoney.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
}

void GrowFundPage::RefreshRed() {
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->RefreshGrowFundRed();
}

void GrowFundPage::OnClickMoneyBtn() {
    // Repeats the test behind the button's interactable state, which is only refreshed on creation
    // and on fund data, so a purchase known to the manager blocks a second charge request.
    if (Fund().IsBuyGrowFund()) return;
    ShopNetMgr::Instance().ChargeCheckReq(static_cast<uint32_t>(Fund().GrowFundParamCfg().GoodsID));
}

}  // namespace KyvGame
