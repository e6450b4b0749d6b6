/*
 * Declares the decompose page and its three kinds of widget: the quality tab, the badge cell and
 * the row that holds the cells. The page owns the state, namely the chosen quality, the listed
 * badges, the picks and the yield. Widgets report clicks through callbacks given to them at setup,
 * and cells read the page's picks through a pointer. The read-only accessors return references to
 * live lists, whose contents change with each rebuild or pick.
 */
#pragma once

// The badge tab of the decompose window: the unlocked bag badges by quality, picked one by one or all
// at once, the summed yield of the picks and the decompose request.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/badges/BadGeRecastUI.h"
#include "session/player/GoodsInfo.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"

namespace Engine {
class LoopListViewItem;
}

namespace KyvGame {

class RewardItemEx;

class BadgeQualityItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    // May be called again with another quality or action; the click listener is added only on the
    // first call.
    void InitItem(int32_t quality, std::function<void(int32_t)> action);
    void UpdateSelectState(int32_t quality);
    static int32_t TabTextId(int32_t quality);

    Engine::Ref<Engine::Button> m_btnSelect;
    Engine::Ref<Engine::SceneObject> m_goSelect;
    Engine::Ref<Engine::Text> m_textQualityName;

private:
    int32_t m_colorQuality = 0;
    std::function<void(int32_t)> m_selectAcation;
};

class BudgeDecomposeItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    // `picks` is the page's pick list; the cell reads its mark from it.
    void Init(GoodsInfoPtr badge, const std::vector<GoodsInfoPtr>* picks, std::function<void(BudgeDecomposeItem*)> click);
    void SetPicked(bool picked);
    bool Picked() const;
    const GoodsInfoPtr& Info() const { return m_badgeInfo; }

    Engine::Ref<Engine::SceneObject> m_goSelect;
    Engine::Ref<Engine::Transform> m_tfReward;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    RewardItemEx* m_rewardItem = nullptr;
    GoodsInfoPtr m_badgeInfo;
    const std::vector<GoodsInfoPtr>* m_selectBadgeLst = nullptr;
    std::function<void(BudgeDecomposeItem*)> m_clickAction;
};

// A recycled row of up to m_badgeGroupCount cells; Fill sets it up anew for whichever badges it
// now shows.
class BadgeDecomposeGroupItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void Fill(const std::vector<GoodsInfoPtr>& badges, const std::vector<GoodsInfoPtr>* picks, std::function<void(BudgeDecomposeItem*)> click);
    const std::vector<BudgeDecomposeItem*>& Cells() const { return m_itemList; }

    Engine::Ref<Engine::Transform> m_tfBudge;
    Engine::Ref<Engine::SceneObject> m_itemBadgeDecompose;

private:
    std::vector<BudgeDecomposeItem*> m_itemList;
    const std::vector<GoodsInfoPtr>* m_selectBadgeLst = nullptr;
    std::function<void(BudgeDecomposeItem*)> m_clickAction;
};

class BadGeDecomposePage : public ChildPageBase {
public:
    // Cells per row; RowCount and BuildRow both use it, so rows and indices stay in agreement.
    static constexpr int m_badgeGroupCount = 3;
    // Stands for no quality filter.
    static constexpr int32_t kColorNone = 0;
    // Serves here as the starting value of m_curSelectQuality; no tab has it, so the first tab
    // selection is not taken for a repeat.
    static constexpr int32_t kColorLight = 8;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    // Left empty: the page redraws through its events and its own clicks.
    void RefreshCurrentChildPage() override {}

    void OnQualityTabClick(int32_t quality);
    void OneKeySelect();
    void EnsureDecompose();
    void UpdateBadgeList();
    void OnClickCell(BudgeDecomposeItem* cell);

    int32_t CurQuality() const { return m_curSelectQuality; }
    const std::vector<GoodsInfoPtr>& Listed() const { return m_badgeParamLst; }
    const std::vector<GoodsInfoPtr>& Picked() const { return m_selectBadgeParamLst; }
    const std::vector<BadgeCostLine>& Yield() const { return m_rewardDataLst; }
    const std::vector<RewardItemEx*>& YieldIcons() const { return m_decomposeItemLst; }
    const std::vector<BadgeQualityItem*>& Tabs() const { return m_qualityTabLst; }
    int RowCount() const;
    int Rebuilds() const { return m_rebuilds; }
    // The rows the list has made so far, in the order they were first made.
    std::vector<BadgeDecomposeGroupItem*> Rows() const;

    Engine::Ref<Engine::Transform> m_scrollViewBadGe, m_tfBadGeItem, m_tfQuality, m_tfRewardGroupItem;
    Engine::Ref<Engine::SceneObject> m_itemBadgeGroup, m_itemQuality, m_itemReward;
    Engine::Ref<Engine::Button> m_btnOneKeySelect, m_btnEnsureDecompose;

private:
    Engine::LoopListViewItem* BuildRow(int row);
    void RedrawList(bool resetPosition);
    void RefreshCostLst();

    std::vector<int32_t> m_qualitySelect;
    std::vector<BadgeQualityItem*> m_qualityTabLst;
    int32_t m_curSelectQuality = kColorLight;
    UIRecycleListViewWidget<BadgeDecomposeGroupItem>* m_recycleListViewWidget = nullptr;
    // Set once InitListView has run, which must happen only once.
    bool m_listReady = false;
    // Filtered and sorted; row r shows the entries from r * 3 on.
    std::vector<GoodsInfoPtr> m_badgeParamLst;
    // A subset of m_badgeParamLst, in the order of picking, or in list order after OneKeySelect.
    std::vector<GoodsInfoPtr> m_selectBadgeParamLst;
    // Derived from the picks and rebuilt from nothing each time; ItemType is 1 for items and 2 for
    // currencies.
    std::vector<BadgeCostLine> m_rewardDataLst;
    std::vector<RewardItemEx*> m_decomposeItemLst;
    // Goes up by one with each UpdateBadgeList, whether a tab or an event caused it.
    int m_rebuilds = 0;
};

}  // namespace KyvGame
