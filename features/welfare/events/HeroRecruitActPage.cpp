/*
 * Shows the collect activity's current round: its task rows, the round award and a countdown.
 * RefreshPage is the hub: it runs once at creation and again on the collect data event, reads the
 * round, tasks and award state from WelfareDataMgr, and hands each task to a row's SetValue. Rows
 * and page keep their own copies of the entries they show, which the click handlers use later.
 * Claim clicks only send a request or show a tip; the display changes when RefreshPage next runs.
 * The countdown is separate, driven by a one-second timer that OnDestroy has to stop.
 */
#include "features/welfare/events/HeroRecruitActPage.h"

#include <algorithm>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/RedNoteMgr.h"
#include "core/util/StringFormat.h"
#include "core/util/TimeUtil.h"
#include "engine/ui/ScrollRect.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/core/WelfareNetUtil.h"
#include "protocol/schema/catalogue.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"

namespace KyvGame {

namespace {

WelfareDataMgr& Events() { return WelfareDataMgr::Instance(); }

// Used for the first display and for each tick, so both show the remaining time in the same
// format.
std::string TimeLeftText(float seconds) {
    return TextConfigMgr::Instance().GetText(HeroRecruitActPage::kTextLeft,
                                             TimeUtil::GetFormatTime(seconds, FormatTimeType::ChineseDayHourMinSecType, " : "));
}

}  // namespace

// ---- task

void HeroRecruitTaskItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_tfRdNode = FindChild("m_tfRdNode");
    m_sliderProgress = FindChildComponent<Engine::Slider>("m_sliderProgress");
    m_textProgress = FindChildComponent<Engine::Text>("m_sliderProgress/m_textProgress");
    m_btnJump = FindChildComponent<Engine::Button>("m_btnJump");
    m_goGotAward = ShopUi::ObjectOf(FindChild("m_goGotAward"));
    m_btnGet = FindChildComponent<Engine::Button>("m_btnGet");
    m_tfGetBtnRedNode = FindChild("m_btnGet/m_tfGetBtnRedNode");
    // The listeners capture this row directly, so the button must not fire after the row is gone.
    if (m_btnJump) m_btnJump->onClick.AddListener([this] { OnClickJumpBtn(); });
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

// Runs before the page's first SetValue can bind the icon. Without a node for it the icon stays
// null, and SetValue then skips the binding.
void HeroRecruitTaskItem::OnCreate() {
    if (m_tfGetBtnRedNode) m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfGetBtnRedNode.get(), true);
}

// A row is reused for whichever task the page hands it, so texts, bar, buttons, rewards and red
// dot are set again on each call. Progress 3 of 10 gives "3/10", a bar at 0.3 and the jump button.
// At 10 of 10 and not taken, the get button replaces jump. Once AwardTime is non-zero the taken
// mark shows, and the bar and get button are hidden.
void HeroRecruitTaskItem::SetValue(const net::CSCollectActCfgEntry& entry) {
    m_entry = WelfareNet::CopyOf(entry);
    // Null when the store holds no progress for this task; it then counts as progress 0 and not
    // taken.
    const net::CSCollectActTaskEntry* data = Events().GetCollectActData(entry.ActivityTaskID);
    const uint32_t p = data ? data->ProgressValue : 0;
    const uint32_t t = entry.CollectCnt;
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", p, t));
    // A target of 0 counts as reached: a full bar.
    if (m_sliderProgress) m_sliderProgress->SetValueWithoutNotify(t > 0 ? static_cast<float>(p) / static_cast<float>(t) : 1.0f);
    ShopUi::SetText(m_textDesc.get(), entry.Desc);
    ShopUi::SetText(m_textTitle.get(), entry.Title);
    const bool taken = data != nullptr && data->AwardTime != 0;
    m_isCanGet = !taken && p >= t;
    WidgetUtil::SetActive(m_btnGet.get(), m_isCanGet);
    WidgetUtil::SetActive(m_btnJump.get(), p < t);
    WidgetUtil::SetActive(m_goGotAward.get(), taken);
    WidgetUtil::SetActive(m_sliderProgress.get(), !taken);
    const net::CSBootyAwardList& list = entry.BootyList;
    // The count comes with the pushed entry, so it is held between 0 and the array's capacity
    // before it is used as an index limit.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    while (static_cast<int>(m_rewardItemList.size()) < n && m_tfRdNode) m_rewardItemList.push_back(CreateWidgetByType<RewardItem>(m_tfRdNode.get(), true));
    // The widget list only grows. If the row showed three rewards and the new task has two, the
    // third widget is hidden here and stays ready for a later task.
    for (size_t i = 0; i < m_rewardItemList.size(); ++i) {
        RewardItem* item = m_rewardItemList[i];
        if (item == nullptr) continue;
        item->Show(static_cast<int>(i) < n);
        if (static_cast<int>(i) >= n) continue;
        item->InitItem(&list.AwardItem[i], true, true);
        if (item->transform()) item->transform()->SetLocalScale({0.8f, 0.8f, 0.8f});
    }
    // The dot node is keyed by task id, so a row that now shows another task has to be bound again
    // or it would keep following the old one.
    if (m_redIcon)
        m_redIcon->Bind(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedCollectAct)->GetDynamicChild(entry.ActivityTaskID, "RedNoteDynamicItem"),
                        RedNoteType::All);
}

