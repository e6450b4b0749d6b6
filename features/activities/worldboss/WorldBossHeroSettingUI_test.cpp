// The line-up window over hand-fed rosters: which heroes go to the slots and which to the list, and
// the click card taken away by the list's scroll and release.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "features/activities/worldboss/WorldBossHeroSettingUI.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroDataEntry.h"
#include "features/heroes/data/HeroDataMgr.h"
#include "features/heroes/screens/HeroPlanPageItem.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame {
namespace {

using HeroTest::HeroRec;

// Each test logs in through SetUp, then feeds its own roster before calling Open, so the pages are
// read as first filled from that roster.
class WorldBossHeroSettingUITest : public HeroTest::HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        StartUISys();
        Login();
    }
    // The window is shown asynchronously, so four frames run before it is looked up. A window
    // missing or not yet created comes back as null, which callers must assert on before using it.
    WorldBossHeroSettingUI* Open() {
        UISys::Mgr()->ShowWindowAsync<WorldBossHeroSettingUI>(nullptr, false, false);
        Frames(4);
        auto* w = UISys::Mgr()->GetWindow<WorldBossHeroSettingUI>();
        return w && w->IsCreated() ? w : nullptr;
    }
    // Gives one number per slot, with 0 for a slot without a card or hero, so positions survive: a
    // plan of {2, 0, 3} reads back as {2, 0, 3, 0, 0}.
    static std::vector<uint32_t> SlotHeroNos(const WorldBossHeroSettingUI& ui) {
        std::vector<uint32_t> nos;
        for (WorldBossHeroSettingPageHeroPlanItem* slot : ui.GetCurPlanItemList()) {
            // The conditional yields a temporary pointer, and binding it to the const reference
            // keeps it alive to the end of the loop body.
            const HeroDataEntryPtr& hero = slot && slot->Card() ? slot->Card()->Hero() : HeroDataEntryPtr{};
            nos.push_back(hero ? hero->HeroNO : 0);
        }
        return nos;
    }
    // A card without a hero counts as 0 instead of being skipped, so a blank card in the list
    // fails the comparison.
    static std::vector<uint32_t> ListHeroNos(const WorldBossHeroSettingUI& ui) {
        std::vector<uint32_t> nos;
        for (HeroPlanPageItem* card : ui.AvailablePage()->Cards()) nos.push_back(card && card->Hero() ? card->Hero()->HeroNO : 0);
        return nos;
    }
};

TEST_F(WorldBossHeroSettingUITest, ThePlanFillsTheSlotsAndTheRestOfTheRosterTheList) {
    struct Case {
        const char* name;
        std::vector<uint32_t> plan;
        std::vector<uint32_t> slots;
        std::vector<uint32_t> list;
    };
    const std::vector<Case> cases = {
        // The roster's own order (hero 1011 first), not sorted again.
        {"no plan: every hero listed, the slots empty", {}, {0, 0, 0, 0, 0}, {3, 1, 2}},
        {"two on the plan", {3, 1}, {3, 1, 0, 0, 0}, {2}},
        {"a gap in the plan leaves its slot empty", {2, 0, 3}, {2, 0, 3, 0, 0}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Feed({{1, 1001}, {2, 1002}, {3, 1011}});
        // Plan is not called for the empty case. That case stands first, so no earlier round has
        // set a plan before it.
        if (!c.plan.empty()) Plan(c.plan);
        WorldBossHeroSettingUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(SlotHeroNos(*ui), c.slots);
        EXPECT_EQ(ListHeroNos(*ui), c.list);
        EXPECT_FALSE(ui->DragPage()->gameObject()->activeSelf());
        // The window is closed and two frames run before the next roster is fed, so each case
        // reads its own opening.
        ui->Close();
        Frames(2);
    }
}

TEST_F(WorldBossHeroSettingUITest, ScrollingOrLettingGoOfTheListHidesTheClickCard) {
    Feed({{1, 1001}, {2, 1002}});
    WorldBossHeroSettingUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->AvailablePage()->Cards().empty());
    Engine::ScrollRect* scroll = ui->GetAvailableHeroPageScrollRect();
    ASSERT_NE(scroll, nullptr);
    auto* trigger = scroll->sceneObject()->GetComponent<Engine::EventTrigger>();
    ASSERT_NE(trigger, nullptr);
    // The size is asserted, not just expected, because the next lines index both entries.
    ASSERT_EQ(trigger->triggers.size(), 2u);
    EXPECT_EQ(trigger->triggers[0].eventID, Engine::EventTriggerType::BeginDrag) << "begin drag comes first";
    EXPECT_EQ(trigger->triggers[1].eventID, Engine::EventTriggerType::PointerUp);
    // The click card is judged by its canvas group, not by its active flag: hidden means fully
    // transparent and no longer catching the pointer.
    auto* group = ui->DragPage()->ClickItem()->gameObject()->GetComponent<Engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    for (size_t i = 0; i < trigger->triggers.size(); ++i) {
        // The card is shown again for each entry. Without this the second entry would find it
        // already hidden and pass without doing anything.
        GameEvent::Get<IWorldBossUI>()->OnClickNoFightItem(ui->AvailablePage()->Cards()[0]);
        EXPECT_EQ(group->alpha(), 1.0f);
        EXPECT_TRUE(group->blocksRaycasts());
        Engine::PointerEventData pointer;
        trigger->triggers[i].callback.Invoke(pointer);
        EXPECT_EQ(group->alpha(), 0.0f) << "entry " << i;
        EXPECT_FALSE(group->blocksRaycasts());
    }
}

// Placing a hero the roster lacks (another player's, or none at all) shows an empty drag card instead of
// reading a hero that is not there.
TEST_F(WorldBossHeroSettingUITest, PlacingAHeroTheRosterLacksShowsAnEmptyDragCard) {
    Feed({{1, 1001}, {2, 1002}});
    WorldBossHeroSettingUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    auto stranger = std::make_shared<HeroDataEntry>();
    stranger->HeroNO = 99;
    // The cast gives both list elements the same type, which the braced list needs for its
    // deduction. The raw pointer stays valid because stranger owns the hero throughout the loop.
    for (HeroDataEntry* hero : {stranger.get(), static_cast<HeroDataEntry*>(nullptr)}) {
        SCOPED_TRACE(hero ? "a stranger" : "none");
        GameEvent::Get<IHeroUI>()->ShowWorldBossHeroFight(hero);
        EXPECT_TRUE(ui->IsSettingHeroPlan());
        EXPECT_TRUE(ui->DragPage()->gameObject()->activeSelf());
        ASSERT_NE(ui->DragPage()->DragItem(), nullptr);
        EXPECT_EQ(ui->DragPage()->DragItem()->Hero(), nullptr);
        // Closing ends the placing state, so the second round has to enter it anew for its own
        // checks to hold.
        ui->DragPage()->OnClickCloseDrag();
        EXPECT_FALSE(ui->IsSettingHeroPlan());
    }
}

}  // namespace
}  // namespace KyvGame
