#pragma once

// The rate-up event window: one tab per side activity that is open and has data and art, each with its
// red dot, over its page; and its login-welfare page, with one column per login day (free and paid
// rewards), the last day's pinned preview, the pass purchase and claim-all.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/summon/uppool/UpPoolCountdown.h"
#include "features/summon/uppool/UpPoolDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/kit/WukText.h"

namespace Engine {
class ScrollRect;
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace net {
class CSBootyAwardList;
}

namespace KyvGame {

class RewardItem;

// One reward of a day column: free or paid track, got, claimable and locked marks.
class UpPoolRewardItem : public UIEventItem<UpPoolRewardItem> {
public:
    static constexpr uint32_t kEffectBack = 263;
    static constexpr uint32_t kEffectTop = 262;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void SetData(const net::CSNotifyLoginActData* data, const net::CSLoginActCfgEntry* entry, UpPoolLoginWelfareRewardItemType type, int index);
    void OnClickGetRewardBtn();
    // Hands the scroll view to the item's effect widgets, which clip their effects to its viewport.
    void SetScrollRect(Engine::ScrollRect* scrollRect);
    bool CouldGet() const { return m_couldGet; }
    bool IsZhanLing() const { return m_isZhanLing; }
    const net::CSNotifyLoginActData* ActData() const { return m_actData; }

    Engine::Ref<Engine::SceneObject> m_goBackEffect, m_goSpecial, m_goCanGet, m_goHadGet, m_goLocked;
    Engine::Ref<Engine::Transform> m_itemReward;
    Engine::Ref<Engine::Button> m_btnGetReward;

private:
    RewardItem* m_reward = nullptr;
    UpPoolLoginWelfareRewardItemType m_awardType = UpPoolLoginWelfareRewardItemType::LoginBooty;
    const net::CSBootyAwardList* m_bootyCfgList = nullptr;
    int m_index = 0;
    bool m_couldGet = false;
    const net::CSLoginActCfgEntry* m_config = nullptr;
    bool m_isZhanLing = false;
    const net::CSNotifyLoginActData* m_actData = nullptr;
};

// One login day: its free reward, its paid rewards, the day label, progress and lock.
class UpPoolLoginWelfareItem : public UILoopItemWidget {
public:
    static constexpr int32_t kTextDay = 20440002;

    void ScriptGenerator() override;
    void SetData(const net::CSNotifyLoginActData* data, const net::CSLoginActCfgEntry* entry, Engine::ScrollRect* scrollRect, bool special);
    UpPoolRewardItem* LeftItem() const { return m_leftItem; }
    const std::vector<UpPoolRewardItem*>& RightItems() const { return m_rightItemList; }
    // The paid template's own item: made once, never shown.
    UpPoolRewardItem* RightTemplateItem() const { return m_RightItem; }
    const net::CSNotifyLoginActData* LoginData() const { return m_loginData; }
    float MaxProgressW() const { return m_maxProgressW; }

    Engine::Ref<Engine::SceneObject> m_itemRewardL, m_goProcess, m_goLocked, m_itemRewardR;
    Engine::Ref<Engine::RectTransform> m_imgProgress;
    Engine::Ref<Engine::ScrollRect> m_scrollGoldView;
    Engine::Ref<Engine::Transform> m_tfRightItemParent;
    Engine::Ref<Engine::Image> m_imgLv;
    Engine::Ref<Engine::Text> m_textLevel;

private:
    UpPoolRewardItem* m_leftItem = nullptr;
    UpPoolRewardItem* m_RightItem = nullptr;
    std::vector<UpPoolRewardItem*> m_rightItemList;
    const net::CSLoginActCfgEntry* m_curConfig = nullptr;
    float m_maxProgressW = 0;
    const net::CSNotifyLoginActData* m_loginData = nullptr;
};

class UpPoolLoginWelfareUI : public ChildPageBase {
public:
    static constexpr int32_t kTextPrice = 20220007;
    static constexpr int32_t kTextNoGoods = 20030005;
    static constexpr int32_t kTextNotOpen = 20010109;
    static constexpr int32_t kTextNothing = 20720001;
    static constexpr int32_t kTextRule = 20720002;
    static constexpr int32_t kTextDates = UpPoolCountdown::kTextDates;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    void OnLoginWelfareConfigUpdate();
    void OnLoginWelfareDataUpdata();
    void RefreshUI(bool focus);
    void RefreshBtns();
    void RefreshRecommend();
    void SetActivityTime();
    void OnClickGoSommonBtn();
    void OnClickRuleBtn();
    void OnClickGetAllBtn();
    void OnClickPayBootyCostBtn();
    // The column of a shown day, null when not shown.
    UpPoolLoginWelfareItem* ColumnOf(int index) const;
    UpPoolLoginWelfareItem* Recommend() const { return m_RecommendItem; }
    // The day column template.
    Engine::SceneObject* GetItemRewardTemplate() const { return m_itemLevelTemp.get(); }
    const Engine::Vector3* ScrollRectPos() const { return m_scrollRectPos; }
    const UpPoolCountdown& Countdown() const { return m_countdown; }

