#pragma once

// A generic modal window for a reward box: picture, name, rewards and one bottom state (open with a
// cost or free, a countdown to the next opening, or watch an advert). It holds no box logic: the
// opener's parameter gives the display data, the refresh events and the button actions.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "core/events/EventListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSBootyAwardList;
}

namespace KyvGame {

class RewardItem;

struct HeroBoxShowData {
    std::string m_boxIcon;
    std::string m_boxName;
    std::shared_ptr<net::CSBootyAwardList> m_awardList;
    int32_t m_currencyType = 0;
    int32_t m_currencyNum = 0;
    bool m_showCountDown = true;
    bool m_showLeftTime = true;
    int32_t m_leftOpenCnt = -1;
    uint32_t m_resetTime = 0;
    bool m_showAdBtn = false;
};

struct HeroBoxUIParam {
    int32_t m_refreshAllEventId = 0;
    int32_t m_refreshRewardEventId = 0;
    int32_t m_refreshCurrency = 0;
    int32_t m_refreshWatchAd = 0;
    int32_t m_refreshPrivilegeCard = 0;
    int32_t m_refreshAdCfgChg = 0;
    // None from the provider closes the window with a tip.
    std::function<std::optional<HeroBoxShowData>()> m_getShowDataAction;
    std::function<void()> m_onClick;
    std::function<void()> m_onClickAd;
};

class HeroBoxUI : public UIWindow {
public:
    static constexpr int32_t kTextFree = 20150003;
    static constexpr int32_t kTextNoData = 20150004;
    static constexpr int32_t kTextCost = 20150005;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnDestroy() override;

    void InitUI(std::shared_ptr<HeroBoxUIParam> param);
    // A listener for an opener's own event; a null handler registers nothing.
    template <class T>
    void AddCustomEvent(int32_t eventType, std::function<void(T, HeroBoxUI*)> handler) {
        if (!handler) return;
        AddUIEvent(eventType, [this, handler](T arg) { handler(arg, this); });
    }
    void ReGenShowData();
    void RefreshAll();
    void RefreshReward();
    void RefreshRemainTime();
    void RefreshBtnInfo();
    void StartTimer(int64_t remaining);
    void UpdateTime();
    void StopTimer();
    void SetBtnGray(bool gray);
    void RefreshPassAdTips() {}
    void OnClickOpenBtn();
    void OnClickWatchAdBtn();
    bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }
    const std::vector<RewardItem*>& Rewards() const { return m_rewardItems; }

    Engine::Ref<Engine::Image> m_imgBox, m_imgCost, m_imgBtn;
    Engine::Ref<Engine::Text> m_textTitle, m_textTip, m_textCost, m_textTime, m_textRemainTime;
    Engine::Ref<Engine::Button> m_btnClose, m_btnOpen, m_btnWatchAd;
    Engine::Ref<Engine::Transform> m_rectContent, m_rectOpen;
    Engine::Ref<Engine::SceneObject> m_scrollReward, m_itemReward, m_goFree, m_goTime, m_goRemainTime, m_goPassAdTips;

private:
    std::shared_ptr<HeroBoxUIParam> m_param;
    std::optional<HeroBoxShowData> m_cacheShowData;
    std::vector<RewardItem*> m_rewardItems;
    float m_recoverTime = 0;
    GameTimerHandle m_gameTimer;
};

}  // namespace KyvGame
