/*
 * Draws the festival mission page from what FestMgr holds and sends claims to the server through
 * HolidayActNetMgr. RefreshUI is the centre: it copies and sorts the missions, lets the recycling
 * list pull rows through ProvideListItem, then fills the degree text, the boxes and the bar.
 * Claiming changes nothing on screen by itself; the page is redrawn when the UpdateTaskUI event
 * runs RefreshUI again. One pop-up is shared by the boxes, so it is created before they are
 * filled. ScriptGenerator has to run first, since it looks up the nodes the other methods use.
 */
#include "features/activities/festival/HolidayTaskUI.h"

#include <algorithm>
#include <string>

#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/StringFormat.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/activities/festival/HolidayActDataMgr.h"
#include "features/activities/festival/HolidayActNetMgr.h"
#include "features/activities/festival/HolidayActUI.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionAwardItems.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/FestivalMissionCumu.h"
#include "ui/common/RewardItem.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {


// Moves a node sideways and keeps its height; a null pointer or a node without a RectTransform is
// left alone.
void SetX(Engine::Transform* t, float x) {
    if (auto* r = dynamic_cast<Engine::RectTransform*>(t)) r->SetAnchoredPosition({x, r->anchoredPosition().y});
}

}  // namespace

// ---- box pop-up

void HolidayMissionUIBoxTip::ScriptGenerator() {
    m_imgArrow = FindChildComponent<Engine::Image>("m_imgArrow");
    m_tfContent = FindChild("m_imgArrow/m_tfContent");
    m_itemReward = ShopUi::ObjectOf(FindChild("m_imgArrow/m_tfContent/m_itemReward"));
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { Show(false); });
    WidgetUtil::SetActive(m_itemReward.get(), false);
}

// Fills the pop-up for the box at a zero-based index, then places arrow and content to suit that
// box. A null entry leaves the former content in place.
void HolidayMissionUIBoxTip::SetValue(const net::CSFestivalMissionActiveEntry* entry, int index) {
    if (entry == nullptr) return;
    const size_t n = FestAwardCount(entry->BootyAwardList);
    AdjustIconNum(&missionPageBoxTipItems, static_cast<int>(n), m_tfContent.get(), m_itemReward.get());
    for (size_t i = 0; i < n && i < missionPageBoxTipItems.size(); ++i)
        if (missionPageBoxTipItems[i]) missionPageBoxTipItems[i]->SetValue(entry->BootyAwardList.AwardItem[i]);
    // The new icons can change the content's width, and the shift below reads sizeDelta, so the
    // layout is rebuilt now instead of later in the frame.
    if (auto* rect = dynamic_cast<Engine::RectTransform*>(m_tfContent.get())) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // A sixth box or later points where the fifth does.
    const size_t slot = std::min<size_t>(index < 0 ? 0 : static_cast<size_t>(index), std::size(kArrowX) - 1);
    // Index -1 uses slot 0, index 2 uses slot 2 at 117, and index 7 is held to slot 4 at 294.
    if (m_imgArrow) SetX(m_imgArrow->transform(), kArrowX[slot]);
    // From the fifth box on, the content moves left by half its width less 20, so a width of 300
    // gives -130; earlier boxes keep it at 0.
    if (auto* content = dynamic_cast<Engine::RectTransform*>(m_tfContent.get()))
        content->SetAnchoredPosition({index >= 4 ? -0.5f * content->sizeDelta().x + 20 : 0.0f, content->anchoredPosition().y});
}

// ---- degree box

void HolidayMissionBoxItem::ScriptGenerator() {
    m_goFinish = ShopUi::ObjectOf(FindChild("m_goFinish"));
    m_btnBoxk = FindChildComponent<Engine::Button>("m_btnBoxk");
    m_imgBox = FindChildComponent<Engine::Image>("m_btnBoxk/m_imgBox");
    m_textNum = FindChildComponent<Engine::Text>("m_btnBoxk/m_imgBox/info/m_textNum");
    m_tfEffectRoot = FindChild("m_btnBoxk/m_tfEffectRoot");
    if (m_btnBoxk) m_btnBoxk->onClick.AddListener([this] { OnClickBoxkBtn(); });
}

