#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <string>

#include "core/app/GameTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "ui/framework/EventTriggerBinding.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/SwitchPageMgr.h"
#include "ui/framework/UIListWidgets.h"
#include "ui/framework/UIWindow.h"
#include "ui/framework/UIWindowBase.h"

namespace ResDef {
class LadderPriceConfig;
}
namespace Engine {
class PointerEventData;
}

namespace KyvGame {

class HeroPage;
class HeroPlanPageItemGroup;
class HeroPlanHeroItem;
class StarItemGroup;
class RedNoteIcon;
class UIActorWidget;

// The hero list of the hero page: the roster in list order as rows of three cards in a recycling list,
// filtered by profession tabs, and the selected hero with its fight value and plan state; the bag count with its purchase,
// previous and next (also by a horizontal drag over the hero), the plan row with one head per
// profession, the level-up effect, and the button that puts the selected hero into the fight plan.
// The selected hero shows as its animated model or its static picture.
class HeroPlanPage : public ChildPageBase {
public:
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;
    void OnDestroy() override;

    static constexpr int COUNT_IN_GROUP = 3;
    static constexpr float kLeftWidth = 667;
    static constexpr uint32_t kEffectHeroPageUpdate = 205;
    static constexpr float kUpdateEffectCd = 0.5f;
    static constexpr int32_t kTextInPlan = 21042670;
    static constexpr int32_t kTextNotInPlan = 21042671;
    static constexpr int32_t kTextTenThousands = 21042504;
    static constexpr int32_t kTextBagUsedUp = 21041365;
    static constexpr int32_t kTextBagConfirm = 21041366;
    static constexpr int32_t kTextBagTitle = 20010029;
    static constexpr int32_t kTextCancel = 20010002;
    static constexpr int32_t kTextConfirm = 20010001;
    static constexpr uint32_t kSoundEnterPlan = 311;
    static constexpr uint32_t kSoundBagGrown = 323;
    static constexpr int32_t kParamBagAddValue = 174;
    static constexpr int32_t kParamBagAddCostId = 175;

    // The list (keeping a listed selection), the bag count, the plan row and the selected hero.
    void RefreshPage();
    // Shown again as a child page: every profession listed.
    void OnPageShowed(int oldShowType, int newShowType) override;
    // The price of the next bag purchase; a ladder the table lacks is logged.
    static const ResDef::LadderPriceConfig* BagPriceRow(int32_t ladderId, int32_t bought);
    // The recommended plans and centring on a hero are not offered here.
    void CheckRecommendFuncOpen() {}
    void OnCenterOnHeroPage() {}
    // The page keeps no plan tabs.
    void InitPlanTabNode() { m_planTabList.clear(); }
    // The drag over the hero: where it began, and at its end the hero it leads to.
    void OnScrollBeginDrag(const Engine::PointerEventData& data);
    void OnScrollEndDrag(const Engine::PointerEventData& data);
    // The hero at the selected index, or the first listed one.
    HeroDataEntryPtr GetNowSelectHeroEntry() const;
    // Level high to low, then hero number high to low.
    static bool SortItem(const HeroDataEntry& a, const HeroDataEntry& b);
    void ShowOrHidePageBtn(bool isShow);
    void ForceUpdataActorModelLayer();
    void SetModelIdleAnim();
    // A model shown instead of the selected hero's own (0: its own again).
    void SetHeroModel(uint32_t modelId);
    UIActorWidget* ActorModel() const { return m_ActorModel; }
    void JumpToHero(uint32_t heroId);
    // Selects the hero and opens the detail area on it.
    void SelectHero(const HeroDataEntryPtr& hero);
    // Selects the hero (nothing when it is already selected) and announces it.
    void InitActorModel(const HeroDataEntryPtr& hero);
    void OnClickGongMingBtn();
    // The reset window for the selected hero, with whether it is a resonance hero.
    void OnClickDecomposeNewBtn();
    // One of the first five of the resonance list, while resonance is open.
    bool CheckIsGongMingHero(const HeroDataEntry& hero) const;
    // Below 99999 the plain number, else tens of thousands with one decimal.
    static std::string GetFightValueText(float value);
    void OnClickChangeBattleStateBtn();
    void OnClickAddHeroCountBtn();
    void OnClickPreHeroBtn();
    void OnClickNextHeroBtn();
    // A profession tab, or the all tab (null).
    void OnClickSwitchRaceTab(SwitchTabItem* tab);
    uint32_t CurAttrType() const { return m_CurAttrType; }
    const std::vector<HeroDataEntryPtr>& Heroes() const { return m_heroes; }
    const std::vector<SwitchTabItem*>& RaceTabs() const { return m_raceabList; }

