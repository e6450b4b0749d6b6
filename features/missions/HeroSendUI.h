/*
 * Declares widgets that are filled from mission config rows and tied together by IMissionUI
 * events. In the larger widgets ScriptGenerator finds the child nodes, BindMemberProperty wires
 * their buttons and RegisterEvent subscribes; Init or Refresh then supplies the data, so the nodes
 * have to be bound before that. Config rows are held as plain pointers that these classes never
 * free, which means a row must outlive the widget showing it.
 */
#pragma once

// The earlier dispatch screens beside the live ones: the list page with one item per mission and its
// countdown, the hero-send window with its slots and hero list page, and the attribute-condition icon.
// They use the dispatch data and start request of MissionDataMgr and MissionNetMgr.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class AttrDataConfig;
class RewardMissionConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroItem;
class RewardItem;

// The tip under a mission's icon; its Init takes a row but does nothing with it.
class OfferRewardItemBoxInfo : public UIWindowWidget {
public:
    void Init(const ResDef::RewardMissionConfig*) {}
};

// One mission in the list. Its look follows the mission's state, and a one-second timer runs while
// the mission is under way.
class OfferRewardItem : public UIWindowWidget {
public:
    static constexpr uint32_t kEffectRedPoint = 4;
    static constexpr const char* kTimerName = "OfferRewardItem";
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    // The timer's callback holds a plain this pointer, so the timer must not outlive the item.
    void OnDestroy() override { StopTimer(); }

    void Init(const ResDef::RewardMissionConfig* config);
    void RefreshBtnInfo();
    void RefreshRed();
    // Takes the remaining time in seconds.
    void StartTimer(int64_t remainTime);
    void StopTimer();
    void UpdateTime();
    float SliderWidth() const;
    bool TimerRunning() const { return !GameTimer::IsNull(m_gameTimer); }

    Engine::Ref<Engine::Button> m_btnIcon, m_btnGet, m_btnSend;
    Engine::Ref<Engine::Image> m_imgQuality, m_imgIcon, m_imgGoing, m_imgLock, m_imgSlider, m_imgMask;
    Engine::Ref<Engine::Text> m_textTaskName, m_textTime, m_textDesc, m_textFinish, m_textNeedLv, m_textNeedTime;
    Engine::Ref<Engine::Outline> m_textTaskNameOutline;
    Engine::Ref<Engine::Transform> m_goGetRed, m_goSendRed, m_goProgress, m_goCondition, m_goRewardTip;

private:
    void SetSlider(float scale);
    // Null until Init; the refresh methods check it before reading.
    const ResDef::RewardMissionConfig* m_config = nullptr;
    bool m_showBoxInfo = false;
    // Full length of the countdown in seconds. RefreshBtnInfo replaces this starting value before
    // it starts the timer.
    float m_maxTime = 2000;
    // Seconds left, lowered by one on each tick.
    float m_recoverTime = 0;
    GameTimerHandle m_gameTimer;
    OfferRewardItemBoxInfo* m_offerRewardItemBox = nullptr;
};

// No window hosts this page and it fills no items; it only answers the tip's full-page close button.
class OfferRewardPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void Refresh() {}
    Engine::Ref<Engine::Button> m_btnCloseBoxPage;
    Engine::Ref<Engine::SceneObject> m_itemOfferReward;
    std::vector<OfferRewardItem*> m_offerRewardItems;
};

// A cell of the hero list: a hero picture under a mask that marks it as chosen.
class CanSendHeroItem : public UIEventItem<CanSendHeroItem> {
public:
    void ScriptGenerator() override;
    void Init(uint32_t heroNo, bool selected);
    uint32_t HeroNo() const { return m_heroNo; }
    Engine::Ref<Engine::Image> m_imgMask;

private:
    uint32_t m_heroNo = 0;
    HeroItem* m_heroItem = nullptr;
};

// The list of heroes that may go on a mission. It keeps its own selection, which changes only
// through SelectOrCancelHeroSend.
class CanSendHeroPage : public UIWindowWidget {
public:
    static constexpr int32_t kTextFull = 20490003;
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void Refresh(uint32_t missionId);
    // Stores the id alone; the cells and the hero limit still belong to the earlier mission until
    // Refresh runs.
    void SetMissionId(uint32_t id) { m_missionId = id; }
    void ClickHeroItem(CanSendHeroItem* item);
    bool CheckHasSelect(uint32_t heroNo) const;
    void SelectOrCancelHeroSend(uint32_t heroNo, bool select);
    const std::vector<CanSendHeroItem*>& Items() const { return m_canSendHeroItems; }
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemHero, m_imgNoHero;

private:
    std::vector<CanSendHeroItem*> m_canSendHeroItems;
    // Mirrors HeroSendUI's selection; both are changed by the same event.
    std::vector<uint32_t> m_selectToSendHeroIds;
    uint32_t m_missionId = 0;
    // Zero until Refresh has read the mission's row, and no hero is accepted while it is zero.
    int m_maxHeroNum = 0;
};

// One place in the send window, holding either a hero or the add button.
class HeroSendItem : public UIEventItem<HeroSendItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(uint32_t heroNo, uint32_t missionId);
    Engine::Ref<Engine::Button> m_btnAdd;
    Engine::Ref<Engine::Transform> m_tfHero;

private:
    // Kept equal to m_heroNo != 0 by Init.
    bool m_hasHero = false;
    uint32_t m_heroNo = 0;
    uint32_t m_missionId = 0;
    HeroItem* m_heroItem = nullptr;
};

// The send window. It owns the selection that goes into the start request and shows one slot per
// required hero.
class HeroSendUI : public UIWindow {
public:
    static constexpr int32_t kTextFull = 20490003;
    static constexpr int32_t kTextCannotSend = 20490004;
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(const ResDef::RewardMissionConfig* config);
    void RefreshUI();
    int GetAvaQuality() const;
    void ShowCanSendHeroPage(uint32_t missionId);
    void SelectOrCancelHeroSend(uint32_t heroNo, bool select);
    void OnClickOneSendBtn();
    void OnClickSendBtn();
    const std::vector<uint32_t>& Selected() const { return m_selectToSendHeroNOs; }
    // The result of the last RefreshUI, not worked out anew on each call.
    bool CanSend() const { return m_canSend; }
    const std::vector<RewardItem*>& Rewards() const { return m_rewardItems; }
    CanSendHeroPage* ListPage() const { return m_canSendHeroPage; }

    Engine::Ref<Engine::Button> m_btnCloseSendPage, m_btnSend, m_btnOneSend, m_btnClose;
    Engine::Ref<Engine::Transform> m_goFinishReward, m_tfSlot;
    Engine::Ref<Engine::Text> m_textTips;
    Engine::Ref<Engine::SceneObject> m_itemSlot, m_itemCanSendHero;

private:
    std::vector<RewardItem*> m_rewardItems;
    std::vector<HeroSendItem*> m_heroSendItems;
    // The order matters: the hero at index i is shown in slot i. It holds no duplicates.
    std::vector<uint32_t> m_selectToSendHeroNOs;
    bool m_canSend = false;
    CanSendHeroPage* m_canSendHeroPage = nullptr;
    const ResDef::RewardMissionConfig* m_config = nullptr;
};

// An icon for an attribute condition; a click raises an event with the description text and the
// icon's transform.
class MissionOfferRewardAttrConditionItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const ResDef::AttrDataConfig* config);
    Engine::Ref<Engine::Button> m_btnClick;

private:
    const ResDef::AttrDataConfig* m_config = nullptr;
};

}  // namespace KyvGame