// The effect is made once under its root; SetValue then shows or hides it by switching the root.
void HolidayMissionBoxItem::BindMemberProperty() {
    if (m_tfEffectRoot) CreateUIEffect(kEffectRedPoint, m_tfEffectRoot.get(), nullptr);
}

void HolidayMissionBoxItem::SetValue(const net::CSFestivalMissionActiveEntry* entry, int index, HolidayMissionUIBoxTip* boxTip) {
    if (entry == nullptr) return;
    ShopUi::SetText(m_textNum.get(), std::to_string(entry->ActiveDegree));
    // Stored before the degree check below, so a tap works even while there is no degree data to
    // draw the state from.
    m_entry = entry;
    m_curIndex = index;
    m_boxTip = boxTip;
    const net::CSNotifyFestivalMissionDegree* degree = FestMgr().GetHolidayMissionDegreeData();
    if (degree == nullptr) return;
    const bool reached = degree->ActiveDegree >= entry->ActiveDegree;
    WidgetUtil::SetActive(m_goFinish.get(), entry->HaveDrawn != 1 && reached);
    // Drawn is tested first, because a drawn box has usually been reached too and would otherwise
    // take the claimable picture. Equality counts as reached: a degree of 50 opens the box for 50.
    const std::string& sprite = entry->HaveDrawn == 1 ? FestMgr().ImgTaskBoxGot : !reached ? FestMgr().ImgTaskBoxNormal : FestMgr().ImgTaskBoxCanGet;
    FestSprite(m_imgBox.get(), sprite, true);
    // The effect goes by CompleteTime, the same test OnClickBoxkBtn uses, so it marks the boxes
    // whose tap sends a claim.
    WidgetUtil::SetActive(m_tfEffectRoot.get(), entry->CompleteTime != 0 && entry->HaveDrawn == 0);
}

// A claimable box sends its claim, named by its degree; in any other state a bound box opens the
// reward preview.
void HolidayMissionBoxItem::OnClickBoxkBtn() {
    if (m_entry == nullptr) return;
    if (m_entry->HaveDrawn == 0 && m_entry->CompleteTime != 0) return HolidayActNetMgr::Instance().SendFestivalDrawnDegreeAwardReq(m_entry->ActiveDegree);
    if (m_boxTip == nullptr) return;
    m_boxTip->Show(true);
    m_boxTip->SetValue(m_entry, m_curIndex);
}

// ---- mission row

void HolidayTaskItem::ScriptGenerator() {
    const std::string c = "itemContent/";
    m_imgBg = FindChildComponent<Engine::Image>(c + "m_imgBg");
    m_imgTitleMask = FindChildComponent<Engine::Image>(c + "m_imgBg/m_imgTitleMask");
    m_imgRopeLeft = FindChildComponent<Engine::Image>(c + "m_imgBg/m_imgRopeLeft");
    m_imgRopeRight = FindChildComponent<Engine::Image>(c + "m_imgBg/m_imgRopeRight");
    m_textDesc = FindChildComponent<Engine::Text>(c + "m_textDesc");
    m_tfAwardNode = FindChild(c + "ScrollAwardNode/Viewport/m_tfAwardNode");
    m_itemReward = ShopUi::ObjectOf(FindChild(c + "ScrollAwardNode/Viewport/m_tfAwardNode/m_itemReward"));
    m_tfProcessBar = FindChild(c + "m_tfProcessBar");
    m_sliderProcess = FindChildComponent<Engine::Slider>(c + "m_tfProcessBar/m_sliderProcess");
    m_textProgress = FindChildComponent<Engine::Text>(c + "m_tfProcessBar/m_textProgress");
    m_tfBtnNode = FindChild(c + "m_tfBtnNode");
    m_btnGet = FindChildComponent<Engine::Button>(c + "m_tfBtnNode/m_btnGet");
    m_textGet = FindChildComponent<Engine::Text>(c + "m_tfBtnNode/m_btnGet/m_textGet");
    m_btnCantGet = FindChildComponent<Engine::Button>(c + "m_tfBtnNode/m_btnCantGet");
    m_textCantGet = FindChildComponent<Engine::Text>(c + "m_tfBtnNode/m_btnCantGet/m_textCantGet");
    m_imgFinish = ShopUi::ObjectOf(FindChild(c + "m_tfBtnNode/m_imgFinish"));
    m_textFinish = FindChildComponent<Engine::Text>(c + "m_tfBtnNode/m_imgFinish/m_textFinish");
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnCantGet) m_btnCantGet->onClick.AddListener([this] { OnClickCantGetBtn(); });
}

