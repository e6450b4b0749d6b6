#include "features/stages/ClimbTowerSideUI.h"

#include <string>

#include "battle_client/session/BattleSys.h"
#include "config/schema/Chapter.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "engine/SceneObject.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "features/shop/ShopUtil.h"
#include "protocol/schema/ChapterFlow.h"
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
    WidgetUtil::SetActive(m_tfRedNode.get(), false);
}

void ClimbTowerTourPage::BindMemberProperty() {
    if (!m_btnGoTour) return;
    // The tour request belongs to the resource levels; with no level to tour the page only tells.
    m_btnGoTour->onClick.AddListener([this] {
        if (!m_isCanTour || m_curLevelChapter == 0) ShopUi::ShowTipText(kTextNoTour);
    });
}

void ClimbTowerTourPage::RegisterEvent() { AddUIEvent(IClimbTowerUI_Event::RefreshClimbTowerUI(), [] {}); }

void ClimbTowerRewardPage::ScriptGenerator() { m_goEmptyTips = WidgetUtil::ObjectAt(*this, "m_goEmptyTips"); }

// Nothing fills the preview list, so it shows its empty tip.
void ClimbTowerRewardPage::OnCreate() { WidgetUtil::SetActive(m_goEmptyTips.get(), true); }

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
}

void ClimbTowerShortcutUI::BindMemberProperty() {
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void ClimbTowerShortcutUI::InitCommonPage(ClimbTowerSubPage style) {
    auto* content = m_rectContent ? Engine::RectTransform::Of(m_rectContent.get()) : nullptr;
    switch (style) {
    case ClimbTowerSubPage::GO_TOUR:
        ShopUi::SetText(m_textTitle.get(), TextConfigMgr::Instance().GetText(kTextTour));
        m_curChildPage = CreateWidgetByType<ClimbTowerTourPage>(m_tfPageNode.get());
        UICommonCfg::SetSprite(m_imgBg.get(), NORMAL_BG);
        if (m_goImgTitleBg) m_goImgTitleBg->transform()->SetLocalPosition(Engine::Vector3(0, -35, 0));
        if (content) {
            content->SetLocalPosition(Engine::Vector3(0, 0, 0));
            content->SetSizeDelta(Engine::Vector2(626, 0));
        }
        WidgetUtil::SetActive(m_imgTopBg.get(), false);
        WidgetUtil::SetActive(m_goBtmImgBg.get(), false);
        break;
    case ClimbTowerSubPage::GOT_SKILL:
    case ClimbTowerSubPage::PREVIEW_RWD: {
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

void ClimbTowerRestSwitchUI::RefreshUI(uint32_t unlockStage, const net::CSNotifyFinChapter&) {
    ShopUi::SetText(m_textNextStart.get(), TextConfigMgr::Instance().GetText(kTextNextStart, std::to_string(unlockStage)));
}

// ---- controller

void ClimbTowerUIController::RegUIMessage() {
    GameEvent::AddListener(IClimbTowerUI_Event::OnShowClimbTowerCommonPage(), &ClimbTowerUIController::OnShowClimbTowerCommonPage);
    GameEvent::AddListener(IClimbTowerUI_Event::OnShowClimbTowerRestSwitchUI(), &ClimbTowerUIController::OnShowClimbTowerRestSwitchUI);
}

void ClimbTowerUIController::OnShowClimbTowerCommonPage(ClimbTowerSubPage subPageType) {
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr || mgr->GetWindow<ClimbTowerShortcutUI>() != nullptr) return;
    mgr->ShowWindowAsync<ClimbTowerShortcutUI>([subPageType](ClimbTowerShortcutUI* w) { if (w) w->InitCommonPage(subPageType); }, false, true);
}

void ClimbTowerUIController::OnShowClimbTowerRestSwitchUI(const std::shared_ptr<net::CSNotifyFinChapter>& finData) {
    if (!finData) return;
    const ResDef::LevelBaseConfig* level = BattleSys::Instance().DataMgr().LevelBaseCfg();
    if (level == nullptr || finData->IsNewRecord != 1) return;
    UIManager* mgr = UISys::Mgr();
    if (mgr == nullptr) return;
    const uint32_t stage = level->WinUnlockStage;
    mgr->ShowWindowAsync<ClimbTowerRestSwitchUI>([stage, finData](ClimbTowerRestSwitchUI* w) { if (w) w->RefreshUI(stage, *finData); }, false, true);
}

}  // namespace KyvGame
