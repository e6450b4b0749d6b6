/*
 * Declares the hero picker window and the widgets it is built from: grid cells grouped into rows,
 * mission slots and condition lines. Cells and slots hold shared hero entries, while the window
 * itself keeps the picked heroes as plain numbers, with the index of the current slot beside them.
 * A slot reaches the window through the back pointer given to Init, and grid cells are passed into
 * the add, remove and revert calls. The list accessors return references to live members, so a
 * caller that needs a snapshot has to copy.
 */
#pragma once

// The window that picks the heroes of one dispatch mission: slots matching the mission's professions,
// the mission's conditions marked met or not, a grid of free heroes with profession tabs, the one-key
// fill and the send.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class LoopListView;
class LoopListViewItem;
}  // namespace Engine

namespace net {
// Held by the window in a unique_ptr while incomplete here. The window declares no destructor of
// its own, so a source file that creates or destroys one has to include the full definition.
class CSRewardMissionConfigEntry;
}  // namespace net

namespace ResDef {
class HeroProfessionConfig;
}  // namespace ResDef

namespace KyvGame {

class CommonPopUpWindowBG;
class HeroDataEntry;
class HeroPlanHeroItem;
class RewardItem;
// Declared ahead of its definition because a slot stores a pointer to it.
class MissionOfferRewardSelectHeroUI;

// One condition line as plain data, so the window's lines can be read without going through their
// widgets. A fresh line counts as not met.
struct DispatchTextData {
    std::string Desc;
    bool IsArrived = false;
};

// One grid cell.
class MissionOfferRewardSelectHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Takes the selection together with the hero because rows are recycled: a cell that showed a
    // picked hero can be handed another one, and the old mark must not stay with it.
    void SetHero(const std::shared_ptr<HeroDataEntry>& hero, bool selected);
    void SetSelect(bool selected);
    // Null until a hero is set. The reference is to the cell's own pointer, so copy it to keep the
    // entry beyond the cell's next change.
    const std::shared_ptr<HeroDataEntry>& Entry() const { return m_entry; }
    bool IsSelect() const { return m_isSelect; }
    Engine::Ref<Engine::Transform> m_tfHeroItem;
    Engine::Ref<Engine::SceneObject> m_goSelectMask;
    Engine::Ref<Engine::Button> m_btnClick;

private:
    std::shared_ptr<HeroDataEntry> m_entry;
    bool m_isSelect = false;
    HeroPlanHeroItem* m_heroItem = nullptr;
};

// One grid row of four cells.
class MissionOfferRewardSelectHeroRowItem : public UILoopItemWidget {
public:
    // With four cells to a row, ten heroes need three rows, the last one holding two.
    static constexpr int COUNT_IN_GROUP = 4;
    void ScriptGenerator() override;
    // An index outside the built cells gives null, and so does every index while the row has no
    // cells yet. The negative check has to come before the cast to size_t, which would turn -1
    // into a huge index.
    MissionOfferRewardSelectHeroItem* Cell(int i) const {
        return i >= 0 && i < static_cast<int>(m_cells.size()) ? m_cells[static_cast<size_t>(i)] : nullptr;
    }

private:
    std::vector<MissionOfferRewardSelectHeroItem*> m_cells;
};

// One slot.
class MissionOfferRewardDisaptchHeroItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    // Must run before the slot uses its window or index: until then the window is null and the
    // index is 0, which looks the same as the first slot. The window is borrowed, not owned.
    void Init(MissionOfferRewardSelectHeroUI* window, int index) {
        m_window = window;
        m_index = index;
    }
    void SetHero(const std::shared_ptr<HeroDataEntry>& hero);
    // Null while no hero has been set, so callers test it before reading the entry.
    const std::shared_ptr<HeroDataEntry>& Hero() const { return m_heroDataEntry; }
    Engine::Ref<Engine::SceneObject> m_goNoSelect;
    Engine::Ref<Engine::Button> m_btnClick;
    Engine::Ref<Engine::Transform> m_tfHeroItem;

private:
    MissionOfferRewardSelectHeroUI* m_window = nullptr;
    int m_index = 0;
    std::shared_ptr<HeroDataEntry> m_heroDataEntry;
    HeroPlanHeroItem* m_heroItem = nullptr;
};

// Keeps a separate object and text for the met and the unmet look, and SetValue receives the
// wording and the state together, so the two cannot be set from different lines.
class DispatchTextInfoItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void SetValue(const DispatchTextData& data);
    Engine::Ref<Engine::SceneObject> m_goArriveDispatch, m_goNoArriveDispatch;
    Engine::Ref<Engine::Text> m_textArriveInfo, m_textNoArriveInfo;
};