void HeroRecruitTaskItem::OnClickJumpBtn() {
    // A way the jump table lacks (0 or below included) jumps nowhere.
    if (m_entry) UIJumpMgr::Instance().JumpUI(static_cast<uint32_t>(m_entry->TaskJump));
}

// Sends the claim and leaves the row as it is. The buttons and the taken mark are worked out again
// only in SetValue.
void HeroRecruitTaskItem::OnClickGetBtn() {
    if (m_entry) WelfareNetMgr::GetCollectActAwardReq(m_entry->ActivityTaskID, m_entry->ActivitySubID);
}

// ---- page

void HeroRecruitActPage::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_imgBanner = FindChildComponent<Engine::Image>("m_rectContainer/m_imgBanner");
    m_imgTitle = FindChildComponent<Engine::Image>("m_rectContainer/m_imgTitle");
    m_uibtnRule = FindChildComponent<WukGame::UIButton>("m_rectContainer/m_uibtnRule");
    m_textTimeLeft = FindChildComponent<Engine::Text>("m_rectContainer/m_textTimeLeft");
    m_scrollReward = FindChildComponent<Engine::ScrollRect>("m_rectContainer/m_scrollReward");
    m_tfContent = FindChild("m_rectContainer/m_scrollReward/m_tfContent");
    m_itemTask = ShopUi::ObjectOf(FindChild("m_rectContainer/m_scrollReward/m_tfContent/m_itemTask"));
    m_goRoundAward = ShopUi::ObjectOf(FindChild("m_rectContainer/m_goRoundAward"));
    m_tfRoundAwardNode = FindChild("m_rectContainer/m_goRoundAward/m_tfRoundAwardNode");
    m_tfRoundAwardRedNode = FindChild("m_rectContainer/m_goRoundAward/m_tfRoundAwardRedNode");
    m_textRound = FindChildComponent<Engine::Text>("m_rectContainer/m_goRoundAward/m_textRound");
    m_goRoundReceived = ShopUi::ObjectOf(FindChild("m_rectContainer/m_goRoundAward/m_goRoundReceived"));
    m_btnRoundAward = FindChildComponent<Engine::Button>("m_rectContainer/m_goRoundAward/m_btnRoundAward");
    // This object is the pattern for the task rows in RefreshPage. It sits inside the scroll
    // content, so it is hidden to keep a blank row from showing beside the real ones.
    WidgetUtil::SetActive(m_itemTask.get(), false);
    if (m_uibtnRule) m_uibtnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
    if (m_btnRoundAward) m_btnRoundAward->onClick.AddListener([this] { OnClickRoundAwardBtn(); });
}

// The same refresh serves creation and every later data change, so RefreshPage has to stand being
// run repeatedly on widgets that already exist.
void HeroRecruitActPage::RegisterEvent() { AddUIEvent(IWelfareUI_Event::OnCollectActDataChange(), this, &HeroRecruitActPage::RefreshPage); }

void HeroRecruitActPage::OnCreate() {
    SetTimeText();
    RefreshPage();
    // The icon is made once, and only when the activity has more than one round, which is the same
    // test RefreshPage uses to show the round award block.
    if (Events().GetCollectActAllRoundNum() > 1 && m_tfRoundAwardRedNode) {
        m_redIcon = CreateWidgetByType<RedNoteIcon>(m_tfRoundAwardRedNode.get(), true);
        if (m_redIcon) m_redIcon->Bind(RedNoteNotify::RedCollectActRoundAward, RedNoteType::All);
    }
}

// The timer's callback holds a raw pointer to this page, so it has to be stopped before the page
// is torn down.
void HeroRecruitActPage::OnDestroy() {
    StopTimer();
    ChildPageBase::OnDestroy();
}

