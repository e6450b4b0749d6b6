#pragma once

// The collect activity's page, shown as the hero-recruit tab of the hero-welfare window and as the
// collect tab of the super-welfare window: the round's tasks with their progress and rewards, the
// round award, the rule and the countdown to the activity's end.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/kit/UIButton.h"

namespace net {
class CSCollectActBaseEntry;
class CSCollectActCfgEntry;
}  // namespace net

namespace Engine {
class ScrollRect;
}

namespace KyvGame {

class RedNoteIcon;
class RewardItem;

class HeroRecruitTaskItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void SetValue(const net::CSCollectActCfgEntry& entry);
    void OnClickJumpBtn();
    void OnClickGetBtn();
    bool IsCanGet() const { return m_isCanGet; }
    const net::CSCollectActCfgEntry* Entry() const { return m_entry.get(); }

    Engine::Ref<Engine::Text> m_textTitle, m_textDesc, m_textProgress;
    Engine::Ref<Engine::Transform> m_tfRdNode, m_tfGetBtnRedNode;
    Engine::Ref<Engine::Slider> m_sliderProgress;
    Engine::Ref<Engine::Button> m_btnJump, m_btnGet;
    Engine::Ref<Engine::SceneObject> m_goGotAward;

private:
    std::vector<RewardItem*> m_rewardItemList;
    // Copies: a configuration push replaces the store's entries without telling the page.
    std::shared_ptr<const net::CSCollectActCfgEntry> m_entry;
    bool m_isCanGet = false;
    RedNoteIcon* m_redIcon = nullptr;
};

class HeroRecruitActPage : public ChildPageBase {
public:
    static constexpr int32_t kTextEnded = 20310002;
    static constexpr int32_t kTextLeft = 20010110;
    static constexpr int32_t kTextRound = 21042878;
    static constexpr int32_t kTextAllTaken = 21042888;
    static constexpr int32_t kTextTasksOpen = 21042887;
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshPage();
    void SetTimeText();
    void StartTimer();
    void UpdateTime();
    void StopTimer();
    void OnClickRuleBtn();
    void OnClickRoundAwardBtn();
    const std::vector<HeroRecruitTaskItem*>& Tasks() const { return m_itemList; }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfContent, m_tfRoundAwardNode, m_tfRoundAwardRedNode;
    Engine::Ref<Engine::Image> m_imgBanner, m_imgTitle;
    Engine::Ref<WukGame::UIButton> m_uibtnRule;
    Engine::Ref<Engine::Button> m_btnRoundAward;
    Engine::Ref<Engine::Text> m_textTimeLeft, m_textRound;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::SceneObject> m_itemTask, m_goRoundAward, m_goRoundReceived;

private:
    std::vector<HeroRecruitTaskItem*> m_itemList;
    GameTimerHandle m_gameTimer;
    bool m_inited = false;
    float m_recoverTime = 0;
    RewardItem* m_roundRwardItem = nullptr;
    std::shared_ptr<const net::CSCollectActBaseEntry> m_baseCfg;
    RedNoteIcon* m_redIcon = nullptr;
};

}  // namespace KyvGame
