/*
 * Runs a swipe-paged window with a gift page and a task page, and lights the red dots on its tabs.
 * ScriptGenerator must find the nodes before BindMemberProperty builds widgets on them, and
 * OnCreate relies on both. Claim clicks only send a request through UpPoolNetMgr. The view changes
 * when an update event calls a refresh method, which reads the state again from UpPoolDataMgr, so
 * that manager must hold the new data before the event is sent.
 */
#include "features/summon/uppool/UpPoolUpToParUI.h"

#include <algorithm>
#include <tuple>

#include "config/mgr/ConfigHooks.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/schema/Hero.h"
#include "config/schema/Model.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/missions/MissionAwardItems.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "features/summon/SummonHooks.h"
#include "features/summon/uppool/UpPoolNetMgr.h"
#include "features/welfare/core/WelfareDataMgr.h"
#include "protocol/schema/BattlePassGodGift.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UIActorWidget.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr const char* kTextGoSummon = "前往召唤";
// RefreshPage puts the hero's name in place of {0}.
constexpr const char* kTextJoined = "{0}现已加入高级召唤";
constexpr const char* kTimerName = "UpPoolUpToParPage";

Engine::SceneObject* UpToParObject(UIWindowBase& w, const std::string& path) { return ShopUi::ObjectOf(w.FindChild(path)); }

// With no hook installed every function counts as open. The hook is tested first because there may
// be nothing to call.
bool UpToParFuncOpen(int32_t func) { return !ConfigHooks::CheckFuncOpen || ConfigHooks::CheckFuncOpen(func, false); }

}  // namespace

// ---- god-bless gift page

void UpPoolGodGiftPage::ScriptGenerator() {
    const std::string mid = "m_rectContainer/MidPart/";
    m_rectContainer = FindChild("m_rectContainer");
    m_imgTopBg = FindChildComponent<Engine::Image>("m_rectContainer/TopPart/m_imgTopBg");
    m_imgActTimeBg = FindChildComponent<Engine::Image>(mid + "ImgBgGroup/ImgBg02/m_imgActTimeBg");
    m_tfMidEffect = FindChild(mid + "m_tfMidEffect");
    m_goModel = UpToParObject(*this, mid + "ImgBgGroup/m_goModel");
    m_imgModel = FindChildComponent<Engine::Image>(mid + "ImgBgGroup/m_imgModel");
    m_textActivityTime = FindChildComponent<Engine::Text>(mid + "ImgBgGroup/ImgBg02/m_imgActTimeBg/m_textActivityTime");
    m_tfRewardNode = FindChild(mid + "ImgBgGroup/ImgBg02/m_tfRewardNode");
    m_btnGet = FindChildComponent<Engine::Button>(mid + "BtnGroup/m_btnGet");
    m_textBtn = FindChildComponent<Engine::Text>(mid + "BtnGroup/m_btnGet/m_textBtn");
    m_tfRedNode = FindChild(mid + "BtnGroup/m_btnGet/m_tfRedNode");
    m_textTips = FindChildComponent<Engine::Text>(mid + "BtnGroup/m_textTips");
    // The lambda captures this, so the button must not be clicked after the page is gone; the same
    // holds for the other listeners bound in these methods.
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
}

void UpPoolGodGiftPage::BindMemberProperty() {
    // The null test keeps an existing widget when one was already made, and a missing node leaves
    // the pointer null, which RefreshPage allows for.
    if (m_rewardItem == nullptr && m_tfRewardNode) m_rewardItem = CreateWidgetByType<RewardItem>(m_tfRewardNode.get(), true);
    if (m_ActorModel == nullptr && m_goModel) {
        m_ActorModel = CreateWidgetByType<UIActorWidget>(m_goModel->transform(), true);
        if (m_ActorModel) m_ActorModel->SetClipEffectState(false);
    }
    if (m_tfRedNode) CreateUIEffect(kEffectRedPoint, m_tfRedNode.get(), nullptr);
}

