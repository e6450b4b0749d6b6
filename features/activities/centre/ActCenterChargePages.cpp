// The consumption rewards, the consecutive charge and the daily special offers of the activity centre,
// with the countdown they share.
#include <algorithm>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "core/services/UIUtil.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "features/activities/centre/ActCenterPages.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kOfferSoldOut = 20650003;
// Shown when the shop data has no goods entry for an offer. Both the single offers and the buy-all
// button pass the ID they looked up as the text's argument.
constexpr int32_t kOfferNoGoods = 20030005;
constexpr int32_t kTextBuyAllGone = 20650004;
constexpr uint32_t kEffectRedPoint = 4;

WelfareDataMgr& Events() { return WelfareDataMgr::Instance(); }

// The formatted duration is inserted into the countdown text, so Start and Tick both write the
// label through here and the first value looks the same as the later ones.
std::string LeftText(float seconds) {
    return TextConfigMgr::Instance().GetText(ActCenterCountdown::kTextTimeLeft,
                                             TimeUtil::GetFormatTime(seconds, FormatTimeType::ChineseDayHourMinSecType, " : "));
}

// The hex string is passed without a leading '#'. A null text is skipped, so a label that was not
// found costs only its colour.
void OfferColour(Engine::Text* text, const char* hex) {
    if (text) text->SetColor(UICommonCfg::ParseColor(hex));
}

void OfferOutline(Engine::Text* text, const char* hex) {
    if (text) WukGame::DUIUitl::SetWukOutlineColor(text->transform(), UICommonCfg::ParseColor(hex));
}

void ShowBtn(Engine::Button* b, bool on) {
    if (b) WidgetUtil::SetActive(b->sceneObject(), on);
}

// Both callers pass a list that lies inside their own copied entry, so the award addresses given
// to the icons stay valid until that copy is replaced.
template <class Items>
void FillRewards(UIWindowBase& owner, Items* items, const net::CSBootyAwardList& list, Engine::Transform* grid, Engine::SceneObject* tmpl) {
    // The count comes with the data and may disagree with the array, so it is held between 0 and
    // the array size: a count of 12 over 8 elements gives 8, and a count of -1 gives 0.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    owner.AdjustIconNum<RewardItem>(items, n, grid, tmpl);
    // The second bound covers the case where the pool ends up with fewer icons than were asked
    // for. A null slot is skipped without shifting the awards after it.
    for (int i = 0; i < n && i < static_cast<int>(items->size()); ++i)
        if ((*items)[static_cast<size_t>(i)]) (*items)[static_cast<size_t>(i)]->InitItem(&list.AwardItem[static_cast<size_t>(i)], true, true);
}

}  // namespace

// ---- countdown

void ActCenterCountdown::Start(Engine::Text* text, int64_t secondsLeft, const char* timerName, int32_t endTextId) {
    // Text, end text and time are replaced on every call, even while a timer is running. The
    // running timer then simply goes on with the new values.
    m_text = text;
    m_endText = endTextId;
    m_recoverTime = static_cast<float>(secondsLeft);
    // A countdown that is already over when it starts hides its label, whereas one that runs out
    // while ticking shows the end text. A caller that wants the end text for a time already past
    // must write it itself, as DailyTeHuiPage::StartTimer does.
    if (m_recoverTime <= 0) {
        WidgetUtil::SetActive(text, false);
        return;
    }
    WidgetUtil::SetActive(text, true);
    ShopUi::SetText(text, LeftText(m_recoverTime));
    // One loop timer serves the countdown's whole run. Creating another while the first is alive
    // would run Tick twice a second and make the time fall at double speed. The callback holds a
    // bare this, so the owning page has to call Stop before the countdown goes away.
    if (GameTimer::IsNull(m_timer)) m_timer = GameTimerMgr::Instance().CreateLoopTimer(timerName, 1.0f, [this] { Tick(); });
}

// Can be called with no timer running, which lets the pages call it from OnDestroy whether or not
// Start got as far as creating one. Clearing the handle is what allows the next Start to create a
// new timer.
void ActCenterCountdown::Stop() {
    if (!GameTimer::IsNull(m_timer)) GameTimerMgr::Instance().DestroyTimer(m_timer);
    m_timer = {};
}

// The time left is counted down by one per tick and not read from the clock again. Starting from
// 2, the first tick shows 1 second and the second tick writes the end text and destroys the timer.
void ActCenterCountdown::Tick() {
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        ShopUi::SetText(m_text.get(), TextConfigMgr::Instance().GetText(m_endText));
        // Stop destroys the timer whose callback is running now, so the method returns right after
        // it and writes no further time.
        Stop();
        return;
    }
    ShopUi::SetText(m_text.get(), LeftText(m_recoverTime));
}

// ---- consumption rewards

