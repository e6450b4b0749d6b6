/*
 * Lays out the window as a set of small widgets that the window creates, fills and repaints. Day
 * tabs live as long as the window, while task and gift rows are pooled and bound to new entries on
 * each refresh. Widgets look up progress in the data manager themselves, so a repaint needs only
 * the configuration entry. The lists of raw widget pointers here serve for access and are not
 * freed by this code.
 */
#pragma once

// The new-server revelry window: the event's time left and final award, one tab per configured day
// (later days locked), and the selected day's tasks with its day award, or its gift packs.

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace net {
// Forward declarations suffice because the header uses these types only by pointer or reference,
// which keeps the protocol schema out of every file that includes it.
class CSBootyAwardItem;
class CSSecondWeekActAwardCfgEntry;
class CSSecondWeekActCfgEntry;
class CSSecondWeekActEntry;
class CSSecondWeekActGiftCfgEntry;
class CSSecondWeekActGiftEntry;
}  // namespace net

namespace KyvGame {

class RewardItemEx;

// A day tab with a lock on top of the ordinary tab. The lock overrides the red dot, so a future
// day never shows one through SetRedNote.
class NSRSwitchTab : public SwitchTabItem {
public:
    void BindMemberProperty() override;
    void SetRedNote(bool show) override;
    void SetTabName(const std::string& name);
    void SetIsLock(bool isLock);
    // True while the tab is locked; the window ignores clicks on such a tab.
    bool IsLook() const { return m_isLock; }
    uint32_t Day() const { return m_day; }
    void SetDay(uint32_t day) { m_day = day; }

    Engine::Ref<Engine::Transform> m_lockNode;
    Engine::Ref<Engine::Text> m_lockText;

private:
    // Starts locked, so a tab cannot be selected before RefreshTabLock has compared its day with
    // the open day.
    bool m_isLock = true;
    // Filled through SetDay right after creation; 0 is the final award's number, not that of a day
    // tab.
    uint32_t m_day = 0;
};

// One task row. SetCfg binds it to a task and ends in UpdataInfo, which reads the progress and
// sets the two flags below.
class NSRTaskItem : public UIEventItem<NSRTaskItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetCfg(const net::CSSecondWeekActCfgEntry& cfg);
    void UpdataInfo();
    void OnClickGetBtn();
    void OnClickGoBtn();
    // Both flags are a snapshot from the last UpdataInfo and do not follow the manager by
    // themselves. The window reads IsComplete to count the day's finished tasks.
    bool IsGet = false;
    bool IsComplete = false;

    Engine::Ref<Engine::Slider> m_sliderTask;
    Engine::Ref<Engine::Transform> m_tfExclusiveContent;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgGetFlag;
    Engine::Ref<Engine::Button> m_btnGet, m_btnGo;
    Engine::Ref<Engine::Text> m_textTitle, m_textDesc, m_textPro;

private:
    // Not owned: points at the manager's entry. Null until the first SetCfg, and the click
    // handlers do nothing while it is.
    const net::CSSecondWeekActCfgEntry* m_cfg = nullptr;
    // Icon pool, resized by FillRewards to the reward count of the current task.
    std::vector<RewardItemEx*> m_items;
    uint32_t m_maxPro = 0;
    uint32_t m_nowPro = 0;
};

// One gift row. It shows either the purchase part or the bought flag, decided in SetCfg by
// comparing purchases with the limit.
class NSRGiftItem : public UIEventItem<NSRGiftItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetCfg(const net::CSSecondWeekActGiftCfgEntry& cfg);
    void OnClickBuyBtn();

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_imgGetFlag, m_goBuyGift;
    Engine::Ref<Engine::Text> m_textTitle, m_textLimitBuy, m_textCostVal, m_textOldPrice;
    Engine::Ref<Engine::Button> m_btnBuy;
    Engine::Ref<Engine::Image> m_imgCostIcon;

private:
    // Not owned; the buy click reads price, currency and gift id from it.
    const net::CSSecondWeekActGiftCfgEntry* m_cfg = nullptr;
    std::vector<RewardItemEx*> m_items;
    uint32_t m_limitBuyCnt = 0;
};

// The award for finishing all tasks of a day. SetCfg must come before SetPro: the first sets the
// day, the second derives from it and the task counts whether a click claims the award or shows
// the item.
class DayAllRewardNodeItem : public UIEventItem<DayAllRewardNodeItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetCfg(const net::CSSecondWeekActAwardCfgEntry& cfg);
    void SetPro(uint32_t now, uint32_t max);
    void OnClickFreeItem();
    // State as of the last SetPro; before that, both this and IsGet are false and a click can only
    // show details.
    bool IsComplete() const { return m_isComplete; }
    bool IsGet() const { return m_isGet; }
    RewardItemEx* Icon() const { return m_item; }

    Engine::Ref<Engine::Slider> m_sliderDayAll;
    Engine::Ref<Engine::Text> m_textTitle, m_textDesc, m_textPro;
    Engine::Ref<Engine::Transform> m_itemAllReward;
    Engine::Ref<Engine::SceneObject> m_imgMask;

