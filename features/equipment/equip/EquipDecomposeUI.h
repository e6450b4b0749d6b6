/*
 * Declares the window, its page, the rows and the cells, tied together by one shared vector of
 * picked entries. The page owns the filters and that vector, rows pass it on to their cells, and a
 * tap returns as a callback that lets the page change it. Reused rows and cells keep no selection
 * of their own, so they must be refilled through SetData whenever they stand for other entries.
 * The window reaches its pages through the numeric values of the tab enum.
 */
#pragma once

// The decompose window (an equipment tab and a badge tab), its equipment page with the position and
// quality filters, the picked items and their summed yield, and the small rule window.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/equipment/equip/EquipDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class EquipItem;
class RewardItemEx;

// The values double as page ids in SwitchPageMgr and are cast both ways, so each must stay equal
// to the id its page is bound under.
enum class DecomposeTabType : int32_t { Equip = 0, BadGe = 1 };

using EquipPickList = std::shared_ptr<std::vector<EquipEntryPtr>>;

// One cell for one bag entry. It draws its mark from the shared picks and reports taps, but leaves
// changing the picks to the page.
class EquipDecomposeItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnCreate() override;
    void SetData(const EquipEntryPtr& entry, const EquipPickList& picked, std::function<void(const EquipEntryPtr&)> onClick);
    void OnClickClickBtn();
    bool Picked() const;
    const EquipEntryPtr& Entry() const { return m_equipEntry; }

    Engine::Ref<Engine::Transform> m_tfEquipItem;
    Engine::Ref<Engine::SceneObject> m_goSelect;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    // Null when the holder node was not found, so each use checks it.
    EquipItem* m_equipItem = nullptr;
    EquipEntryPtr m_equipEntry;
    // The page's own vector, not a snapshot.
    EquipPickList m_selectEquipLst;
    // Empty until the first SetData; taps before that do nothing.
    std::function<void(const EquipEntryPtr&)> m_clickAction;
};

// One list row with up to m_equipGroupCount cells. The list view reuses it, so the number of cells
// changes with the entries it is given.
class EquipDecomposeGroupItem : public UILoopItemWidget {
public:
    void ScriptGenerator() override;
    void SetData(const std::vector<EquipEntryPtr>& entries, const EquipPickList& picked, std::function<void(const EquipEntryPtr&)> onClick);
    const std::vector<EquipDecomposeItem*>& Items() const { return m_itemList; }

    Engine::Ref<Engine::Transform> m_tfEquip;
    Engine::Ref<Engine::SceneObject> m_itemEquipDecompose;

private:
    std::vector<EquipDecomposeItem*> m_itemList;
    EquipPickList m_selectEntryLst;
};

// Filters the bag, keeps the picks and sums what they yield. The listed entries, the picks and the
// yield belong together: after the first two change, RefreshCostLst must run again.
class EquipDecomposePage : public ChildPageBase {
public:
    static constexpr int32_t kTabText = 21042773;
    static constexpr int32_t kAllPosText = 21042774;
    static constexpr int32_t kAllQualityText = 21042775;
    // RowCount and BuildRow both cut the entry list by this number, so they agree on where each
    // row starts.
    static constexpr int32_t m_equipGroupCount = 3;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void OnPosValueChangedDropdown(int index);
    void OnQualityValueChangedDropdown(int index);
    void RefreshEquipList();
    void OnItemClick(const EquipEntryPtr& entry);
    void OnClickOneKeySelect();
    void OnClickEnsureDecompose();
    void RefreshCostLst();

    int32_t CurSelectPos() const { return m_curSelectPos; }
    int32_t CurSelectQuality() const { return m_curSelectQuality; }
    const std::vector<EquipEntryPtr>& Listed() const { return m_equipEntryLst; }
    // Refers to the live list, which the next refresh empties; copy it to keep the picks.
    const std::vector<EquipEntryPtr>& Picked() const { return *m_selectEquipEntryLst; }
    const std::vector<EquipCost>& Yield() const { return m_costEntryLst; }
    int RowCount() const;
    Engine::Dropdown* PosDropDown() const { return m_decomposePosDropDown; }
    Engine::Dropdown* QualityDropDown() const { return m_decomposeQualityDropDown; }
    // Finds a row only while it is active in the list view, otherwise null.
    EquipDecomposeGroupItem* Row(int index) const;

