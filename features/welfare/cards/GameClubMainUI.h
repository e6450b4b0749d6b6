#pragma once

// The game club page of the hero welfare hub (mini-game build only): one row per club task with its
// rewards, progress and claim, go or taken state. The first showing asks for the club data scope and
// fetches the data; the host's return to the foreground checks again without asking.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/welfare/core/WelfarePageTypes.h"
#include "ui/framework/SwitchPageMgr.h"

namespace net {
class CSWXGameCircleTaskCfg;
}

namespace KyvGame {

class RewardItem;

class GameClubItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextGoAuthorised = 20930003;
    static constexpr int32_t kTextGoUnauthorised = 20930002;
    static constexpr int32_t kTextPrivacyRefused = 20930008;
    static constexpr int32_t kTextStillUnauthorised = 20930004;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(const net::CSWXGameCircleTaskCfg& cfg, bool isInit, bool authorizeState);
    void RefreshAward(const net::CSWXGameCircleTaskCfg& cfg);
    void ResetBtnState(const net::CSWXGameCircleTaskCfg& cfg);
    void OnClickGetBtn();
    void OnClickGoToJumpBtn();
    uint32_t TaskId() const { return m_taskId; }

    Engine::Ref<Engine::Text> m_textTitle, m_textGoToJump, m_textProgress, m_textLockDay;
    Engine::Ref<Engine::Transform> m_tfRdNode;
    Engine::Ref<Engine::Button> m_btnGet, m_btnGoToJump;
    Engine::Ref<Engine::SceneObject> m_goToJump, m_goGotAward;
    Engine::Ref<Engine::Slider> m_sliderProgress;

private:
    uint32_t m_taskId = 0;
    std::string m_openlink;
    bool m_authorizeState = false;
    bool m_isGet = false;
    bool m_isComplete = false;
    std::vector<RewardItem*> m_awardList;
};

class GameClubMainUI : public ChildPageBase {
public:
    static constexpr int kPageId = PageKey(HeroWelfarePageType::GameClubPage);
    static constexpr int32_t kTextAuthorizeFailed = 20930006;
    static constexpr int32_t kTextRule = 20930001;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void OnPageShowed(int oldShowType, int newShowType) override;
    void DownGameClubData();
    void UpdateGameClubAuthorizeStaus(bool authorizeState);
    void UpdateGameClubData() { RefreshUI(false); }
    void RefreshUI(bool isInit);
    void OnClickRuleBtn();
    const std::vector<GameClubItem*>& Rows() const { return m_gameClubItemLst; }

    Engine::Ref<Engine::Button> m_btnRule;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTemp;

private:
    std::vector<GameClubItem*> m_gameClubItemLst;
    // The task configurations in display order, as the rows show them.
    std::vector<const net::CSWXGameCircleTaskCfg*> m_taskCfgLst;
    bool m_isHaveBeenShown = false;
    bool m_authorizeState = false;
    bool m_showAuthorizeTips = true;
    uint64_t m_onShowToken = 0;
};

}  // namespace KyvGame
