/*
 * Splits the page into a cell, a row of cells and the page that owns list, grid and tab manager,
 * with the popup as a window of its own. The selection is kept as a fashion id, and cell pointers
 * are mere shortcuts to it. ScriptGenerator finds the nodes, BindMemberProperty wires them and
 * OnCreate builds the tab, and they must run in that order.
 */
#pragma once

// The fashion page: the cloth fashions four to a row, the selection tried on the player model with how
// it is obtained, and the activate, wear and take-off buttons; and the popup that celebrates the fight
// value a fashion activation raised.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/profile/fashion/FashionData.h"
#include "features/profile/fashion/StyleGrid.h"
#include "features/profile/fashion/StyleUI.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/UIImageEffect.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

// Forward declarations are enough for the two widgets, held here by pointer. The page is named
// early because its cell type takes it as a template argument.
class UIActorWidget;
class FightChangeWidget;
class StyleFashionPage;

// The value serves both as tab id and as the fashion type to list. The page creates a tab for
// Cloth alone.
enum class StyleFashionPageType : int32_t { All = 0, Cloth = 1, Max = 2 };

// These page types add nothing of their own: StyleFashionPage draws the content, and the cloth
// type is what the tab manager binds to its tab.
class FashionMainPageBase : public ChildPageBase {};
class StyleFashionPageAllTypePage : public FashionMainPageBase {};
class StyleFashionPageClothPage : public FashionMainPageBase {};

class StyleFashionPageFashionItem : public StyleGridCellOf<StyleFashionPage, FashionInfoPtr> {
public:
    void ScriptGenerator() override;
    void RefreshData(StyleFashionPage* parent, const FashionInfoPtr& info, uint32_t curSelectID);
    // An empty cell answers kNoData, so searches by id can ask any cell without checking it first.
    uint32_t GetID() const { return m_data ? m_data->FashionID() : kNoData; }
    uint32_t GetFashionID() const { return GetID(); }

    Engine::Ref<Engine::Image> m_imgQualityBG, m_imgFashion;
    Engine::Ref<Engine::Text> m_textName;

protected:
    void OnClickCell() override;
};

// Nine listed fashions would take three rows, the last with one filled cell and three empty ones.
class StyleFashionPageScrollRowItem : public StyleGridRow<StyleFashionPageFashionItem, 4> {};

class StyleFashionPage : public ChildPageBase {
public:
    // Same value as the tab store's "none", so an id coming back from that store can be used as
    // the selection unchanged.
    static constexpr uint32_t INVALID_ID_VALUE = StyleTabSelections::kNone;
    static constexpr int32_t kTextTabAll = 20910001;
    static constexpr int32_t kTextTabCloth = 20910002;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldType, int newType) override;

    void UpdateFashionData();
    void SwitchPageAction(int oldTab, int newTab);
    void ShowChoosePage(int fashionType);
    void UpdatePageSelectData(uint32_t fashionId, StyleFashionPageFashionItem* item, bool forceUpdate);
    void UpdateBtnState();
    void UpdateDesc(const FashionInfo* info);
    void UpdateModel(uint32_t clothFashionId);
    void RefreshRedPoint();
    void OnClickUnload();
    void OnClickWear();
    void OnClickActive();

    // A reference to the live list, which the next ShowChoosePage refills; copy it to keep it.
    const std::vector<FashionInfoPtr>& DataList() const { return m_dataList; }
    uint32_t SelectedID() const { return m_curSelectID; }
    // The model the page last showed.
    uint32_t ShownModel() const { return m_shownModel; }
    std::vector<StyleFashionPageFashionItem*> Items() const;

    Engine::Ref<Engine::SceneObject> m_goActor, m_itemEmpty, m_itemFashionMainRow, m_itemTab;
    Engine::Ref<Engine::Transform> m_goActorModel, m_tfActivityNodeContent, m_scrollView, m_tfSwitchParent;
    Engine::Ref<Engine::Text> m_textZhanLiNum, m_textDesc, m_textGetWay;
    Engine::Ref<Engine::Button> m_btnUnload, m_btnWear, m_btnActive;

private:
    FashionInfoPtr ListedInfo(uint32_t id) const;

    StyleGrid<StyleFashionPageScrollRowItem> m_grid;
    // May be null or hold another fashion by now; compare its id with m_curSelectID before using
    // it.
    StyleFashionPageFashionItem* m_curSelectItem = nullptr;
    uint32_t m_curSelectID = INVALID_ID_VALUE;
    // The grid is bound to this vector, and ListedInfo searches it.
    std::vector<FashionInfoPtr> m_dataList;
    std::vector<int32_t> m_curShowTypes;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    StyleTabSelections m_pageSelectDict;
    // Null when the template has no actor node; UpdateModel then does nothing.
    UIActorWidget* m_actorModel = nullptr;
    // Points into StyleDataMgr, which owns the data; null if there was no player at bind.
    PlayerFashionData* m_playerFashionData = nullptr;
    uint32_t m_shownModel = 0;
};

// One attribute row of the fight-change popup, drawn by the style window's attribute rule.
class FashionFightChangeAttributeItem : public StyleAttributeItem {};

class FashionFightChangeUI : public UIWindow {
public:
    static constexpr uint32_t kEffectBottom = 185;
    static constexpr uint32_t kEffectTop = 184;

    // Closes an open popup and opens a new one for the rise.
    static void Open(uint32_t oldFight, uint32_t newFight);

    UIWindowType GetWindowType() const override { return UIWindowType::WindowTop; }
    ModalType GetModalType() const override { return ModalType::NormalType; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Fills the window; called by Open's callback once the window exists.
    void ShowFight(uint32_t oldFight, uint32_t newFight);

    const std::vector<FashionFightChangeAttributeItem*>& AttrRows() const { return m_attrList; }
    uint32_t ShownModel() const { return m_shownModel; }

    Engine::Ref<Engine::Transform> m_itemWidget, m_goActorModel, m_tfEffTop, m_tfEffbottom, m_tfAttrGroup;
    Engine::Ref<Engine::SceneObject> m_itemAttr;
    Engine::Ref<Engine::Button> m_btnClose;
    Engine::Ref<WukGame::UIEffectSortingLayer> m_effectSortingTop, m_effectSortingBottom;
    UIEffectPtr m_effectTop, m_effectBottom;

private:
    FightChangeWidget* m_fightChangeWidget = nullptr;
    UIActorWidget* m_actorModel = nullptr;
    // One widget per bonus shown, resized by ShowFight.
    std::vector<FashionFightChangeAttributeItem*> m_attrList;
    uint32_t m_shownModel = 0;
};

}  // namespace KyvGame
