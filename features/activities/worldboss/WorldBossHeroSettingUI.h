#pragma once

// The world boss's line-up window: the current plan's five slots, a scrolling page of the heroes off
// the plan, and an overlay that carries a hero card to a slot. The pages speak only through the world
// boss's UI events; a drop builds the new list of plan hero numbers, which no request takes yet.

#include <cstdint>
#include <vector>

#include "core/app/GameTimer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "ui/framework/UIWindow.h"

namespace KyvGame {

class HeroDataMgr;
class HeroPlanPageItem;
class WorldBossHeroSettingUI;

// A slot of the current plan: the holder of one hero card.
class WorldBossHeroSettingPageHeroPlanItem : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void Refresh(const HeroDataEntryPtr& entry, int32_t index, const std::function<void(HeroPlanPageItem*)>& onClick);
    void SetButtonLogicType(int32_t type);
    HeroPlanPageItem* Card() const { return m_heroPlanPageItem; }

private:
    HeroPlanPageItem* m_heroPlanPageItem = nullptr;
};

class WorldBossCurSelectHeroPage : public UIWindowWidget {
public:
    static constexpr int kSlots = 5;

    void ScriptGenerator() override;
    void RegisterEvent() override;
    void Init(WorldBossHeroSettingUI* settingUI);
    void RefreshPage();
    // A plan card's click: the slot while placing, otherwise the click card goes away.
    void OnClickPlanItem(int32_t slot);
    const std::vector<WorldBossHeroSettingPageHeroPlanItem*>& Slots() const { return m_planItemList; }

    Engine::Ref<Engine::Transform> m_tfContent, m_rectPlanTab;
    Engine::Ref<Engine::SceneObject> m_itemHero, m_itemPlanTab;

private:
    std::vector<WorldBossHeroSettingPageHeroPlanItem*> m_planItemList;
    bool m_isSettingHeroPlan = false;
    WorldBossHeroSettingUI* m_settingUI = nullptr;
};

class WorldBossAvailableHeroPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void OnDestroy() override;
    void Init(WorldBossHeroSettingUI* settingUI);
    void RefreshPage();
    void OnClickNoFightItem(HeroPlanPageItem* card);
    Engine::ScrollRect* ScrollView() const { return m_scrollRect.get(); }
    const std::vector<HeroPlanPageItem*>& Cards() const { return m_noFightActiveItemList; }

    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Engine::Transform> m_tfContent;
    Engine::Ref<Engine::SceneObject> m_itemHeroPlanPage;

private:
    std::vector<HeroPlanPageItem*> m_noFightActiveItemList;
    WorldBossHeroSettingUI* m_heroSettingUI = nullptr;
    GameTimerHandle m_gameTimer;
};

class WorldBossDragHeroPage : public UIWindowWidget {
public:
    void ScriptGenerator() override;
    void RegisterEvent() override;
    void Init(WorldBossHeroSettingUI* settingUI, Engine::ScrollRect* scroll);

    void ShowPlacing(HeroDataEntry* hero);
    void ShowClickItem(HeroPlanPageItem* card);
    void HideClickItem();
    void OnDragItemBeginDrag(HeroPlanPageItem* card, const Engine::PointerEventData& pointer);
    void OnDragItemDrag(HeroPlanPageItem* card, const Engine::PointerEventData& pointer);
    void OnDragItemDragEnd(HeroPlanPageItem* card, const Engine::PointerEventData& pointer);
    void ChangePlanHeroReq(int32_t slot);
    void OnClickCloseDrag();

    HeroPlanPageItem* ClickItem() const { return m_clickItem; }
    HeroPlanPageItem* DragItem() const { return m_dragItem; }
    bool Dragging() const { return m_oldDragItem != nullptr; }
    // The plan hero numbers the last drop built (empty before one).
    const std::vector<uint32_t>& ChangedPlan() const { return m_changedPlan; }

    Engine::Ref<Engine::Transform> m_tfDragItem;
    Engine::Ref<Engine::Button> m_btnCloseDrag;

private:
    Engine::Vector2 PointerInPage(const Engine::PointerEventData& pointer) const;

    HeroPlanPageItem* m_clickItem = nullptr;
    Engine::Ref<Engine::CanvasGroup> m_clickCanvasGroup;
    HeroPlanPageItem* m_dragItem = nullptr;
    HeroPlanPageItem* m_oldDragItem = nullptr;
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Vector2 m_vec2ChangeItemAnchorPos{0, 0};
    Engine::Vector2 m_offset{0, 0};
    WorldBossHeroSettingUI* m_heroSettingUI = nullptr;
    std::vector<uint32_t> m_changedPlan;
};

class WorldBossHeroSettingUI : public UIWindow {
public:
    // The card's click logic of this window.
    static constexpr int32_t kLogicType = 1;

    void ScriptGenerator() override;
    void BindMemberProperty() override;
    void RegisterEvent() override;
    void OnCreate() override;

    void RefreshPage();
    void SetPlacing(bool on);
    bool IsSettingHeroPlan() const { return m_isSettingHeroPlan; }

    Engine::ScrollRect* GetOtherInfoScroll() const { return m_scrollOtherInfo.get(); }
    Engine::ScrollRect* GetAvailableHeroPageScrollRect() const;
    std::vector<WorldBossHeroSettingPageHeroPlanItem*> GetCurPlanItemList() const;
    WorldBossCurSelectHeroPage* CurSelectPage() const { return m_curSelectHeroPage; }
    WorldBossAvailableHeroPage* AvailablePage() const { return m_availableHeroPage; }
    WorldBossDragHeroPage* DragPage() const { return m_dragHeroPage; }

    Engine::Ref<Engine::Button> m_btnBG, m_btnClose;
    Engine::Ref<Engine::ScrollRect> m_scrollOtherInfo;

private:
    WorldBossCurSelectHeroPage* m_curSelectHeroPage = nullptr;
    WorldBossAvailableHeroPage* m_availableHeroPage = nullptr;
    WorldBossDragHeroPage* m_dragHeroPage = nullptr;
    bool m_isSettingHeroPlan = false;
};

}  // namespace KyvGame
