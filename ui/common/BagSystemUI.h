/*
 * Splits an inventory window into nested widgets: the window owns the choice of tab, rows group a
 * fixed number of cells, and cells draw either a goods icon or a piece of equipment. The window's
 * entry lists are the source of what is shown; rows and cells are reused and refilled from them by
 * index. Tabs and cells keep just enough state, a tab type or a GID, to recompute their red dots
 * alone when an event arrives. A separate controller listens for the open request, so the window
 * need not exist beforehand.
 */
#pragma once

// The inventory: five tabs (props, fragments, materials, equipment, badges), a recycling grid of the
// chosen tab's items in rows of five, the capacity line and per tab one action button (compose all
// fragments, decompose badges or equipment). Tapping a goods cell opens its owned-item tips and clears
// its new mark. The main screen's bag button raises IBagSystemUI.ShowBagSystemUI, which the
// controller turns into the window.

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/schema/EquipmentTreasure.h"
#include "session/player/PlayerData.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UISys.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Outline;
class Text;
class ScrollRect;
}  // namespace Engine

namespace KyvGame {

class RedNoteIcon;
class RewardItem;

// One tab button. It passes itself as the template argument so that click handlers receive a
// BagSystemTapItem and can read its parameter directly.
class BagSystemTapItem : public UIEventItem<BagSystemTapItem> {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void Init(BagSystemTapType tapType);
    static std::string GetTapName(BagSystemTapType tapType);
    void RefreshRedPoint();
    // The argument is the newly chosen tab, which may be another one; a mismatch clears this tab's
    // highlight.
    void OnClick(BagSystemTapType tapType);
    BagSystemTapType TapType() const { return m_tapType; }
    // Read from the highlight object itself, so there is no separate flag to keep in step.
    bool Selected() const;

    Engine::SceneObject* m_goChoose = nullptr;
    Engine::Text* m_textTap = nullptr;
    Engine::Outline* m_outline = nullptr;
    Engine::SceneObject* m_goRedPoint = nullptr;

private:
    RedNoteIcon* m_redNote = nullptr;
    BagSystemTapType m_tapType = BagSystemTapType::Prop;
};

// One grid cell, refilled as rows are reused. Each InitItem overload has to replace or hide
// whatever the previous entry left behind.
class BagSystemItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;

    void CreatItem(BagSystemTapType tapType);
    // The pointer is used during the call only; later lookups go through the stored GID.
    void InitItem(const GoodsInfo* info, BagSystemTapType tapType);
    void InitItem(const net::CSEquipEntry& equipEntry, BagSystemTapType tapType);
    void RefreshRedPoint();
    void OnClickRewardItem();

    uint32_t InfoGID() const { return m_infoGID; }
    bool RedShown() const;

    Engine::Transform* m_tfReward = nullptr;
    Engine::Transform* m_tfRed = nullptr;
    // This icon and m_equipRoot stay null until the cell first shows that kind of entry, so test
    // them before use.
    RewardItem* m_rewardItem = nullptr;
    Engine::Transform* m_equipRoot = nullptr;

private:
    GoodsInfoPtr Info() const;

    RedNoteIcon* m_redNote = nullptr;
    // Stays 0 until the cell is first filled with goods, and 0 is never looked up.
    uint32_t m_infoGID = 0;
};

class BagSystemItemGroup : public UILoopItemWidget {
public:
    void BindMemberProperty() override;
    BagSystemItem* GetItem(int32_t index) const;
    void ShowItem(int32_t index);
    void HideItem(int32_t index);
    int32_t Count() const { return static_cast<int32_t>(m_bagItemList.size()); }

private:
    // In column order, so the index is the column.
    std::vector<BagSystemItem*> m_bagItemList;
};