void ConsumeGiftItem::ScriptGenerator() {
    m_tfRewardContent = FindChild("Image/Scroll View/Viewport/m_tfRewardContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("Image/Scroll View/Viewport/m_tfRewardContent/m_itemReward"));
    m_btnGet = FindChildComponent<Engine::Button>("Image/m_btnGet");
    m_btnNone = FindChildComponent<Engine::Button>("Image/m_btnNone");
    m_imgCumuMoneyType = FindChildComponent<Engine::Image>("Image/m_imgCumuMoneyType");
    m_textChargeValue = FindChildComponent<Engine::Text>("Image/m_textChargeValue");
    m_textChargePro = FindChildComponent<Engine::Text>("Image/m_textChargePro");
    m_imgGetFlag = ShopUi::ObjectOf(FindChild("Image/m_imgGetFlag"));
    // The reward template sits inside the container that it fills. Left active, it would show up
    // as one more, empty reward.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    // The level is read from m_cfg at the moment of the click, not when the listener is added,
    // because a later SetCfg can give the same row another tier.
    if (m_btnGet) m_btnGet->onClick.AddListener([this] {
            if (m_cfg) WelfareNetMgr::GetCumuConsumeAward(m_cfg->CumuMoneyLevel);
        });
    if (m_btnNone) m_btnNone->onClick.AddListener([this] { OnClickNoneBtn(); });
}

// The row keeps its own copy of the tier, so sorting or replacing the shared list does not change
// what its buttons refer to. UpdateInfo comes last because it reads that copy.
void ConsumeGiftItem::SetCfg(const net::CSCumuConsumeActEntry& cfg) {
    m_cfg = std::make_unique<net::CSCumuConsumeActEntry>();
    cfg.CopyTo(*m_cfg);
    ShopUi::SetSprite(m_imgCumuMoneyType.get(), UICommonCfg::GetCurrencyIconName(m_cfg->CumuMoneyType, false));
    ShopUi::SetText(m_textChargeValue.get(), std::to_string(m_cfg->CumuMoneyNum));
    FillRewards(*this, &m_itemList, m_cfg->BootyAwardList, m_tfRewardContent.get(), m_itemReward.get());
    UpdateInfo();
}

// Puts the row in one of three states: not reached, ready to claim, or claimed. With a target of
// 500, spending 300 gives a two-coloured 300/500 and the m_btnNone button; spending 800 gives
// 500/500 in one colour and the m_btnGet button.
void ConsumeGiftItem::UpdateInfo() {
    if (!m_cfg) return;
    const net::CSCumuConsumeMoneyRecord* spentRec = Events().GetConsumeMoneyDataByType(m_cfg->CumuMoneyType);
    const int32_t spent = spentRec ? spentRec->CumuMoney : 0;
    const int32_t target = m_cfg->CumuMoneyNum;
    // Capped for display, so the text never runs past the target. The cap does not disturb the
    // later comparison: shown reaches the target exactly when spent does.
    const int32_t shown = std::min(spent, target);
    ShopUi::SetText(m_textChargePro.get(),
                    spent < target ? StringFormat::Format("<color=#ea424a>{0}</color><color=#4d4c47>/{1}</color>", shown, target)
                                   : StringFormat::Format("<color=#129434>{0}/{1}</color>", shown, target));
    const net::CSCumuConsumeActAwardRecord* claim = Events().GetConsumeDataByCumuMoneyLv(m_cfg->CumuMoneyLevel);
    // With no spending record for this currency the row stays in the not-reached state, and the
    // claim record is not looked at.
    if (spentRec == nullptr) {
        WidgetUtil::SetActive(m_imgGetFlag.get(), false);
        ShowBtn(m_btnNone.get(), true);
        ShowBtn(m_btnGet.get(), false);
        WidgetUtil::SetActive(m_textChargePro.get(), true);
    } else if (claim && claim->AwardTime > 0) {
        // Claimed: the flag replaces both buttons, and the progress text is hidden as well. A
        // claim record with AwardTime 0 does not come here; it counts as not yet claimed.
        WidgetUtil::SetActive(m_imgGetFlag.get(), true);
        ShowBtn(m_btnNone.get(), false);
        ShowBtn(m_btnGet.get(), false);
        WidgetUtil::SetActive(m_textChargePro.get(), false);
    } else {
        // Also reached when there is no claim record at all, so here the amounts alone decide
        // which of the two buttons shows. Exactly one of them is visible.
        WidgetUtil::SetActive(m_imgGetFlag.get(), false);
        ShowBtn(m_btnNone.get(), shown < target);
        ShowBtn(m_btnGet.get(), shown >= target);
        WidgetUtil::SetActive(m_textChargePro.get(), true);
    }
}

void ConsumeGiftPage::ScriptGenerator() {
    m_tfContent = FindChild("m_tfContent");
    m_imgBottomBg = FindChildComponent<Engine::Image>("m_tfContent/m_imgBottomBg");
    m_imgTitle = FindChildComponent<Engine::Image>("m_tfContent/Top/m_imgTitle");
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_tfContent/m_scrollRect");
    m_textTimeLeft = FindChildComponent<Engine::Text>("m_tfContent/Top/TitleBG/m_textTimeLeft");
    m_btnHelp = FindChildComponent<Engine::Button>("m_tfContent/Top/TitleBG/m_btnHelp");
    m_tfItemContent = FindChild("m_tfContent/m_scrollRect/Viewport/m_tfItemContent");
    m_itemNode = ShopUi::ObjectOf(FindChild("m_tfContent/m_scrollRect/Viewport/m_tfItemContent/m_itemNode"));
    if (m_btnHelp) m_btnHelp->onClick.AddListener([] {
            TextConfigMgr& t = TextConfigMgr::Instance();
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUITakeTitle(t.GetText(21042588), t.GetText(21042589));
        });
}

void ConsumeGiftPage::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnConsumeGiftConfigUpdate(), [this] {
        // InitConsumeGift takes up the new config and fills the rows in the list's present order;
        // UpdateItemData then sorts that list and fills them again. Sorting first would work on
        // rows whose config pointer has not been renewed.
        InitConsumeGift();
        UpdateItemData();
    });
    AddUIEvent(IWelfareUI_Event::OnConsumeGiftDataUpdate(), this, &ConsumeGiftPage::UpdateItemData);
}

