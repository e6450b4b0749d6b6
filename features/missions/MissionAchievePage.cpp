/*
 * Fills the achievement and challenge tabs and sends their claims. Each page refreshes when
 * created and again on its own event, reads its list from MissionDataMgr and passes the entries to
 * row widgets, which share the state display of MissionRowBase. The achievement page keeps one row
 * per entry, while the challenge page copies its entries and lets a recycling list ask for rows by
 * index. Clicks go to MissionNetMgr as requests and change nothing on the rows themselves; a row
 * looks different only after the next refresh. Challenge claims first pass the month-card
 * question.
 */
#include "features/missions/MissionAchievePage.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/FuncOpenCfgMgr.h"
#include "config/mgr/MissionAchieveConfigMgr.h"
#include "config/schema/Achievement.h"
#include "config/schema/Booty.h"
#include "config/schema/Param.h"
#include "config/schema/WorldBoss.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoopListView.h"
#include "engine/ui/RectTransform.h"
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "protocol/schema/AchieveAdvert.h"
#include "protocol/schema/MonthCardTrack.h"
#include "ui/common/CommonDialogs.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextCardTitle = 20010029;
constexpr int32_t kTextCardContent = 20110006;
constexpr int32_t kTextCardButton = 20010001;

// Sets the cell width so that two columns fit the scroll view. With a width of 600 and a spacing
// of 10 a cell gets (600 - 10) * 0.5 - 6 = 289, so two cells and the gap take 588 and leave 12
// spare. Nothing changes when either component is missing.
void TwoColumns(Engine::Transform* content, Engine::Transform* scrollView) {
    auto* grid = UIWindowBase::ComponentOf<Engine::GridLayoutGroup>(content);
    auto* scroll = dynamic_cast<Engine::RectTransform*>(scrollView);
    if (grid != nullptr && scroll != nullptr) grid->cellSize.x = (scroll->rect().width - grid->spacing.x) * 0.5f - 6;
}

}  // namespace

bool MissionAskMonthCard() {
    // An unset hook counts as no card. Past this line the result is true even if no ICommUI is
    // registered to show the dialog, so callers must give up the claim whenever they get true.
    if (MissionHooks::HaveBuyYueKa && MissionHooks::HaveBuyYueKa()) return false;
    TextConfigMgr& texts = TextConfigMgr::Instance();
    auto param = std::make_shared<CommonButtonTipUIParam>(texts.GetText(kTextCardContent), texts.GetText(kTextCardTitle),
                                                          texts.GetText(kTextCardButton), CommonButtonColor::ORANGE, [] {
                                                              // The purchase screen is looked up when the button
                                                              // is pressed, not when the dialog is built, so the
                                                              // callback holds no pointer that could go stale
                                                              // while the dialog is open.
                                                              if (auto* e = GameEvent::Get<IYueKaUI>()) e->ShowBuyYueKaUI();
                                                          });
    if (auto* e = GameEvent::Get<ICommUI>()) e->ShowCommonButtonTipUI(param);
    return true;
}

// ---- rows

void MissionRowBase::BindRow(const std::string& btnNode, bool achieveRow) {
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_tfProcessBar = FindChild("m_tfProcessBar");
    m_sliderProcess = FindChildComponent<Engine::Slider>("m_tfProcessBar/m_sliderProcess");
    m_textProgress = FindChildComponent<Engine::Text>("m_tfProcessBar/m_textProgress");
    m_btnGet = FindChildComponent<Engine::Button>(btnNode + "/m_btnGet");
    m_textGet = FindChildComponent<Engine::Text>(btnNode + "/m_btnGet/m_textGet");
    m_btnCantGet = FindChildComponent<Engine::Button>(btnNode + "/m_btnCantGet");
    m_textCantGet = FindChildComponent<Engine::Text>(btnNode + "/m_btnCantGet/m_textCantGet");
    m_goADRefresh = FindChild(btnNode + "/m_goADRefresh");
    m_btnADRefresh = FindChildComponent<Engine::Button>(btnNode + "/m_goADRefresh/m_btnADRefresh");
    m_textADRefresh = FindChildComponent<Engine::Text>(btnNode + "/m_goADRefresh/m_btnADRefresh/m_textADRefresh");
    m_goADFinish = FindChild(btnNode + "/m_goADFinish");
    m_btnADFinish = FindChildComponent<Engine::Button>(btnNode + "/m_goADFinish/m_btnADFinish");
    m_textADFinish = FindChildComponent<Engine::Text>(btnNode + "/m_goADFinish/m_btnADFinish/m_textADFinish");
    if (achieveRow) {
        m_tfRedNote = FindChild(btnNode + "/m_btnGet/m_tfRedNote");
        m_btnNoGet = FindChildComponent<Engine::Button>(btnNode + "/m_btnNoGet");
        m_textNoGet = FindChildComponent<Engine::Text>(btnNode + "/m_btnNoGet/m_textNoGet");
    }
    m_tfContent = FindChild("m_tfContent");
    m_itemTaskReward = MissionObjectOf(FindChild("m_tfContent/m_itemTaskReward"));
    m_imgFinish = FindChildComponent<Engine::Image>("m_imgFinish");
    m_textFinish = FindChildComponent<Engine::Text>("m_imgFinish/m_textFinish");
    // The template is only the source for the icons of ShowRewards, so it must not appear as a
    // reward itself.
    if (m_itemTaskReward) m_itemTaskReward->SetActive(false);
}