void UpPoolGodGiftPage::RegisterEvent() { AddUIEvent(IUpPoolUI_Event::UpdateGodGiftData(), this, &UpPoolGodGiftPage::RefreshPage); }

void UpPoolGodGiftPage::OnCreate() {
    RefreshPage();
    // Runs on the summon-task activity's time, as the task page does, so both pages count down to
    // the same end.
    m_countdown.Start(m_textActivityTime.get(), static_cast<int32_t>(UpPoolAct::kSummonTask), kTimerName);
}

// Start was given a raw pointer to this page's text, so the timer has to stop before that text
// goes away.
void UpPoolGodGiftPage::OnDestroy() { m_countdown.StopTimer(); }

void UpPoolGodGiftPage::RefreshPage() {
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    m_curCfg = mgr.GodBlessGiftCfg();
    // Without a configuration nothing below runs, and the page keeps what it last showed.
    if (m_curCfg == nullptr) return;
    // Kept in a field because OnClickGetBtn branches on it: the label set on the next line and the
    // action behind the button must change together.
    m_isGiftGot = mgr.IsGodBlessGiftRewardGot();
    ShopUi::SetText(m_textBtn.get(), m_isGiftGot ? std::string(kTextGoSummon) : TextConfigMgr::Instance().GetText(kTextClaim));
    WidgetUtil::SetActive(m_tfRedNode.get(), !m_isGiftGot);
    // Only the first award is shown, even when the configuration lists several. A count of 0
    // leaves the reward widget as it was.
    if (m_rewardItem && m_curCfg->BootyAwardList.AwardItemCnt > 0) {
        m_rewardItem->InitItem(&m_curCfg->BootyAwardList.AwardItem[0], true, true);
        m_rewardItem->SetGot(m_isGiftGot, 1);
    }
    // If the hero is not in the table, the tip keeps its former text.
    if (const ResDef::HeroBaseConfig* hero = HeroConfigMgr::Instance().GetHeroBaseConfig(m_curCfg->HeroID))
        ShopUi::SetText(m_textTips.get(), StringFormat::Format(kTextJoined, hero->Name));
    RefreshActorModel(m_curCfg->ModelID);
}

void UpPoolGodGiftPage::RefreshActorModel(uint32_t modelId) {
    // Id 0 means no model and skips the lookup. An unknown id ends the same way, with both the
    // picture and the actor left untouched.
    const ResDef::ModelConfig* model = modelId != 0 ? ModelConfigMgr::Instance().GetModelCfg(modelId) : nullptr;
    if (model == nullptr) return;
    // An empty ModelDetailFile selects the static picture instead of an actor. Each branch shows
    // its own node and hides the other, so a change of model never leaves both on screen.
    if (model->ModelDetailFile.empty()) {
        if (m_imgModel && !model->StaticImageName.empty()) WukGame::UISpriteHelper::Instance().SetSprite(m_imgModel.get(), model->StaticImageName, true);
        WidgetUtil::SetActive(m_goModel.get(), false);
        WidgetUtil::SetActive(m_imgModel.get(), true);
        if (m_imgModel) {
            // Scale and position are set outright, not added to the current values, so refreshing
            // again with the same model gives the same placement.
            m_imgModel->transform()->SetLocalScale({model->UIScale, model->UIScale, model->UIScale});
            m_imgModel->transform()->SetLocalPosition({model->ModelUIHorOffset, model->ModelUIVerOffset, 0});
        }
        return;
    }
    WidgetUtil::SetActive(m_goModel.get(), true);
    WidgetUtil::SetActive(m_imgModel.get(), false);
    if (m_ActorModel) {
        m_ActorModel->UpdateModel(UIActorModelType::Hero, model->ModelID, true);
        m_ActorModel->SetSortingOrder(kModelSortingOrder);
    }
    if (m_goModel) m_goModel->transform()->SetLocalScale({model->UIScale, model->UIScale, model->UIScale});
}