void ConsumeGiftPage::OnCreate() {
    WidgetUtil::SetActive(m_itemNode.get(), false);
    // Both requests go out first, but the page does not wait for them: it fills from the data
    // already held, and the two events redraw the rows whenever they come.
    WelfareNetMgr::GetCumuConsumeConfReq();
    WelfareNetMgr::GetCumuConsumeDataReq();
    SetTimeText();
    InitConsumeGift();
}

void ConsumeGiftPage::OnDestroy() { m_countdown.Stop(); }

// Asks for one row per tier and fills them by position, so the order of the vector is the order on
// screen. The pointers are needed only during the call, because each row copies its tier.
void ConsumeGiftPage::Fill(const std::vector<const net::CSCumuConsumeActEntry*>& tiers) {
    AdjustIconNum<ConsumeGiftItem>(&m_list, static_cast<int>(tiers.size()), m_tfItemContent.get(), m_itemNode.get());
    for (size_t i = 0; i < tiers.size() && i < m_list.size(); ++i)
        if (m_list[i] && tiers[i]) m_list[i]->SetCfg(*tiers[i]);
}

void ConsumeGiftPage::InitConsumeGift() {
    m_cfg = Events().ConsumeGiftCfg();
    // Without a config the rows stay as they are; nothing is cleared.
    if (m_cfg == nullptr) return;
    Fill(Events().ConsumeCfgList());
}

// Sorts the shared list in place and returns a copy of the pointers. Tiers that can be claimed
// come first, then those not reached, then the claimed ones: if tier 1 is claimed, 2 is reached
// and 3 is not, the order becomes 2, 3, 1.
std::vector<const net::CSCumuConsumeActEntry*> ConsumeGiftPage::SortedTiers() {
    // The welfare data's own list: a later opening fills its rows in this order.
    std::vector<const net::CSCumuConsumeActEntry*>& tiers = Events().ConsumeCfgList();
    auto claimed = [](const net::CSCumuConsumeActEntry* t) {
        const auto* r = Events().GetConsumeDataByCumuMoneyLv(t->CumuMoneyLevel);
        return r != nullptr && r->AwardTime != 0;
    };
    // A tier without a claim record sorts as not reached, whatever the spending says. A missing
    // spending record counts as 0 spent.
    auto reached = [](const net::CSCumuConsumeActEntry* t) {
        if (Events().GetConsumeDataByCumuMoneyLv(t->CumuMoneyLevel) == nullptr) return false;
        const auto* spent = Events().GetConsumeMoneyDataByType(t->CumuMoneyType);
        return (spent ? spent->CumuMoney : 0) >= t->CumuMoneyNum;
    };
    // Claimed is compared before reached, because a claimed tier normally still meets its target
    // and would otherwise rise to the top again. Equal tiers compare false both ways, as the sort
    // requires, and the stable sort then leaves them in their earlier order.
    std::stable_sort(tiers.begin(), tiers.end(), [&](const auto* a, const auto* b) {
        const bool ca = claimed(a), cb = claimed(b);
        if (ca != cb) return !ca;
        return reached(a) && !reached(b);
    });
    return tiers;
}

void ConsumeGiftPage::UpdateItemData() { Fill(SortedTiers()); }

void ConsumeGiftPage::SetTimeText() {
    if (!m_textTimeLeft) return;
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivity);
    if (entry == nullptr) return;
    // The end time is widened to a signed 64-bit value before the subtraction, so an activity that
    // ended 10 seconds ago gives -10 and not a huge positive number. Start then hides the label.
    m_countdown.Start(m_textTimeLeft.get(), static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds(), "ConsumeGiftPage", kTextEnded);
}

// ---- consecutive charge

void DailyLianXuChargeItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("ImgBg/ImgTitle/m_textTitle");
    m_tfRdNode = FindChild("RewardScroll/Viewport/m_tfRdNode");
    m_itemReward = ShopUi::ObjectOf(FindChild("RewardScroll/Viewport/m_tfRdNode/m_itemReward"));
    m_goToCharge = ShopUi::ObjectOf(FindChild("m_goToCharge"));
    m_btnGoToCharge = FindChildComponent<Engine::Button>("m_goToCharge/m_btnGoToCharge");
    m_text = FindChildComponent<Engine::Text>("m_goToCharge/m_btnGoToCharge/m_text");
    m_sliderProgress = FindChildComponent<Engine::Slider>("m_goToCharge/m_sliderProgress");
    m_textProgress = FindChildComponent<Engine::Text>("m_goToCharge/m_sliderProgress/m_textProgress");
    m_goGotAward = ShopUi::ObjectOf(FindChild("m_goGotAward"));
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_btnUnlock = FindChildComponent<Engine::Button>("m_btnUnlock");
    m_textUnlock = FindChildComponent<Engine::Text>("m_btnUnlock/m_textUnlock");
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnGoToCharge) m_btnGoToCharge->onClick.AddListener([] {
            if (auto* e = GameEvent::Get<IShopUI>()) e->ShowQuickBuyUI();
        });
}

// The unlock button serves as a plain label for days that are not open or were missed. It gets no
// click listener here, and it is grayed once because its look does not depend on the day.
void DailyLianXuChargeItem::OnCreate() {
    if (m_btnUnlock) WukGame::UISpriteHelper::SetGray(m_btnUnlock.get(), true);
}

// One config entry can feed two different rows. With isTotal the row stands for DayIdx charged
// days and shows DaysBootyAwardList; without it the row stands for that single day and shows
// BootyAwardList. The copy has to exist before the state and progress methods run, since they read
// it without a null check.
void DailyLianXuChargeItem::Init(const net::CSLianXuChargeActCfgEntry* entry, bool isTotal) {
    if (entry == nullptr) return;
    m_actCfgEntry = std::make_unique<net::CSLianXuChargeActCfgEntry>();
    entry->CopyTo(*m_actCfgEntry);
    m_isTotalCharge = isTotal;
    const net::CSLianXuChargeActCfgEntry* e = m_actCfgEntry.get();
    m_isopen = Events().CheckDayIsOpen(e);
    ShopUi::SetText(m_textTitle.get(), isTotal ? TextConfigMgr::Instance().GetText(kTextDays, e->DayIdx) : e->DangweiDesc);
    const net::CSBootyAwardList& list = isTotal ? e->DaysBootyAwardList : e->BootyAwardList;
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    AdjustIconNum<RewardItemEx>(&m_rewardItems, n, m_tfRdNode.get(), m_itemReward.get());
    // Each award is a separate heap object because the click callback below keeps its raw address.
    // When the vector grows it moves only the owning pointers, so the addresses captured earlier
    // in the loop hold. Clearing the list ends them, which is why each refill also sets new
    // callbacks.
    m_awardlist.clear();
    for (int i = 0; i < n && i < static_cast<int>(m_rewardItems.size()); ++i) {
        m_awardlist.push_back(std::make_unique<net::CSBootyAwardItem>());
        list.AwardItem[static_cast<size_t>(i)].CopyTo(*m_awardlist.back());
        RewardItemEx* icon = m_rewardItems[static_cast<size_t>(i)];
        // The award has already been stored at this point, so a missing icon leaves a gap on
        // screen but the indices of awards and icons still agree.
        if (icon == nullptr) continue;
        const net::CSBootyAwardItem* award = m_awardlist.back().get();
        icon->InitItem(award, false, true);
        icon->SetCallBack([award](RewardItemEx*) { BootyHelper::ClickItemFunc(nullptr, award, 0); });
    }
    if (isTotal)
        ShowFinalAwardState();
    else
        ShowDayAwardState();
    SetProgress();
}

// The slider and the charge button share the parent m_goToCharge, so the button is switched by
// itself and the parent is left alone. That keeps the progress visible in each state except the
// one where the award has been received.
void DailyLianXuChargeItem::SetBtnState(bool get, bool got, bool unlock, bool toCharge) {
    ShowBtn(m_btnGet.get(), get);
    WidgetUtil::SetActive(m_goGotAward.get(), got);
    ShowBtn(m_btnUnlock.get(), unlock);
    ShowBtn(m_btnGoToCharge.get(), toCharge);
    if (m_sliderProgress) WidgetUtil::SetActive(m_sliderProgress->sceneObject(), !got);
}

// Rows for a number of charged days. The object's name takes a state prefix and the day count: for
// 7 days it is 1_7 when claimable, 2_7 when too few days are charged, and 6_7 once claimed.
void DailyLianXuChargeItem::ShowFinalAwardState() {
    const net::CSLianXuChargeActCfgEntry& e = *m_actCfgEntry;
    const bool claimed = Events().CheckTotalHasAward(e.RMBDangWei, e.DayIdx);
    SetBtnState(!claimed, claimed, false, false);
    std::string code = "6_{0}";
    if (!claimed) {
        // Both sides are numbers of days: those charged at this tier against those the row asks
        // for. With 5 charged days a row for 7 stays grayed and a row for 3 does not. The get
        // button is shown in either case and only its colour tells them apart.
        m_canFinalAward = Events().CheckDaysByDangWei(e.RMBDangWei) >= e.DayIdx;
        if (m_btnGet) WukGame::UISpriteHelper::SetGray(m_btnGet.get(), !m_canFinalAward);
        code = m_canFinalAward ? "1_{0}" : "2_{0}";
    }
    if (gameObject()) gameObject()->SetName(StringFormat::Format(code, e.DayIdx));
}

