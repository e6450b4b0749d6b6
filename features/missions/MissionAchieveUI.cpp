/*
 * Opens the mission window, builds its tabs and fills the daily mission page. A UI event leads the
 * controller to show the window, which binds one page per open mission type and then switches to
 * the type asked for. The daily page reads missions and activity boxes from MissionDataMgr and
 * pours them into row and box widgets on creation and on every refresh event. Claims go out
 * through MissionNetMgr and do not touch the widgets directly. The small Mission helpers at the
 * top are shared with the other tabs and mostly accept null controls, so a prefab may leave nodes
 * out.
 */
#include "features/missions/MissionAchieveUI.h"
#include "features/missions/MissionAwardItems.h"
#include "ui/common/CurrencyDisplayBlock.h"

#include <algorithm>
#include <string>

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/MissionAchieveConfigMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Mission.h"
#include "core/app/DLogger.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/text/TextConfigMgr.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/screens/HeroUiUtil.h"
#include "features/missions/MissionAchievePage.h"
#include "features/missions/MissionDataMgr.h"
#include "features/missions/MissionNetMgr.h"
#include "features/missions/MissionOfferRewardPage.h"
#include "protocol/schema/DailyMissionPillEmoji.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/RedNoteIcon.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/UIJumpMgr.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/kit/UIEffectGo.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

namespace {

constexpr int32_t kTextDailyTab = 20110001;
constexpr int32_t kTextOfferTab = 20490001;
constexpr int32_t kTextChallengeTab = 20610001;
constexpr int32_t kTextAchieveTab = 20110002;
constexpr int32_t kTextFinished = 20110004;
constexpr int kTabFontSize = 28;
constexpr const char* kBoxClosed = "icon_tybx_baoxiang06";
constexpr const char* kBoxOpened = "icon_tybx_baoxiang06_a";


}  // namespace

// Passes null through, so the result of a failed FindChild can be stored directly as an absent
// template.
Engine::SceneObject* MissionObjectOf(Engine::Transform* t) { return t ? t->sceneObject() : nullptr; }

void MissionTip(int32_t textId) {
    // Without a UI manager the tip is dropped silently.
    if (UIManager* mgr = UISys::Mgr()) mgr->ShowTipMsg(TextConfigMgr::Instance().GetText(textId));
}

void MissionSetText(Engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

// Switches the whole scene object and not just the component, so the children of a button or image
// go with it. Null is ignored, and the rows use that for controls their prefab does not have.
void MissionSetActive(const Engine::Component* c, bool active) {
    if (c && c->sceneObject()) c->sceneObject()->SetActive(active);
}

void MissionSetActive(Engine::Transform* t, bool active) { WidgetUtil::SetActive(t, active); }

void MissionShowProgress(Engine::Text* text, Engine::Slider* slider, int64_t progress, int64_t max) {
    // A maximum below 1 becomes 1, which keeps the division below from dividing by zero. Progress
    // is capped at the maximum: 7 of 5 counts as 5 of 5 and gives a slider value of 1.
    const int64_t top = std::max<int64_t>(max, 1);
    const int64_t value = std::min(progress, top);
    const TextConfigMgr& texts = TextConfigMgr::Instance();
    // The floor of 0 is needed before the cast, because a negative progress would turn into an
    // enormous unsigned number in the text.
    MissionSetText(text, texts.Numdispose(static_cast<uint64_t>(std::max<int64_t>(value, 0))) + "/" +
                             texts.Numdispose(static_cast<uint64_t>(top)));
    if (slider) slider->SetValue(static_cast<float>(value) / static_cast<float>(top));
}

bool MissionJump(uint32_t jumpID) {
    const bool jumped = UIJumpMgr::Instance().JumpUI(jumpID);
    // The window closes only after a successful jump, so a failed one leaves the player where they
    // were. The three ids listed here keep it open even on success.
    if (jumped && jumpID != 5 && jumpID != 100 && jumpID != 190)
        if (UIManager* mgr = UISys::Mgr()) mgr->CloseWindow<MissionAchieveUI>();
    return jumped;
}

// ---- controller

void MissionUIController::RegUIMessage() {
    GameEvent::AddListener(IMissionUI_Event::ShowMissionAchieveUI(), &MissionUIController::ShowMissionAchieveUI);
}

void MissionUIController::ShowMissionAchieveUI(MissionType type) {
    if (UIManager* mgr = UISys::Mgr())
        mgr->ShowWindowAsync<MissionAchieveUI>([type](MissionAchieveUI* w) {
            if (w) w->Init(type);
        });
}

// ---- window

void MissionAchieveUI::ScriptGenerator() {
    m_tfCurrency = FindChild("m_tfCurrency");
    m_btnClose = FindChildComponent<Engine::Button>("TitleBg/m_btnClose");
    m_tfTabNode = FindChild("tabScrollView/Viewport/m_tfTabNode");
    m_itemTab = MissionObjectOf(FindChild("tabScrollView/Viewport/m_tfTabNode/m_itemTab"));
    m_tfActivityPanel = FindChild("m_tfActivityPanel");
}

void MissionAchieveUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
    CreateSwitch();
}