// Ties tabs, grid and buttons to one chosen tab. Change the tab through ShowChooseTapTypeItems,
// since RefreshTap alone would move the highlight without loading the entries.
class BagSystemUI : public UIWindow {
public:
    // The row pattern must hold this many cells. A column without a cell is skipped, and the entry
    // meant for it would not appear.
    static constexpr int32_t COUNT_IN_GROUP = 5;
    // Tabs are made by casting 0 to 4 to the tab type, so this has to grow along with the enum.
    static constexpr int kTabCount = 5;
    static constexpr float kShortGrid = 334;
    static constexpr float kTallGrid = 424;
    static constexpr float kDebrisRow = 150;
    static constexpr float kRow = 130;
    // This window only prints the two capacities as the second number of the count line; it does
    // not limit anything by them.
    static constexpr uint32_t kEquipCapacity = 512;
    static constexpr uint32_t kGoodsCapacity = 1024;
    static constexpr int32_t kCountText = 20600001;
    // The same text id names the equipment tab, so the tab and the count line read alike.
    static constexpr int32_t kEquipTabText = 21042763;
    static constexpr int32_t kNoFragmentTip = 21042699;
    static constexpr int32_t kFuncBadge = 707;
    static constexpr int32_t kFuncEquip = 702;
    static constexpr int32_t kTabClickSound = 5;

    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void ShowAllInfo();
    void ShowTaps();
    void ShowChooseTapTypeItems(BagSystemTapType tapType);
    Engine::LoopListViewItem* GetRowByIndex(int32_t index);
    void RefreshTap(BagSystemTapType tapType);
    void RefreshAllBagItem();
    void RefreshBagSize();
    void RefreshComposeAllRedNode();
    void OnClickComposeAll();
    void OnClickDecomposeBadge();
    void OnClickDecomposeEquip();

    BagSystemTapType CurTapType() const { return m_curTapType; }
    const std::vector<BagSystemTapItem*>& Taps() const { return m_tapItems; }
    // The goods shown, by GID, in grid order.
    const std::vector<uint32_t>& ShownGoods() const { return m_allGoodsGIDs; }
    size_t EquipCount() const { return m_allEquipInfos.size(); }
    bool ComposeAllRed() const;

    Engine::RectTransform* m_rectContainer = nullptr;
    Engine::Transform* m_tfTapParent = nullptr;
    Engine::SceneObject* m_itemTap = nullptr;
    Engine::RectTransform* m_tfCenter = nullptr;
    Engine::SceneObject* m_scrollEquip = nullptr;
    Engine::Transform* m_tfItemRoot = nullptr;
    Engine::SceneObject* m_itemGroup = nullptr;
    Engine::Text* m_textCount = nullptr;
    Engine::SceneObject* m_goNoItem = nullptr;
    Engine::Button* m_btnComposeAll = nullptr;
    Engine::Transform* m_tfComposeAllRedNode = nullptr;
    Engine::Button* m_btnDecomposeBadge = nullptr;
    Engine::Button* m_btnDecomposeEquip = nullptr;
    Engine::Button* m_btnClose = nullptr;
    // Null when the scroll object is missing; the refresh and row methods check for that.
    UIRecycleListViewWidget<BagSystemItemGroup>* m_recycleListWidget = nullptr;

private:
    // Counts the list that belongs to the chosen tab, so its result changes as soon as
    // m_curTapType does.
    int32_t EntryCount() const;

    std::vector<BagSystemTapItem*> m_tapItems;
    BagSystemTapType m_curTapType = BagSystemTapType::Prop;
    RedNoteIcon* m_redNodeIcon = nullptr;
    // By GID: the stacks are the bag's, looked up when a cell is filled.
    std::vector<uint32_t> m_allGoodsGIDs;
    // Shared pointers keep the listed pieces alive until the equipment tab is loaded again. Other
    // tabs leave the list as it is, so its size matters only while Equip is chosen.
    std::vector<std::shared_ptr<const net::CSEquipEntry>> m_allEquipInfos;
};

// Has to be registered before the open event is raised, otherwise nothing answers it.
class BagSystemUIController : public IUiController, public EventOwner {
public:
    void RegUIMessage() override;
};

}  // namespace KyvGame