// The checks run in a fixed order and the first match wins, so a claimable day is offered before
// it can be taken for a missed one. For day 3 the name becomes 3_3 when claimable, 5_3 when
// charged with nothing left to claim, and 4_3 in the remaining cases.
void DailyLianXuChargeItem::ShowDayAwardState() {
    const net::CSLianXuChargeActCfgEntry* e = m_actCfgEntry.get();
    std::string code = "4_{0}";
    if (!m_isopen) {
        ShopUi::SetText(m_textUnlock.get(), TextConfigMgr::Instance().GetText(kTextNotOpen));
        SetBtnState(false, false, true, false);
    } else if (Events().CheckDayCanAward(e)) {
        SetBtnState(true, false, false, false);
        code = "3_{0}";
    } else if (Events().CheckDayIsDied(e)) {
        ShopUi::SetText(m_textUnlock.get(), TextConfigMgr::Instance().GetText(kTextMissed));
        SetBtnState(false, false, true, false);
    } else if (Events().CheckDayHasCharge(e)) {
        // Comes after the claimable check, so a day that has its charge but nothing to claim is
        // shown as already received.
        SetBtnState(false, true, false, false);
        code = "5_{0}";
    } else {
        SetBtnState(false, false, false, true);
    }
    if (gameObject()) gameObject()->SetName(StringFormat::Format(code, e->DayIdx));
}

// The unit depends on the row: charged days against DayIdx for a total row, charged amount against
// RMBDangWei for a day row. Five of 7 days gives 5/7 and a slider at about 0.71; a charge of 98
// against 30 is capped to 30/30 and a full slider.
void DailyLianXuChargeItem::SetProgress() {
    const net::CSLianXuChargeActCfgEntry* e = m_actCfgEntry.get();
    const int32_t value = m_isTotalCharge ? Events().CheckDaysByDangWei(e->RMBDangWei) : Events().CheckDayHasChargeValue(e);
    const int32_t target = m_isTotalCharge ? e->DayIdx : e->RMBDangWei;
    const int32_t shown = std::min(value, target);
    ShopUi::SetText(m_textProgress.get(), std::to_string(shown) + "/" + std::to_string(target));
    // A target of 0 would divide by zero, so the slider then keeps its value and only the text is
    // written.
    if (m_sliderProgress && target != 0) m_sliderProgress->SetValueWithoutNotify(static_cast<float>(shown) / static_cast<float>(target));
}

void DailyLianXuChargeItem::OnClickGetBtn() {
    if (!m_actCfgEntry) return;
    // Sent also while grayed: the server answers.
    WelfareNetMgr::LianXuAwardReq(DailyLianXuChargePage::kActivity, !m_isTotalCharge, m_actCfgEntry->DayIdx, m_actCfgEntry->RMBDangWei);
}

void DailyLianXuChargePage::ScriptGenerator() {
    const std::string b = "m_rectContainer/imgBottomBg/";
    m_tfContent = FindChild(b + "m_scrollReward/Viewport/m_tfContent");
    m_itemAward = ShopUi::ObjectOf(FindChild(b + "m_scrollReward/Viewport/m_tfContent/m_itemAward"));
    m_tfDayContent = FindChild(b + "m_scrollSelectDay/Viewport/m_tfDayContent");
    m_itemDangWei = ShopUi::ObjectOf(FindChild(b + "m_scrollSelectDay/Viewport/m_tfDayContent/m_itemDangWei"));
    m_textTimeLeft = FindChildComponent<Engine::Text>("m_rectContainer/time/m_textTimeLeft");
    m_btnRule = FindChildComponent<Engine::Button>("m_rectContainer/time/m_btnRule");
    WidgetUtil::SetActive(m_itemAward.get(), false);
    WidgetUtil::SetActive(m_itemDangWei.get(), false);
    if (m_btnRule) m_btnRule->onClick.AddListener([] {
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
        });
}

void DailyLianXuChargePage::RegisterEvent() {
    // The event redraws the rows of the open tier and the red marks of the tabs. The tabs
    // themselves are built once, in OnCreate.
    AddUIEvent(IWelfareUI_Event::RefreshLianXuCharge(), [this] {
        UpdateItem();
        UpdateTabRed();
    });
}

void DailyLianXuChargePage::OnCreate() {
    CreateTab();
    SetTimeText();
}

void DailyLianXuChargePage::OnDestroy() { m_countdown.Stop(); }