    const HeroDataEntryPtr& SelectedHero() const { return m_dataEntry; }
    // The rows the list shows now.
    std::vector<HeroPlanPageItemGroup*> Rows() const;
    UIRecycleListViewWidget<HeroPlanPageItemGroup>* List() const { return m_recycleListViewWidget; }
    const std::vector<HeroPlanHeroItem*>& PlanHeads() const { return m_heroFightPlanList; }
    RedNoteIcon* BetterToFightRedIcon() const { return m_redBetterToFightNoteIcon; }
    // A plan head's hero: the filter turns to its profession when the list hides it.
    void AfterClickHeroItem(const HeroDataEntryPtr& hero);
    void RefreshHeroFightPlanItem();
    // Several level-ups within the cool-down play the effect once.
    void OnHeroUpLv();
    bool UpdateEffectInCd() const { return m_isUpdateEffectInCd; }
    // A drag over the hero: to the right the next hero, to the left the previous.
    void OnDragHero(float startX, float endX);
    // A tap on the hero plays one of its show animations.
    void OnTapHero();

    Engine::Ref<Engine::RectTransform> m_rectLeft, m_rectHero;
    Engine::Ref<Engine::Transform> m_scrollHeroRect;
    Engine::Ref<Engine::SceneObject> m_itemGroup;
    Engine::Ref<Engine::Button> m_btnGongMing;
    Engine::Ref<Engine::Button> m_btnDecomposeNew;
    Engine::Ref<Engine::Button> m_btnZhenRong;
    Engine::Ref<Engine::Text> m_textHeroCount, m_textChangeBattleState, m_textSelectHeroName, m_textProfession, m_textSelectHeroFightValue;
    Engine::Ref<Engine::Transform> m_rectZhanLi;
    Engine::Ref<Engine::Button> m_btnAddHeroCount, m_btnChangeBattleState, m_btnPreHero, m_btnNextHero;
    Engine::Ref<Engine::Transform> m_goChangeHeroBtn, m_tfRaceTabNode;
    Engine::Ref<Engine::SceneObject> m_itemRaceHeroTab;
    Engine::Ref<Engine::Transform> m_tfHeroFightPlan, m_goChangeBattleRed, m_rectDragHero;
    Engine::Ref<Engine::SceneObject> m_goEffectNode, m_goModel, m_rectGongMing;
    Engine::Ref<Engine::Image> m_imgModel, m_imgGrading, m_imgTypeicon;
    Engine::Ref<Engine::Transform> m_tfStarNode, m_tfGongMing, m_tfZhenRongRed;
    SwitchTabItem* m_switchAll = nullptr;

private:
    void UpdateHeroBox(bool isCheckData);
    Engine::LoopListViewItem* BuildRow(int row);
    void AfterMainPlayerHeroChange();
    void RefreshResetBtn();
    void RefreshSelectHeroDetail();
    void UpdateHeroCount();
    void InitRaceTabNode();
    void SelectIndex(int index);
    // The list index of the hero of this number.
    std::optional<int> IndexOf(uint32_t heroNo) const;

    UIRecycleListViewWidget<HeroPlanPageItemGroup>* m_recycleListViewWidget = nullptr;
    std::vector<HeroDataEntryPtr> m_heroes;
    HeroDataEntryPtr m_dataEntry;
    int m_nowSelectIndex = 0;
    uint32_t m_CurAttrType = 0;
    std::vector<SwitchTabItem*> m_raceabList;
    std::vector<uint32_t> m_tabProfession;
    bool m_isInitSetHeroCount = true;
    int32_t m_oldHeroCnt = 0;
    std::vector<HeroPlanHeroItem*> m_heroFightPlanList;
    int32_t m_curheroDetailTab = 0;
    RedNoteIcon* m_redBetterToFightNoteIcon = nullptr;
    RedNoteIcon* m_redZhenRongIcon = nullptr;
    RedNoteIcon* m_redGongMingIcon = nullptr;
    UIActorWidget* m_ActorModel = nullptr;
    StarItemGroup* m_starItemGroup = nullptr;
    void ShowModel(const HeroDataEntry& hero);
    bool m_isUpdateEffectInCd = false;
    ScopedGameTimer m_effectLvUpTimer;
    EventTriggerBinding m_dragTrigger;
    Engine::Vector3 m_startDragPos{};
    std::vector<SwitchTabItem*> m_planTabList;
    void StopUpdateEffect();
};

// Asks before a weaker hero takes the plan place of a stronger one of its profession.
class HeroPlanChangeSurePl : public UIWindow {
public:
    ModalType GetModalType() const override { return ModalType::NormalHaveClose; }
    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void Init(const HeroDataEntryPtr& oldData, const HeroDataEntryPtr& newData);
    void OnClickUp();

    Engine::Ref<Engine::Button> m_btnUp, m_btnClose;
    Engine::Ref<Engine::Text> m_textOldFight, m_textNewFight;
    Engine::Ref<Engine::Transform> m_tfHeroOld, m_tfHeroNew;
    Engine::Ref<Engine::SceneObject> m_itemHero;

private:
    HeroDataEntryPtr m_oldData, m_newData;
    std::vector<HeroPlanHeroItem*> m_oldHeroItem, m_newHeroItem;
};

}  // namespace KyvGame