void MissionAchieveUI::CreateSwitch() {
    // Without both nodes no switch is made. m_switchPageMgr then stays null, which Init takes as
    // the sign to close the window.
    if (!m_tfTabNode || !m_tfActivityPanel) return;
    m_switchPageMgr = std::make_unique<SwitchPageMgr>(m_tfTabNode.get(), m_tfActivityPanel.get(), this);
    // Each page bound here is also added to m_missionTypes, and the two must stay in step:
    // CheckIsOpen knows a tab only from that list. The daily page is bound unconditionally and
    // first, so front() below is valid even when all the other functions are closed.
    m_switchPageMgr->BindChildPage<MissionPage>(static_cast<int>(MissionType::DailyMission), kTextDailyTab);
    m_missionTypes.push_back(MissionType::DailyMission);
    // This check and the two after it run once, while the window is being built. A function that
    // opens later gets its tab the next time the window is created.
    if (MissionFuncs::IsOpen(MissionFuncs::RewardMission)) {
        m_switchPageMgr->BindChildPage<MissionOfferRewardPage>(static_cast<int>(MissionType::OfferReward), kTextOfferTab);
        m_missionTypes.push_back(MissionType::OfferReward);
    }
    if (MissionFuncs::IsOpen(MissionFuncs::YueKaTask)) {
        m_switchPageMgr->BindChildPage<MissionChallengePage>(static_cast<int>(MissionType::ChallengeMission), kTextChallengeTab);
        m_missionTypes.push_back(MissionType::ChallengeMission);
    }
    if (MissionFuncs::IsOpen(MissionFuncs::TaskAchieve)) {
        m_switchPageMgr->BindChildPage<MissionAchievePage>(static_cast<int>(MissionType::Achieve), kTextAchieveTab);
        m_missionTypes.push_back(MissionType::Achieve);
    }
    // The tabs are created after all the pages are bound, starting from the daily one. Without the
    // tab template the pages are still bound but no tabs appear.
    if (m_itemTab) m_switchPageMgr->CreatTab<SwitchTabItem>(static_cast<int>(m_missionTypes.front()), m_itemTab.get(), true, true);
    CheckRedNode();
    m_switchPageMgr->SetTabFontSize(kTabFontSize);
}

void MissionAchieveUI::CheckRedNode() {
    if (!m_switchPageMgr) return;
    const std::pair<MissionType, RedNoteNotify> notes[] = {{MissionType::DailyMission, RedNoteNotify::RedMissionPage},
                                                           {MissionType::Achieve, RedNoteNotify::MissionAchievePage},
                                                           {MissionType::ChallengeMission, RedNoteNotify::MissionChallengePage},
                                                           {MissionType::OfferReward, RedNoteNotify::MissionOfferRewardPage}};
    // Types whose function is closed have no tab to mark, so they are skipped.
    for (const auto& [type, note] : notes)
        if (CheckIsOpen(type)) m_switchPageMgr->SetTabNofityType(static_cast<int>(type), note, false);
}

// Falls back to the first tab only if the page currently shown is not one of the open types. A
// page already chosen, for example through Init, is therefore left alone.
void MissionAchieveUI::OnCreate() {
    HeroUi::PlaySound(kSoundTabLan);
    if (m_tfCurrency) m_currencyDisplayBlock = CreateWidgetByType<CurrencyDisplayBlock>(m_tfCurrency.get(), true);
    // The first tab's page loads once the window exists.
    if (m_switchPageMgr && !m_missionTypes.empty() && !CheckIsOpen(static_cast<MissionType>(m_switchPageMgr->GetCurShowType())))
        m_switchPageMgr->SwichPage(static_cast<int>(m_missionTypes.front()));
}