void DailyLianXuChargePage::CreateTab() {
    const auto& dic = Events().GetLianXuChargeCfgDic();
    if (dic.empty()) return;
    for (const auto& [tier, list] : dic) {
        auto* tab = CreateWidgetByTemplate<SwitchTabItem>(m_itemDangWei.get(), m_tfDayContent.get(), true);
        if (tab == nullptr) continue;
        tab->UpdateTabName(TextConfigMgr::Instance().GetText(kTextTabPrice, tier), true);
        // A plain copy for the lambda, since capturing a structured binding is not allowed before
        // C++20. The listener keeps its own value and does not depend on the map after the loop.
        const int32_t t = tier;
        tab->BindClickEvent([this, t](SwitchTabItem*) { OnClickTab(t); }, t);
        m_tabs.emplace_back(tier, tab);
    }
    // The first tab that could be created is opened through the same path as a click, which sets
    // the tier, fills the rows and marks the tab.
    if (!m_tabs.empty()) OnClickTab(m_tabs.front().first);
}

// The tier has to be stored first, because UpdateItem reads it to choose the rows. Clicking the
// open tab again is not filtered out; it just redraws.
void DailyLianXuChargePage::OnClickTab(int32_t tier) {
    m_curShowDangWei = tier;
    UpdateItem();
    UpdateTabRed();
    for (auto& [t, tab] : m_tabs)
        if (tab) tab->SetState(t == m_curShowDangWei);
}

// Goes over all the tabs and not just the open one, so that an award waiting in another tier can
// be noticed.
void DailyLianXuChargePage::UpdateTabRed() {
    for (auto& [t, tab] : m_tabs)
        if (tab) tab->SetRedNote(Events().CheckCanAwardByDangWei(t));
}

// Builds the full row list first and then fits the widgets to it. The total rows come before the
// day rows, and an entry with both kinds of award gives two rows: 7 days with awards, two of which
// also carry a total award, make 9 rows.
void DailyLianXuChargePage::UpdateItem() {
    // Tier 0 stands for no tab chosen, which is the case when an event arrives and no tab was
    // built.
    if (m_curShowDangWei == 0) return;
    const auto* list = Events().GetLianXuChargeListByDangWei(m_curShowDangWei);
    std::vector<std::pair<const net::CSLianXuChargeActCfgEntry*, bool>> rows;
    if (list) {
        for (const auto& e : *list)
            if (e && e->DaysBootyAwardList.AwardItemCnt > 0) rows.emplace_back(e.get(), true);
        for (const auto& e : *list)
            if (e && e->BootyAwardList.AwardItemCnt > 0) rows.emplace_back(e.get(), false);
    }
    AdjustIconNum<DailyLianXuChargeItem>(&m_itemList, static_cast<int>(rows.size()), m_tfContent.get(), m_itemAward.get());
    for (size_t i = 0; i < rows.size() && i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->Init(rows[i].first, rows[i].second);
    // Done after the rows are filled, because their number decides the size of the content.
    ShopUi::RebuildLayout(m_tfContent.get());
}

void DailyLianXuChargePage::SetTimeText() {
    if (!m_textTimeLeft) return;
    m_countdown.Start(m_textTimeLeft.get(), static_cast<int64_t>(Events().LianxuChargeEndTime) - TimeUtil::GetServerSeconds(), "DailyLianXuChargePage",
                      kTextEnded);
}

// ---- daily special offers

void RechargeMoneyBagItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_rectRewardRoot = FindChild("m_rectRewardRoot");
    m_textBuyLimit = FindChildComponent<Engine::Text>("m_textBuyLimit");
    m_btnBuy = FindChildComponent<Engine::Button>("m_btnBuy");
    m_textPrice = FindChildComponent<Engine::Text>("m_btnBuy/m_textPrice");
    m_goRedPoint = ShopUi::ObjectOf(FindChild("m_goRedPoint"));
}

void RechargeMoneyBagItem::BindMemberProperty() {
    // The effect is created once under the red point node. Init then only switches the node, and
    // the effect goes on and off with it.
    if (m_goRedPoint) CreateUIEffect(kEffectRedPoint, m_goRedPoint->transform(), nullptr);
    if (m_btnBuy) m_btnBuy->onClick.AddListener([this] { OnClickBuyBtn(); });
}

void RechargeMoneyBagItem::OnDestroy() {
    m_rewardItemList.clear();
    m_cacheEntry.reset();
}

namespace {
// A missing record means nothing has been bought yet, so a new offer starts at 0 and needs no
// entry of its own.
int32_t BoughtOf(int32_t shopID) {
    const net::CSDailyChargeActDataEntry* d = WelfareDataMgr::Instance().GetDailyTeHuiActDataEntry(shopID);
    return d ? static_cast<int32_t>(d->BuyCnt) : 0;
}
}  // namespace

