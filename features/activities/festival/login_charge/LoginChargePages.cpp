/*
 * Runs two welfare windows, the seven-day login and the total recharge, on data kept in
 * WelfareDataMgr. The login window makes its day slots once in OnCreate, fills them from the
 * configuration and refreshes their state when the data event comes. The recharge page asks the
 * server for configuration and data, draws what is already there, and sorts and redraws its tiers
 * on each update event. Claim taps only send a request; the display changes when an event reports
 * new data. The recharge countdown runs on a one-second loop timer that OnDestroy stops.
 */
#include "features/activities/festival/login_charge/LoginChargePages.h"

#include <algorithm>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "protocol/schema/ActResourceStarUpWeek.h"
#include "protocol/schema/ActivityConsumeTurntable.h"
#include "protocol/schema/CumuChargeService.h"
#include "protocol/schema/DailyChargeGrowFund.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RewardItem.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

// States returned by GetSevenDayloginStatu: 2 shows the claim button and red point, 3 shows the
// taken mark, and other values show neither.
constexpr uint8_t kCanRecv = 2;
constexpr uint8_t kHadRecv = 3;

}  // namespace

// ---- day slot

void SevenDayLoginPageDayItem::ScriptGenerator() {
    m_textDay = FindChildComponent<Engine::Text>("m_textDay");
    m_tfAward = FindChild("m_tfAward");
    m_goAwarded = ShopUi::ObjectOf(FindChild("m_goAwarded"));
    m_textAwardName = FindChildComponent<Engine::Text>("m_textAwardName");
    m_btnGetAward = FindChildComponent<Engine::Button>("m_btnGetAward");
    m_tfRedNode = FindChild("m_tfRedNode");
    if (m_btnGetAward) m_btnGetAward->onClick.AddListener([this] { OnClickGetAwardBtn(); });
}

// The red point and the reward icon are made once here; InitItem and UpdateItem only refill or
// switch them.
void SevenDayLoginPageDayItem::OnCreate() {
    if (m_tfRedNode) CreateUIEffect(kEffectRedPoint, m_tfRedNode.get(), nullptr);
    if (m_tfAward) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfAward.get(), true);
}

// Binds the slot to a configured day and shows it again if ClearItem had hidden it. Only the first
// award of the day is displayed.
void SevenDayLoginPageDayItem::InitItem(const net::CSLoginActCfgEntry* entry) {
    if (entry == nullptr) return;
    // The slot keeps its own copy, so a tap or a state update still has a valid day after the
    // welfare module replaces its configuration. From here on entry means the copy, and the award
    // data below is read from it.
    m_cfg = std::make_unique<net::CSLoginActCfgEntry>();
    entry->CopyTo(*m_cfg);
    entry = m_cfg.get();
    WidgetUtil::SetActive(gameObject(), true);
    ShopUi::SetText(m_textDay.get(), TextConfigMgr::Instance().GetText(kTextDay, entry->LoginDay));
    // The count guards the access to element 0, and the show data may still come back null.
    if (FestAwardCount(entry->LoginBootyList) > 0) {
        if (auto data = BootyHelper::GetBaseShowData(entry->LoginBootyList.AwardItem[0])) {
            RewardItemArgs args;
            args.bindClickEvent = true;
            args.showQualityBoxEffect = true;
            args.showEquipBoxEffect = true;
            if (m_rewardItem) m_rewardItem->InitItem(data.get(), args);
            ShopUi::SetText(m_textAwardName.get(), data->ItemName);
        }
    }
    UpdateItem();
}

// Dropping the configuration is what disarms the slot: UpdateItem and the claim tap both do
// nothing without it.
void SevenDayLoginPageDayItem::ClearItem() {
    m_cfg.reset();
    m_curStatu = 0;
    WidgetUtil::SetActive(gameObject(), false);
}

// Reads the state afresh by day number, so it can be called for any slot at any time; a cleared
// slot is skipped.
void SevenDayLoginPageDayItem::UpdateItem() {
    if (m_cfg == nullptr) return;
    m_curStatu = WelfareDataMgr::Instance().GetSevenDayloginStatu(m_cfg->LoginDay);
    WidgetUtil::SetActive(m_goAwarded.get(), m_curStatu == kHadRecv);
    WidgetUtil::SetActive(m_btnGetAward.get(), m_curStatu == kCanRecv);
    WidgetUtil::SetActive(m_tfRedNode.get(), m_curStatu == kCanRecv);
}