// With the list empty CheckIsOpen answers false for every type, so a late Init or CheckRedNode no
// longer touches a tab.
void MissionAchieveUI::OnDestroy() { m_missionTypes.clear(); }

bool MissionAchieveUI::CheckIsOpen(MissionType type) const {
    return std::find(m_missionTypes.begin(), m_missionTypes.end(), type) != m_missionTypes.end();
}

void MissionAchieveUI::Init(MissionType type) {
    if (!m_switchPageMgr) {
        Close();
        return;
    }
    // A type whose function is closed is ignored, and the window stays on the tab it has.
    if (!m_missionTypes.empty() && CheckIsOpen(type)) m_switchPageMgr->SwichPage(static_cast<int>(type));
}

// ---- box tip

void DailyMissionBoxTipItem::ScriptGenerator() {
    m_imgQuality = FindChildComponent<Engine::Image>("m_goComm/m_imgQuality");
    m_imgIcon = FindChildComponent<Engine::Image>("m_goComm/m_imgIcon");
    m_textNum = FindChildComponent<Engine::Text>("m_textNum");
}

DailyMissionBoxTipItem::DailyMissionBoxTipItem() = default;
DailyMissionBoxTipItem::~DailyMissionBoxTipItem() = default;

void DailyMissionBoxTipItem::BindMemberProperty() {
    Engine::SceneObject* self = gameObject();
    if (self == nullptr) return;
    m_btn = self->GetComponent<Engine::Button>();
    // The reward node may come without a button, so one is added to make the icon clickable; an
    // existing button is reused rather than doubled.
    if (!m_btn) m_btn = self->AddComponent<Engine::Button>();
    m_btn->onClick.AddListener([this] { OnClick(); });
}

void DailyMissionBoxTipItem::SetValue(const net::CSBootyAwardItem& item) {
    // The show data is kept as a member because OnClick needs it later. If there is none, the two
    // sprites stay as they were, but the count is still written.
    m_showData = BootyHelper::GetBaseShowData(item);
    if (m_showData) {
        UICommonCfg::SetSprite(m_imgQuality.get(), m_showData->QualityIconName);
        UICommonCfg::SetSprite(m_imgIcon.get(), m_showData->Icon);
    }
    MissionSetText(m_textNum.get(), std::to_string(item.AwardItemCnt));
}

void DailyMissionBoxTipItem::OnClick() { BootyHelper::CommonClickFunc(m_showData.get(), 0); }

void TaskActiveItem::ScriptGenerator() {
    m_imgIcon = FindChildComponent<Engine::Image>("m_imgIcon");
    m_textActiveNum = FindChildComponent<Engine::Text>("m_textActiveNum");
}

void TaskActiveItem::SetActiveNum(uint32_t num) { MissionSetText(m_textActiveNum.get(), std::to_string(num)); }

void DailyMissionUIBoxTip::ScriptGenerator() {
    m_imgArrow = FindChildComponent<Engine::Image>("m_imgArrow");
    m_tfContent = FindChild("m_imgArrow/m_tfContent");
    m_itemReward = MissionObjectOf(FindChild("m_imgArrow/m_tfContent/m_itemReward"));
    m_btnClosePanel = FindChildComponent<Engine::Button>("m_btnClosePanel");
}

void DailyMissionUIBoxTip::BindMemberProperty() {
    if (m_itemReward) m_itemReward->SetActive(false);
    if (m_btnClosePanel) m_btnClosePanel->onClick.AddListener([this] { OnClickClosePanelBtn(); });
}

