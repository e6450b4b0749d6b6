/*
 * Runs the window in which a hero is placed into a slot of the fight plan. It owns three pages:
 * the current plan's slots, the heroes outside the plan, and an overlay holding a draggable card
 * and a click card. Clicks mostly travel as IWorldBossUI events, which the pages and the window
 * each pick up for their own part. ShowWorldBossHeroFight starts placing, a drop on a slot ends in
 * ChangePlanHeroReq, and OnClickCloseFight brings the window back to browsing. The pages have to
 * be created by BindMemberProperty before OnCreate initialises and fills them.
 */
#include "features/activities/worldboss/WorldBossHeroSettingUI.h"

#include <algorithm>

#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/ui/RectTransform.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/data/HeroRoleData.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "session/datacenter/DataCenterSys.h"
#include "ui/common/WidgetUtil.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {

namespace {

// The result may be null, so callers test it before raising an event.
IWorldBossUI* BossEvents() { return GameEvent::Get<IWorldBossUI>(); }

// The card's click under this window's logic: back to browsing.
void BindSettingClick(HeroPlanPageItem* card) {
    if (card) card->SetButtonLogicType(HeroPlanPageItemButtonLogicType::WorldBossHeroSettingPage);
}

// Gives null both for a null transform and for one that is not a RectTransform, so callers need a
// single test.
Engine::RectTransform* RectOf(Engine::Transform* t) { return dynamic_cast<Engine::RectTransform*>(t); }

}  // namespace

// ---- WorldBossHeroSettingPageHeroPlanItem

void WorldBossHeroSettingPageHeroPlanItem::ScriptGenerator() {
    // The null test keeps a second run from creating another card over the first.
    if (m_heroPlanPageItem == nullptr) m_heroPlanPageItem = CreateWidget<HeroPlanPageItem>("m_itemHeroPlan");
}

// The slot number and the callback are not used here; the card needs just the hero entry.
void WorldBossHeroSettingPageHeroPlanItem::Refresh(const HeroDataEntryPtr& entry, int32_t, const std::function<void(HeroPlanPageItem*)>&) {
    if (m_heroPlanPageItem) m_heroPlanPageItem->UpdateItemInfo(entry, true, false);
}

void WorldBossHeroSettingPageHeroPlanItem::SetButtonLogicType(int32_t type) {
    // Any other logic type is ignored and leaves the card's click as it was.
    if (type == WorldBossHeroSettingUI::kLogicType) BindSettingClick(m_heroPlanPageItem);
}

// ---- WorldBossCurSelectHeroPage

void WorldBossCurSelectHeroPage::ScriptGenerator() {
    m_tfContent = FindChild("BG/CurHeros/Scroll View/Viewport/m_tfContent");
    m_itemHero = WidgetUtil::ObjectAt(*this, "BG/CurHeros/Scroll View/Viewport/m_tfContent/m_itemHero");
    m_rectPlanTab = FindChild("BG/Scroll View/Viewport/m_rectPlanTab");
    m_itemPlanTab = WidgetUtil::ObjectAt(*this, "BG/Scroll View/Viewport/m_rectPlanTab/m_itemPlanTab");
    // m_itemHero is the pattern handed to AdjustIconNum for the slot cards; it is hidden so that
    // it does not appear as an extra card itself.
    WidgetUtil::SetActive(m_itemHero.get(), false);
    WidgetUtil::SetActive(m_itemPlanTab.get(), false);
}

void WorldBossCurSelectHeroPage::RegisterEvent() {
    // The window has a flag of the same name that is cleared by the same two events, so both drop
    // together.
    AddUIEvent(IWorldBossUI_Event::OnClickCloseFight(), [this] { m_isSettingHeroPlan = false; });
    AddUIEvent(IWorldBossUI_Event::ResetWorldBossHeroSettingPage(), [this] { m_isSettingHeroPlan = false; });
}

