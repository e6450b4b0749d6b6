/*
 * Turns the event's configuration records into row widgets, one per record, on two pages that a
 * shared page manager switches between. What a row offers comes from the configuration and how far
 * the player has got comes from a separate data notification, which is also what makes the rows
 * follow a changed configuration. The pages only point at record lists they don't own, so a row
 * keeps for itself what a later click needs, either as ids or as a copy. The window owns the page
 * manager and the countdown state.
 */
#pragma once

// The badge recast event window: the event's time left, a task page (claim or go) and a gift page
// (free, game currency or real money, each up to a limit), over the shop's badge recast managers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "protocol/schema/OptionalChapterGift.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSHuiZhangActGiftConfig;
class CSHuiZhangActTaskConfig;
}  // namespace net

namespace KyvGame {

class CurrencyDisplayBlock;
class RedNoteIcon;
class RewardItem;

// Task and Gift double as the tab ids of the SwitchPageMgr: GetTabById(1) finds the task tab and
// SwichPage(2) opens the gift page. Renumbering them changes those lookups too.
enum class BadgeRecastActPageType : int32_t { None = 0, Task = 1, Gift = 2, Max = 3 };

namespace BadgeRecastText {
inline constexpr int32_t kGiftTab = 21042946;
inline constexpr int32_t kTaskTab = 21042947;
inline constexpr int32_t kRule = 21042948;
inline constexpr int32_t kEnded = 21041498;
inline constexpr int32_t kTimeLeft = 20350001;
inline constexpr int32_t kBought = 20570003;
inline constexpr int32_t kNoGoods = 20030005;
inline constexpr int32_t kPrice = 20220007;
}  // namespace BadgeRecastText

class BadgeRecastActTabItem : public SwitchTabItem {};

class BadgeRecastActTaskItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const net::CSHuiZhangActTaskConfig* cfg);
    void RefreshStatu();
    void OnClickGetBtn();
    void OnClickGoToBtn();

    Engine::Ref<Engine::Text> m_textName, m_textTaskSchedule;
    Engine::Ref<Engine::Transform> m_tfRewardRoot, m_tfRedPoint;
    Engine::Ref<Engine::Button> m_btnGet, m_btnGoTo;
    Engine::Ref<Engine::SceneObject> m_goReceived, m_goNoFinish;
    Engine::Ref<Engine::Slider> m_sliderTask;

private:
    uint32_t m_taskId = 0;
    // Zero means the task leads nowhere: an unfinished row then shows m_goNoFinish in place of
    // m_btnGoTo, and OnClickGoToBtn leaves the window open.
    uint32_t m_jumpId = 0;
    std::vector<RewardItem*> m_rewardItems;
    RedNoteIcon* m_redIcon = nullptr;
};

class BadgeRecastActGiftItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const net::CSHuiZhangActGiftConfig* cfg);
    void RefreshStatu();
    void OnClickFreeBtn();
    void OnClickBuyBtn();
    void OnClickRMBBuyBtn();

    Engine::Ref<Engine::Text> m_textName, m_textCost, m_textOldPrice, m_textRmb, m_textLimit;
    Engine::Ref<Engine::Transform> m_tfRewardRoot, m_rectCost, m_tfRedPoint;
    Engine::Ref<Engine::SceneObject> m_goCanBuy, m_goCurrency, m_goPurchased;
    Engine::Ref<Engine::Image> m_imgCurrency, m_imgCurrencyIcon;
    Engine::Ref<Engine::Button> m_btnBuy, m_btnFree, m_btnRMBBuy;

private:
    // Its own copy: a configuration notification replaces the records and the rows follow only with the next data.
    std::unique_ptr<net::CSHuiZhangActGiftConfig> m_gfitCfg;
    std::vector<RewardItem*> m_rewardItems;
    RedNoteIcon* m_redIcon = nullptr;
};

class BadgeRecastActTaskPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshInfo();
    const std::vector<BadgeRecastActTaskItem*>& Rows() const { return m_taskItemList; }

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemTaskTemp;

private:
    // Not owned. The records belong to the unique_ptrs in the list and are freed when a
    // configuration notification replaces them, so no record address may be kept across one. Task
    // rows hold only ids for this reason, and the list order is the row order.
    std::vector<std::unique_ptr<net::CSHuiZhangActTaskConfig>>* m_taskCfgList = nullptr;
    std::vector<BadgeRecastActTaskItem*> m_taskItemList;
};

class BadgeRecastActGiftPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void RefreshInfo();
    const std::vector<BadgeRecastActGiftItem*>& Rows() const { return m_giftItemList; }

    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemGiftTemp;

private:
    std::vector<std::unique_ptr<net::CSHuiZhangActGiftConfig>>* m_giftCfgLiat = nullptr;
    std::vector<BadgeRecastActGiftItem*> m_giftItemList;
};

class BadgeRecastActUI : public UIWindow {
public:
    static constexpr int32_t kFuncHuiZhang = 710;
    // The activity that decides whether the window has tabs; while it is closed the window still
    // opens, with its page manager but without pages to choose.
    static constexpr int32_t kActHuiZhang = 87;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void OnCreate() override;
    void OnDestroy() override;
    void CreateTab(BadgeRecastActPageType pageType);
    void StartTimer();
    // One countdown step. With the end at kNow + 2 on opening, the second call reaches the ended
    // text, so calling it by hand moves the clock on.
    void UpdateTime();
    void StopTimer();
    void SetTimeText(const std::string& text);
    void OnClickCloseBtn();
    void OnClickInfoBtn();
    SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }

    Engine::Ref<Engine::Transform> m_rectContent, m_rectTabContent, m_tfPageContent, m_rectCurrency;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose, m_btnInfo;
    Engine::Ref<Engine::Text> m_textTime;

private:
    // Owned here; PageMgr() hands out a plain pointer that is good only while the window lives.
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    CurrencyDisplayBlock* m_topCurrencyBar = nullptr;
    GameTimerHandle m_gameTimer;
    float m_recoverTime = 0;
};

}  // namespace KyvGame