void DailyMissionUIBoxTip::SetValue(const net::CSDailyMissionActiveEntry* entry, int index) {
    if (entry == nullptr) return;
    const net::CSBootyAwardList& list = entry->BootyAwardList;
    // The count comes with the message while the array has a fixed size, so it is forced into
    // range before it is used as a loop bound. With 10 slots, a count of 12 becomes 10 and -1
    // becomes 0.
    const int n = std::clamp<int>(list.AwardItemCnt, 0, static_cast<int>(list.AwardItem.size()));
    AdjustIconNum<DailyMissionBoxTipItem>(&missionPageBoxTipItems, n, m_tfContent.get(), m_itemReward.get());
    for (int i = 0; i < n && i < static_cast<int>(missionPageBoxTipItems.size()); ++i)
        missionPageBoxTipItems[static_cast<size_t>(i)]->SetValue(list.AwardItem[static_cast<size_t>(i)]);
    // Laid out now: the placement below reads the content's width.
    if (auto* content = m_tfContent ? Engine::RectTransform::Of(m_tfContent.get()) : nullptr) Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    if (auto* arrow = m_imgArrow ? dynamic_cast<Engine::RectTransform*>(m_imgArrow->transform()) : nullptr) {
        // Picks the arrow position for the box pressed. The index is raised to 0 before the cast,
        // since -1 would otherwise become a huge size_t, and an index past the table uses its last
        // entry.
        const size_t at = std::min<size_t>(static_cast<size_t>(std::max(index, 0)), std::size(kArrowX) - 1);
        Engine::Vector2 pos = arrow->anchoredPosition();
        pos.x = kArrowX[at];
        arrow->SetAnchoredPosition(pos);
    }
    if (auto* content = m_tfContent ? dynamic_cast<Engine::RectTransform*>(m_tfContent.get()) : nullptr) {
        Engine::Vector2 pos = content->anchoredPosition();
        // From the fifth box on, the content moves left by half its width less 20: at index 4 with
        // a width of 300, x is 20 - 150 = -130. Boxes 0 to 3 get 0, which also undoes the shift
        // left by an earlier press, as all boxes share one tip. Only x changes; y is kept as read.
        pos.x = index > 3 ? 20 - content->rect().width / 2 : 0;
        content->SetAnchoredPosition(pos);
    }
}

// ---- box

void MissionPageBoxItem::ScriptGenerator() {
    m_btnBoxk = FindChildComponent<Engine::Button>("m_btnBoxk");
    m_dimgBox = FindChildComponent<WukGame::WukImage>("m_btnBoxk/m_dimgBox");
    m_tfEffect1 = FindChild("m_btnBoxk/m_dimgBox/m_tfEffect1");
    m_tfEffect2 = FindChild("m_btnBoxk/m_dimgBox/m_tfEffect2");
    m_textNum = FindChildComponent<Engine::Text>("m_btnBoxk/info/m_textNum");
    m_tfEffectRoot = FindChild("m_btnBoxk/redNote/m_tfEffectRoot");
}

void MissionPageBoxItem::BindMemberProperty() {
    if (m_btnBoxk) m_btnBoxk->onClick.AddListener([this] { OnClickBoxkBtn(); });
    // The red-point effect is created once for the box's lifetime, and SetValue shows or hides it
    // by switching its root.
    if (m_tfEffectRoot) CreateUIEffect(kEffectRedPoint, m_tfEffectRoot.get(), nullptr);
}

void MissionPageBoxItem::SetValue(const net::CSDailyMissionActiveEntry& entry, int index, DailyMissionUIBoxTip* boxTips) {
    MissionSetText(m_textNum.get(), std::to_string(entry.ActiveDegree));
    m_boxTip = boxTips;
    m_curIndex = index;
    // The threshold doubles as the key by which a later press finds the entry again; no pointer to
    // the entry is kept.
    m_activeDegree = entry.ActiveDegree;
    // A box is in one of three looks: not completed is closed without effects, completed with
    // HaveDrawn 0 is closed with effects, and completed with HaveDrawn 1 is open without effects.
    const bool opened = entry.CompleteTime != 0 && entry.HaveDrawn == 1;
    if (m_dimgBox) WukGame::UISpriteHelper::Instance().SetSprite(m_dimgBox.get(), opened ? kBoxOpened : kBoxClosed, true);
    const bool claimable = entry.CompleteTime != 0 && entry.HaveDrawn == 0;
    MissionSetActive(m_tfEffectRoot.get(), claimable);
    if (claimable) {
        // The two claimable effects are created when first needed and then reused, so a box that
        // never becomes claimable never loads them. The lines below this block switch them off
        // again once the box has been claimed.
        if (!m_effect01 && m_tfEffect1) m_effect01 = CreateUIEffect(kEffectClaimable1, m_tfEffect1.get(), nullptr);
        if (!m_effect02 && m_tfEffect2) m_effect02 = CreateUIEffect(kEffectClaimable2, m_tfEffect2.get(), nullptr);
    }
    if (m_effect01) m_effect01->SetActive(claimable);
    if (m_effect02) m_effect02->SetActive(claimable);
}