void WorldBossCurSelectHeroPage::Init(WorldBossHeroSettingUI* settingUI) {
    m_settingUI = settingUI;
    // The slot cards are made here, once, and RefreshPage merely refills them. Called before Init,
    // RefreshPage would find an empty list and do nothing.
    AdjustIconNum<WorldBossHeroSettingPageHeroPlanItem>(&m_planItemList, kSlots, m_tfContent.get(), m_itemHero.get());
}

void WorldBossCurSelectHeroPage::RefreshPage() {
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    if (roster == nullptr) return;
    const std::vector<HeroDataEntryPtr>& plan = roster->GetCurFightPlanList();
    // An empty plan leaves the cards as they are instead of clearing them.
    if (plan.empty()) return;
    // The loop is bounded by the slot count, the plan's length and the cards that exist, so a
    // short plan is not read past its end: one entry touches card 0 alone.
    const size_t n = std::min<size_t>(kSlots, plan.size());
    for (size_t i = 0; i < n && i < m_planItemList.size(); ++i) {
        // Entries and cards are paired by index, so a null entry is skipped and the heroes after
        // it keep their own slots.
        if (plan[i] == nullptr || m_planItemList[i] == nullptr) continue;
        m_planItemList[i]->Refresh(plan[i], static_cast<int32_t>(i), {});
        m_planItemList[i]->SetButtonLogicType(WorldBossHeroSettingUI::kLogicType);
    }
}

void WorldBossCurSelectHeroPage::OnClickPlanItem(int32_t slot) {
    IWorldBossUI* e = BossEvents();
    if (e == nullptr) return;
    // The page knows just the slot. The drag page listens for ChangePlanHeroReq and supplies the
    // hero being placed; outside placing, the click takes the click card away.
    if (m_isSettingHeroPlan) e->ChangePlanHeroReq(slot);
    else e->ResetClickState();
}

// ---- WorldBossAvailableHeroPage

void WorldBossAvailableHeroPage::ScriptGenerator() {
    m_scrollRect = FindChildComponent<Engine::ScrollRect>("m_scrollRect");
    m_tfContent = FindChild("m_scrollRect/Viewport/m_tfContent");
    m_itemHeroPlanPage = WidgetUtil::ObjectAt(*this, "m_scrollRect/Viewport/m_tfContent/m_itemHeroPlanPage");
    WidgetUtil::SetActive(m_itemHeroPlanPage.get(), false);
}

void WorldBossAvailableHeroPage::OnDestroy() { GameTimerMgr::Instance().DestroyTimer(m_gameTimer); }

void WorldBossAvailableHeroPage::Init(WorldBossHeroSettingUI* settingUI) {
    m_heroSettingUI = settingUI;
    // Without a scroll view there is nothing to hook, but the link to the window has already been
    // set.
    if (!m_scrollRect) return;
    // Scrolling or letting go of the list takes the click card away.
    Engine::EventTrigger* trigger = m_scrollRect->sceneObject()->GetComponent<Engine::EventTrigger>();
    // An existing trigger is reused, and the entries below are appended to it. Init should
    // therefore run once per page, or a single drag would raise the event several times.
    if (trigger == nullptr) trigger = m_scrollRect->sceneObject()->AddComponent<Engine::EventTrigger>();
    for (Engine::EventTriggerType kind : {Engine::EventTriggerType::BeginDrag, Engine::EventTriggerType::PointerUp}) {
        Engine::EventTrigger::Entry entry;
        entry.eventID = kind;
        // The listener captures nothing and looks up the event interface when it fires, so it
        // holds no pointer to this page.
        entry.callback.AddListener([](Engine::BaseEventData&) {
            if (IWorldBossUI* e = BossEvents()) e->ResetDragPageClickState();
        });
        trigger->triggers.push_back(std::move(entry));
    }
}