// One button has two actions. Before the claim it sends the request and leaves m_isGiftGot alone;
// the flag turns true in RefreshPage once the data module reports the gift as taken, and from then
// on the button leads to the summon screen.
void UpPoolGodGiftPage::OnClickGetBtn() {
    if (m_isGiftGot) return UpPoolDataMgr::Instance().JumpToDrawCardSpecUI();
    UpPoolNetMgr::Instance().SendGodGiftAwardReq();
}

// ---- one task row

void UpPoolUpToParTaskItem::ScriptGenerator() {
    m_imgBg = FindChildComponent<Engine::Image>("itemContent/m_imgBg");
    m_textDesc = FindChildComponent<Engine::Text>("itemContent/m_textDesc");
    m_tfBtnNode = FindChild("itemContent/m_tfBtnNode");
    m_textGet = FindChildComponent<Engine::Text>("itemContent/m_tfBtnNode/m_btnGet/m_textGet");
    m_textCantGet = FindChildComponent<Engine::Text>("itemContent/m_tfBtnNode/m_btnCantGet/m_textCantGet");
    m_tfAwardNode = FindChild("itemContent/ScrollAwardNode/Viewport/m_tfAwardNode");
    m_itemReward = UpToParObject(*this, "itemContent/ScrollAwardNode/Viewport/m_tfAwardNode/m_itemReward");
    m_tfProcessBar = UpToParObject(*this, "itemContent/m_tfProcessBar");
    m_sliderProcess = FindChildComponent<Engine::Slider>("itemContent/m_tfProcessBar/m_sliderProcess");
    m_textProgress = FindChildComponent<Engine::Text>("itemContent/m_tfProcessBar/m_textProgress");
    m_btnGet = FindChildComponent<Engine::Button>("itemContent/m_tfBtnNode/m_btnGet");
    m_btnCantGet = FindChildComponent<Engine::Button>("itemContent/m_tfBtnNode/m_btnCantGet");
    m_imgFinish = UpToParObject(*this, "itemContent/m_tfBtnNode/m_imgFinish");
    m_textFinish = FindChildComponent<Engine::Text>("itemContent/m_tfBtnNode/m_imgFinish/m_textFinish");
    // This node is the template handed to AdjustIconNum in SetValue, so it is hidden to keep an
    // unfilled reward off the row.
    WidgetUtil::SetActive(m_itemReward.get(), false);
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnCantGet) m_btnCantGet->onClick.AddListener([this] { OnClickCantGetBtn(); });
}

// The finished label is the same for every task, so it is set once here and not on each binding in
// SetValue.
void UpPoolUpToParTaskItem::BindMemberProperty() { ShopUi::SetText(m_textFinish.get(), TextConfigMgr::Instance().GetText(kTextFinish)); }