void MissionPageBoxItem::OnClickBoxkBtn() {
    // The entry is read again: the module may have replaced it since.
    const net::CSDailyMissionActiveEntry* entry = nullptr;
    for (const auto& box : MissionDataMgr::Instance().GetDailyMissionActiveDegreeList())
        if (box->ActiveDegree == m_activeDegree) entry = box.get();
    // The threshold may have disappeared from the list since the box was filled; the press then
    // does nothing.
    if (entry == nullptr) return;
    // A claimable box is claimed at once, without showing its contents. Boxes not yet completed
    // and boxes already drawn fall through to the tip.
    if (entry->HaveDrawn == 0 && entry->CompleteTime != 0) {
        MissionNetMgr::Instance().RequestDailyMissionActiveAward(entry->ActiveDegree);
        return;
    }
    if (m_boxTip) {
        // The tip is shared by all the boxes, so it is refilled on every press with this box's
        // rewards and position.
        m_boxTip->Show(true);
        m_boxTip->SetValue(entry, m_curIndex);
    }
}

// ---- daily row

void MissionPageUIItem::ScriptGenerator() {
    // Binds the same kind of controls as the rows of the other tabs, but on its own and without a
    // no-get button. Every path is relative to the row, and a missing node leaves its reference
    // null for the checks that follow.
    m_textDesc = FindChildComponent<Engine::Text>("m_textDesc");
    m_tfProcessBar = FindChild("m_tfProcessBar");
    m_sliderProcess = FindChildComponent<Engine::Slider>("m_tfProcessBar/m_sliderProcess");
    m_textProgress = FindChildComponent<Engine::Text>("m_tfProcessBar/m_textProgress");
    m_imgFinish = FindChildComponent<Engine::Image>("m_imgFinish");
    m_textFinish = FindChildComponent<Engine::Text>("m_imgFinish/m_textFinish");
    m_tfContent = FindChild("m_tfContent");
    m_btnGet = FindChildComponent<Engine::Button>("BtnNode/m_btnGet");
    m_textGet = FindChildComponent<Engine::Text>("BtnNode/m_btnGet/m_textGet");
    m_tfRedNote = FindChild("BtnNode/m_btnGet/m_tfRedNote");
    m_btnCantGet = FindChildComponent<Engine::Button>("BtnNode/m_btnCantGet");
    m_textCantGet = FindChildComponent<Engine::Text>("BtnNode/m_btnCantGet/m_textCantGet");
    m_goADRefresh = FindChild("BtnNode/m_goADRefresh");
    m_btnADRefresh = FindChildComponent<Engine::Button>("BtnNode/m_goADRefresh/m_btnADRefresh");
    m_textADRefresh = FindChildComponent<Engine::Text>("BtnNode/m_goADRefresh/m_btnADRefresh/m_textADRefresh");
    m_goADFinish = FindChild("BtnNode/m_goADFinish");
    m_btnADFinish = FindChildComponent<Engine::Button>("BtnNode/m_goADFinish/m_btnADFinish");
    m_textADFinish = FindChildComponent<Engine::Text>("BtnNode/m_goADFinish/m_btnADFinish/m_textADFinish");
    m_itemTaskReward = MissionObjectOf(FindChild("m_tfContent/m_itemTaskReward"));
    m_itemTaskActive = FindChild("m_tfContent/m_itemTaskActive");
}

void MissionPageUIItem::BindMemberProperty() {
    if (m_btnGet) m_btnGet->onClick.AddListener([this] { OnClickGetBtn(); });
    if (m_btnCantGet) m_btnCantGet->onClick.AddListener([this] { OnClickCantGetBtn(); });
    if (m_btnADRefresh) m_btnADRefresh->onClick.AddListener([this] { OnClickADRefreshBtn(); });
    if (m_btnADFinish) m_btnADFinish->onClick.AddListener([this] { OnClickADFinishBtn(); });
    // The reward template serves only as the source for the icons made in SetValue.
    if (m_itemTaskReward) m_itemTaskReward->SetActive(false);
}