// Fills the card from its own copy of the offer. ShopType 0 is the free offer, with fixed texts;
// for the others the name and price come from the shop's goods entry for ShopID.
void RechargeMoneyBagItem::Init(const net::CSDailyChargeActCfgEntry& offer) {
    m_cacheEntry = std::make_unique<net::CSDailyChargeActCfgEntry>();
    offer.CopyTo(*m_cacheEntry);
    const net::CSDailyChargeActCfgEntry& e = *m_cacheEntry;
    const int32_t bought = BoughtOf(e.ShopID);
    if (e.ShopType != 0) {
        const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(e.ShopID));
        if (goods == nullptr) return;
        ShopUi::SetText(m_textTitle.get(), goods->Name);
        ShopUi::SetText(m_textPrice.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
        WidgetUtil::SetActive(m_goRedPoint.get(), false);
    } else {
        ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(kTextFreeTitle));
        ShopUi::SetText(m_textPrice.get(), TextConfigMgr::Instance().GetText(kTextFreePrice));
        // Only the free offer gets the red point, and only while it can still be taken: 0 of 1
        // shows it, 1 of 1 hides it.
        WidgetUtil::SetActive(m_goRedPoint.get(), bought < e.LimitCnt);
    }
    FillRewards(*this, &m_rewardItemList, e.BootyAwardList, m_rectRewardRoot.get(), nullptr);
    // Uses >= so that a count beyond the limit also reads as sold out. The same test guards the
    // click, since graying changes only the look here.
    const bool full = bought >= e.LimitCnt;
    if (m_btnBuy) WukGame::UISpriteHelper::SetGray(m_btnBuy.get(), full);
    OfferColour(m_textPrice.get(), full ? "666362" : "9A4B28");
    ShopUi::SetText(m_textBuyLimit.get(), TextConfigMgr::Instance().GetText(kTextLimit, bought, e.LimitCnt));
}

// The bought count is read again at the click, so a purchase made since the last Init is
// respected. A free offer sends its request directly, while a paid one goes through the shop's
// charge check and needs a goods entry.
void RechargeMoneyBagItem::OnClickBuyBtn() {
    if (!m_cacheEntry) return;
    const net::CSDailyChargeActCfgEntry& e = *m_cacheEntry;
    if (BoughtOf(e.ShopID) >= e.LimitCnt) return ShopUi::ShowTipText(kOfferSoldOut);
    if (e.ShopType == 0) return WelfareNetMgr::Instance().ReqFreeDailyTeHuiActAward(e.ShopID);
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(e.ShopID)))
        return ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
    ShopUi::ShowTipText(kOfferNoGoods, e.ShopID);
}

void DailyTeHuiPage::ScriptGenerator() {
    m_itemMoneyBagRoot = ShopUi::ObjectOf(FindChild("m_itemMoneyBagRoot"));
    m_btnBuyAll = FindChildComponent<Engine::Button>("Bottom/m_btnBuyAll");
    m_textPriceAll = FindChildComponent<Engine::Text>("Bottom/m_btnBuyAll/m_textPriceAll");
    m_textBuyAll = FindChildComponent<Engine::Text>("Bottom/m_btnBuyAll/m_textBuyAll");
    m_textDiscount = FindChildComponent<Engine::Text>("Bottom/m_btnBuyAll/Discount/m_textDiscount");
    m_goLeftTime = ShopUi::ObjectOf(FindChild("Bottom/m_goLeftTime"));
    m_textLeftTime = FindChildComponent<Engine::Text>("Bottom/m_goLeftTime/m_textLeftTime");
    if (m_btnBuyAll) m_btnBuyAll->onClick.AddListener([this] { OnClickBuyAllBtn(); });
}

void DailyTeHuiPage::BindMemberProperty() {
    // These widgets are the only slots on the page. RefreshAll fills, hides and shows them but
    // adds none.
    if (m_itemMoneyBagRoot) m_bagItemList = CreateWidgets<RechargeMoneyBagItem>(m_itemMoneyBagRoot->transform());
}

void DailyTeHuiPage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::OnDailyTeHuiActDataChange(), this, &DailyTeHuiPage::RefreshAll); }

void DailyTeHuiPage::OnCreate() {
    StartTimer();
    RefreshAll();
}

void DailyTeHuiPage::OnDestroy() { m_countdown.Stop(); }

void DailyTeHuiPage::RefreshAll() {
    // Sorted in the welfare data's own list, so every reader sees the shown order.
    auto& offers = WelfareDataMgr::Instance().DailyTeHuiActCfgList();
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) {
        // Empty entries go to the end. Two empty entries compare false both ways, which keeps the
        // ordering valid for the sort.
        if (!a || !b) return a != nullptr && b == nullptr;
        // Type 0 sorts first, so the free offer takes the first slot, and the shop ID settles the
        // order within a type.
        if (a->ShopType != b->ShopType) return a->ShopType < b->ShopType;
        return a->ShopID < b->ShopID;
    });
    size_t slot = 0;
    for (const auto& e : offers) {
        if (!e) continue;
        // Type 2 is the offer for everything together. It goes to the button at the bottom and
        // uses up no slot, so types 0, 1, 1, 2 fill three cards and the button.
        if (e->ShopType == 2) {
            RefreshBuyAll(*e);
            continue;
        }
        if (slot < m_bagItemList.size() && m_bagItemList[slot]) m_bagItemList[slot]->Init(*e);
        // Counts offers, not cards filled, so it can pass the number of slots. With 5 offers and 4
        // slots it ends at 5, and the loops below therefore check the list size too.
        ++slot;
    }
    // Slots past the last offer would keep another day's offer.
    for (size_t i = slot; i < m_bagItemList.size(); ++i)
        if (m_bagItemList[i]) WidgetUtil::SetActive(m_bagItemList[i]->gameObject(), false);
    // Cards hidden by an earlier refresh with fewer offers have to be switched on again here, as
    // Init does not do it.
    for (size_t i = 0; i < slot && i < m_bagItemList.size(); ++i)
        if (m_bagItemList[i]) WidgetUtil::SetActive(m_bagItemList[i]->gameObject(), true);
}

