/*
 * Declares a window that owns its page manager, and two pages that fill themselves from
 * UpPoolDataMgr. Window and pages listen to the same gift and task events, the window to set tab
 * dots and the pages to redraw, so neither has to call the other to refresh. The task page builds
 * its rows through a recycling list and keeps a shared copy of the task list, which keeps alive
 * the entries its shown rows point at.
 */
#pragma once

// The summon-task event window, paged by swiping, with its god-bless gift page (one free reward beside
// a hero that joined the advanced summon pool) and its summon-task page (claimable, in progress and
// claimed tasks, each with its rewards and progress).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/summon/uppool/UpPoolCountdown.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "ui/framework/ScrollSwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class ScrollRect;
class Slider;
class LoopListViewItem;
class LayoutElement;
class GridLayoutGroup;
}  // namespace Engine

namespace KyvGame {

class RewardItem;
class TaskRewardItem;
class UIActorWidget;

class UpPoolGodGiftPage : public ScrollChildPageBase {
public:
    static constexpr int32_t kTextClaim = 20480005;
    static constexpr uint32_t kEffectRedPoint = 4;
    // Applied to the actor model only; the static picture that may stand in for it does not use
    // this order.
    static constexpr int kModelSortingOrder = 10;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshPage();
    void RefreshActorModel(uint32_t modelId);
    void OnClickGetBtn();
    // Reports the state as of the last refresh, not a fresh reading from the data module.
    bool IsGiftGot() const { return m_isGiftGot; }
    const UpPoolCountdown& Countdown() const { return m_countdown; }
    const UIActorWidget* ActorModel() const { return m_ActorModel; }

    Engine::Ref<Engine::SceneObject> m_goModel;
    Engine::Ref<Engine::Image> m_imgTopBg, m_imgModel, m_imgActTimeBg;
    Engine::Ref<Engine::Text> m_textActivityTime, m_textBtn, m_textTips;
    Engine::Ref<Engine::Transform> m_rectContainer, m_tfRewardNode, m_tfRedNode, m_tfMidEffect;
    Engine::Ref<Engine::Button> m_btnGet;

private:
    // Also decides what the button does, so it must change only together with the button's label.
    bool m_isGiftGot = false;
    // Not owned. It is read again on each refresh and is null while there is no gift
    // configuration, so test it before use.
    const net::CSNotifyGodGiftConfig* m_curCfg = nullptr;
    RewardItem* m_rewardItem = nullptr;
    // Stays null when the model node was not found; the static picture can still be shown in that
    // case.
    UIActorWidget* m_ActorModel = nullptr;
    UpPoolCountdown m_countdown;
};

class UpPoolUpToParTaskItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextFinish = 20110004;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Must be called each time the list hands the row a new index. A null configuration is ignored
    // and leaves the former task in place.
    void SetValue(const net::CSTaskStandardCfgEntry* cfg);
    void OnClickGetBtn();
    void OnClickCantGetBtn();
    // Null until the row has first been bound to a task.
    const net::CSTaskStandardCfgEntry* Config() const { return m_missionCfg; }
    const std::vector<TaskRewardItem*>& Rewards() const { return m_itemList; }

    Engine::Ref<Engine::Image> m_imgBg;
    Engine::Ref<Engine::Text> m_textDesc, m_textProgress, m_textGet, m_textCantGet, m_textFinish;
    Engine::Ref<Engine::Transform> m_tfAwardNode, m_tfBtnNode;
    Engine::Ref<Engine::SceneObject> m_itemReward, m_tfProcessBar, m_imgFinish;
    Engine::Ref<Engine::Slider> m_sliderProcess;
    Engine::Ref<Engine::Button> m_btnGet, m_btnCantGet;

private:
    bool m_isGot = false;
    bool m_isDone = false;
    // Null when the data module holds no state for the task; both flags above are then false and
    // progress counts as 0.
    const net::CSTaskStandardDataEntry* m_entry = nullptr;
    // Not owned. The page's m_taskCfgList keeps the entry alive while the row is on show.
    const net::CSTaskStandardCfgEntry* m_missionCfg = nullptr;
    // Kept between bindings and adjusted to the new task's reward count, so its size can change
    // with each SetValue.
    std::vector<TaskRewardItem*> m_itemList;
};