void HolidayTaskItem::BindMemberProperty() {
    ShopUi::SetText(m_textFinish.get(), TextConfigMgr::Instance().GetText(kTextFinish));
    WidgetUtil::SetActive(m_itemReward.get(), false);
    SetItemStyle();
}

void HolidayTaskItem::SetItemStyle() { FestRowStyle(m_imgTitleMask.get(), m_imgRopeLeft.get(), m_imgRopeRight.get(), m_imgBg.get()); }

// Binds the row to a mission. The configuration tells what the mission is, the entry how far the
// player has come, and the entry may be missing. Rows are reused, so the buttons, the finish mark
// and the bar are set on both paths below.
void HolidayTaskItem::SetValue(const net::FestivalMissionCfgEntry* cfg) {
    if (cfg == nullptr) return;
    m_missionCfg = cfg;
    m_entry = FestMgr().GetHolidayMissionEntry(cfg->MissionID);
    ShopUi::SetText(m_textDesc.get(), cfg->MissionDesc);
    const int count = static_cast<int>(FestAwardCount(cfg->BootyList));
    AdjustIconNum<TaskRewardItem>(&m_itemList, count, m_tfAwardNode.get(), m_itemReward.get());
    for (int i = 0; i < count && i < static_cast<int>(m_itemList.size()); ++i)
        if (TaskRewardItem* r = m_itemList[static_cast<size_t>(i)]) r->SetValue(cfg->BootyList.AwardItem[static_cast<size_t>(i)]);
    if (m_entry == nullptr) {
        // A recycled row must not keep the last mission's buttons acting on this one.
        WidgetUtil::SetActive(m_btnGet.get(), false);
        WidgetUtil::SetActive(m_btnCantGet.get(), false);
        WidgetUtil::SetActive(m_imgFinish.get(), false);
        WidgetUtil::SetActive(m_tfProcessBar.get(), false);
        m_isDone = m_isGot = false;
        return;
    }
    m_isDone = m_entry->CompleteTime != 0;
    m_isGot = m_entry->HaveDrawn != 0;
    // Exactly one of the next three is shown: claim when done and not drawn, go when not done, the
    // finish mark when done and drawn.
    WidgetUtil::SetActive(m_btnGet.get(), m_isDone && !m_isGot);
    WidgetUtil::SetActive(m_btnCantGet.get(), !m_isDone);
    WidgetUtil::SetActive(m_imgFinish.get(), m_isDone && m_isGot);
    WidgetUtil::SetActive(m_tfProcessBar.get(), !(m_isDone && m_isGot));
    // A maximum of at least 1 avoids a division by zero, and the cap keeps the bar in range:
    // progress 7 of 5 becomes 5 over 5 with a full bar, and 0 of 0 becomes 0 over 1.
    const float max = static_cast<float>(std::max(m_entry->ProgressMax, 1));
    const float value = std::min(static_cast<float>(m_entry->Progress), max);
    ShopUi::SetText(m_textProgress.get(), StringFormat::Format("{0}/{1}", value, max));
    if (m_sliderProcess) m_sliderProcess->SetValueWithoutNotify(value / max);
}

// Only sends the request; the button stays until a later SetValue finds the mission drawn.
void HolidayTaskItem::OnClickGetBtn() {
    if (m_missionCfg) HolidayActNetMgr::Instance().SendFestivalDrawnAwardReq(m_missionCfg->MissionID);
}

void HolidayTaskItem::OnClickCantGetBtn() {
    if (m_missionCfg == nullptr) return;
    // Copied out before the window closes, since closing can take this row and the page's mission
    // copies with it. Nothing of the row is touched after that.
    const uint32_t jump = m_missionCfg->JumpID;
    if (UIManager* mgr = UIMgr()) mgr->CloseWindow<HolidayActUI>();
    UIJumpMgr::Instance().JumpUI(jump);
}

