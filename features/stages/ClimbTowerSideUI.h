#pragma once

// The climb tower's side windows: the controller that opens them on tower events, the shortcut window
// with its tour, skills and reward preview pages, and the rest-switch window of a newly reached stage.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/events/EventOwner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSNotifyFinChapter;
}

namespace KyvGame {

enum class ClimbTowerSubPage : int32_t { GO_TOUR = 0, GOT_SKILL = 1, PREVIEW_RWD = 2 };

class ClimbTowerTourPage : public ChildPageBase {
public:
    static constexpr int32_t kTextNoTour = 21041386;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    Engine::Ref<Engine::Button> m_btnGoTour;
    Engine::Ref<Engine::Transform> m_tfRedNode, m_tfRewardNode;
    Engine::Ref<Engine::Text> m_textRecord, m_textLeftTourCnt;

private:
    // Nothing sets these: the tour page never holds a level to tour.
    bool m_isCanTour = false;
    int32_t m_curLevelChapter = 0;
};

class ClimbTowerCheckSkillPage : public ChildPageBase {};

class ClimbTowerRewardPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    Engine::Ref<Engine::SceneObject> m_goEmptyTips;
};

class ClimbTowerShortcutUI : public UIWindow {
public:
    static constexpr const char* NORMAL_BG = "common_img_tanchuan3ji";
    static constexpr const char* SPEC_BG = "pt_img_tcdi03";
    static constexpr const char* REWARD_PREVIEW_BG = "pt_bk_beijing13";
    static constexpr const char* SKILL_PREVIEW_BG = "pt_bk_beijing14";
    static constexpr int32_t kTextTour = 21041384;
    static constexpr int32_t kTextSkill = 21041385;
    static constexpr int32_t kTextReward = 21042529;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void InitCommonPage(ClimbTowerSubPage style);
    ChildPageBase* CurPage() const { return m_curChildPage; }

    Engine::Ref<Engine::Transform> m_rectContent, m_tfPageNode;
    Engine::Ref<Engine::Image> m_imgBg, m_imgTopBg;
    Engine::Ref<Engine::SceneObject> m_goBtmImgBg, m_goImgTitleBg;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Button> m_btnClose;

private:
    ChildPageBase* m_curChildPage = nullptr;
};

class ClimbTowerRestSwitchUI : public UIWindow {
public:
    static constexpr int32_t kTextNextStart = 21042528;
    void ScriptGenerator() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void RefreshUI(uint32_t unlockStage, const net::CSNotifyFinChapter& finData);

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfTitleEffect;
    Engine::Ref<Engine::Text> m_textNextStart;
};

class ClimbTowerUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
    static void OnShowClimbTowerCommonPage(ClimbTowerSubPage subPageType);
    static void OnShowClimbTowerRestSwitchUI(const std::shared_ptr<net::CSNotifyFinChapter>& finData);
};

}  // namespace KyvGame