    Engine::Ref<Engine::Transform> m_scrollViewEquipBag;
    Engine::Ref<Engine::SceneObject> m_itemBagEquipGroup;
    Engine::Ref<Engine::Transform> m_tfEquipPosDropDown;
    Engine::Ref<Engine::Transform> m_tfEquipQualityDropDown;
    Engine::Ref<Engine::Transform> m_scrollViewReward;
    Engine::Ref<Engine::Transform> m_tfRewardGroupItem;
    Engine::Ref<Engine::SceneObject> m_itemReward;
    Engine::Ref<Engine::Button> m_btnOneKeySelect;
    Engine::Ref<Engine::Button> m_btnEnsureDecompose;

private:
    Engine::LoopListViewItem* BuildRow(int index);
    // True returns the view to the top, for a rebuilt list; false keeps the scroll position, for
    // changed marks.
    void Redraw(bool resetPosition);

    // 0 lists all positions; another value must equal the entry's position type.
    int32_t m_curSelectPos = 0;
    // 0 lists all qualities; another value is the highest quality still listed.
    int32_t m_curSelectQuality = 0;
    std::vector<EquipEntryPtr> m_equipEntryLst;
    // Created once and only changed in place, because the cells share it.
    EquipPickList m_selectEquipEntryLst = std::make_shared<std::vector<EquipEntryPtr>>();
    // Holds one summed entry per currency type.
    std::vector<EquipCost> m_costEntryLst;
    std::vector<RewardItemEx*> m_decomposeItemLst;
    // Indexed by drop-down option, with 0 in front for the option of all qualities.
    std::vector<uint8_t> m_qualityOfOption;
    UIRecycleListViewWidget<EquipDecomposeGroupItem>* m_list = nullptr;
    Engine::Dropdown* m_decomposePosDropDown = nullptr;
    Engine::Dropdown* m_decomposeQualityDropDown = nullptr;
};

// Hosts the tabs and offers the rules for the current one. A tab exists only if its function is
// open, so SwitchTab may leave the window on another tab than the one asked for.
class EquipDecomposeUI : public UIWindow {
public:
    static constexpr int32_t kTitleText = 21041370;
    static constexpr int32_t kBadgeTabText = 21042858;

    static void Open(DecomposeTabType tab);

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void OnCreate() override;
    void SwitchTab(DecomposeTabType tab);
    void OnSwitchPage(int oldTab, int newTab);
    DecomposeTabType CurTab() const { return m_curTabType; }
    // Null until OnCreate has run.
    SwitchPageMgr* Switcher() const { return m_switchPageMgr.get(); }

    Engine::Ref<Engine::Transform> m_tfCommon;
    Engine::Ref<Engine::Transform> m_tfTapParent;
    Engine::Ref<Engine::SceneObject> m_itemTap;
    Engine::Ref<Engine::Transform> m_tfPage;
    Engine::Ref<Engine::Transform> m_goRule;

private:
    void OpenRule();

    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    // Follows the page switches and decides which rule text OpenRule shows.
    DecomposeTabType m_curTabType = DecomposeTabType::Equip;
};

// A small rule window at a world position with a title and a content text.
class EquipRuleTipsUI : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::TransparentType; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Fills the nodes found by ScriptGenerator, so it is called on a window that is already
    // created.
    void InitUI(float x, float y, float z, int32_t titleTextId, int32_t contentTextId);

    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<Engine::Transform> m_rectContent;
    Engine::Ref<Engine::Text> m_textTitle;
    Engine::Ref<Engine::Text> m_textContent;
};

}  // namespace KyvGame