private:
    RewardItemEx* m_item = nullptr;
    bool m_isComplete = false;
    bool m_isGet = false;
    uint32_t m_day = 0;
    // Points at the first award item inside the configuration entry; null when the entry has none.
    const net::CSBootyAwardItem* m_awardData = nullptr;
};

class NewServerRevelryUI : public UIWindow {
public:
    // Text ids. This one takes the day numeral, and the result is in turn put into
    // kTextDayAwardDesc.
    static constexpr int32_t kTextDay = 21041398;
    static constexpr int32_t kTextDayAwardDesc = 21041401;
    static constexpr int32_t kTextTaskTab = 21042577;
    static constexpr int32_t kTextGiftTab = 21042578;
    static constexpr int32_t kTextFinalClaimed = 21041399;
    static constexpr int32_t kTextFinalNotEarned = 21041400;
    static constexpr int32_t kTextTimeOver = 20010109;
    static constexpr int32_t kTextTimeLeft = 20010110;
    static constexpr int32_t kTextOldPrice = 20570002;
    // Takes the number bought and the limit, in that order.
    static constexpr int32_t kTextBought = 20570003;

    bool IsFullScreen() const override { return true; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // Full repaint on the update event; the narrower refreshes below are also used alone when just
    // the selection changes.
    void OnUpdataNSRData();
    void OnClickTypeTabItem(SwitchTabItem* item);
    void OnClickTabItem(SwitchTabItem* item);
    void RefreshUltimateAwardPro();
    void RefreshTabLock();
    void RefreshTab();
    void RefreshTaskList();
    void RefreshGiftList();
    void SetActivityTime();
    void RefreshTime();

    uint32_t Day() const { return m_day; }
    uint32_t OpenDay() const { return m_openDay; }
    const std::vector<NSRSwitchTab*>& DayTabs() const { return m_dayItemList; }
    const std::vector<NSRTaskItem*>& TaskRows() const { return m_taskList; }
    const std::vector<NSRGiftItem*>& GiftRows() const { return m_giftList; }
    DayAllRewardNodeItem* DayAward() const { return m_dayAllRewardItem; }
    SwitchTabItem* TaskTypeTab() const { return m_taskTypeTabItem; }
    SwitchTabItem* GiftTypeTab() const { return m_giftTypeTabItem; }

    Engine::Ref<Engine::Text> m_textActivityTime, m_textAwardName, m_textNGet, m_textCurLotteryNum;
    Engine::Ref<Engine::Slider> m_sliderUltimateAward;
    Engine::Ref<Engine::Button> m_btnGet, m_btnNGet, m_btnClose, m_btnAddLottery;
    Engine::Ref<Engine::Transform> m_tfTabNode, m_tfTypeTabNode, m_tfTaskContent, m_tfGiftContent;
    Engine::Ref<Engine::SceneObject> m_itemSwitchTab, m_itemTaskTypeTab, m_itemGiftTypeTab, m_goTaskNode, m_goGiftNode,
        m_itemTaskRow, m_itemDayAllRewardNode, m_itemGiftRow;

private:
    // Seconds left, set by SetActivityTime before RefreshTime first uses it.
    uint32_t m_timer = 0;
    // Stays at its default when no countdown was started; OnDestroy passes it on either way.
    GameTimerHandle m_gameTimer;
    // The selected day, whose tasks and gifts are shown. It starts at the open day and changes by
    // clicks on unlocked tabs.
    uint32_t m_day = 1;
    // The event's current day when the window was created; tabs for later days are locked.
    uint32_t m_openDay = 1;
    DayAllRewardNodeItem* m_dayAllRewardItem = nullptr;
    // In DayList order, but without an entry where creating a tab failed, so use Day() and not the
    // index to find a day.
    std::vector<NSRSwitchTab*> m_dayItemList;
    std::vector<NSRTaskItem*> m_taskList;
    std::vector<NSRGiftItem*> m_giftList;
    // Either page tab may be null if its node is not found, which is why each use checks it first.
    SwitchTabItem* m_taskTypeTabItem = nullptr;
    SwitchTabItem* m_giftTypeTabItem = nullptr;
};

}  // namespace KyvGame