// ---- page

void HolidayTaskUI::ScriptGenerator() {
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_tfContent = FindChild("m_scrollRect/Viewport/m_tfContent");
    m_itemTask = ShopUi::ObjectOf(FindChild("m_scrollRect/Viewport/m_tfContent/m_itemTask"));
    m_imgActive = FindChildComponent<Engine::Image>("ActiveImage/m_imgActive");
    m_imgLine = FindChildComponent<Engine::Image>("ActiveImage/m_imgLine");
    m_sliderProgress = FindChildComponent<Engine::Slider>("ActiveBoxPanel/m_sliderProgress");
    m_tfBoxNode = FindChild("ActiveBoxPanel/m_tfBoxNode");
    m_itemBox = ShopUi::ObjectOf(FindChild("ActiveBoxPanel/m_tfBoxNode/m_itemBox"));
    m_imgActiveIcon = FindChildComponent<Engine::Image>("ActiveBoxPanel/m_imgActiveIcon");
    m_textActiveNum = FindChildComponent<Engine::Text>("ActiveBoxPanel/m_imgActiveIcon/m_textActiveNum");
    m_btnRule = FindChildComponent<Engine::Button>("m_btnRule");
    m_textTime = FindChildComponent<Engine::Text>("m_textTime");
    m_itemBoxInfo = ShopUi::ObjectOf(FindChild("m_itemBoxInfo"));
}

void HolidayTaskUI::BindMemberProperty() {
    CreateBoxTip();
    Engine::LoopListViewInitParam params;
    params.extraContentSize = DEFAULT_TOP_EXTRA_SIZE;
    m_list.Bind(*this, m_scrollRect.get(), params);
}

// Makes the pop-up at most once, so both the setup and each refresh can call it.
void HolidayTaskUI::CreateBoxTip() {
    if (m_boxTip == nullptr && m_itemBoxInfo) m_boxTip = CreateWidget<HolidayMissionUIBoxTip>(m_itemBoxInfo.get(), false);
}

void HolidayTaskUI::RegisterEvent() { AddUIEvent(IHolidayActUI_Event::UpdateTaskUI(), [this] { RefreshUI(); }); }

void HolidayTaskUI::OnCreate() {
    WidgetUtil::SetActive(m_itemTask.get(), false);
    WidgetUtil::SetActive(m_itemBox.get(), false);
    RefreshUI();
    // Without an entry for the mission activity no countdown starts and the time label keeps its
    // text.
    if (ActivityDataMgr::Instance().GetActivityEntry(FestAct::kMission) != nullptr)
        m_countdown.Start(m_textTime.get(), &FestTodayLeft, FestText::kTodayLeft, FormatTimeType::ChineseHourMinSecType, "HolidayTaskUI");
}

// The countdown writes into the page's time label, so it must not outlive the page.
void HolidayTaskUI::OnDestroy() {
    m_countdown.Stop();
    m_holidayMissionBoxItems.clear();
}