void WorldBossAvailableHeroPage::RefreshPage() {
    const std::vector<HeroDataEntryPtr> heroes = HeroRoleData::RosterOrEmpty().GetNoFightHeroList();
    // Unlike the fixed plan slots, the number of cards here follows the roster, and no heroes
    // means a request for 0 cards.
    AdjustIconNum<HeroPlanPageItem>(&m_noFightActiveItemList, static_cast<int>(heroes.size()), m_tfContent.get(), m_itemHeroPlanPage.get());
    for (size_t i = 0; i < heroes.size() && i < m_noFightActiveItemList.size(); ++i) {
        HeroPlanPageItem* card = m_noFightActiveItemList[i];
        if (card == nullptr) continue;
        // The card list is kept between refreshes, so a card may be a reused one and is shown
        // explicitly.
        card->Show(true);
        card->UpdateItemInfo(heroes[i], true, false);
        BindSettingClick(card);
    }
}

void WorldBossAvailableHeroPage::OnClickNoFightItem(HeroPlanPageItem* card) {
    // Passed on as an event because the click card belongs to the drag page, whose ShowClickItem
    // answers it.
    if (IWorldBossUI* e = BossEvents()) e->OnClickNoFightItem(card);
}

// ---- WorldBossDragHeroPage

void WorldBossDragHeroPage::ScriptGenerator() {
    m_tfDragItem = FindChild("m_tfDragItem");
    m_btnCloseDrag = FindChildComponent<Engine::Button>("m_btnCloseDrag");
    if (m_clickItem == nullptr) m_clickItem = CreateWidget<HeroPlanPageItem>("m_itemClick");
    if (m_clickItem) {
        BindSettingClick(m_clickItem);
        Engine::SceneObject* go = m_clickItem->gameObject();
        m_clickCanvasGroup = go->GetComponent<Engine::CanvasGroup>();
        // HideClickItem and ShowClickItem work through this group, so it is added when the scene
        // object has none; without it the click card could not be hidden.
        if (!m_clickCanvasGroup) m_clickCanvasGroup = go->AddComponent<Engine::CanvasGroup>();
    }
    if (m_dragItem == nullptr && m_tfDragItem) m_dragItem = CreateWidgetByType<HeroPlanPageItem>(m_tfDragItem.get());
    // The holder's resting anchor is read once here and serves as the origin for the drag
    // positions worked out later.
    if (Engine::RectTransform* rect = RectOf(m_tfDragItem.get())) m_vec2ChangeItemAnchorPos = rect->anchoredPosition();
    if (m_btnCloseDrag) m_btnCloseDrag->onClick.AddListener([this] { OnClickCloseDrag(); });
}

void WorldBossDragHeroPage::RegisterEvent() {
    // The window hears the same event and hides its scroll view while this page shows the hero to
    // place.
    AddUIEvent(IHeroUI_Event::ShowWorldBossHeroFight(), [this](HeroDataEntry* hero) { ShowPlacing(hero); });
    AddUIEvent(IWorldBossUI_Event::ResetWorldBossHeroSettingPage(), [this] { HideClickItem(); });
    AddUIEvent(IWorldBossUI_Event::OnClickNoFightItem(), [this](HeroPlanPageItem* card) { ShowClickItem(card); });
    AddUIEvent(IWorldBossUI_Event::ChangePlanHeroReq(), [this](int32_t slot) { ChangePlanHeroReq(slot); });
    // ResetClickState comes from a plan click outside placing and from ShowClickItem;
    // ResetDragPageClickState comes from the background button and from scrolling the hero list.
    AddUIEvent(IWorldBossUI_Event::ResetClickState(), [this] { HideClickItem(); });
    AddUIEvent(IWorldBossUI_Event::ResetDragPageClickState(), [this] { HideClickItem(); });
}

void WorldBossDragHeroPage::Init(WorldBossHeroSettingUI* settingUI, Engine::ScrollRect* scroll) {
    m_heroSettingUI = settingUI;
    m_scrollRect = scroll;
    // Starts hidden; ShowPlacing brings the page up and OnClickCloseDrag hides it again.
    Show(false);
}

