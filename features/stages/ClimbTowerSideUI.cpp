/*
 * Opens the climb tower's side windows in answer to UI events and builds their contents. The
 * controller's static handlers ask the UI manager for a window asynchronously and fill it in the
 * callback: the shortcut window creates one child page chosen by ClimbTowerSubPage, and the
 * rest-switch window shows the newly unlocked stage. The box tip is a widget that its owner fills
 * and closes through a callback. Throughout, ScriptGenerator has to find the nodes before
 * BindMemberProperty or OnCreate uses them.
 */
#include "features/stages/ClimbTowerSideUI.h"

#include <string>

#include "battle_client/session/BattleSys.h"
#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/schema/Booty.h"
#include "config/schema/Chapter.h"
#include "config/schema/GamePlaySkill.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopUtil.h"
#include "features/stages/ResLevelDataMgr.h"
#include "protocol/schema/ChapterFlow.h"
#include "engine/ui/LoopListView.h"
#include "ui/common/BootyHelper.h"
#include "ui/common/UICommonCfg.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"

namespace KyvGame {

// ---- pages

void ClimbTowerTourPage::ScriptGenerator() {
    m_tfRewardNode = FindChild("m_tfRewardNode");
    m_textRecord = FindChildComponent<Engine::Text>("m_textRecord");
    m_btnGoTour = FindChildComponent<Engine::Button>("m_btnGoTour");
    m_tfRedNode = FindChild("m_btnGoTour/m_tfRedNode");
    m_textLeftTourCnt = FindChildComponent<Engine::Text>("m_textLeftTourCnt");
}

void ClimbTowerTourPage::BindMemberProperty() {
    WidgetUtil::SetActive(m_tfRedNode.get(), false);
    // The effect is attached under the red node, which has just been hidden, so the node's active
    // state governs both.
    if (m_tfRedNode) m_redNodeEffect = CreateUIEffect(kEffectRedNode, m_tfRedNode.get(), nullptr);
    if (!m_btnGoTour) return;
    // The tour request belongs to the resource levels; with no level to tour the page only tells.
    m_btnGoTour->onClick.AddListener([this] {
        // The config is dereferenced for its ChapterID, so the flag alone is not enough to send
        // the request.
        if (m_isCanTour && m_curLevelCfg != nullptr) {
            ResLevelNetMgr::Instance().ChapterSaoDangReq(m_curLevelCfg->ChapterID);
            return;
        }
        ShopUi::ShowTipText(kTextNoTour);
    });
}

// The effect is released explicitly through DestroyUIEffect, while the reward items are raw
// pointers that are merely forgotten here.
void ClimbTowerTourPage::OnDestroy() {
    m_rewardItems.clear();
    DestroyUIEffect(m_redNodeEffect);
    m_redNodeEffect = nullptr;
}

void ClimbTowerTourPage::RegisterEvent() { AddUIEvent(IClimbTowerUI_Event::RefreshClimbTowerUI(), [] {}); }

void ClimbTowerSkillDescItem::ScriptGenerator() {
    m_tfSkillNode = FindChild("m_tfSkillNode");
    m_textSkillDesc = FindChildComponent<Engine::Text>("m_textSkillDesc");
}

void ClimbTowerSkillDescItem::BindMemberProperty() {
    // The null check keeps a repeated call from creating a second icon under the same node.
    if (m_gpSkillItem == nullptr && m_tfSkillNode) m_gpSkillItem = CreateWidgetByType<GamePlaySkillItem>(m_tfSkillNode.get(), true);
}

// Icon and text are updated independently: an id without a config still reaches the icon, while
// the description keeps its previous text.
void ClimbTowerSkillDescItem::RefreshDescItem(uint32_t gpSkillId) {
    if (m_gpSkillItem) m_gpSkillItem->RefreshData(gpSkillId, 0, true);
    if (const ResDef::GamePlayGongFaCfg* cfg = GamePlaySkillCfgMgr::Instance().GetGongFaCfg(gpSkillId); cfg && m_textSkillDesc)
        m_textSkillDesc->SetText(std::string(cfg->GongFaDesc));
}

void ClimbTowerSkillDescItem::OnDestroy() { m_gpSkillItem = nullptr; }

void ClimbTowerCheckSkillPage::ScriptGenerator() {
    m_goTopPart = WidgetUtil::ObjectAt(*this, "m_goTopPart");
    m_textNxtSkillTitle = FindChildComponent<Engine::Text>("m_textNxtSkillTitle");
    m_tfNxtSkillNode = FindChild("m_tfNxtSkillNode");
    m_textNxtSkillDesc = FindChildComponent<Engine::Text>("m_textNxtSkillDesc");
    m_tfSkilDescNode = FindChild("m_tfSkilDescNode");
    m_itemSkillDesc = WidgetUtil::ObjectAt(*this, "m_tfSkilDescNode/m_itemSkillDesc");
    m_goEmptyTips = WidgetUtil::ObjectAt(*this, "m_goEmptyTips");
    WidgetUtil::SetActive(m_itemSkillDesc.get(), false);
}

void ClimbTowerCheckSkillPage::OnDestroy() {
    m_gpDescSkillItems.clear();
    m_nxtGpSkillItem = nullptr;
}

void CbTwrRewardPreviewItem::ScriptGenerator() {
    m_textTitle = FindChildComponent<Engine::Text>("m_textTitle");
    m_tfRewardNode = FindChild("m_tfRewardNode");
    m_goIsGot = WidgetUtil::ObjectAt(*this, "m_goIsGot");
}

void CbTwrRewardItemGroup::BindMemberProperty() {
    Engine::Transform* root = FindChild("itemRoot");
    if (root == nullptr) return;
    // Children whose widget could not be created are skipped, so an index counts created previews
    // and not child nodes. With three children and a failure on the second, index 1 is the third
    // child and Count is 2.
    for (int i = 0; i < root->childCount(); ++i) {
        if (auto* item = CreateWidget<CbTwrRewardPreviewItem>(root->GetChild(i)->sceneObject(), true)) m_rewardPrvItems.push_back(item);
    }
    Count = static_cast<int>(m_rewardPrvItems.size());
}

CbTwrRewardPreviewItem* CbTwrRewardItemGroup::GetItem(int index) const {
    return index >= 0 && index < static_cast<int>(m_rewardPrvItems.size()) ? m_rewardPrvItems[static_cast<size_t>(index)] : nullptr;
}

void CbTwrRewardItemGroup::ShowItem(int index) {
    if (CbTwrRewardPreviewItem* item = GetItem(index)) item->Show(true);
}

void CbTwrRewardItemGroup::HideItem(int index) {
    if (CbTwrRewardPreviewItem* item = GetItem(index)) item->Show(false);
}

void ClimbTowerRewardPage::ScriptGenerator() {
    m_goEmptyTips = WidgetUtil::ObjectAt(*this, "m_goEmptyTips");
    m_scrollRewardNode = FindChild("m_scrollRewardNode");
    m_itemGroup = WidgetUtil::ObjectAt(*this, "m_scrollRewardNode/Viewport/Content/m_itemGroup");
    // This node is the template that GetRow passes to CreateItem, so it must not show up as a row
    // itself.
    WidgetUtil::SetActive(m_itemGroup.get(), false);
}

void ClimbTowerRewardPage::OnCreate() {
    // Nothing fills the preview list, so it shows its empty tip.
    WidgetUtil::SetActive(m_goEmptyTips.get(), m_allLevelCfgData.empty());
    if (!m_scrollRewardNode) return;
    m_loopList = CreateWidget<UIRecycleListViewWidget<CbTwrRewardItemGroup>>(m_scrollRewardNode->sceneObject());
    // The view is given the number of entries, not of paired rows, and GetRow answers null for the
    // surplus. With 5 entries, rows 0 to 2 exist, while rows 3 and 4 would start at entries 6 and
    // 8 and yield nothing.
    if (m_loopList && m_loopList->LoopRectView())
        m_loopList->LoopRectView()->InitListView(static_cast<int>(m_allLevelCfgData.size()),
                                                 [this](Engine::LoopListView*, int row) { return GetRow(row); });
}

Engine::LoopListViewItem* ClimbTowerRewardPage::GetRow(int row) {
    // Each row starts COUNT_IN_GROUP entries after the one before. With 5 entries, row 2 starts at
    // entry 4, shows its first slot and hides the second, because entry 5 does not exist.
    const int first = row * COUNT_IN_GROUP;
    if (row < 0 || first >= static_cast<int>(m_allLevelCfgData.size()) || m_loopList == nullptr || !m_itemGroup) return nullptr;
    CbTwrRewardItemGroup* group = m_loopList->CreateItem(m_itemGroup.get());
    if (group == nullptr) return nullptr;
    group->UpdateItem(row);
    for (int k = 0; k < COUNT_IN_GROUP; ++k) {
        if (first + k < static_cast<int>(m_allLevelCfgData.size())) {
            // Slots are shown explicitly as well as hidden, since a recycled row may come back
            // with its second slot hidden from when it was the last one.
            group->ShowItem(k);
        } else {
            group->HideItem(k);
        }
    }
    return group->LoopItem();
}

void ClimbTowerRewardPage::OnDestroy() { m_allLevelCfgData.clear(); }

void ClimbTowerBoxTipsUI::ScriptGenerator() {
    m_btnClose = FindChildComponent<Engine::Button>("m_btnClose");
    m_rectTips = FindChild("m_rectTips");
    m_tfRewardNode = FindChild("m_rectTips/m_tfRewardNode");
    m_goSkillNode = WidgetUtil::ObjectAt(*this, "m_rectTips/m_goSkillNode");
}

void ClimbTowerBoxTipsUI::BindMemberProperty() {
    WidgetUtil::SetActive(m_goSkillNode.get(), false);
    // The callback is looked up at click time, so the listener can be added before InitUI supplies
    // it, and a click without a callback does nothing.
    if (m_btnClose) m_btnClose->onClick.AddListener([this] {
        if (m_closeAct) m_closeAct();
    });
}

void ClimbTowerBoxTipsUI::InitUI(const ResDef::LevelBaseConfig* cfg, std::function<void()> closeAct) {
    // Stored before the early returns, so the close button works even when the level has no config
    // or no reward rows.
    m_closeAct = std::move(closeAct);
    if (cfg == nullptr) return;
    const auto rows = BootyConfigMgr::Instance().GetBootyConfigByBootyID(cfg->FristBootyID);
    if (!rows) return;
    // Brings the number of reward widgets in line with the rows. The loop still checks both sizes
    // and each pointer, so a missing widget costs one icon and not a crash.
    AdjustIconNum<RewardItem>(&m_rewardItems, static_cast<int>(rows->size()), m_tfRewardNode.get());
    for (size_t i = 0; i < rows->size() && i < m_rewardItems.size(); ++i) {
        if (m_rewardItems[i] == nullptr) continue;
        // The display data lives only until the end of this pass, so the pointer given to InitItem
        // is valid no longer than that. An empty row passes null.
        std::unique_ptr<BootyBaseShowData> data = (*rows)[i] ? BootyHelper::GetBaseShowData(*(*rows)[i]) : nullptr;
        RewardItemArgs args;
        args.bindClickEvent = true;
        args.showQualityBoxEffect = true;
        args.showEquipBoxEffect = true;
        m_rewardItems[i]->InitItem(data.get(), args);
    }
}

void ClimbTowerBoxTipsUI::SetDescTipsYPos(float y) {
    // The horizontal position is reset to 0 and only the height is the caller's choice. A node
    // that is not a RectTransform is left where it is.
    if (auto* rect = m_rectTips ? dynamic_cast<Engine::RectTransform*>(m_rectTips.get()) : nullptr) rect->SetAnchoredPosition(Engine::Vector2{0, y});
}

// Dropping the callback also releases whatever the owner captured in it.
void ClimbTowerBoxTipsUI::OnDestroy() { m_closeAct = nullptr; }

// ---- shortcut window

void ClimbTowerShortcutUI::ScriptGenerator() {
    m_rectContent = FindChild("m_rectContent");
    m_imgBg = FindChildComponent<Engine::Image>("m_rectContent/m_imgBg");
    m_goBtmImgBg = WidgetUtil::ObjectAt(*this, "m_rectContent/m_goBtmImgBg");
    m_imgTopBg = FindChildComponent<Engine::Image>("m_rectContent/m_imgTopBg");
    m_goImgTitleBg = WidgetUtil::ObjectAt(*this, "m_rectContent/m_goImgTitleBg");
    m_textTitle = FindChildComponent<Engine::Text>("m_rectContent/m_goImgTitleBg/m_textTitle");
    m_btnClose = FindChildComponent<Engine::Button>("m_rectContent/m_btnClose");
    m_tfPageNode = FindChild("m_rectContent/m_tfPageNode");
    m_vrtLygpPageNode = FindChildComponent<Engine::VerticalLayoutGroup>("m_rectContent/m_tfPageNode");
}

void ClimbTowerShortcutUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

// Meant to run once per window: each call creates a new page under m_tfPageNode and overwrites
// m_curChildPage without removing the earlier page. The controller keeps to this by not asking for
// a window while one exists. An unlisted style creates no page and leaves the window's look
// untouched.
void ClimbTowerShortcutUI::InitCommonPage(ClimbTowerSubPage style) {
    auto* content = m_rectContent ? Engine::RectTransform::Of(m_rectContent.get()) : nullptr;
    switch (style) {
    case ClimbTowerSubPage::GO_TOUR:
        ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(kTextTour));
        m_curChildPage = CreateWidgetByType<ClimbTowerTourPage>(m_tfPageNode.get());
        UICommonCfg::SetSprite(m_imgBg.get(), NORMAL_BG);
        if (auto* close = m_btnClose ? Engine::RectTransform::Of(m_btnClose->transform()) : nullptr)
            close->SetAnchoredPosition(Engine::Vector2(-42, -36));
        if (m_vrtLygpPageNode) {
            // The padding is read, changed and written back so that the left, right and bottom
            // values stay as they were laid out.
            Engine::RectOffset padding = m_vrtLygpPageNode->padding();
            padding.top = 20;
            m_vrtLygpPageNode->SetPadding(padding);
        }
        if (m_goImgTitleBg) m_goImgTitleBg->transform()->SetLocalPosition(Engine::Vector3(0, -35, 0));
        if (content) {
            content->SetLocalPosition(Engine::Vector3(0, 0, 0));
            // The tour page uses a horizontal size delta of 626, the other two pages 677.
            content->SetSizeDelta(Engine::Vector2(626, 0));
        }
        // The tour page assigns no sprite to the top image, so that image is hidden together with
        // the bottom background.
        WidgetUtil::SetActive(m_imgTopBg.get(), false);
        WidgetUtil::SetActive(m_goBtmImgBg.get(), false);
        break;
    case ClimbTowerSubPage::GOT_SKILL:
    case ClimbTowerSubPage::PREVIEW_RWD: {
        // The skill and reward pages share one frame and differ in title, page class and top
        // image, so any other layout change here affects both.
        const bool skill = style == ClimbTowerSubPage::GOT_SKILL;
        ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(skill ? kTextSkill : kTextReward));
        if (skill) {
            m_curChildPage = CreateWidgetByType<ClimbTowerCheckSkillPage>(m_tfPageNode.get());
        } else {
            m_curChildPage = CreateWidgetByType<ClimbTowerRewardPage>(m_tfPageNode.get());
        }
        UICommonCfg::SetSprite(m_imgTopBg.get(), skill ? SKILL_PREVIEW_BG : REWARD_PREVIEW_BG);
        UICommonCfg::SetSprite(m_imgBg.get(), SPEC_BG);
        if (content) content->SetSizeDelta(Engine::Vector2(677, 0));
        WidgetUtil::SetActive(m_goBtmImgBg.get(), true);
        break;
    }
    default:
        break;
    }
}