// The slot is not changed here. It turns to taken when the data event runs UpdateItem and the
// state has become 3.
void SevenDayLoginPageDayItem::OnClickGetAwardBtn() {
    if (m_cfg) UpPoolNetMgr::Instance().LoginActSignReq(SevenDayLoginPage::kActivity, m_cfg->LoginDay);
}

// ---- window

void SevenDayLoginPage::ScriptGenerator() {
    const std::string c = "m_rectContainer/";
    m_rectContainer = FindChild("m_rectContainer");
    m_imgAwardHero = FindChildComponent<Engine::Image>(c + "Top/HeroShow/m_imgAwardHero");
    m_textHeroDetail = FindChildComponent<Engine::Text>(c + "Top/Tip/m_textHeroDetail");
    m_btnTip = FindChildComponent<Engine::Button>(c + "Top/Tip/m_btnTip");
    m_imgAwardName = FindChildComponent<Engine::Image>(c + "Top/AwardTip/m_imgAwardName");
    m_imgAwardDay = FindChildComponent<Engine::Image>(c + "Top/DayTip/ImageDayRange/m_imgAwardDay");
    m_textTimeLeft = FindChildComponent<Engine::Text>(c + "AwardBG/time/m_textTimeLeft");
    m_rectTopAwardNode = FindChild(c + "AwardContain/m_rectTopAwardNode");
    m_rectBottomAwardNode = FindChild(c + "AwardContain/m_rectBottomAwardNode");
    m_itemDay = ShopUi::ObjectOf(FindChild(c + "DayItemNode/m_itemDay"));
    m_itemLastDay = ShopUi::ObjectOf(FindChild(c + "DayItemNode/m_itemLastDay"));
    m_btnClose = FindChildComponent<Engine::Button>(c + "m_btnClose");
    if (m_btnTip) m_btnTip->onClick.AddListener([this] { OnClickTipBtn(); });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// A new configuration rebinds the slots, while new data only refreshes the state of slots already
// bound.
void SevenDayLoginPage::RegisterEvent() {
    AddUIEvent(IWelfareUI_Event::OnSevenDayLoginConfigUpdate(), [this] { InitDayItem(); });
    AddUIEvent(IWelfareUI_Event::OnSevenDayLoginDataUpdata(), [this] { UpdateDayItem(); });
}

void SevenDayLoginPage::OnCreate() {
    WidgetUtil::SetActive(m_itemDay.get(), false);
    WidgetUtil::SetActive(m_itemLastDay.get(), false);
    for (int32_t i = 0; i < m_allDayItemCnt; ++i) {
        const bool top = i < m_topAwardCnt;
        // The last slot uses its own template whichever row it falls in: with 7 slots, index 6
        // takes m_itemLastDay and 0 to 5 take m_itemDay.
        Engine::SceneObject* tmpl = i == m_allDayItemCnt - 1 ? m_itemLastDay.get() : m_itemDay.get();
        Engine::Transform* parent = top ? m_rectTopAwardNode.get() : m_rectBottomAwardNode.get();
        // A missing template or parent leaves out that slot, so m_dayItemList can be shorter than
        // m_allDayItemCnt.
        if (tmpl == nullptr || parent == nullptr) continue;
        if (auto* day = CreateWidgetByTemplate<SevenDayLoginPageDayItem>(tmpl, parent, true)) m_dayItemList.push_back(day);
    }
    UpdatePage();
}

void SevenDayLoginPage::OnDestroy() {
    m_inited = false;
    m_gameTimer.Reset();
}

// Orders the featured days by param, which UpdateTopShow uses as the day number.
bool SevenDayLoginPage::SortResourceCfg(const net::CSActResourceCfgEntry* a, const net::CSActResourceCfgEntry* b) { return a->param < b->param; }

void SevenDayLoginPage::UpdatePage() {
    m_resourceCfgList = WelfareDataMgr::Instance().GetActResourceCfgEntryList(kActivity);
    // UpdateTopShow takes the first day not yet taken, so the list has to be in day order before
    // it runs.
    std::stable_sort(m_resourceCfgList.begin(), m_resourceCfgList.end(), &SortResourceCfg);
    SetLoginDayTip();
    InitDayItem();
    UpdateTopShow();
}

void SevenDayLoginPage::SetLoginDayTip() {
    ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(kTextLoginDays, WelfareDataMgr::Instance().GetSevenDayLoginDayCnt()));
}

void SevenDayLoginPage::SetTimeText() {
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivity);
    if (entry == nullptr) return;
    m_recoverTime = static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds();
    StartTimer();
    m_inited = true;
}

