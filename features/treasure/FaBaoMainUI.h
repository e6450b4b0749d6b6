#pragma once

// The treasure main window with its four tabs, the collection tab and the chip decompose window.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/treasure/FaBaoNewDataMgr.h"
#include "ui/common/BootyHelper.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIWindow.h"

namespace ResDef {
class FaBaoNewBaseConfig;
class HeroProfessionConfig;
}  // namespace ResDef

namespace KyvGame {

class FaBaoItem;
class RewardItem;

class FaBaoMainUI : public UIWindow {
public:
    static constexpr int32_t kTabTexts[4] = {21042928, 21042929, 21042930, 21042931};

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    bool IsFullScreen() const override { return true; }

    void ChangeType(int type);
    void OnSwitchCurPageType();
    void PlayYanWuChangEffect();
    uint32_t GetCurShowProfession() const;
    FaBaoSubPageType CurPageType() const { return m_curPageType; }
    SwitchPageMgr* Pages() const { return m_switchPageMgr.get(); }

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfSubPageNode, m_tfTabNode;
    Engine::Ref<Engine::SceneObject> m_itemTabTemp;
    Engine::Ref<Engine::Button> m_btnDecompose, m_btnClose;

private:
    void OnSwitchAction(int oldId, int newId);

    FaBaoSubPageType m_curPageType = FaBaoSubPageType::None;
    std::unique_ptr<SwitchPageMgr> m_switchPageMgr;
};

// A row of profession tabs over a page (collection, line-up): one per profession row, plus an
// optional all-professions tab.
class FaBaoRaceTabs {
public:
    using Click = std::function<void(const ResDef::HeroProfessionConfig*)>;
    void Build(UIWindowBase& owner, Engine::Transform* parent, Engine::SceneObject* tmpl, uint32_t current, const Click& click);
    // Exactly the tab of that profession row (null: the all tab) shows selected.
    void Select(const ResDef::HeroProfessionConfig* row);
    const std::vector<SwitchTabItem*>& Tabs() const { return m_tabs; }
    SwitchTabItem* m_all = nullptr;

private:
    std::vector<SwitchTabItem*> m_tabs;
    std::vector<const ResDef::HeroProfessionConfig*> m_rows;
};

class FaBaoCangJingGePage : public ChildPageBase {
public:
    static constexpr int32_t kTextCount = 21042972;
    static constexpr float kItemScale = 0.8f;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void OnClickSwitchRaceTab(const ResDef::HeroProfessionConfig* row);
    void InitFaBao();
    uint32_t CurrProfession() const { return m_curProfession; }
    const std::vector<FaBaoItem*>& Items() const { return m_fabaoItemList; }
    const FaBaoRaceTabs& RaceTabs() const { return m_tabs; }
    static void AfterClickFaBaoItem(const ResDef::FaBaoNewBaseConfig* cfg);

    Engine::Ref<Engine::Transform> m_rectContainer, m_tfFaBao, m_tfRaceTabNode;
    Engine::Ref<Engine::SceneObject> m_goFightValue, m_itemRaceHeroTab;
    Engine::Ref<Engine::Text> m_textFightValue, m_textFaBaoCnt;

private:
    uint32_t m_curProfession = 0;
    const ResDef::HeroProfessionConfig* m_curSelectRace = nullptr;
    FaBaoRaceTabs m_tabs;
    std::vector<FaBaoItem*> m_fabaoItemList;
};

// One preview line: a chip row or a yield.
struct FaBaoDecomposeLine {
    int32_t bootyType = 0;
    int32_t id = 0;
    int64_t count = 0;
    int32_t quality = 0;
    // The item id the line shows: the goods id, or the currency's item id.
    int32_t itemId = 0;
};

class FaBaoDecomposeUI : public UIWindow {
public:
    static constexpr int32_t kTextNothing = 21042971;
    static constexpr int32_t kTextDesc = 21042963;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void Init();
    void OnClickConfirm();
    // The preview of the player's chips: yields (items and currencies apart) and chip rows, each by
    // quality descending, then id.
    static void Preview(std::vector<FaBaoDecomposeLine>& yields, std::vector<FaBaoDecomposeLine>& chips);
    // Best quality first, then by item id.
    static void SortMaterial(std::vector<FaBaoDecomposeLine>& lines);
    const std::vector<FaBaoDecomposeLine>& Yields() const { return m_yields; }
    const std::vector<FaBaoDecomposeLine>& Chips() const { return m_chips; }
    bool CanDecompose() const { return m_isCanDecmpose; }

    Engine::Ref<Engine::Button> m_btnClose, m_btnTips, m_btnConfirm, m_btnCloseTips;
    Engine::Ref<Engine::Text> m_textLeftTip, m_textRightTip, m_textDesc;
    Engine::Ref<Engine::Transform> m_tfSuiPianContent, m_tfBootyContent;
    Engine::Ref<Engine::SceneObject> m_goTips;

private:
    void ShowTips(bool show);

    std::vector<RewardItem*> m_costItemList;
    std::vector<RewardItem*> m_bootyItemList;
    std::vector<FaBaoDecomposeLine> m_yields;
    std::vector<FaBaoDecomposeLine> m_chips;
    bool m_isCanDecmpose = false;
};

}  // namespace KyvGame