void MissionRowBase::BindButtons(std::function<void()> onGet, std::function<void()> onJump) {
    if (m_btnGet) m_btnGet->onClick.AddListener(std::move(onGet));
    if (m_btnCantGet) m_btnCantGet->onClick.AddListener(std::move(onJump));
    if (m_btnADRefresh) m_btnADRefresh->onClick.AddListener([this] { OnClickADRefreshBtn(); });
    if (m_btnADFinish) m_btnADFinish->onClick.AddListener([this] { OnClickADFinishBtn(); });
}

// Chooses the controls from the three flags. Done but not drawn shows the get button, the bar and
// the red dot; done and drawn shows only the finish mark; not done shows the bar with either the
// jump or the no-get button, depending on canJump. The flags are also stored, and the challenge
// row's claim checks m_isDone.
void MissionRowBase::ShowState(bool done, bool got, bool canJump) {
    m_isDone = done;
    m_isGot = got;
    const bool claimable = done && !got;
    MissionSetActive(m_btnGet.get(), claimable);
    MissionSetActive(m_btnCantGet.get(), !done && canJump);
    MissionSetActive(m_btnNoGet.get(), !done && !canJump);
    MissionSetActive(m_imgFinish.get(), done && got);
    MissionSetActive(m_tfProcessBar.get(), !(done && got));
    // The red dot is made the first time a row becomes claimable and then kept. A reused row that
    // is no longer claimable has to switch it off, which is why ShowRedNode runs with false as
    // well.
    if (claimable && m_redNoteIcon == nullptr && m_tfRedNote) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get());
    if (m_redNoteIcon) m_redNoteIcon->ShowRedNode(claimable);
    MissionSetActive(m_goADRefresh.get(), false);
    MissionSetActive(m_goADFinish.get(), false);
}

void MissionAchievePageItem::BindMemberProperty() {
    BindButtons([this] { OnClickGetBtn(); }, [this] { OnClickCantGetBtn(); });
    if (m_btnNoGet) m_btnNoGet->onClick.AddListener([this] { OnClickNoGetBtn(); });
}

void MissionAchievePageItem::SetValue(MissionAchieveInfo* info) {
    // Without an info or an entry the row stays exactly as it was, including m_id.
    if (info == nullptr || info->AchieveEntry() == nullptr) return;
    m_id = info->ID();
    const net::CSAchieveEntry& entry = *info->AchieveEntry();
    const ResDef::AchieveBaseConfig* cfg = info->m_baseConfig;
    // A completion time other than 0 means done. A missing config or a JumpID of 0 means there is
    // nowhere to go, so an unfinished row then shows the no-get button instead of the jump button.
    ShowState(entry.CompleteTime != 0, entry.HaveDrawn != 0, cfg != nullptr && cfg->JumpID != 0);
    MissionShowProgress(m_textProgress.get(), m_sliderProcess.get(), entry.Progress, cfg ? cfg->MaxProgress : 1);
    MissionSetText(m_textDesc.get(), cfg ? std::string(cfg->Desc) : std::string());
    ShowRewards(m_resPanels, info->Booties());
}

void MissionAchievePageItem::OnClickGetBtn() {
    // The row keeps just the id and finds the info again on each press, so it needs no pointer
    // into the data module that a later update could invalidate.
    MissionAchieveInfo* info = MissionDataMgr::Instance().GetAchieveInfo(m_id);
    if (info && info->IsDone()) MissionNetMgr::Instance().RequestDrawnAchieveAward(m_id);
}

void MissionAchievePageItem::OnClickCantGetBtn() {
    MissionAchieveInfo* info = MissionDataMgr::Instance().GetAchieveInfo(m_id);
    if (info && info->m_baseConfig) MissionJump(info->m_baseConfig->JumpID);
}

void MissionAchievePageItem::OnClickNoGetBtn() {
    MissionTip(kTextNoGet);
}

void MissionChallengePageItem::BindMemberProperty() { BindButtons([this] { OnClickGetBtn(); }, [this] { OnClickCantGetBtn(); }); }