    Engine::Ref<WukGame::WukImage> m_dimgBigBg, m_dimgHero, m_dimgItembg, m_dimgTitleLabel;
    Engine::Ref<Engine::Image> m_imgQuality, m_imgProfession, m_imgActTimeBg, m_imgSmallIcon, m_imgBigIcon, m_imgRecommendNode;
    Engine::Ref<Engine::Text> m_textName, m_textActivityTime, m_textPayBootyCost, m_textGet, m_textNotGet;
    Engine::Ref<Engine::Button> m_btnGoSommon, m_btnRule, m_btnPayBootyCost, m_btnGetAll;
    Engine::Ref<Engine::ScrollRect> m_scrollReward;
    Engine::Ref<Engine::SceneObject> m_itemLevelTemp, m_goBigIconLock, m_itemRecommendNode;

private:
    Engine::LoopListViewItem* BuildColumn(int index);

    uint32_t m_curActivityType = 0;
    const net::CSNotifyLoginActCfg* m_config = nullptr;
    const net::CSNotifyLoginActData* m_data = nullptr;
    UIRecycleListViewWidget<UpPoolLoginWelfareItem>* m_recycleListViewWidget = nullptr;
    bool m_listReady = false;
    UpPoolLoginWelfareItem* m_RecommendItem = nullptr;
    // The list's world corners, taken when the members are bound.
    Engine::Vector3 m_scrollRectPos[4]{};
    UpPoolCountdown m_countdown;
};

class UpPoolUI : public UIWindow {
public:
    static constexpr uint32_t kSoundHuoDong = 306;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;

    // The tab name of an activity's page (empty: no tab); records its icon.
    std::string GetScrollSwitchTabItemStyle(uint32_t activityType);
    const std::string* GetTabIconByType(UpPoolPageType type) const;
    void OnSwitchAction(int oldId, int newId);
    void OnSwitchCurPageType();
    void OnClickCloseBtn();
    void ActivityInit();
    void RefreshRedPoint();
    void RefreshLoginWelfareRedPoint();
    void RefreshLianxuChargeRedPoint();
    void RefreshUpStarRedPoint();
    void RefreshUpPoolSaleGiftRedPoint();
    SwitchPageMgr* PageMgr() const { return m_switchPageMgr.get(); }
    UpPoolPageType CurPageType() const { return m_curPageType; }

    Engine::Ref<Engine::Transform> m_rectContent;
    Engine::Ref<Engine::ScrollRect> m_scrollTab;
    Engine::Ref<Engine::Transform> m_rectTabViewpoint, m_tfTabNode;
    Engine::Ref<Engine::SceneObject> m_itemTabTemp;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<WukGame::WukImage> m_dimgTitle;
    Engine::Ref<Engine::ScrollRect> m_scrollRectActivityNode;
    Engine::Ref<Engine::Transform> m_tfActivityNodeContent;

private:
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    UpPoolPageType m_curPageType = UpPoolPageType::None;
    std::map<UpPoolPageType, std::string> m_tabIconDic;
};

}  // namespace KyvGame
