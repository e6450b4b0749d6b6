/*
 * Declares a child page and the cell and row types of its grid. A cell holds a shared HeadItemPtr
 * and answers with empty values while it has none. The page keeps its selection in three forms, an
 * id, a data pointer and a cell pointer, and UpdatePageSelectData takes the data and the cell
 * together so that they can change as a pair. The page owns a SwitchPageMgr for its own tabs,
 * apart from the one of the window that hosts it.
 */
#pragma once

// The title page of the style window: titles in four tabs by their page type, three to a row, the
// selected one previewed with how it is obtained and how long it lasts, and the unlock, wear and
// take-off buttons.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/profile/fashion/StyleGrid.h"
#include "features/profile/heads/HeadDataMgr.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/kit/UIImageEffect.h"

namespace KyvGame {

class RewardItem;
class BootyBaseShowData;
class StyleTitlePage;

enum class StyleTitlePageType : int32_t { All = 0, Growth = 1, Competition = 2, Activity = 3, Max = 4 };

class StyleTitlePageBase : public ChildPageBase {};

class StyleTitlePageTitleItem : public StyleGridCellOf<StyleTitlePage, HeadItemPtr> {
public:
    void ScriptGenerator() override;
    void RefreshData(StyleTitlePage* parent, const HeadItemPtr& param, uint32_t curSelectID);
    void RefreshRedPoint();
    // An empty cell answers kNoData and not 0, because 0 is what PlayerHeadItemParam::ID gives for
    // an item that has no table row.
    uint32_t GetID() const { return m_data ? static_cast<uint32_t>(m_data->ID()) : kNoData; }
    std::string GetName() const { return m_data ? m_data->Name() : std::string(); }
    std::string GetIcon() const { return m_data ? m_data->IconName() : std::string(); }
    std::string GetActiveDesc() const { return m_data ? m_data->ActiveDesc() : std::string(); }
    // The length set in the title's row, or the text for unlimited use; it is not the time left
    // and does not count down.
    std::string GetValidTime() const { return m_data ? m_data->GetValidTime() : std::string(); }
    // The pointers lead into the attribute list of the title's config row and are not copies, so
    // they must not be kept beyond the life of the loaded table.
    std::vector<const ResDef::ResAttrImpactData*> GetImpactData() const {
        return m_data ? m_data->ImpactData() : std::vector<const ResDef::ResAttrImpactData*>{};
    }

    Engine::Ref<Engine::Image> m_imgIcon;

protected:
    void OnClickCell() override;
};

class StyleTitlePageScrollRowItem : public StyleGridRow<StyleTitlePageTitleItem, 3> {};

class StyleTitlePage : public ChildPageBase {
public:
    // Shares its value with the "none" of StyleTabSelections, so an id remembered for a tab can be
    // compared with it directly.
    static constexpr uint32_t INVALID_ID_VALUE = StyleTabSelections::kNone;
    static constexpr int32_t kTextTabAll = 20910001;
    static constexpr int32_t kTextTabGrowth = 20910003;
    static constexpr int32_t kTextTabCompetition = 20910004;
    static constexpr int32_t kTextTabActivity = 20910005;
    static constexpr int32_t kTextTimeDesc = 20910006;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnPageShowed(int oldType, int newType) override;

    void UpdateTitleData();
    void SwitchPageAction(int oldTab, int newTab);
    void ShowChoosePage(int tab);
    void UpdatePageSelectData(const HeadItemPtr& param, StyleTitlePageTitleItem* item);
    void UpdateSelectInfo();
    void OnClickWear();
    void OnClickUnlock();
    void OnClickUnwear();
    void RefreshRedPoint();

    const std::vector<HeadItemPtr>& DataList() const { return m_dataList; }
    const std::vector<int32_t>& ShownTabs() const { return m_curShowTypes; }
    uint32_t SelectedID() const { return m_curSelectID; }
    SwitchPageMgr* Switch() const { return m_switchPageMgr.get(); }
    std::vector<StyleTitlePageTitleItem*> Items() const;
    // The unlock item of the selection's cost.
    RewardItem* CostItem() const { return m_costItem; }

    Engine::Ref<Engine::SceneObject> m_goChengHao, m_itemEmpty, m_itemTitleRow, m_itemTab, m_goCost, m_goCurrencyCost, m_goItemCost;
    Engine::Ref<Engine::Image> m_imgChenghao, m_imgCostTYpe;
    Engine::Ref<Engine::Transform> m_tfActivityNodeContent, m_scrollView, m_tfSwitchParent, m_goRewardParent;
    Engine::Ref<Engine::Button> m_btnUnwear, m_btnChange, m_btnUnlock;
    Engine::Ref<Engine::Text> m_textActiveDesc, m_textTimeDesc, m_textCostValue;
    // The title preview's effects sort above the page.
    Engine::Ref<WukGame::UIEffectSortingLayer> m_effLayerTitle;

private:
    void RefreshLoopList();

    StyleGrid<StyleTitlePageScrollRowItem> m_grid;
    // A plain pointer to a cell, not owned here; the id and m_curSelectParam identify the
    // selection without it.
    StyleTitlePageTitleItem* m_curSelectItem = nullptr;
    uint32_t m_curSelectID = INVALID_ID_VALUE;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
    std::vector<HeadItemPtr> m_dataList;
    std::vector<int32_t> m_curShowTypes;
    StyleTabSelections m_pageSelectDict;
    HeadItemPtr m_curSelectParam;
    RewardItem* m_costItem = nullptr;
    // The type is only forward declared here and the page declares no destructor, so a source file
    // that creates or destroys a StyleTitlePage has to include the full BootyBaseShowData.
    std::unique_ptr<BootyBaseShowData> m_curShowData;
};

}  // namespace KyvGame