// Binds the row to one task. Since the list reuses rows, whatever depends on the task has to be
// set on each call, in both directions: a button shown for the last task must be hidden again for
// this one.
void UpPoolUpToParTaskItem::SetValue(const net::CSTaskStandardCfgEntry* cfg) {
    if (cfg == nullptr) return;
    m_missionCfg = cfg;
    m_entry = UpPoolDataMgr::Instance().GetTaskStandardData(UpPoolAct::kSummonTask, cfg->TaskID);
    // A recycled row without a state shows the in-progress look with no buttons, not its old task's.
    m_isDone = m_entry != nullptr && m_entry->CompleteTime != 0;
    m_isGot = m_entry != nullptr && m_entry->HaveDrawn != 0;
    ShopUi::SetText(m_textDesc.get(), cfg->TaskDesc);
    // Limits the configured count to the slots that really exist. With 5 slots, a count of 7 gives
    // 5 and a negative one gives 0, so the indexing below stays inside AwardItem.
    const int count = std::clamp<int>(cfg->BootyList.AwardItemCnt, 0, static_cast<int>(cfg->BootyList.AwardItem.size()));
    AdjustIconNum<TaskRewardItem>(&m_itemList, count, m_tfAwardNode.get(), m_itemReward.get());
    // Checks the widget list's size as well as the count, and each pointer too, so a reward whose
    // widget could not be made is skipped.
    for (int i = 0; i < count && i < static_cast<int>(m_itemList.size()); ++i)
        if (TaskRewardItem* r = m_itemList[static_cast<size_t>(i)]) r->SetValue(cfg->BootyList.AwardItem[static_cast<size_t>(i)]);
    // These four lines turn the state into a look. Unfinished shows m_btnCantGet and the bar,
    // finished but unclaimed shows m_btnGet and the bar, and finished and claimed shows only the
    // finish mark.
    WidgetUtil::SetActive(m_btnGet.get(), m_entry != nullptr && m_isDone && !m_isGot);
    WidgetUtil::SetActive(m_btnCantGet.get(), m_entry != nullptr && !m_isDone);
    WidgetUtil::SetActive(m_imgFinish.get(), m_isDone && m_isGot);
    WidgetUtil::SetActive(m_tfProcessBar.get(), !(m_isDone && m_isGot));
    // A maximum of 0 is raised to 1 so the division below is defined. A task with maximum 0 and
    // progress 3 then shows 1 of 1 with a full bar.
    const float max = cfg->MaxProgress == 0 ? 1.0f : static_cast<float>(cfg->MaxProgress);
    // Progress past the goal is cut to it: 12 of 10 shows as 10 and the slider gets 1.0. A task
    // with no state counts as 0.
    const float shown = std::min(static_cast<float>(m_entry != nullptr ? m_entry->Progress : 0), max);
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", shown, max));
    if (m_sliderProcess) m_sliderProcess->SetValue(shown / max);
}

void UpPoolUpToParTaskItem::OnClickGetBtn() {
    // Sends the request and changes nothing in the row. The row moves to its claimed look when the
    // page refreshes on UpdateUpToParTaskData.
    if (m_missionCfg != nullptr) UpPoolNetMgr::Instance().SendTaskStandardAwardReq(UpPoolAct::kSummonTask, m_missionCfg->TaskID);
}

void UpPoolUpToParTaskItem::OnClickCantGetBtn() {
    if (m_missionCfg == nullptr) return;
    // Copied to a local before the window closes, because this row is part of that window and its
    // fields must not be read afterwards.
    const uint32_t jump = m_missionCfg->TaskJump;
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<UpPoolUpToParUI>();
    UIJumpMgr::Instance().JumpUI(jump);
}

// ---- summon-task page

void UpPoolUpToParPage::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_imgTopBg = FindChildComponent<Engine::Image>("m_rectContainer/TopUI/m_imgTopBg");
    m_imgTitleTxt = FindChildComponent<Engine::Image>("m_rectContainer/TopUI/m_imgTitleTxt");
    m_imgActTimeBg = FindChildComponent<Engine::Image>("m_rectContainer/TopUI/m_imgActTimeBg");
    m_btnRule = FindChildComponent<Engine::Button>("m_rectContainer/TopUI/m_btnRule");
    m_btnGoSommon = FindChildComponent<Engine::Button>("m_rectContainer/TopUI/m_btnGoSommon");
    m_textActivityTime = FindChildComponent<Engine::Text>("m_rectContainer/TopUI/m_imgActTimeBg/m_textActivityTime");
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_rectContainer/BottomUI/m_scrollRect");
    m_itemTask = UpToParObject(*this, "m_rectContainer/BottomUI/m_scrollRect/Viewport/Content/m_itemTask");
    // BuildRow makes rows from this template, so the template itself stays hidden.
    WidgetUtil::SetActive(m_itemTask.get(), false);
    if (m_btnRule) m_btnRule->onClick.AddListener([this] { OnClickRuleBtn(); });
    if (m_btnGoSommon) m_btnGoSommon->onClick.AddListener([this] { OnClickGoSommonBtn(); });
}