// Rebuilds the whole page, at creation and on each UpdateTaskUI event. Missing configuration or
// degree data skips only the parts that need it.
void HolidayTaskUI::RefreshUI() {
    if (const net::CSNotifyFestivalMissionCfg* cfg = FestMgr().MissionCfg()) FestSprite(m_imgActiveIcon.get(), cfg->ActiveDegreeIcon);
    FestSprite(m_imgActive.get(), FestMgr().ImgTaskBannerBg);
    FestSprite(m_imgLine.get(), FestMgr().ImgBannerBeam);
    std::vector<std::unique_ptr<net::FestivalMissionCfgEntry>> copies;
    m_missionList.clear();
    for (const auto& c : FestMgr().GetHolidayMissionCfgList()) {
        copies.push_back(std::make_unique<net::FestivalMissionCfgEntry>());
        c->CopyTo(*copies.back());
        m_missionList.push_back(copies.back().get());
    }
    // Moving the vector hands over the heap records without relocating them, so the pointers just
    // put in m_missionList stay valid. The former copies die here, and the list refresh below
    // binds rows to the new ones.
    m_missionCopies = std::move(copies);
    SortList(m_missionList);
    // The list has to be sorted by now, because ProvideListItem finds a mission by its position in
    // it.
    m_list.Refresh(static_cast<int>(m_missionList.size()), [this](int index) { return ProvideListItem(m_list.View(), index); }, -1);

    const auto& boxes = FestMgr().GetHolidayMissionActEntryList();
    const net::CSNotifyFestivalMissionDegree* degree = FestMgr().GetHolidayMissionDegreeData();
    if (degree) {
        // The count field is capped by the real list size, so a count that is too large cannot
        // read past the end.
        const size_t n = std::min<size_t>(degree->ActiveAwardNum, degree->ActiveAwardList.size());
        // Without tiers the count shows the degree over itself.
        uint32_t next = degree->ActiveDegree;
        if (n > 0) {
            // The last tier is the answer once the degree has passed them all. With tiers 20, 50
            // and 100, a degree of 60 gives 100, 50 gives 50 and 130 gives 100. The search stops
            // at the first match, so it relies on tiers in rising order.
            next = degree->ActiveAwardList[n - 1].ActiveDegree;
            for (size_t i = 0; i < n; ++i)
                if (degree->ActiveAwardList[i].ActiveDegree >= degree->ActiveDegree) {
                    next = degree->ActiveAwardList[i].ActiveDegree;
                    break;
                }
        }
        ShopUi::SetText(m_textActiveNum.get(), TextConfigMgr::Instance().GetText(kTextDegree, degree->ActiveDegree, next));
    }
    CreateBoxTip();
    AdjustIconNum(&m_holidayMissionBoxItems, static_cast<int>(boxes.size()), m_tfBoxNode.get(), m_itemBox.get());
    std::vector<int32_t> degrees;
    for (size_t i = 0; i < boxes.size() && i < m_holidayMissionBoxItems.size(); ++i) {
        if (m_holidayMissionBoxItems[i]) m_holidayMissionBoxItems[i]->SetValue(boxes[i].get(), static_cast<int>(i), m_boxTip);
        degrees.push_back(static_cast<int32_t>(boxes[i]->ActiveDegree));
    }
    // With no boxes the bar is full; with no degree data it keeps its last value. Setting it
    // without notice keeps the slider's change listeners quiet.
    if (degree && m_sliderProgress)
        m_sliderProgress->SetValueWithoutNotify(degrees.empty() ? 1.0f : UICommonCfg::GetSliderProgressValue(static_cast<float>(degree->ActiveDegree), degrees));
}

void HolidayTaskUI::SortList(std::vector<const net::FestivalMissionCfgEntry*>& list) {
    // A mission without an entry counts as neither drawn nor finished, so it sorts among the open
    // ones.
    auto got = [](const net::FestivalMissionCfgEntry& c) {
        const net::CSFestivalMissionEntry* e = FestMgr().GetHolidayMissionEntry(c.MissionID);
        return e != nullptr && e->HaveDrawn != 0;
    };
    auto done = [](const net::FestivalMissionCfgEntry& c) {
        const net::CSFestivalMissionEntry* e = FestMgr().GetHolidayMissionEntry(c.MissionID);
        return e != nullptr && e->CompleteTime != 0;
    };
    // With mission 1 unfinished, 2 and 4 claimable and 3 drawn, the order becomes 2, 4, 1, 3.
    std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
        if (got(*a) != got(*b)) return !got(*a);
        if (done(*a) != done(*b)) return done(*a);
        return a->MissionID < b->MissionID;
    });
}

// The list calls this for a row it wants to show; an index outside the current missions yields no
// row.
Engine::LoopListViewItem* HolidayTaskUI::ProvideListItem(Engine::LoopListView*, int index) {
    if (index < 0 || index >= static_cast<int>(m_missionList.size())) return nullptr;
    HolidayTaskItem* row = m_list.Make(m_itemTask.get(), index);
    if (row == nullptr) return nullptr;
    row->SetValue(m_missionList[static_cast<size_t>(index)]);
    return row->LoopItem();
}

}  // namespace KyvGame