// ---- rest switch

void ClimbTowerRestSwitchUI::ScriptGenerator() {
    m_rectContainer = FindChild("m_rectContainer");
    m_textNextStart = FindChildComponent<Engine::Text>("m_rectContainer/m_textNextStart");
    m_tfTitleEffect = FindChild("m_rectContainer/m_tfTitleEffect");
}

// Only the stage number reaches the text: an unlockStage of 30 is passed as "30" to fill
// kTextNextStart. The chapter result is accepted but not read.
void ClimbTowerRestSwitchUI::RefreshUI(uint32_t unlockStage, const net::CSNotifyFinChapter&) {
    ShopUi::SetText(m_textNextStart.get(), TextConfigMgr::Instance().GetText(kTextNextStart, std::to_string(unlockStage)));
}

// ---- controller

void ClimbTowerUIController::RegUIMessage() {
    // Both handlers are static, so the listeners hold no pointer to a controller object.
    GameEvent::AddListener(IClimbTowerUI_Event::OnShowClimbTowerCommonPage(), &ClimbTowerUIController::OnShowClimbTowerCommonPage);
    GameEvent::AddListener(IClimbTowerUI_Event::OnShowClimbTowerRestSwitchUI(), &ClimbTowerUIController::OnShowClimbTowerRestSwitchUI);
}