void UpPoolUpToParPage::BindMemberProperty() {
    // Without a scroll rect no list is made and m_list stays null, which is why the methods that
    // use it test it first.
    if (!m_scrollRect) return;
    m_list = CreateWidget<UIRecycleListViewWidget<UpPoolUpToParTaskItem>>(m_scrollRect->sceneObject());
    if (m_list && m_list->LoopRectView()) {
        Engine::LoopListViewInitParam param;
        param.extraContentSize = DEFAULT_TOP_EXTRA_SIZE;
        // The list starts with 0 rows because no tasks have been read yet; RefreshPage sets the
        // real count. From then on the list calls the lambda for the rows it needs, with an index
        // into m_taskCfgList.
        m_list->LoopRectView()->InitListView(0, [this](Engine::LoopListView*, int index) { return BuildRow(index); }, param);
    }
}

void UpPoolUpToParPage::RegisterEvent() { AddUIEvent(IUpPoolUI_Event::UpdateUpToParTaskData(), this, &UpPoolUpToParPage::RefreshPage); }

void UpPoolUpToParPage::OnCreate() {
    // Needs the list made in BindMemberProperty; run earlier, it would copy the tasks but have no
    // list to show them in.
    RefreshPage();
    m_countdown.Start(m_textActivityTime.get(), static_cast<int32_t>(UpPoolAct::kSummonTask), kTimerName);
}

void UpPoolUpToParPage::OnDestroy() { m_countdown.StopTimer(); }

void UpPoolUpToParPage::SortList(UpPoolDataMgr::TaskCfgList* list) {
    if (list == nullptr) return;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    // The key is worked out again for each comparison from the data module, so task states must
    // not change while the sort runs, or the order would contradict itself.
    auto key = [&](const std::shared_ptr<net::CSTaskStandardCfgEntry>& e) {
        // A null entry has no state to look up. It gets the key of an unfinished task with id 0,
        // and so lands just after the claimable ones.
        const net::CSTaskStandardDataEntry* d = e ? mgr.GetTaskStandardData(UpPoolAct::kSummonTask, e->TaskID) : nullptr;
        const bool got = d != nullptr && d->HaveDrawn != 0;
        const bool done = d != nullptr && d->CompleteTime != 0;
        // Tuples compare from left to right and false comes before true. Claimable task 5 gives
        // (false, false, 5), unfinished task 2 gives (false, true, 2) and claimed task 1 gives
        // (true, false, 1), so the order is 5, 2, 1.
        return std::make_tuple(got, !done, e ? e->TaskID : 0u);
    };
    // A stable sort keeps entries with equal keys, such as a repeated task id, in the order they
    // already had.
    std::stable_sort(list->begin(), list->end(), [&](const auto& a, const auto& b) { return key(a) < key(b); });
}

void UpPoolUpToParPage::RefreshPage() {
    UpPoolDataMgr::TaskCfgList* list = UpPoolDataMgr::Instance().GetTaskStandardCfgsByType(UpPoolAct::kSummonTask);
    // No list for this activity means there is nothing to sort or copy, so the rows already shown
    // stay.
    if (list == nullptr) return;
    // Sorted where the data module holds it, so its order follows the page's.
    SortList(list);
    // Copies the shared pointers, not the entries. The shown rows hold raw pointers to those
    // entries, and this copy keeps them alive if the data module swaps its list before the next
    // refresh.
    m_taskCfgList = *list;
    if (m_list && m_list->LoopRectView()) {
        // The new list must be in m_taskCfgList by now, since the rows are built from it. Claiming
        // a task changes its state and place but not the count, so the shown rows are refreshed as
        // well.
        m_list->LoopRectView()->SetListItemCount(static_cast<int>(m_taskCfgList.size()), true);
        m_list->LoopRectView()->RefreshAllShownItem();
    }
}