void MissionPageUIItem::OnCreate() { MissionSetText(m_textFinish.get(), TextConfigMgr::Instance().GetText(kTextFinished)); }

void MissionPageUIItem::SetValue(const net::CSDailyMissionEntry& entry) {
    const ResDef::MissionConfig* cfg = MissionAchieveConfigMgr::Instance().GetDailyMissionCfg(entry.MissionID);
    if (cfg == nullptr) {
        // A reused row must not go on acting for the mission it showed before.
        DLogger::Warning("daily mission {0} has no config row", entry.MissionID);
        // Clearing the config is what disables the jump, since OnClickCantGetBtn checks
        // m_missionCfg before it acts.
        m_missionCfg = nullptr;
        m_missionId = 0;
        Show(false);
        return;
    }
    Show(true);
    m_missionCfg = cfg;
    m_missionId = entry.MissionID;
    m_isDone = entry.CompleteTime != 0;
    m_isGot = entry.HaveDrawn != 0;
    MissionSetText(m_textDesc.get(), std::string(cfg->MissionDesc));
    // Starts empty, so a mission without a reward id, or with an id that has no booty rows, brings
    // the icon count to 0 instead of leaving the icons of the previous mission.
    std::vector<const ResDef::BootyConfig*> rewards;
    // Only the first reward id is shown, and 0 there means no reward.
    if (cfg->RewardIdList[0] != 0)
        if (const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(static_cast<int32_t>(cfg->RewardIdList[0]))) rewards = *rows;
    AdjustIconNum<TaskRewardItem>(&m_itemList, static_cast<int>(rewards.size()), m_tfContent.get(), m_itemTaskReward.get());
    for (size_t i = 0; i < rewards.size() && i < m_itemList.size(); ++i)
        if (m_itemList[i]) m_itemList[i]->SetValue(rewards[i]);
    // Done but not drawn gives the get button with its red dot; not done gives the jump button,
    // whatever the config's JumpID is; done and drawn swaps the progress bar for the finish mark.
    const bool claimable = m_isDone && !m_isGot;
    MissionSetActive(m_btnGet.get(), claimable);
    MissionSetActive(m_btnCantGet.get(), !m_isDone);
    MissionSetActive(m_imgFinish.get(), m_isDone && m_isGot);
    MissionSetActive(m_tfProcessBar.get(), !(m_isDone && m_isGot));
    // Created on the first claimable mission and kept from then on, so the call below must also
    // switch it off when the row later shows another state.
    if (claimable && m_redNoteIcon == nullptr && m_tfRedNote) m_redNoteIcon = CreateWidgetByType<RedNoteIcon>(m_tfRedNote.get());
    if (m_redNoteIcon) m_redNoteIcon->ShowRedNode(claimable);
    // The target comes from the entry and not from the config row.
    MissionShowProgress(m_textProgress.get(), m_sliderProcess.get(), entry.Progress, entry.ProgressMax);
    MissionSetActive(m_goADRefresh.get(), false);
    MissionSetActive(m_goADFinish.get(), false);
}

void MissionPageUIItem::OnClickGetBtn() {
    // One press claims every claimable daily mission.
    if (MissionDataMgr::Instance().IsQuickGetDailyAward()) MissionNetMgr::Instance().RequestDailyAllAward();
}

void MissionPageUIItem::OnClickCantGetBtn() {
    // m_missionCfg is null before the first SetValue and after a mission without config, and the
    // press is ignored in both cases.
    if (m_missionCfg) MissionJump(m_missionCfg->JumpID);
}

// ---- daily page

void MissionPage::ScriptGenerator() {
    m_sliderProgress = FindChildComponent<Engine::Slider>("ActiveBoxPanel/m_sliderProgress");
    m_textActiveNum = FindChildComponent<Engine::Text>("ActiveBoxPanel/imgBg/m_textActiveNum");
    m_tfBoxNode = FindChild("ActiveBoxPanel/m_tfBoxNode");
    m_itemBox = MissionObjectOf(FindChild("ActiveBoxPanel/m_tfBoxNode/m_itemBox"));
    m_itemBoxInfo = FindChild("m_itemBoxInfo");
    m_scrollRect = FindChild("m_scrollRect");
    m_rectTaskContent = FindChild("m_scrollRect/Viewport/m_rectTaskContent");
    m_itemTask = MissionObjectOf(FindChild("m_scrollRect/Viewport/m_rectTaskContent/m_itemTask"));
}