void HeroRecruitActPage::RefreshPage() {
    const net::CSCollectActBaseEntry* round = Events().GetCollectActRoundCfg();
    // Copied so that the rule button can still read the entry after the store has replaced its
    // own.
    m_baseCfg = round ? WelfareNet::CopyOf(*round) : nullptr;
    const auto& tasks = Events().CollectActCfgEntryList();
    // Brings the number of rows in line with the number of tasks. The loop below still checks both
    // sizes and each pointer, so a row that could not be made is skipped.
    AdjustIconNum<HeroRecruitTaskItem>(&m_itemList, static_cast<int>(tasks.size()), m_tfContent.get(), m_itemTask.get());
    for (size_t i = 0; i < tasks.size() && i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->SetValue(*tasks[i]);
    WidgetUtil::SetActive(m_btnRoundAward.get(), Events().IsCanGetRoundAward());
    WidgetUtil::SetActive(m_goRoundReceived.get(), Events().IsGetAllRoundAward());
    WidgetUtil::SetActive(m_goRoundAward.get(), Events().GetCollectActAllRoundNum() > 1);
    ShopUi::SetText(m_textRound.get(), TextConfigMgr::Instance().GetText(kTextRound, Events().GetShowAwardRound(), Events().GetCollectActAllRoundNum()));
    // Without a base entry for the round, banner, title and round reward keep what they showed.
    const net::CSCollectActBaseEntry* base = m_baseCfg.get();
    if (base == nullptr) return;
    ShopUi::SetSprite(m_imgBanner.get(), base->ActFenweiIcon);
    ShopUi::SetSprite(m_imgTitle.get(), base->TitleIcon);
    // Created on the first refresh that has a base entry and reused afterwards; creating it on
    // each refresh would stack up widgets under the node.
    if (m_roundRwardItem == nullptr && m_tfRoundAwardNode) m_roundRwardItem = CreateWidgetByType<RewardItem>(m_tfRoundAwardNode.get(), true);
    const int n = std::clamp<int>(base->BootyList.AwardItemCnt, 0, static_cast<int>(base->BootyList.AwardItem.size()));
    if (m_roundRwardItem) {
        m_roundRwardItem->Show(n > 0);
        // The round award has a single slot, so only the first item of the list is shown.
        if (n > 0) m_roundRwardItem->InitItem(&base->BootyList.AwardItem[0], true, true);
    }
}

// Reads the end time once, at creation; from then on UpdateTime counts down locally. With no entry
// for the activity, the text is left alone and no timer starts.
void HeroRecruitActPage::SetTimeText() {
    if (m_textTimeLeft == nullptr) return;
    const net::CSActivityOpenEntry* entry = ActivityDataMgr::Instance().GetActivityEntry(static_cast<int32_t>(Events().CollectActType()));
    if (entry == nullptr) return;
    // The end time is widened to a signed 64-bit value before subtracting, so an end already past
    // gives a negative result, which StartTimer shows as ended.
    m_recoverTime = static_cast<float>(static_cast<int64_t>(entry->EndTime) - TimeUtil::GetServerSeconds());
    StartTimer();
    m_inited = true;
}

// Writes the text at once, so the player does not wait a second for the first tick. The null check
// on the handle keeps a second call from starting a second timer, which would count down twice as
// fast.
void HeroRecruitActPage::StartTimer() {
    if (m_recoverTime <= 0) return ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(kTextEnded));
    ShopUi::SetText(m_textTimeLeft.get(), TimeLeftText(m_recoverTime));
    if (GameTimer::IsNull(m_gameTimer)) m_gameTimer = GameTimerMgr::Instance().CreateLoopTimer("HeroRecruitActPage", 1.0f, [this] { UpdateTime(); });
}

// One tick takes off one second. Starting from 3, the ticks show 2, then 1, and the third reaches
// 0, shows the ended text and stops the timer.
void HeroRecruitActPage::UpdateTime() {
    if (!m_inited) return StopTimer();
    m_recoverTime -= 1;
    if (m_recoverTime <= 0) {
        ShopUi::SetText(m_textTimeLeft.get(), TextConfigMgr::Instance().GetText(kTextEnded));
        return StopTimer();
    }
    ShopUi::SetText(m_textTimeLeft.get(), TimeLeftText(m_recoverTime));
}

// May be called with no timer running. The handle is reset so that StartTimer sees it as null and
// can create a new timer.
void HeroRecruitActPage::StopTimer() {
    if (!GameTimer::IsNull(m_gameTimer)) GameTimerMgr::Instance().DestroyTimer(m_gameTimer);
    m_gameTimer = {};
}

void HeroRecruitActPage::OnClickRuleBtn() {
    if (m_baseCfg == nullptr) return;
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(m_baseCfg->ActRule);
}

// Rounds are claimed in order, one per click. With the current round at 3 and a shown award round
// of 1, round 2 is requested without looking at the tasks. At 2, the request is for round 3, the
// current one, so its tasks must all be complete. At 3 nothing is left and only a tip appears.
void HeroRecruitActPage::OnClickRoundAwardBtn() {
    const int32_t a = Events().GetShowAwardRound();
    const int32_t now = Events().CollectActRound();
    if (a >= now) return ShopUi::ShowTipText(kTextAllTaken);
    if (a + 1 == now && !Events().GetAllTaskIsComplete()) return ShopUi::ShowTipText(kTextTasksOpen);
    WelfareNetMgr::GetCollectActRoundAwardReq(Events().CollectActSubId(), static_cast<uint32_t>(a + 1));
}

}  // namespace KyvGame