void MissionChallengePageItem::SetValue(const net::CSYueKaTaskEntry& entry) {
    const ResDef::YueKaTaskConfig* cfg = MissionAchieveConfigMgr::Instance().GetMissionChallengeConfig(entry.MissionID);
    m_hasCfg = cfg != nullptr;
    // The row hides when the mission has no config. m_missionId and m_jumpId keep their earlier
    // values, and m_hasCfg is what stops OnClickCantGetBtn from jumping with them.
    if (cfg == nullptr) {
        Show(false);
        return;
    }
    // Rows are pooled, so this one may have been hidden by an entry without config and must be
    // shown again.
    Show(true);
    m_missionId = cfg->MissionID;
    m_jumpId = cfg->JumpID;
    MissionSetActive(m_tfProcessBar.get(), true);
    // canJump is fixed to true because this row binds no no-get button; with false an unfinished
    // mission would have no button at all.
    ShowState(entry.CompleteTime != 0, entry.HaveDrawn != 0, true);
    MissionShowProgress(m_textProgress.get(), m_sliderProcess.get(), entry.Progress, entry.ProgressMax);
    MissionSetText(m_textDesc.get(), std::string(cfg->MissionDesc));
    // A reward id without booty rows shows no icons, not those of the mission shown before.
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(cfg->RewardId));
    ShowRewards(m_resPanels, rows ? *rows : std::vector<const ResDef::BootyConfig*>{});
}

void MissionChallengePageItem::OnClickGetBtn() {
    // The done check comes first, so a press on an unfinished mission does not bring up the
    // purchase question.
    if (!m_isDone || MissionAskMonthCard()) return;
    MissionNetMgr::Instance().RequestChallengeMissionActiveAward(m_missionId);
}

void MissionChallengePageItem::OnClickCantGetBtn() {
    if (!m_hasCfg) return;
    // The window closes first, even when the jump then fails.
    if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<MissionAchieveUI>();
    UIJumpMgr::Instance().JumpUI(m_jumpId);
}

void MissionChallengePageItem::OnClickLockBtn() {
    if (const ResDef::FuncOpenConfig* cfg = FuncOpenCfgMgr::Instance().GetFuncOpenCfg(MissionFuncs::YueKaTask))
        if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(std::string(cfg->NotOpenTipsDesc));
}

// ---- pages

void MissionAchievePage::ScriptGenerator() {
    m_scrollRect = FindChild("m_scrollRect");
    m_tfContent = FindChild("m_scrollRect/Viewport/m_tfContent");
    m_itemTask = MissionObjectOf(FindChild("m_scrollRect/Viewport/m_tfContent/m_itemTask"));
}

void MissionAchievePage::RegisterEvent() { AddUIEvent(IMissionUI_Event::RefreshAchievePage(), this, &MissionAchievePage::Refresh); }

void MissionAchievePage::OnCreate() {
    // The column width and the hidden template are settled before Refresh creates the first rows
    // from that template.
    TwoColumns(m_tfContent.get(), m_scrollRect.get());
    if (m_itemTask) m_itemTask->SetActive(false);
    Refresh();
}

void MissionAchievePage::Refresh() {
    // Replaces the pointers kept from the last refresh, so AchieveList and the rows describe the
    // same state. The loop below stops at the shorter of the two lists, in case fewer rows exist
    // than entries.
    m_achieveList = MissionDataMgr::Instance().GetShowAchieveList();
    AdjustIconNum<MissionAchievePageItem>(&m_achievePageUIItems, static_cast<int>(m_achieveList.size()), m_tfContent.get(), m_itemTask.get());
    for (size_t i = 0; i < m_achieveList.size() && i < m_achievePageUIItems.size(); ++i) m_achievePageUIItems[i]->SetValue(m_achieveList[i]);
}

void MissionAchievePage::OnClickGetAllBtn() {
    if (MissionDataMgr::Instance().IsQuickGetAward()) MissionNetMgr::Instance().RequestAchieveAllAward();
}

// Constructor and destructor are defined here because the header only forward-declares
// CSYueKaTaskEntry, and destroying the unique_ptr elements of m_challengeList needs the complete
// type.
MissionChallengePage::MissionChallengePage() = default;
MissionChallengePage::~MissionChallengePage() = default;

void MissionChallengePage::ScriptGenerator() {
    m_scrollRect = FindChild("m_scrollRect");
    m_tfContent = FindChild("m_scrollRect/Viewport/m_tfContent");
    m_itemTask = MissionObjectOf(FindChild("m_scrollRect/Viewport/m_tfContent/m_itemTask"));
    m_btnGetAll = FindChildComponent<Engine::Button>("m_btnGetAll");
    m_textGet = FindChildComponent<Engine::Text>("m_btnGetAll/m_textGet");
    m_btnNoGetAll = FindChildComponent<Engine::Button>("m_btnNoGetAll");
}

