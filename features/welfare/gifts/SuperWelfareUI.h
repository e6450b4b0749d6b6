#pragma once

// The super-welfare window, paged by swiping, and its gift page: one card per super-welfare tier
// (activity 28) with title, contents, price, purchases left, discount and sold-out state, sold-out
// tiers last, and the level-limited gifts' countdown. Free and currency tiers buy with the
// level-limited gift request; real-money tiers through the shop's purchase road.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/ScrollSwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace net {
class CSLevelLimitGiftCfgEntry;
}

namespace Engine {
class ScrollRect;
}

namespace KyvGame {

class RewardItem;

enum class SuperWelfarePage : int32_t { SuperWelfareWheelPage = 0, SuperWelfareGiftPage = 1 };

class SuperWelfareGiftItem : public UIWindowWidget {
public:
    static constexpr uint32_t CUR_TYPE = 28;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void InitItem(const net::CSLevelLimitGiftCfgEntry& entry);
    void OnClickBuyBtn();
    bool IsCanBuy() const { return m_isCanBuy; }

    Engine::Ref<Engine::Text> m_textName, m_textLeft, m_textCost, m_textFree, m_textDiscount;
    Engine::Ref<Engine::Transform> m_tfRewardRoot, m_rectCost;
    Engine::Ref<Engine::SceneObject> m_goCurrency, m_goDiscount, m_goSoldOut, m_goRedPoint;
    Engine::Ref<Engine::Image> m_imgCurrency;
    Engine::Ref<Engine::Button> m_btnBuy;

private:
    const net::CSLevelLimitGiftCfgEntry* m_cacheEntry = nullptr;
    std::vector<RewardItem*> m_rewardItems;
    bool m_isCanBuy = false;
    uint32_t m_goodType = 0;
};

class SuperWelfareGiftPage : public ScrollChildPageBase {
public:
    static constexpr int32_t kTextTimeLeft = 20350001;
    static constexpr int32_t kTextTimeOver = 20660004;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;
    void RefreshAll();
    static void SortList(std::vector<std::unique_ptr<net::CSLevelLimitGiftCfgEntry>>* list);
    void SetTimeText();
    void StartTimer();
    void StopTimer();
    void UpdateTime();
    const std::vector<SuperWelfareGiftItem*>& Cards() const { return m_superGiftUIItem; }

    Engine::Ref<Engine::Text> m_textTimeLeft;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemGiftTemp;

private:
    std::vector<SuperWelfareGiftItem*> m_superGiftUIItem;
    GameTimerHandle m_gameTimer;
    bool m_inited = false;
    float m_recoverTime = 0;
};

class SuperWelfareUI : public UIWindow {
public:
    static constexpr uint32_t kSoundHuoDong = 306;
    static constexpr float kDesignWidth = 1334;
    // Tab focus: the focused tab's images grow and rise.
    static constexpr float NormalScaleRatio = 1;
    static constexpr float FocusScaleRatio = 1.2f;
    static constexpr float YOffsetOnFocus = 10;
    static constexpr float AnimTime = 0.2f;
    static constexpr const char* kWheelTabSelect = "hd_ty_button_mjliang";
    static constexpr const char* kWheelTabNoSelect = "hd_ty_button_mjan";

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnUpdate() override;
    void SwitchPage(int32_t type);
    void RefreshWheelRed();
    void RefreshGiftRed();
    // The tab row takes the canvas's extra width; each page cell is as large as the page scroller.
    void AutoFit();
    // Tab `last` back to normal size, tab `next` to focus size (a negative index is no tab).
    void UpdateTabScale(int last, int next);
    // The same images to their resting and focused heights.
    void UpdateTabPosition(int last, int next);
    // The tab background follows the page scroll, `percent` of the tab row's preferred width.
    void OnScrollMoving(float percent);
    ScrollSwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
    float TabMinWidth() const;
    Engine::GridLayoutGroup* NodeGroup() const { return m_nodeGroup.get(); }

    Engine::Ref<Engine::RectTransform> m_rectContent;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_scrollTab, m_rectTabViewpoint, m_tfActivityNodeContent;
    Engine::Ref<Engine::RectTransform> m_rectTabContent;
    Engine::Ref<Engine::SceneObject> m_itemTab, m_imgTabBG;
    Engine::Ref<Engine::ScrollRect> m_scrollRectActivityNode;

private:
    template <class Fn>
    void ForTabImages(int index, Fn&& fn);

    std::unique_ptr<ScrollSwitchPageMgr> m_switchPageMgr;
    Engine::Ref<Engine::RectTransform> m_rtTabBG;
    Engine::Ref<Engine::GridLayoutGroup> m_tabLayoutGroup;
    Engine::Ref<Engine::LayoutElement> m_tabLayoutElement;
    Engine::Ref<Engine::GridLayoutGroup> m_nodeGroup;
    Engine::Ref<Engine::RectTransform> m_scrollPageRectTransform;
    float m_initMinWidth = 0;
    float m_initTabImgYLocalPosition = 0;
    bool m_tabsCreated = false;
};

}  // namespace KyvGame