void WorldBossDragHeroPage::ShowPlacing(HeroDataEntry* hero) {
    Show(true);
    if (m_dragItem == nullptr) return;
    // Back to the holder's origin, in case an earlier drag left the card elsewhere.
    if (m_dragItem->transform()) m_dragItem->transform()->SetLocalPosition({0, 0, 0});
    HeroDataEntryPtr entry;
    // The event carries a raw pointer while the card takes a HeroDataEntryPtr, so the entry is
    // looked up again by hero number. A null hero leaves the entry empty, and the card is
    // refreshed with that.
    if (hero != nullptr) entry = HeroRoleData::RosterOrEmpty().GetDataEntry(hero->HeroNO);
    m_dragItem->UpdateItemInfo(entry, true, false);
    m_dragItem->Show(true);
}

void WorldBossDragHeroPage::ShowClickItem(HeroPlanPageItem* card) {
    if (m_clickItem == nullptr || card == nullptr) return;
    HideClickItem();
    // Must come before the card is made visible below: this page itself answers ResetClickState
    // with HideClickItem, which would set the alpha back to 0.
    if (IWorldBossUI* e = BossEvents()) e->ResetClickState();
    m_clickItem->UpdateItemInfo(card->Hero(), true, false);
    Engine::Transform* t = m_clickItem->transform();
    if (t && card->transform()) {
        // Under the chosen card the click card no longer depends on this page, which is hidden
        // outside placing, and it moves along when the list scrolls. Scale and position are set
        // after the parent because changing the parent can alter both.
        t->SetParent(card->transform());
        t->SetLocalScale({1, 1, 1});
        t->SetPosition(card->transform()->position());
    }
    if (m_clickCanvasGroup) {
        m_clickCanvasGroup->SetAlpha(1);
        m_clickCanvasGroup->SetInteractable(true);
        m_clickCanvasGroup->SetBlocksRaycasts(true);
    }
    m_clickItem->Show(true);
}

// Hides through alpha and input flags while the object stays active. Turning raycasts off matters
// because an invisible card would otherwise still catch clicks meant for the card beneath it.
void WorldBossDragHeroPage::HideClickItem() {
    if (!m_clickCanvasGroup) return;
    m_clickCanvasGroup->SetAlpha(0);
    m_clickCanvasGroup->SetInteractable(false);
    m_clickCanvasGroup->SetBlocksRaycasts(false);
}

// Begin and move both convert the pointer into this page's local space, so their positions can be
// compared.
Engine::Vector2 WorldBossDragHeroPage::PointerInPage(const Engine::PointerEventData& pointer) const {
    return UISys::ScreenPointToLocalPointInRectangle(RectOf(transform()), pointer.position);
}

void WorldBossDragHeroPage::OnDragItemBeginDrag(HeroPlanPageItem* card, const Engine::PointerEventData& pointer) {
    // Marks a drag as running; the move and end handlers do nothing while it is null. It is set
    // before the test of the drag card, so the end handler still runs without one.
    m_oldDragItem = card;
    Engine::RectTransform* rect = m_dragItem ? RectOf(m_dragItem->transform()) : nullptr;
    if (rect == nullptr) return;
    const Engine::Vector2 p = PointerInPage(pointer);
    const Engine::Vector2 at = rect->anchoredPosition();
    m_offset = {at.x - p.x, at.y - p.y};
    // Subtracting the holder's anchor turns a page position into one relative to the holder: with
    // the anchor at (100, 50) and the pointer at (130, 90), the card goes to (30, 40).
    rect->SetAnchoredPosition({p.x - m_vec2ChangeItemAnchorPos.x, p.y - m_vec2ChangeItemAnchorPos.y});
}