// Turns a rate out of ten into a percentage off by shifting the decimal point in the text. A rate
// of 7.5 leaves 2.5 and becomes 25%; 7.25 leaves 2.75 and becomes 27.5%.
std::string DailyTeHuiPage::UsDiscountText(float rate) {
    std::string s = StringFormat::Format("{0}", 10.0f - rate);
    const size_t dot = s.find('.');
    if (dot == std::string::npos) return s + "0%";
    // Move the decimal point one place to the right.
    std::string out = s.substr(0, dot) + s.substr(dot + 1, 1);
    if (dot + 2 < s.size()) out += "." + s.substr(dot + 2);
    // Shifting can leave a zero in front: a rate of 9.5 leaves 0.5, which becomes 05 and then 5%.
    // The loop below stops before a decimal point, so 00.625 is cut to 0.625 and keeps its one
    // leading zero. A minus sign is stepped over.
    const size_t firstDigit = out[0] == '-' ? 1 : 0;
    while (out.size() > firstDigit + 1 && out[firstDigit] == '0' && out[firstDigit + 1] != '.') out.erase(firstDigit, 1);
    return out + "%";
}

void DailyTeHuiPage::RefreshBuyAll(const net::CSDailyChargeActCfgEntry& offer) {
    // Stored before the lookup, so that a click on the button can still name the ID in its tip
    // when the goods entry is missing.
    m_buyAllGoodsID = offer.ShopID;
    const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(offer.ShopID));
    if (goods == nullptr) return;
    ShopUi::SetText(m_textPriceAll.get(), ShopUi::MoneyPriceText(goods->Price, goods->ShowPrice1, goods->ShowPrice2));
    // The US area shows how much is taken off, worked out from the rate; the other areas put the
    // rate itself into the text.
    if (WukGame::BaseConfigInfo::LocalAreaType == WukGame::LocalAreaType::US)
        ShopUi::SetText(m_textDiscount.get(), UsDiscountText(goods->DiscountRate));
    else
        ShopUi::SetText(m_textDiscount.get(), TextConfigMgr::Instance().GetText(kTextDiscount, goods->DiscountRate));
    const bool buyable = WelfareDataMgr::Instance().CheckDailyTeHuiActCanBuyAll();
    if (m_btnBuyAll) WukGame::UISpriteHelper::SetGray(m_btnBuyAll.get(), !buyable);
    OfferColour(m_textDiscount.get(), buyable ? "FFF587" : "FFFFFF");
    // The outlines change together with the gray state, and the same flag drives both, so the
    // three labels match the button.
    for (Engine::Text* t : {m_textPriceAll.get(), m_textBuyAll.get(), m_textDiscount.get()}) OfferOutline(t, buyable ? "9A4B28" : "656565");
}

void DailyTeHuiPage::OnClickBuyAllBtn() {
    // Asked again at the click and not remembered from the last refresh, because buying a single
    // offer in between can change the answer.
    if (!WelfareDataMgr::Instance().CheckDailyTeHuiActCanBuyAll()) return ShopUi::ShowTipText(kTextBuyAllGone);
    if (const net::CSGoodsInfoEntry* goods = ShopDataMgr::Instance().GetGoodInfo(static_cast<uint32_t>(m_buyAllGoodsID)))
        return ShopNetMgr::Instance().ChargeCheckReq(goods->GoodsID);
    ShopUi::ShowTipText(kOfferNoGoods, m_buyAllGoodsID);
}

void DailyTeHuiPage::StartTimer() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivity);
    if (entry == nullptr) return;
    // A restart must not leave the previous countdown writing over the new state.
    m_countdown.Stop();
    // An end time of 0 means there is no end to show, so the whole block is hidden. This has to
    // come before the subtraction, which would otherwise give a large negative number and show the
    // ended text.
    if (entry->EndTime == 0) return WidgetUtil::SetActive(m_goLeftTime.get(), false);
    const int64_t left = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
    // Start would hide the label for a time already past, so the ended text is written here and
    // the countdown is not started.
    if (left <= 0) return ShopUi::SetText(m_textLeftTime.get(), TextConfigMgr::Instance().GetText(kTextEnded));
    m_countdown.Start(m_textLeftTime.get(), left, "DailyRechargePageTimer", kTextEnded);
}

}  // namespace KyvGame