void MissionChallengePage::BindMemberProperty() {
    if (m_btnGetAll) m_btnGetAll->onClick.AddListener([this] { OnClickGetAllBtn(); });
    if (m_btnNoGetAll) m_btnNoGetAll->onClick.AddListener([this] { OnClickNoGetAllBtn(); });
    // The recycling widget has to exist before the list is set up, since ListView reaches the view
    // through it and returns null otherwise.
    if (m_scrollRect)
        m_recycleListViewWidget = CreateWidget<UIRecycleListViewWidget<MissionChallengePageItem>>(m_scrollRect->sceneObject());
    // The list starts with no items and a callback into GetListItemByIndex; Refresh supplies the
    // real count. The callback captures this page, so the list must not call it after the page is
    // gone.
    if (Engine::LoopListView* view = ListView())
        view->InitListView(0, [this](Engine::LoopListView* v, int index) { return GetListItemByIndex(v, index); });
}

void MissionChallengePage::RegisterEvent() {
    AddUIEvent(IMissionUI_Event::RefreshChallengeMissionPage(), this, &MissionChallengePage::Refresh);
}

void MissionChallengePage::OnCreate() { Refresh(); }

Engine::LoopListView* MissionChallengePage::ListView() const {
    return m_recycleListViewWidget ? m_recycleListViewWidget->LoopRectView() : nullptr;
}

// Goes from each shown index to its list item, and from the item's id to the pooled row widget.
// Steps that find nothing are skipped, so the result can be shorter than the number of shown
// indexes.
std::vector<MissionChallengePageItem*> MissionChallengePage::Rows() const {
    std::vector<MissionChallengePageItem*> rows;
    Engine::LoopListView* view = ListView();
    if (view == nullptr) return rows;
    for (int index : view->ShownItemIndexes())
        if (Engine::LoopListViewItem* item = view->GetShownItemByItemIndex(index))
            if (MissionChallengePageItem* row = m_recycleListViewWidget->GetItem(item->ItemId())) rows.push_back(row);
    return rows;
}

void MissionChallengePage::Refresh() {
    const MissionDataMgr& data = MissionDataMgr::Instance();
    // A copy: the rows refill from it as they scroll in, whatever the store holds by then.
    m_challengeList.clear();
    for (const auto& entry : data.GetShowChallengeList()) {
        // Null entries are dropped here, so list indexes refer to m_challengeList and not to
        // positions in the store. GetListItemByIndex can then dereference its element unchecked.
        if (!entry) continue;
        m_challengeList.push_back(std::make_unique<net::CSYueKaTaskEntry>());
        entry->CopyTo(*m_challengeList.back());
    }
    if (Engine::LoopListView* view = ListView()) {
        // The copies are complete before the count is set, because the list may call back for
        // rows. Refreshing the shown items afterwards makes rows already on screen take the new
        // data even if the count is unchanged.
        view->SetListItemCount(static_cast<int>(m_challengeList.size()), true);
        view->RefreshAllShownItem();
    }
    // Exactly one of the two buttons is shown: get-all if something can be claimed, otherwise its
    // inactive counterpart.
    const bool any = data.IsQuickGetChallengeAward();
    MissionSetActive(m_btnGetAll.get(), any);
    MissionSetActive(m_btnNoGetAll.get(), !any);
}

Engine::LoopListViewItem* MissionChallengePage::GetListItemByIndex(Engine::LoopListView* /*view*/, int index) {
    // The negative check must come before the cast, which would turn -1 into a huge index. With
    // three entries, indexes 0 to 2 give a row and 3 gives null.
    if (index < 0 || static_cast<size_t>(index) >= m_challengeList.size() || m_recycleListViewWidget == nullptr) return nullptr;
    MissionChallengePageItem* row = m_recycleListViewWidget->CreateItem(m_itemTask.get());
    if (row == nullptr) return nullptr;
    // SetValue may hide the row when its mission has no config; the item is still returned, so the
    // list keeps one item per index.
    row->SetValue(*m_challengeList[static_cast<size_t>(index)]);
    return row->LoopItem();
}

void MissionChallengePage::OnClickGetAllBtn() {
    // Here the card question comes before the check for claimable missions, so without the card a
    // press asks even if nothing can be claimed any more.
    if (MissionAskMonthCard()) return;
    if (MissionDataMgr::Instance().IsQuickGetChallengeAward()) MissionNetMgr::Instance().RequestChallengeAllAward();
}

}  // namespace KyvGame