void SevenDayLoginPage::StartTimer() {
    if (m_recoverTime <= 0) {
        ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(kTextEnded));
        return;
    }
    ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(
                                              kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ")));
    if (m_gameTimer.IsNull())
        m_gameTimer = ScopedGameTimer(GameTimerMgr::Instance(), GameTimerMgr::Instance().CreateLoopTimer("SevenDayLoginPage", 1.0f, [this] { UpdateTime(); }));
}

void SevenDayLoginPage::UpdateTime() {
    if (!m_inited) {
        m_gameTimer.Reset();
        return;
    }
    if (--m_recoverTime <= 0) {
        ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(kTextEnded));
        m_gameTimer.Reset();
        return;
    }
    StartTimer();
}

void SevenDayLoginPage::InitDayItem() {
    const net::CSNotifyLoginActCfg* cfg = WelfareDataMgr::Instance().SevenDayLoginActCfg();
    if (cfg == nullptr) return;
    // A negative count becomes 0, and a count above the list's size is cut to it: 7 announced with
    // 5 listed binds 5 slots and clears the rest.
    const size_t n = std::min<size_t>(cfg->LoginActCnt > 0 ? static_cast<size_t>(cfg->LoginActCnt) : 0, cfg->LoginActList.size());
    for (size_t i = 0; i < m_dayItemList.size(); ++i) {
        // A slot past the configured days would still answer states and claim a day that no longer exists.
        if (i < n)
            m_dayItemList[i]->InitItem(&cfg->LoginActList[i]);
        else
            m_dayItemList[i]->ClearItem();
    }
}

void SevenDayLoginPage::UpdateDayItem() {
    for (SevenDayLoginPageDayItem* day : m_dayItemList) day->UpdateItem();
}

// Features the earliest listed day that is not taken: with days 2 and 7 listed and day 2 taken,
// day 7 is shown. When none is left, the top keeps what it had.
void SevenDayLoginPage::UpdateTopShow() {
    const WelfareDataMgr& signIn = WelfareDataMgr::Instance();
    for (const net::CSActResourceCfgEntry* res : m_resourceCfgList) {
        if (signIn.GetSevenDayloginStatu(static_cast<int32_t>(res->param)) == kHadRecv) continue;
        // Remembered so that OnClickTipBtn opens the item of the day on display.
        m_showAwardDay = res->param;
        // The resource names are used by position: 0 is the hero picture, 1 the award name picture
        // and 2 the hero line.
        FestSprite(m_imgAwardName.get(), res->ResourceName[1], true);
        FestSprite(m_imgAwardHero.get(), res->ResourceName[0], true);
        ShopUi::SetText(m_textHeroDetail.get(), res->ResourceName[2]);
        SetTopDayShow(res->param);
        return;
    }
}

// The zero is a fixed part of the sprite name, so day 2 gives qtdl_font_02.
void SevenDayLoginPage::SetTopDayShow(uint32_t day) { FestSprite(m_imgAwardDay.get(), StringFormat::Format("qtdl_font_0{0}", day), true); }

// Finds the slot bound to the featured day and opens the details of its first award. Slots without
// a configuration and days without awards are passed over, so the tap may do nothing.
void SevenDayLoginPage::OnClickTipBtn() {
    for (SevenDayLoginPageDayItem* day : m_dayItemList) {
        const net::CSLoginActCfgEntry* cfg = day->CurCfgEntry();
        if (cfg == nullptr || static_cast<uint32_t>(cfg->LoginDay) != m_showAwardDay || FestAwardCount(cfg->LoginBootyList) == 0) continue;
        BootyHelper::ClickItemFunc(nullptr, &cfg->LoginBootyList.AwardItem[0], 0);
        return;
    }
}

void SevenDayLoginUIController::ShowSevenDayLoginPage() {
    // The window opens asynchronously, so callers cannot count on it being there when this
    // returns.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowFullWindowAsync<SevenDayLoginPage>();
}

// ---- total recharge

bool TotalRechargeTierBefore(int32_t a, int32_t b, int32_t amount, bool claimedA, bool claimedB) {
    // Claimed tiers go last, reached ones come before those still short, and smaller amounts come
    // first within a group. With 100 recharged and tier 50 claimed, the tiers 50, 80, 100 and 200
    // come out as 80, 100, 200, 50.
    if (claimedA != claimedB) return !claimedA;
    if ((a <= amount) != (b <= amount)) return a <= amount;
    return a < b;
}