Engine::LoopListViewItem* UpPoolUpToParPage::BuildRow(int index) {
    // The bounds are tested against the page's copy of the list, the same one that gave the list
    // view its count. A null result means there is no row for that index.
    if (index < 0 || index >= static_cast<int>(m_taskCfgList.size()) || m_list == nullptr) return nullptr;
    UpPoolUpToParTaskItem* row = m_list->CreateItem(m_itemTask.get());
    if (row == nullptr) return nullptr;
    // The row is told its index before it is filled, and its list item is what the list view takes
    // back.
    row->UpdateItem(index);
    row->SetValue(m_taskCfgList[static_cast<size_t>(index)].get());
    return row->LoopItem();
}

UpPoolUpToParTaskItem* UpPoolUpToParPage::RowOf(int index) const {
    if (m_list == nullptr || m_list->LoopRectView() == nullptr) return nullptr;
    // Only rows on show can be found, so an index that is scrolled out of view gives null.
    // CreateItem receives an item that already exists here, whereas BuildRow passes it the
    // template.
    Engine::LoopListViewItem* item = m_list->LoopRectView()->GetShownItemByItemIndex(index);
    return item ? m_list->CreateItem(item) : nullptr;
}

void UpPoolUpToParPage::OnClickRuleBtn() {
    // If nothing provides ICommUI, the click does nothing.
    if (auto* ui = GameEvent::Get<ICommUI>()) ui->ShowCommRuleUI(TextConfigMgr::Instance().GetText(kTextRule));
}

void UpPoolUpToParPage::OnClickGoSommonBtn() { UpPoolDataMgr::Instance().JumpToDrawCardSpecUI(); }

// ---- window

void UpPoolUpToParUI::ScriptGenerator() {
    const std::string tabs = "m_rectContent/TopContent/m_scrollTab/m_rectTabViewpoint/m_rectTabContent";
    // The cast gives null when the node is missing or is not a RectTransform, so later code tests
    // these refs before using them.
    m_rectContent = dynamic_cast<Engine::RectTransform*>(FindChild("m_rectContent"));
    m_scrollTab = FindChildComponent<Engine::ScrollRect>("m_rectContent/TopContent/m_scrollTab");
    m_rectTabViewpoint = dynamic_cast<Engine::RectTransform*>(FindChild("m_rectContent/TopContent/m_scrollTab/m_rectTabViewpoint"));
    m_rectTabContent = dynamic_cast<Engine::RectTransform*>(FindChild(tabs));
    m_imgTabBG = FindChildComponent<Engine::Image>(tabs + "/m_imgTabBG");
    m_itemTab = UpToParObject(*this, tabs + "/m_itemTab");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/TopContent/m_btnClose");
    m_scrollRectActivityNode = FindChildComponent<Engine::ScrollRect>("m_rectContent/m_scrollRectActivityNode");
    m_tfActivityNodeContent = FindChild("m_rectContent/m_scrollRectActivityNode/Viewport/m_tfActivityNodeContent");
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { OnClickCloseBtn(); });
}

void UpPoolUpToParUI::OnClickCloseBtn() { Close(); }

void UpPoolUpToParUI::BindMemberProperty() {
    if (m_imgTabBG) m_rtTabBG = dynamic_cast<Engine::RectTransform*>(m_imgTabBG->transform());
    if (m_rectTabContent) {
        m_tabLayoutGroup = ComponentOf<Engine::GridLayoutGroup>(m_rectTabContent);
        m_tabLayoutElement = ComponentOf<Engine::LayoutElement>(m_rectTabContent);
    }
    if (m_tfActivityNodeContent) m_nodeGroup = ComponentOf<Engine::GridLayoutGroup>(m_tfActivityNodeContent);
    // The conditional avoids calling sceneObject() on a missing image.
    WidgetUtil::SetActive(m_imgTabBG ? m_imgTabBG->sceneObject() : nullptr, false);
    WidgetUtil::SetActive(m_itemTab.get(), false);
    // Must be read before AutoFit, which overwrites this very value. AutoFit works from the stored
    // width, so running it again does not widen the tabs a second time.
    if (m_tabLayoutElement) m_initMinWidth = m_tabLayoutElement->minWidth();
    AutoFit();
}

