#pragma once

// The dispatch tab of the mission window: the missions on offer in a two-column grid, each with its
// state button and countdown, and the refresh button with its price, free-refresh red point and count.

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/WukText.h"

namespace net {
class CSRewardMissionConfigEntry;
}  // namespace net

namespace KyvGame {

class RedNoteIcon;
class RewardItem;

class MissionOfferRewardItem : public UILoopItemWidget {
public:
    static constexpr const char* kTimerName = "OfferRewardItem";
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override { StopTimer(); }

    void RefreshConfig(const net::CSRewardMissionConfigEntry* config);
    void RefreshData();
    void StartTimer(int64_t remainTime);
    void StopTimer();
    void UpdateTime();
    void OnClickDispatchBtn();
    void OnClickGetRewardBtn();
    uint32_t MissionID() const { return m_missionId; }
    bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }

    Engine::Ref<WukGame::WukImage> m_dimgQualityBg;
    Engine::Ref<Engine::Image> m_imgQuality;
    Engine::Ref<Engine::Text> m_textTaskDesc, m_textTaskName, m_textProgress, m_textProcessDone, m_textTime;
    Engine::Ref<Engine::Transform> m_tfProcessBar, m_tfContent, m_tfRedNote;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Button> m_btnDispatch, m_btnGetReward, m_btnDispatching, m_btnGotReward;

private:
    // The buttons and texts of the mission's state, and the countdown while it runs; true when the
    // mission read as running yet its time is up (the clock turned meanwhile).
    bool ShowState();
    void ShowCountdown();
    uint32_t m_missionId = 0;
    RedNoteIcon* m_redNoteIcon = nullptr;
    std::vector<RewardItem*> m_rewardItemList;
    float m_maxTime = 0;
    float m_recoverTime = 0;
    GameTimerHandle m_gameTimer;
};

class MissionOfferRewardPage : public ChildPageBase {
public:
    static constexpr int32_t kTextNothingToRefresh = 20490003;
    static constexpr int32_t kTextFree = 20010107;
    static constexpr int32_t kTextRefreshCount = 20760011;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldShowType, int newShowType) override;

    void RefreshConfig();
    void RefreshData();
    void RefreshMissionList();
    void RefreshCostInfo();
    int64_t RefreshTextCost();
    void CheckRedPoint();
    void OnClickRefreshBtn();
    const std::vector<MissionOfferRewardItem*>& Items() const { return m_offerItemList; }

    Engine::Ref<Engine::Transform> m_scrollTaskRect, m_tfContent, m_tfRefreshRedPoint;
    Engine::Ref<Engine::SceneObject> m_itemTask;
    Engine::Ref<Engine::Button> m_btnRefresh;
    Engine::Ref<Engine::Image> m_imgCost;
    Engine::Ref<Engine::Text> m_textCost, m_textRefreshCount;

private:
    // Mission ids, in display order; their entries are looked up again from the module's config.
    std::vector<uint32_t> m_misssonConfigList;
    bool m_hasData = false;
    bool m_hasConfig = false;
    bool m_configDelay = false;
    bool m_needRebuildList = true;
    std::vector<MissionOfferRewardItem*> m_offerItemList;
    UIEffectPtr m_effRefreshRedPoint;
};

}  // namespace KyvGame