class MissionOfferRewardSelectHeroUI : public UIWindow {
public:
    static constexpr int32_t kTextProfessionUnwanted = 20760007;
    static constexpr int32_t kTextProfessionFull = 20760008;
    static constexpr int32_t kTextNoCandidate = 21042560;
    static constexpr int32_t kTextCannotSend = 20490004;
    static constexpr float kTallPanel = 424;
    static constexpr int kTabClickSound = 5;
    // The picker area's height is laid out for a canvas this tall.
    static constexpr float kDesignHeight = 750;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }

    void RefreshConfig(const net::CSRewardMissionConfigEntry* config);
    bool AddHeroToSlot(int slot, const std::shared_ptr<HeroDataEntry>& hero, bool showTips, MissionOfferRewardSelectHeroItem* cell);
    void RemoveSlotHero(int slot, const std::shared_ptr<HeroDataEntry>& hero, MissionOfferRewardSelectHeroItem* cell);
    void AutoSelectNextSlot();
    void UpdateSelectHeroData();
    void TryRevertSelectHeroState(MissionOfferRewardSelectHeroItem* cell);
    void TryTakeOffSelectHeroState(HeroDataEntry* hero);
    // The all tab passes none.
    void OnClickSwitchRaceTab(const ResDef::HeroProfessionConfig* row);
    void OnClickOneKeySendBtn();
    void OnClickSendBtn();
    void RefreshDispatchTextInfo();

    // Holds hero numbers rather than entries; HeroByNo leads from a number to its entry and SlotOf
    // from a number back to its slot.
    const std::vector<uint32_t>& Slots() const { return m_curSelecHeroList; }
    // Can be -1, so check it before using it as an index into Slots().
    int CurrentSlot() const { return m_curSelectSlot; }
    const std::vector<std::shared_ptr<HeroDataEntry>>& GridHeroes() const { return m_heroList; }
    // The grid rows shown, in list order.
    std::vector<MissionOfferRewardSelectHeroRowItem*> Rows() const;
    Engine::LoopListView* ListView() const;
    // The grid row of a list index, taken from the list's pool; null past the list.
    Engine::LoopListViewItem* GetListItemByIndex(Engine::LoopListView* view, int row);
    const std::vector<DispatchTextData>& Lines() const { return m_lines; }
    const std::vector<SwitchTabItem*>& RaceTabs() const { return m_raceabList; }
    SwitchTabItem* AllTab() const { return m_allTab; }
    CommonPopUpWindowBG* PopUpBg() const { return m_popUpBg; }

    Engine::Ref<Engine::Transform> m_tfSelectHeroContent, m_tfRaceTabNode, m_rectBg, m_tfDispatchHero, m_tfDispatchTextInfo;
    Engine::Ref<Engine::SceneObject> m_itemSelectHeroList, m_itemRaceHeroTab, m_itemSelectHero, m_itemDispatchText;
    Engine::Ref<Engine::Button> m_btnClose, m_btnOneKeySend, m_btnSend;
    // These are all Transforms, including m_goSelectHeroWidget, whose prefix elsewhere in this
    // header marks a SceneObject.
    Engine::Ref<Engine::Transform> m_switchAll, m_rectContainer, m_tfCommonBg, m_goSelectHeroWidget, m_rectHeroScroll;
    Engine::Ref<Engine::Text> m_textBubble;
    Engine::Ref<Engine::Transform> m_itemTaskReward;
    RewardItem* m_taskRewardItem = nullptr;

private:
    void RedrawGrid();
    int SlotOf(uint32_t heroNo) const;
    bool CheckAttrSlotCondition(int32_t profession, bool showTips) const;
    bool CheckQualityAndStarCondition(const HeroDataEntry& hero) const;
    // Static, as is the grading lookup below: both work from the hero passed in and cannot depend
    // on the window's slots or filters.
    static int32_t ProfessionOf(const HeroDataEntry& hero);
    static uint32_t GradingOf(const HeroDataEntry& hero);
    std::shared_ptr<HeroDataEntry> HeroByNo(uint32_t heroNo) const;

    std::unique_ptr<net::CSRewardMissionConfigEntry> m_config;
    std::vector<uint32_t> m_curSelecHeroList;
    // Starts at -1, which is no valid slot index.
    int m_curSelectSlot = -1;
    // Both counts are keyed by number. CheckAttrSlotCondition is const, so it has to look keys up
    // with find or at; operator[] would insert a zero entry and does not compile there.
    std::map<int32_t, int> m_configAttrRequire;
    std::map<int32_t, int> m_curAttrMap;
    std::vector<std::shared_ptr<HeroDataEntry>> m_heroList;
    std::vector<std::shared_ptr<HeroDataEntry>> m_heroListForOneKeySend;
    // Kept beside the list because an empty vector cannot tell a list not made yet from one made
    // with no hero in it.
    bool m_oneKeyMade = false;
    int32_t m_CurAttrType = 0;
    // Borrowed config row. It starts null, the same value the all tab passes.
    const ResDef::HeroProfessionConfig* m_curSelectRace = nullptr;
    UIRecycleListViewWidget<MissionOfferRewardSelectHeroRowItem>* m_recycleListViewWidget = nullptr;
    SwitchTabItem* m_allTab = nullptr;
    CommonPopUpWindowBG* m_popUpBg = nullptr;
    std::vector<MissionOfferRewardDisaptchHeroItem*> m_dispatchHeroList;
    std::vector<DispatchTextInfoItem*> m_textInfoItemList;
    std::vector<DispatchTextData> m_lines;
    std::vector<SwitchTabItem*> m_raceabList;
};

}  // namespace KyvGame
