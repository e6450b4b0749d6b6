#pragma once

// The line-up editor: five plan slots over the roster in rows of five, profession tabs, the one-key
// fill of plan 1 on the server, emptying the working plan, and a save check; and the slot widget the
// chapter start windows show the line-up with.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class HeroDataEntry;
class HeroDataMgr;
class HeroItemGroup;
class SwitchTabItem;
using HeroDataEntryPtr = std::shared_ptr<HeroDataEntry>;

enum class EmbattleType : int32_t { Normal = 1, WorldBoss = 2, ClimbTower = 3, EliteChallenge = 4, RelicaChallenge = 5 };

// The logged-in player's roster, or an empty one.
HeroDataMgr& StagesHeroData();

class EmbattleHeroItem : public UIWindowWidget {
public:
    static constexpr int32_t kTextLevel = 21042533;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void UpdateItem(const HeroDataEntryPtr& hero, int index);
    void SetVacancy(bool v);
    void Pick(bool isPick);
    // The click runs once a hero was shown; a slot that never showed one ignores clicks.
    void SetOnClick(std::function<void(EmbattleHeroItem*)> onClick) { m_onClick = std::move(onClick); }

    bool IsPick = false;
    HeroDataEntryPtr m_entry;
    Engine::Ref<Engine::Transform> m_tfHero, m_tfAttr;
    Engine::Ref<Engine::SceneObject> m_gotaizi, m_goAddtaizi, m_goLight;
    Engine::Ref<Engine::Image> m_imgIcon, m_imgTypeIcon;
    Engine::Ref<Engine::Text> m_textlevel;
    Engine::Ref<Engine::Button> m_btnSelf;

private:
    std::function<void(EmbattleHeroItem*)> m_onClick;
};

class EmbattleUI : public UIWindow {
public:
    static constexpr int kSlots = 5;
    static constexpr uint8_t kPlanIndex = 1;
    static constexpr int32_t kTextNotFull = 21041414;
    static constexpr int32_t kTextSaved = 21041335;
    static constexpr uint32_t kSoundClick = 200;
    static constexpr uint32_t kSoundDeploy = 311;
    static constexpr uint32_t kSoundRetire = 312;
    static constexpr int kTabSound = 5;
    static constexpr int kUnboundRows = 2147483647;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void InitUIType(EmbattleType type);
    void ReadPlan();
    void Refresh(bool autoPick);
    void OnClickPickHero(EmbattleHeroItem* slot);
    void OnChangHeroLick(const HeroDataEntryPtr& hero);
    // A profession tab (none: the all-professions tab) and its attribute id (0: all).
    void OnClickTab(SwitchTabItem* tab, int32_t attrType);

    const std::vector<uint32_t>& WorkingPlan() const { return m_curplanEntryList; }
    const std::vector<EmbattleHeroItem*>& Slots() const { return m_planItemList; }
    const std::vector<HeroDataEntryPtr>& Roster() const { return m_HeroList; }
    // The roster rows shown now, in row order.
    std::vector<HeroItemGroup*> Rows() const;
    SwitchTabItem* AllTab() const { return m_switchAll; }
    const std::vector<SwitchTabItem*>& RaceTabs() const { return m_raceabList; }
    UIRecycleListViewWidget<HeroItemGroup>* RosterList() const { return m_recycleListViewWidget; }
    int PickedSlot() const;
    // The UI sounds played, in order (the audio layer plays them when it is there).
    std::vector<uint32_t> sounds;

    Engine::Ref<Engine::Text> m_textTitle, m_textSaveHero;
    Engine::Ref<Engine::Button> m_btnClose, m_btnSaveHeroGroup, m_btnOnekeyUp, m_btnOnekeyDown;
    Engine::Ref<Engine::Transform> m_tfHeroContent, m_tfItemRoot, m_tfRaceTabNode;
    Engine::Ref<Engine::SceneObject> m_scrollRect, m_itemGroup, m_itemRaceHeroTab;

private:
    void PlaySound(uint32_t id);
    void RebuildRoster();
    Engine::LoopListViewItem* OnGetItemByIndex(int row);
    void ClearSlot(size_t i);

    uint8_t m_curPlanIndex = kPlanIndex;
    std::vector<EmbattleHeroItem*> m_planItemList;
    std::vector<uint32_t> m_curplanEntryList;
    std::vector<uint32_t> m_oldCurplanEntryList;
    SwitchTabItem* m_switchAll = nullptr;
    std::vector<SwitchTabItem*> m_raceabList;
    int32_t m_CurAttrType = 0;
    std::vector<HeroDataEntryPtr> m_HeroList;
    UIRecycleListViewWidget<HeroItemGroup>* m_recycleListViewWidget = nullptr;
    bool m_isInitPlayAudio = true;
};

}  // namespace KyvGame