void WorldBossDragHeroPage::OnDragItemDrag(HeroPlanPageItem*, const Engine::PointerEventData& pointer) {
    // Drops moves that still arrive after OnClickCloseDrag has ended the drag.
    if (m_oldDragItem == nullptr) return;
    Engine::RectTransform* rect = m_dragItem ? RectOf(m_dragItem->transform()) : nullptr;
    if (rect == nullptr) return;
    const Engine::Vector2 p = PointerInPage(pointer);
    rect->SetAnchoredPosition({p.x - m_vec2ChangeItemAnchorPos.x, p.y - m_vec2ChangeItemAnchorPos.y});
}

void WorldBossDragHeroPage::OnDragItemDragEnd(HeroPlanPageItem*, const Engine::PointerEventData&) {
    if (m_oldDragItem == nullptr) return;
    if (m_heroSettingUI != nullptr && UISys::Mgr() != nullptr) {
        const Engine::Vector3 ui = UISys::Mgr()->GetMouseUiPos();
        // The index in this list is the slot number in the plan, so null slots are skipped below
        // but still counted.
        const std::vector<WorldBossHeroSettingPageHeroPlanItem*> slots = m_heroSettingUI->GetCurPlanItemList();
        for (size_t i = 0; i < slots.size(); ++i) {
            Engine::RectTransform* rect = slots[i] ? RectOf(slots[i]->transform()) : nullptr;
            if (rect == nullptr) continue;
            // rect() is in the slot's own space, so the pointer is brought into that space before
            // the test.
            const Engine::Vector3 local = rect->InverseTransformPoint(ui);
            if (rect->rect().Contains(Engine::Vector2{local.x, local.y})) {
                ChangePlanHeroReq(static_cast<int32_t>(i));
                // One drop changes one slot: where slots overlap, the first match wins.
                break;
            }
        }
    }
    m_oldDragItem = nullptr;
    // The card snaps back whether or not a slot was hit, ready for the next drag.
    if (Engine::RectTransform* rect = m_dragItem ? RectOf(m_dragItem->transform()) : nullptr) rect->SetAnchoredPosition({0, 0});
}

void WorldBossDragHeroPage::ChangePlanHeroReq(int32_t slot) {
    if (DataCenterSys::Instance().CurPlayerData() == nullptr) return;
    HeroDataMgr* roster = HeroRoleData::MainRoster();
    if (roster == nullptr) return;
    // A copy, so the edit below leaves the roster's own plan unchanged.
    std::vector<uint32_t> plan = roster->GetFightPlanID();
    if (plan.empty()) return;
    // The returns up to here leave placing open; a slot outside the plan does not close the page
    // or change m_changedPlan.
    if (slot < 0 || static_cast<size_t>(slot) >= plan.size()) return;
    // The conditional produces a temporary, which the const reference keeps alive until the end of
    // the function.
    const HeroDataEntryPtr& hero = m_dragItem ? m_dragItem->Hero() : HeroDataEntryPtr{};
    // Without a hero on the card the slot is written as 0. For example, placing hero 20 in slot 1
    // of {11, 12, 13} gives {11, 20, 13}; the other slots keep their values.
    plan[static_cast<size_t>(slot)] = hero ? hero->HeroNO : 0;
    // No request takes a whole plan: the list stays here.
    m_changedPlan = std::move(plan);
    OnClickCloseDrag();
}

void WorldBossDragHeroPage::OnClickCloseDrag() {
    Show(false);
    m_oldDragItem = nullptr;
    if (m_clickCanvasGroup) m_clickCanvasGroup->SetAlpha(0);
    // Raised after this page has reset itself; the window answers by showing its scroll view
    // again.
    if (IWorldBossUI* e = BossEvents()) e->OnClickCloseFight();
}

// ---- WorldBossHeroSettingUI