class UpPoolUpToParPage : public ScrollChildPageBase {
public:
    static constexpr int32_t kTextRule = 20720005;
    // Goes to the list view as its extra content size when the list is set up.
    static constexpr float DEFAULT_TOP_EXTRA_SIZE = 10;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshPage();
    // Claimable, then in progress, then claimed; each by task id.
    static void SortList(UpPoolDataMgr::TaskCfgList* list);
    void OnClickRuleBtn();
    void OnClickGoSommonBtn();
    // Refers to the page's own copy, which the next refresh overwrites.
    const UpPoolDataMgr::TaskCfgList& Tasks() const { return m_taskCfgList; }
    // Gives null for a row that is not on show, even when its index is valid.
    UpPoolUpToParTaskItem* RowOf(int index) const;
    const UpPoolCountdown& Countdown() const { return m_countdown; }

    Engine::Ref<Engine::Transform> m_rectContainer;
    Engine::Ref<Engine::Image> m_imgTopBg, m_imgTitleTxt, m_imgActTimeBg;
    Engine::Ref<Engine::Button> m_btnRule, m_btnGoSommon;
    Engine::Ref<Engine::Text> m_textActivityTime;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::SceneObject> m_itemTask;

private:
    Engine::LoopListViewItem* BuildRow(int index);

    // A plain pointer that stays null when the page has no scroll rect.
    UIRecycleListViewWidget<UpPoolUpToParTaskItem>* m_list = nullptr;
    // The list last shown, in the order the page sorted the data module's list into.
    UpPoolDataMgr::TaskCfgList m_taskCfgList;
    UpPoolCountdown m_countdown;
};

class UpPoolUpToParUI : public UIWindow {
public:
    static constexpr uint32_t kSoundHuoDong = 306;
    // The width the tab strip is measured against: on a canvas exactly this wide, AutoFit leaves
    // the strip's minimum width unchanged.
    static constexpr float kDesignWidth = 1334;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnUpdate() override;
    // Nothing needs stopping here. The countdowns belong to the pages, which stop them in their
    // own OnDestroy, and the page manager is freed by its unique_ptr.
    void OnDestroy() override {}
    // Takes a UpPoolUpToParPageType value as a plain integer. A page whose activity was closed at
    // creation was never bound.
    void SwitchPage(int32_t type);
    void OnClickCloseBtn();
    // Null unless the function and the activity are open.
    static std::unique_ptr<ScrollSwitchTabItemStyle> GetScrollSwitchTabItemStyle(int32_t funcType, int32_t activityType);
    void AutoFit();
    void RefreshRedPoint();
    void RefreshGodGiftRedPoint();
    void RefreshUpToParRedPoint();
    void RefreshLoginWelfareRedPoint();
    void RefreshLianxuChargeRedPoint();
    void RefreshUpPoolSaleGiftRedPoint();
    // Null until OnCreate has run. The window keeps ownership, so callers must not delete the
    // manager or hold it longer than the window.
    ScrollSwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
    bool IsInitFinish() const { return m_isInitFinish; }
    float TabMinWidth() const;

    Engine::Ref<Engine::RectTransform> m_rectContent;
    Engine::Ref<Engine::ScrollRect> m_scrollTab;
    Engine::Ref<Engine::RectTransform> m_rectTabViewpoint, m_rectTabContent;
    Engine::Ref<Engine::Image> m_imgTabBG;
    Engine::Ref<Engine::SceneObject> m_itemTab;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::ScrollRect> m_scrollRectActivityNode;
    Engine::Ref<Engine::Transform> m_tfActivityNodeContent;

private:
    std::unique_ptr<ScrollSwitchPageMgr> m_switchPageMgr;
    Engine::Ref<Engine::RectTransform> m_rtTabBG;
    Engine::Ref<Engine::GridLayoutGroup> m_tabLayoutGroup;
    Engine::Ref<Engine::GridLayoutGroup> m_nodeGroup;
    Engine::Ref<Engine::LayoutElement> m_tabLayoutElement;
    // The strip's minimum width as it was before AutoFit first changed it, and the fixed base for
    // each later fit.
    float m_initMinWidth = 0;
    bool m_isInitFinish = false;
};

}  // namespace KyvGame