// Each event updates only its own tab's dot. The starting state of all the dots is set by
// RefreshRedPoint in OnCreate.
void UpPoolUpToParUI::RegisterEvent() {
    AddUIEvent(IUpPoolUI_Event::UpdateGodGiftData(), this, &UpPoolUpToParUI::RefreshGodGiftRedPoint);
    AddUIEvent(IUpPoolUI_Event::UpdateUpToParTaskData(), this, &UpPoolUpToParUI::RefreshUpToParRedPoint);
    AddUIEvent(IWelfareUI_Event::OnLoginWelfareDataUpdata(), this, &UpPoolUpToParUI::RefreshLoginWelfareRedPoint);
    AddUIEvent(IUpPoolUI_Event::UpdateSevenDayChargeData(), this, &UpPoolUpToParUI::RefreshLianxuChargeRedPoint);
    AddUIEvent(IWelfareUI_Event::UpdateUpPoolGiftData(), this, &UpPoolUpToParUI::RefreshUpPoolSaleGiftRedPoint);
}

std::unique_ptr<ScrollSwitchTabItemStyle> UpPoolUpToParUI::GetScrollSwitchTabItemStyle(int32_t funcType, int32_t activityType) {
    // Both the function and the activity must be open. The null result is how OnCreate learns to
    // leave the page and its tab out.
    if (!UpToParFuncOpen(funcType) || !ActivityDataMgr::Instance().IsActivtyOpen(activityType)) return nullptr;
    auto style = std::make_unique<ScrollSwitchTabItemStyle>();
    if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(static_cast<uint32_t>(funcType))) {
        style->TabName = cfg->FuncName;
        // The icon name gets one suffix for the selected look and another for the unselected one:
        // "abc" becomes "abcliang" and "abcan". Without a function entry the tab is still made,
        // with its names left at their defaults.
        style->OnSelectImgName = StringFormat::Format("{0}liang", cfg->FuncIcon);
        style->OnNoSelectImgName = StringFormat::Format("{0}an", cfg->FuncIcon);
    }
    style->ShowSelectTabNameOnSelect = true;
    style->ShowNoSelectTabNameOnNoSelect = true;
    style->IsImmediately = true;
    return style;
}

void UpPoolUpToParUI::OnCreate() {
    // Must come first, because the binding, the flush and the red dots all go through this
    // manager.
    m_switchPageMgr = std::make_unique<ScrollSwitchPageMgr>(m_scrollRectActivityNode.get(), m_rectTabContent.get(), this);
    // Tested once, while the window is being created, so an activity that opens later gets its tab
    // only when the window is created again.
    if (auto style = GetScrollSwitchTabItemStyle(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_GOD_BLESS_GIFT_ACT), UpPoolAct::kGodGift))
        m_switchPageMgr->BindChildPage<UpPoolGodGiftPage>(static_cast<int>(UpPoolUpToParPageType::GodBlessGift), *style);
    if (auto style = GetScrollSwitchTabItemStyle(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_SUMMON_UP_TO_PAR_ACT), UpPoolAct::kSummonTask))
        m_switchPageMgr->BindChildPage<UpPoolUpToParPage>(static_cast<int>(UpPoolUpToParPageType::UpToParForCall), *style);
    // Page 2 is never bound here: the flush selects nothing, and SwitchPage picks the page.
    m_switchPageMgr->Flush<ScrollSwitchTabItem>(static_cast<int>(UpPoolUpToParPageType::LoginWelfare), m_itemTab.get());
    // Follows the flush, which is given the tab template, so that the dots are set on tabs that
    // have been built.
    RefreshRedPoint();
    SummonHooks::Sound(kSoundHuoDong);
    // Set last, so IsInitFinish() turns true only after the pages are bound and the dots are set.
    m_isInitFinish = true;
}