void TotalChargGiftUIItem::ScriptGenerator() {
    m_textCurrencyNum = FindChildComponent<Engine::Text>("ImgBg/Title/m_textCurrencyNum");
    m_tfRdNode = FindChild("RewardScroll/Viewport/m_tfRdNode");
    m_textProgress = FindChildComponent<Engine::Text>("m_textProgress");
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_btnGoToCharge = FindChildComponent<Engine::Button>("m_btnGoToCharge");
    m_goGotAward = ShopUi::ObjectOf(FindChild("m_goGotAward"));
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnGoToCharge) m_btnGoToCharge->onClick.AddListener([this] { OnClickGoToChargeBtn(); });
}

// Draws one tier against the amount recharged so far. The entry stays in the welfare module's list
// and is kept here by pointer for the claim tap.
void TotalChargGiftUIItem::SetValue(const net::CSCumuChargeActEntry* entry) {
    if (entry == nullptr) return;
    m_entry = entry;
    const WelfareDataMgr& data = WelfareDataMgr::Instance();
    const int32_t amount = data.CurCumuMoneyNum;
    const int32_t target = entry->CumuMoneyNum;
    const bool claimed = data.GetGiftIsRwardByDangwei(target);
    const TextConfigMgr& texts = TextConfigMgr::Instance();
    ShopUi::SetText(m_textCurrencyNum.get(), texts.GetText(kTextMoney, target));
    // The colour is a design text; one that is not a colour leaves the amount plain.
    const std::string color = texts.GetText(amount < target ? kTextShortColor : kTextReachedColor);
    // Needs six or more hex digits and no leading hash, since the markup below adds the hash
    // itself: FF8800 passes, #FF8800 falls back to plain text.
    const bool isColor = color.size() >= 6 && std::all_of(color.begin(), color.end(), [](char ch) { return std::isxdigit(static_cast<unsigned char>(ch)) != 0; });
    // Progress stops at the target, so 120 recharged for a tier of 100 reads 100/100.
    const int32_t shown = std::min(amount, target);
    ShopUi::SetText(m_textProgress.get(), isColor ? StringFormat::Format("<color=#{0}>{1}</color>/{2}", color, shown, target)
                                                  : StringFormat::Format("{0}/{1}", shown, target));
    // Reaching the amount exactly is enough. The go button below uses the opposite test, so claim
    // and go are not shown together.
    m_isCanGet = !claimed && amount >= target;
    WidgetUtil::SetActive(m_btnGet.get(), m_isCanGet);
    WidgetUtil::SetActive(m_btnGoToCharge.get(), amount < target);
    WidgetUtil::SetActive(m_goGotAward.get(), claimed);
    const size_t n = FestAwardCount(entry->BootyAwardList);
    AdjustIconNum(&m_rewardItemList, static_cast<int>(n), m_tfRdNode.get());
    for (size_t i = 0; i < n && i < m_rewardItemList.size(); ++i)
        if (m_rewardItemList[i]) m_rewardItemList[i]->InitItem(&entry->BootyAwardList.AwardItem[i], true, true);
}

void TotalChargGiftUIItem::OnClickGetBtn() {
    if (m_entry == nullptr) return;
    // Checked at the tap, because the page can still be open when the activity ends; the player
    // then gets a tip and no request is sent.
    if (!ActivityDataMgr::Instance().IsActivtyOpen(TotalRechargePage::kActivity)) return ShopUi::ShowTipText(FestText::kEnded);
    // The server is told the tier by its amount, the same key the claimed check uses.
    WelfareNetMgr::SendGetCumuChargeAwardReq(m_entry->CumuMoneyNum);
}

void TotalChargGiftUIItem::OnClickGoToChargeBtn() {
    if (auto* shop = GameEvent::Get<IShopUI>()) shop->ShowQuickBuyUI();
}

void TotalRechargePage::ScriptGenerator() {
    m_textActiveTime = FindChildComponent<Engine::Text>("ImgTime/m_textActiveTime");
    m_btnRule = FindChildComponent<Engine::Button>("ImgTime/m_btnRule");
    m_tfContent = FindChild("Content/m_scrollAwardNode/Viewport/m_tfContent");
    m_itemTemp = ShopUi::ObjectOf(FindChild("Content/m_scrollAwardNode/Viewport/m_tfContent/m_itemTemp"));
    if (m_btnRule) m_btnRule->onClick.AddListener([] {
            if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
        });
}