void MissionPage::RegisterEvent() { AddUIEvent(IMissionUI_Event::RefreshMissionPage(), this, &MissionPage::Refresh); }

void MissionPage::OnCreate() {
    // Both templates are hidden and the cell width is set before Refresh fills the page. The box
    // tip is also made first, because Refresh hands it to every box.
    if (m_itemBox) m_itemBox->SetActive(false);
    if (m_itemTask) m_itemTask->SetActive(false);
    InitContentSize();
    CreateBoxTip();
    Refresh();
}

void MissionPage::OnHidden() {
    // Closes the tip together with the page, so that it is not still open when the player comes
    // back to this tab.
    if (m_boxTip) m_boxTip->Show(false);
}

void MissionPage::InitContentSize() {
    auto* grid = ComponentOf<Engine::GridLayoutGroup>(m_rectTaskContent);
    auto* scroll = m_scrollRect ? dynamic_cast<Engine::RectTransform*>(m_scrollRect.get()) : nullptr;
    if (grid == nullptr || scroll == nullptr) return;
    // Fits two columns into the scroll view: a width of 650 with a spacing of 10 gives (650 - 10)
    // * 0.5 - 6 = 314, so two cells and the gap take 638 and leave 12 spare.
    grid->cellSize.x = (scroll->rect().width - grid->spacing.x) * 0.5f - 6;
}

void MissionPage::CreateBoxTip() {
    // Does nothing if the tip already exists, so both OnCreate and Refresh can call it and still
    // end up with a single tip.
    if (m_boxTip == nullptr && m_itemBoxInfo) m_boxTip = CreateWidget<DailyMissionUIBoxTip>(m_itemBoxInfo->sceneObject(), false);
}

void MissionPage::Refresh() {
    const MissionDataMgr& data = MissionDataMgr::Instance();
    const auto& missions = data.GetDailyMissionList();
    // The row count is matched to the missions first, and the rows are then filled by position. A
    // row may therefore show a different mission after each refresh, which is why SetValue has to
    // reset everything it shows.
    AdjustIconNum<MissionPageUIItem>(&m_dailyMissionPageUIItems, static_cast<int>(missions.size()), m_rectTaskContent.get(), m_itemTask.get());
    for (size_t i = 0; i < missions.size() && i < m_dailyMissionPageUIItems.size(); ++i) m_dailyMissionPageUIItems[i]->SetValue(*missions[i]);

    MissionSetText(m_textActiveNum.get(), std::to_string(data.DailyMissionActiveDegree()));
    const auto& boxes = data.GetDailyMissionActiveDegreeList();
    AdjustIconNum<MissionPageBoxItem>(&m_dailyMissionBoxItems, static_cast<int>(boxes.size()), m_tfBoxNode.get(), m_itemBox.get());
    if (m_boxTip == nullptr) CreateBoxTip();
    std::vector<int32_t> thresholds;
    for (size_t i = 0; i < boxes.size() && i < m_dailyMissionBoxItems.size(); ++i) {
        // The position in the list is passed along because the tip places its arrow and content by
        // it. The thresholds are collected in the same order for the slider.
        m_dailyMissionBoxItems[i]->SetValue(*boxes[i], static_cast<int>(i), m_boxTip);
        thresholds.push_back(static_cast<int32_t>(boxes[i]->ActiveDegree));
    }
    UpdateSliderProgress(thresholds);
}

// Sets the slider from the current activity and the box thresholds. The list is taken by reference
// and emptied at the end, even without a slider, so the caller cannot use it afterwards.
void MissionPage::UpdateSliderProgress(std::vector<int32_t>& actValList) {
    if (m_sliderProgress)
        m_sliderProgress->SetValue(UICommonCfg::GetSliderProgressValue(static_cast<float>(MissionDataMgr::Instance().DailyMissionActiveDegree()), actValList));
    actValList.clear();
}

void MissionPage::OnClickGetAllBtn() {
    // Sends the same request as the get button of a single row, and sends nothing when no daily
    // mission can be claimed.
    if (MissionDataMgr::Instance().IsQuickGetDailyAward()) MissionNetMgr::Instance().RequestDailyAllAward();
}

}  // namespace KyvGame
