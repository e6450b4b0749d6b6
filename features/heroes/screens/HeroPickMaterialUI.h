/*
 * Declares the pick window for a material slot, its row and cell widgets, and the record behind
 * each item unit. The window owns the data and the marks, rows only group cells, and cells show
 * one entry and report presses through callbacks the window gives them. Hero marks live in the
 * window's list of HeroNO values, while an item mark lives in its unit record, which the cell
 * changes directly. Both are counted together by GetNowSelectNum.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/screens/HeroStarUpMaterial.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class GoodsConfig;
class HeroBaseConfig;
}  // namespace ResDef

namespace KyvGame {

class HeroItem;
class RewardItem;

// One owned unit of a replacement item.
class HeroPickItemInfo {
public:
    HeroPickItemInfo(uint32_t itemNo, uint32_t itemId, bool selected);
    // Position among the units of the same item id; it starts again at 0 for each id, so it is not
    // unique across the list.
    uint32_t m_itemNo = 0;
    uint32_t m_itemID = 0;
    // The only record of a unit's mark: the cell flips it, and the window reads it for counting
    // and on confirm.
    bool m_isSelected = false;
    const ResDef::GoodsConfig* m_goodsConfig = nullptr;
    bool IsSelected() const { return m_isSelected; }
};

// One cell of the pick list: a candidate hero or an item unit.
class HeroPickMtItem : public UIWindowWidget {
public:
    static constexpr int32_t kInFightPlanText = 21042669;

    void ScriptGenerator() override;
    void BindMemberProperty() override;

    void InitHero(const HeroDataEntryPtr& entry, std::function<bool(uint32_t)> pickFunc,
                  std::function<void(uint32_t, bool)> pickAct);
    void InitItem(HeroPickItemInfo* info, std::function<bool(HeroPickItemInfo&)> addOrReduce, std::function<void()> refreshNum);
    void SetPicked(bool picked);
    bool IsPicked() const { return m_isPicked; }
    void OnClickToPick();
    const HeroDataEntryPtr& CurEntry() const { return m_curEntry; }
    bool ShowsHero() const;

    Engine::Ref<Engine::SceneObject> m_goHero;
    Engine::Ref<Engine::Transform> m_tfHeroNode;
    Engine::Ref<Engine::Text> m_textName;
    Engine::Ref<Engine::SceneObject> m_goImgNameBg;
    Engine::Ref<Engine::Button> m_btnInFightPlan;
    Engine::Ref<Engine::SceneObject> m_goItem;
    Engine::Ref<Engine::Transform> m_tfItemNode;
    Engine::Ref<Engine::SceneObject> m_goItemPick;
    Engine::Ref<Engine::Button> m_btnGetWay;
    Engine::Ref<Engine::Button> m_btnCurItem;

private:
    // Both child widgets stay null when their node is missing, so each use checks them.
    HeroItem* m_itemHero = nullptr;
    RewardItem* m_RewardItem = nullptr;
    HeroDataEntryPtr m_curEntry;
    // Mirrors the window's hero list for display. It is set again whenever the cell is bound, and
    // it has no meaning for item units.
    bool m_isPicked = false;
    std::function<bool(uint32_t)> m_pickFunc;
    std::function<void(uint32_t, bool)> m_pickAct;
    // Borrowed from the window's unit list, and null while the cell shows a hero.
    HeroPickItemInfo* m_pickItemInfo = nullptr;
    std::function<bool(HeroPickItemInfo&)> m_addOrReduceItemFunc;
    std::function<void()> m_refreshNowPickNum;
};

// A list row of six cells.
class HeroPickMtItemGroup : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    HeroPickMtItem* GetItem(int index) const;
    int Count() const { return static_cast<int>(m_items.size()); }

    Engine::Ref<Engine::Transform> m_itemRoot;

private:
    // The window steps through positions by COUNT_IN_GROUP and not by this size, so the two must
    // agree.
    std::vector<HeroPickMtItem*> m_items;
};

// Fills one material slot: the owned replacement item units first, then the candidate heroes, up to
// the slot's count; confirm writes the marks into the slot.
class HeroPickMaterialUI : public UIWindow {
public:
    // Must match the number of cells under the row's itemRoot. With five cells, position 5 would
    // never be shown; with seven, the last would repeat the first cell of the next row.
    static constexpr int COUNT_IN_GROUP = 6;
    static constexpr int32_t kOverLimitText = 21041364;

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    // The selected-items map of the other slots is not read: the slot's own counts are.
    void InitUI(const HeroStarUpGridPtr& gridInfo, const HeroDataEntryPtr& selectEntry,
                const std::vector<HeroDataEntryPtr>* candidates, const std::vector<uint32_t>* alreadyPicked,
                const std::map<uint32_t, uint32_t>& selectItems);
    void HideTips();
    // Heroes only; marked item units are found through ItemUnits. The list changes with each
    // accepted press, before any confirm.
    const std::vector<uint32_t>& GetLatestPickList() const { return m_tmpPickedHeroNo; }
    uint32_t GetNowSelectNum() const;
    bool IsCurCanPick(uint32_t heroNo);
    void ItemAfterPick(uint32_t heroNo, bool picked);
    // Only answers whether the unit's mark may flip; despite the name it changes neither the unit
    // nor the count, which is left to the cell.
    bool AddOrReduceItem(HeroPickItemInfo& info);
    void RefreshNowPickNum();
    void OnClickConfirmBtn();

    const std::vector<HeroDataEntryPtr>& Candidates() const { return m_allMatDatas; }
    const std::vector<std::unique_ptr<HeroPickItemInfo>>& ItemUnits() const { return m_tmpPickItemInfo; }
    UIRecycleListViewWidget<HeroPickMtItemGroup>* List() const { return m_list; }
    // The shown cell of a list position (item units first), or null.
    HeroPickMtItem* CellAt(int position) const;

    Engine::Ref<Engine::Transform> m_scrollPickNode;
    Engine::Ref<Engine::SceneObject> m_itemGroup;
    Engine::Ref<Engine::Text> m_textPickNum;
    Engine::Ref<Engine::SceneObject> m_goTips;
    Engine::Ref<Engine::SceneObject> m_goNoHero;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Button> m_btnCancel;
    Engine::Ref<Engine::Button> m_btnConfirm;

private:
    Engine::LoopListViewItem* BuildRow(int row);
    void RefreshPickNum(uint32_t count);
    void Redraw();

    HeroCostMtType CurPickCostType = HeroCostMtType::COST_NONE;
    // Shared limit for heroes and item units together, taken from the slot's cost config.
    uint32_t m_totalCanPickCnt = 0;
    HeroDataEntryPtr m_selectEntry;
    const ResDef::HeroBaseConfig* m_heroBaseCfg = nullptr;
    // Weak, so an open window does not keep the slot alive; confirm has to lock it first.
    std::weak_ptr<HeroStarUpGridInfo> m_gridInfo;
    // Sorted candidates. Their list positions start after the item units, so hero i sits at the
    // number of units plus i.
    std::vector<HeroDataEntryPtr> m_allMatDatas;
    std::vector<uint32_t> m_alreadyPicked;
    // Working marks by HeroNO, which tells apart two heroes that share a HeroId.
    std::vector<uint32_t> m_tmpPickedHeroNo;
    // Each unit is allocated on its own, so the pointers held by cells stay valid when the vector
    // grows, though not after it is cleared.
    std::vector<std::unique_ptr<HeroPickItemInfo>> m_tmpPickItemInfo;
    UIRecycleListViewWidget<HeroPickMtItemGroup>* m_list = nullptr;
    // Set once the list has its row callback, so that InitUI can run again without a second
    // initialisation.
    bool m_listReady = false;
};

}  // namespace KyvGame