void TotalRechargePage::BindMemberProperty() {
    WidgetUtil::SetActive(m_itemTemp.get(), false);
    // SetTimeText needs this transform and gives up without it, so a missing label also means no
    // countdown.
    if (m_textActiveTime) m_TextTimeRectTf = dynamic_cast<Engine::RectTransform*>(m_textActiveTime->transform());
}

void TotalRechargePage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::UpdataTotalChargeData(), [this] { Refresh(); }); }

void TotalRechargePage::OnCreate() {
    // The requests go out first, but the page does not wait for them: it draws the data at hand,
    // and the update event redraws it later.
    HandChargeDataReq();
    SetTimeText();
    Refresh();
}

// Clearing the flag makes a late tick stop itself, and the timer is released at once as well.
void TotalRechargePage::OnDestroy() {
    m_inited = false;
    StopTimer();
}

void TotalRechargePage::HandChargeDataReq() {
    WelfareNetMgr::SendGetCumuChargeConfReq();
    WelfareNetMgr::SendGetCumuChargeDataReq();
}

void TotalRechargePage::SetTimeText() {
    if (!m_textActiveTime || !m_TextTimeRectTf) return;
    Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(m_TextTimeRectTf.get());
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(kActivity);
    if (entry == nullptr) return;
    // Subtracted as 64-bit integers before the cast, because a float cannot hold each second of a
    // present-day timestamp. An end at 1700003600 and a server time of 1700000000 give 3600, and
    // an end already past gives a negative number.
    m_recoverTime = static_cast<float>(static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds());
    StartTimer();
    // UpdateTime stops the timer when this flag is off, so it has to be set before the first tick.
    m_inited = true;
}

void TotalRechargePage::ShowTimeText() {
    if (m_textActiveTime)
        m_textActiveTime->SetText(TextConfigMgr::Instance().GetText(
            kTextTimeLeft, TimeUtil::GetFormatTime(static_cast<double>(m_recoverTime), FormatTimeType::ChineseDayHourMinSecType, " : ")));
}

// Shows the ended text when no time is left; otherwise it draws the time at once, so the label
// need not wait a second for the first tick.
void TotalRechargePage::StartTimer() {
    if (m_recoverTime <= 0) {
        if (m_textActiveTime) m_textActiveTime->SetText(TextConfigMgr::Instance().GetText(FestText::kEnded));
        return;
    }
    ShowTimeText();
    // An existing timer is kept, so a repeated call does not make the countdown run twice as fast.
    if (m_gameTimer.IsNull())
        m_gameTimer = ScopedGameTimer(GameTimerMgr::Instance(), GameTimerMgr::Instance().CreateLoopTimer("TotalRechargePage", 1.0f, [this] { UpdateTime(); }));
}

void TotalRechargePage::UpdateTime() {
    if (!m_inited) return StopTimer();
    // Counts down locally by one per tick and does not read the server time again.
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        if (m_textActiveTime) m_textActiveTime->SetText(TextConfigMgr::Instance().GetText(FestText::kEnded));
        StopTimer();
        return;
    }
    ShowTimeText();
}

void TotalRechargePage::StopTimer() { m_gameTimer.Reset(); }

// Sorts the tiers and rebinds the rows, so a tier that was just claimed moves to the end.
void TotalRechargePage::Refresh() {
    WelfareDataMgr& data = WelfareDataMgr::Instance();
    // Sorted in the welfare module's own list, so every reader sees the shown order.
    auto& tiers = data.CumuChargeActEntryList();
    // Read once, so each comparison in the sort uses the same amount.
    const int32_t amount = data.CurCumuMoneyNum;
    // The list holds its entries through pointers, so sorting reorders those and leaves the
    // entries where they are; what the rows point to stays put until they are rebound below.
    std::stable_sort(tiers.begin(), tiers.end(), [&](const auto& a, const auto& b) {
        return TotalRechargeTierBefore(a->CumuMoneyNum, b->CumuMoneyNum, amount, data.GetGiftIsRwardByDangwei(a->CumuMoneyNum),
                                       data.GetGiftIsRwardByDangwei(b->CumuMoneyNum));
    });
    AdjustIconNum(&m_limitChargUIItems, static_cast<int>(tiers.size()), m_tfContent.get(), m_itemTemp.get());
    for (size_t i = 0; i < tiers.size() && i < m_limitChargUIItems.size(); ++i)
        if (m_limitChargUIItems[i]) m_limitChargUIItems[i]->SetValue(tiers[i].get());
}

}  // namespace KyvGame