void WorldBossHeroSettingUI::ScriptGenerator() {
    m_btnBG = FindChildComponent<Engine::Button>("m_btnBG");
    m_scrollOtherInfo = FindChildComponent<Engine::ScrollRect>("m_btnBG/InfoPanel/OtherInfo/m_scrollOtherInfo");
    m_btnClose = FindChildComponent<Engine::Button>("m_btnBG/m_btnClose");
    if (m_btnBG) m_btnBG->onClick.AddListener([] {
        // Pressing the background takes the click card away but leaves the placing mode as it is.
        if (IWorldBossUI* e = BossEvents()) e->ResetDragPageClickState();
    });
    if (m_btnClose) m_btnClose->onClick.AddListener([this] { Close(); });
}

void WorldBossHeroSettingUI::BindMemberProperty() {
    // A page whose widget could not be created stays null, and the later uses test for that.
    m_availableHeroPage =
        CreateWidget<WorldBossAvailableHeroPage>("m_btnBG/InfoPanel/OtherInfo/m_scrollOtherInfo/Viewport/Content/m_itemAvailableHeroPage");
    m_curSelectHeroPage = CreateWidget<WorldBossCurSelectHeroPage>("m_btnBG/InfoPanel/m_itemCurSelectHeroPage");
    m_dragHeroPage = CreateWidget<WorldBossDragHeroPage>("m_btnBG/InfoPanel/m_itemDragHeroPage");
}

void WorldBossHeroSettingUI::RegisterEvent() {
    // A changed line-up can move heroes between the plan and the list, so both pages are refilled.
    AddUIEvent(IActorLogicEvent_Event::OnMainPlayerHeroChange(), [this] { RefreshPage(); });
    // The hero is ignored here, since the drag page takes it from the same event; the window just
    // switches mode.
    AddUIEvent(IHeroUI_Event::ShowWorldBossHeroFight(), [this](HeroDataEntry*) { SetPlacing(true); });
    AddUIEvent(IWorldBossUI_Event::OnClickCloseFight(), [this] { SetPlacing(false); });
    AddUIEvent(IWorldBossUI_Event::ResetWorldBossHeroSettingPage(), [this] { SetPlacing(false); });
}

void WorldBossHeroSettingUI::OnCreate() {
    if (m_availableHeroPage) m_availableHeroPage->Init(this);
    if (m_curSelectHeroPage) m_curSelectHeroPage->Init(this);
    // Needs the available-hero page to exist already, as the scroll view handed over comes from
    // it.
    if (m_dragHeroPage) m_dragHeroPage->Init(this, GetAvailableHeroPageScrollRect());
    // Comes after the Init calls because the slot cards it fills are created there.
    RefreshPage();
}

void WorldBossHeroSettingUI::RefreshPage() {
    if (m_curSelectHeroPage) m_curSelectHeroPage->RefreshPage();
    if (m_availableHeroPage) m_availableHeroPage->RefreshPage();
    // The click card may be sitting on a card that now shows another hero, so it is hidden after
    // the refill.
    if (m_dragHeroPage) m_dragHeroPage->HideClickItem();
}

void WorldBossHeroSettingUI::SetPlacing(bool on) {
    m_isSettingHeroPlan = on;
    // The available heroes lie inside this scroll view, so hiding it keeps them from being
    // scrolled or picked while a hero is being placed.
    WidgetUtil::SetActive(m_scrollOtherInfo.get(), !on);
}

Engine::ScrollRect* WorldBossHeroSettingUI::GetAvailableHeroPageScrollRect() const {
    return m_availableHeroPage ? m_availableHeroPage->ScrollView() : nullptr;
}

std::vector<WorldBossHeroSettingPageHeroPlanItem*> WorldBossHeroSettingUI::GetCurPlanItemList() const {
    // An empty list stands for a missing page, so the drop test simply finds no slot.
    return m_curSelectHeroPage ? m_curSelectHeroPage->Slots() : std::vector<WorldBossHeroSettingPageHeroPlanItem*>{};
}

}  // namespace KyvGame