void UpPoolUpToParUI::OnUpdate() {
    if (m_switchPageMgr) m_switchPageMgr->Update();
}

void UpPoolUpToParUI::SwitchPage(int32_t type) {
    // Before OnCreate there is no manager and the request is dropped, not remembered, so callers
    // must wait until the window has been created.
    if (m_switchPageMgr) m_switchPageMgr->SwitchPage(type, true);
}

void UpPoolUpToParUI::AutoFit() {
    // Used when there is no UI manager to ask. Its width equals the design width, so the tab strip
    // then keeps its original minimum.
    Engine::Vector2 canvas{kDesignWidth, 750};
    if (UIManager* mgr = UISys::Mgr()) canvas = mgr->GetCanvasRectTransformWidthAndHeight();
    // Gives the tab strip all the width the canvas has beyond the design width. With a stored
    // minimum of 1000 and a canvas 1624 wide, 1624 - (1334 - 1000) = 1290, which is 290 more.
    if (m_tabLayoutElement) m_tabLayoutElement->SetMinWidth(canvas.x - (kDesignWidth - m_initMinWidth));
    if (m_nodeGroup && m_rectContent) {
        const Engine::Rect r = m_rectContent->rect();
        // Each grid cell gets the full size of the content area, so one page fills the view and a
        // swipe moves by a whole page.
        m_nodeGroup->cellSize = {r.width, r.height};
    }
}

float UpPoolUpToParUI::TabMinWidth() const { return m_tabLayoutElement ? m_tabLayoutElement->minWidth() : 0; }

void UpPoolUpToParUI::RefreshRedPoint() {
    RefreshGodGiftRedPoint();
    RefreshUpToParRedPoint();
    RefreshLoginWelfareRedPoint();
    RefreshLianxuChargeRedPoint();
    RefreshUpPoolSaleGiftRedPoint();
}

void UpPoolUpToParUI::RefreshGodGiftRedPoint() {
    // Events are registered apart from OnCreate, where the manager is made, so this and the other
    // dot methods do nothing until it exists. The dot stays lit for as long as the gift is
    // unclaimed.
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolUpToParPageType::GodBlessGift), !UpPoolDataMgr::Instance().IsGodBlessGiftRewardGot());
}

void UpPoolUpToParUI::RefreshUpToParRedPoint() {
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolUpToParPageType::UpToParForCall),
                                       UpPoolDataMgr::Instance().CheckIsHaveTaskStandardCanGet(UpPoolAct::kSummonTask));
}

// The three rules below keep their tabs' rules; this window has no such tabs.
void UpPoolUpToParUI::RefreshLoginWelfareRedPoint() {
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolUpToParPageType::LoginWelfare), UpPoolDataMgr::Instance().HaveLoginWelfareRewardToGet());
}

void UpPoolUpToParUI::RefreshLianxuChargeRedPoint() {
    if (!m_switchPageMgr) return;
    const UpPoolDataMgr& mgr = UpPoolDataMgr::Instance();
    // Either condition alone lights the dot; the second is asked only when the first is false.
    m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolUpToParPageType::SevenDayCharge),
                                   mgr.IsCurBuQiLianChongHaveCanGet() || mgr.CheckBuQiLianXuChargeTipsActive(false));
}

void UpPoolUpToParUI::RefreshUpPoolSaleGiftRedPoint() {
    // This rule reads WelfareDataMgr, not UpPoolDataMgr, which matches the welfare event that
    // triggers it.
    if (m_switchPageMgr)
        m_switchPageMgr->SetTabRedNode(static_cast<int>(UpPoolUpToParPageType::SaleGift), WelfareDataMgr::Instance().CheckUpPoolDailyGiftRed());
}

}  // namespace KyvGame