void ClimbTowerUIController::OnShowClimbTowerCommonPage(ClimbTowerSubPage subPageType) {
    UIManager* mgr = UISys::Mgr();
    // An existing shortcut window wins: asking for the reward preview while the tour page is open
    // is ignored, and the page is not switched.
    if (mgr == nullptr || mgr->GetWindow<ClimbTowerShortcutUI>() != nullptr) return;
    // The page type is captured by value because the callback may run after this handler has
    // returned. The window pointer is checked before use.
    mgr->ShowWindowAsync<ClimbTowerShortcutUI>([subPageType](ClimbTowerShortcutUI* w) { if (w) w->InitCommonPage(subPageType); }, false, true);
}

void ClimbTowerUIController::OnShowClimbTowerRestSwitchUI(const std::shared_ptr<net::CSNotifyFinChapter>& finData) {
    if (!finData) return;
    const ResDef::LevelBaseConfig* level = BattleSys::Instance().DataMgr().LevelBaseCfg();
    // The window appears only for a result flagged as a new record, and only while the battle data
    // still has a level config to read the stage from.
    if (level == nullptr || finData->IsNewRecord != 1) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    // Copied out as a plain number so that the later callback does not depend on the battle's
    // level config. Capturing the shared pointer likewise keeps the chapter result alive until the
    // window is filled.
    const uint32_t stage = level->WinUnlockStage;
    mgr->ShowWindowAsync<ClimbTowerRestSwitchUI>([stage, finData](ClimbTowerRestSwitchUI* w) { if (w) w->RefreshUI(stage, *finData); }, false, true);
}

}  // namespace KyvGame
