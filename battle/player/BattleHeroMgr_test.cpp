/*
 * Exercises the hero grid through a small battle set up by UnitBattle: placement rules, slot
 * choice, timed offers, aiming, defeat and damage records. Each test fills the config tables and
 * the player's line-up first, then calls Start, because the manager copies the line-up at that
 * point. Some tests call the manager directly, while others send commands and advance the battle
 * with Step. Offers are observed through the visual event hook during a step, and draws through
 * the random generator's count.
 */
#include <gtest/gtest.h>

#include "battle/player/UnitTestUtil.h"
#include "battle/player/UnitVisualParams.h"

namespace BattleCore {
namespace {

using namespace testing;

// Heroes 1..7 of professions 1..7 (hero 8 shares profession 2), each with compose levels 1..3.
void AddHeroes(UnitBattle& b) {
    for (uint32_t id = 1; id <= 8; ++id) {
        b.tables.Hero(id, id == 8 ? 2 : id);
        for (uint32_t lv = 1; lv <= 3; ++lv) b.tables.Compose(id, lv, 0);
    }
    b.tables.Param(541, FP(102));  // captain buff
    // The offer tests measure against these values: a hero offer needs more than 1 time unit since
    // the last placement, an upgrade offer more than 2 since the start or the last upgrade.
    b.tables.Param(542, FP(1));    // hero offer interval
    b.tables.Param(544, FP(2));    // upgrade offer interval
}

// All seven heroes are offered but only five are placeable, so choosing the sixth exercises the
// refusal path.
TEST(HeroGrid, LineUpOfSevenPlacesOnlyTheFirstFive) {
    UnitBattle b;
    AddHeroes(b);
    for (uint32_t id = 1; id <= 7; ++id) b.PlayerParam().heroBaseData.push_back(LineUpHero(id));
    ASSERT_TRUE(b.Start());
    BattleHeroMgr& grid = b.Heroes();
    EXPECT_EQ(grid.GetHeroBaseDatas().size(), 7u);
    EXPECT_EQ(grid.GetAllPickHeroBaseDatas().size(), 5u);
    grid.OnSelectHero(6);
    EXPECT_EQ(grid.HeroCount(), 0) << "only the first five can be placed";
    EXPECT_EQ(grid.GetHeroBaseDatas().size(), 6u) << "and the refused one leaves the offer";
    EXPECT_EQ(grid.CaptainHero(), nullptr);
    // Index 5 is one past the last placeable hero; both this and a negative index must give null.
    EXPECT_EQ(grid.GetPickHeroBaseDataByIdx(5), nullptr);
    EXPECT_EQ(grid.GetPickHeroBaseDataByIdx(-1), nullptr);
}

// Places the profession-1 hero third, so that both counting rules are used: heroes before it take
// count + 1, heroes after it take count.
TEST(HeroGrid, SlotZeroIsKeptForProfessionOne) {
    UnitBattle b;
    AddHeroes(b);
    for (uint32_t id : {2u, 3u, 1u, 4u, 5u}) b.PlayerParam().heroBaseData.push_back(LineUpHero(id));
    ASSERT_TRUE(b.Start());
    BattleHeroMgr& grid = b.Heroes();
    const LevelMapConfig& map = *b.Logic().GetMapInfo()->m_cfg;
    struct Case {
        uint32_t hero;
        int32_t slot;
    };
    for (const Case& c : {Case{2, 1}, Case{3, 2}, Case{1, 0}, Case{4, 3}, Case{5, 4}}) {
        grid.OnSelectHero(c.hero);
        HeroEntity* hero = grid.GetHeroEntityByHeroID(c.hero);
        ASSERT_NE(hero, nullptr) << c.hero;
        EXPECT_EQ(hero->BornIdx, c.slot) << c.hero;
        const GridPos& pos = map.HeroGridPos[static_cast<size_t>(c.slot)];
        // The map stores two coordinates, and its Y becomes the third component of the world
        // position.
        EXPECT_EQ(hero->Position(), TSVector(pos.X, FP::Zero, pos.Y));
    }
    // Hero 2 was placed first and stays captain, although hero 1 later takes slot 0.
    EXPECT_EQ(grid.CaptainHero(), grid.GetHeroEntityByHeroID(2));
    EXPECT_TRUE(grid.CaptainHero()->IsCaptain());
    EXPECT_FALSE(grid.GetHeroEntityByHeroID(3)->IsCaptain());
    EXPECT_EQ(grid.GetOneSpecificHeroCntByCpLv(1), 5);
    EXPECT_NE(grid.GetHeroRunData(4), nullptr);
    // Placement itself creates the run record, with the level the hero came in at.
    EXPECT_EQ(grid.GetHeroRunData(4)->Lv, 1);
}

// Professions 2 to 6 leave slot 0 empty, so the heroes take slots 1, 2, 3, 4 and 5, and the map
// has no slot 5.
TEST(HeroGrid, AFifthHeroWithoutProfessionOneHasNoSlot) {
    UnitBattle b;
    AddHeroes(b);
    for (uint32_t id = 2; id <= 6; ++id) b.PlayerParam().heroBaseData.push_back(LineUpHero(id));
    ASSERT_TRUE(b.Start());
    // Has to exist before the placements, as the message is logged while the fifth hero is
    // created.
    testing::LogWatch log;
    for (uint32_t id = 2; id <= 6; ++id) b.Heroes().OnSelectHero(id);
    HeroEntity* fifth = b.Heroes().GetHeroEntityByHeroID(6);
    ASSERT_NE(fifth, nullptr);
    EXPECT_EQ(fifth->BornIdx, 5);
    EXPECT_EQ(fifth->Position(), TSVector::zero);
    EXPECT_TRUE(log.Contains("grid slot 5"));
    EXPECT_EQ(b.Logic().GetMapInfo()->GridIdxToWorldPos(-1), TSVector::zero);
}

// Heroes 2 and 8 share profession 2, so the second one is refused even though the grid has room.
TEST(HeroGrid, OneHeroPerProfession) {
    UnitBattle b;
    AddHeroes(b);
    b.PlayerParam().heroBaseData = {LineUpHero(2), LineUpHero(8)};
    ASSERT_TRUE(b.Start());
    b.Heroes().OnSelectHero(2);
    b.Heroes().OnSelectHero(8);
    EXPECT_EQ(b.Heroes().HeroCount(), 1);
    EXPECT_EQ(b.Heroes().GetHeroEntityByHeroID(8), nullptr);
}

// Follows the whole exchange by commands and steps: captain offer, placement, start of the waves,
// then repeated offers for the remaining hero.
TEST(HeroGrid, FirstPlacementMakesTheCaptainAndStartsTheWaves) {
    UnitBattle b;
    AddHeroes(b);
    b.PlayerParam().heroBaseData = {LineUpHero(3), LineUpHero(1)};
    ASSERT_TRUE(b.Start());
    std::vector<bool> isMain;
    b.visuals.visuals[0]->onEvent = [&](int32_t id) {
        if (id != static_cast<int32_t>(EntityVisualEvent::LEVEL_SELECT_MAINHERO)) return;
        // The parameter is read inside the callback, while the event is being delivered.
        auto* info = dynamic_cast<SelectHeroInfo*>(b.Logic().EventParam().GetCurrentParam(id));
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->PlayerID, 9001u);
        isMain.push_back(info->IsMain);
        // The push above comes first, so a size of 1 means this is the first offer, which lists
        // both heroes. Later ones list only hero 1, since hero 3 was removed when it was placed.
        EXPECT_EQ(info->HeroBaseData->size(), isMain.size() == 1 ? 2u : 1u);
    };
    b.Step();
    EXPECT_EQ(isMain, (std::vector<bool>{true})) << "the game start offers the captain";
    EXPECT_FALSE(b.Logic().GetCurLevelMonsterMgr()->IsSpawning());

    b.input.SendSelectHeroCmd(b.Player(), 3);
    b.Step();
    HeroEntity* captain = b.Heroes().CaptainHero();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->ActorConfigId(), 3u);
    // Hero 3 is not of profession 1, so even as the first on the grid it gets slot 1 and leaves
    // slot 0 free.
    EXPECT_EQ(captain->BornIdx, 1);
    EXPECT_TRUE(b.Logic().GetCurLevelMonsterMgr()->IsSpawning());
    EXPECT_EQ(captain->CurrState(), ActorStateID::Appear);

    // The next offer comes once more than the interval has passed, on every step until a placement.
    const FP placedAt = b.context->time;
    // One step is less than the interval, so no new offer may appear yet.
    b.Step();
    EXPECT_EQ(isMain.size(), 1u);
    while (b.context->time - placedAt <= FP(1)) b.Step();
    EXPECT_EQ(isMain.size(), 2u);
    // Three more steps bring three more offers, because sending one does not restart the interval:
    // one captain offer and four later ones in total.
    b.Step(3);
    EXPECT_EQ(isMain, (std::vector<bool>{true, false, false, false, false}));
    // Placing the last hero empties the offer list, which ends the offers.
    b.input.SendSelectHeroCmd(b.Player(), 1);
    b.Step(5);
    EXPECT_EQ(isMain.size(), 5u) << "no line-up hero left to offer";
    EXPECT_EQ(b.Heroes().GetHeroEntityByHeroID(1)->BornIdx, 0);
}

// The size of every upgrade offer the battle sends to its visuals.
void RecordUpgradeOffers(UnitBattle& b, std::vector<size_t>& offered) {
    b.visuals.visuals[0]->onEvent = [&b, &offered](int32_t id) {
        if (id != static_cast<int32_t>(EntityVisualEvent::LEVEL_UPGRADE_HERO)) return;
        auto* info = dynamic_cast<UpgradeHeroInfo*>(b.Logic().EventParam().GetCurrentParam(id));
        ASSERT_NE(info, nullptr);
        offered.push_back(info->HeroEntity.size());
    };
}

// Checks that an unanswered upgrade offer repeats with a fresh draw on every step, and that only a
// successful upgrade stops it.
TEST(HeroGrid, UpgradeOfferRepeatsUntilAnUpgrade) {
    UnitBattle b;
    AddHeroes(b);
    b.PlayerParam().heroBaseData = {LineUpHero(1), LineUpHero(2), LineUpHero(3, 3)};
    ASSERT_TRUE(b.Start());
    std::vector<size_t> offered;
    RecordUpgradeOffers(b, offered);
    // Placed directly rather than by command, so all three are on the grid before the first step.
    for (uint32_t id : {1u, 2u, 3u}) b.Heroes().OnSelectHero(id);
    // Hero 3 came in at its highest compose level, so only two can be offered.
    EXPECT_TRUE(b.Heroes().GetHeroEntityByHeroID(3)->IsMaxComposeLv());
    b.Step();
    EXPECT_TRUE(offered.empty());
    while (b.context->time <= FP(2)) b.Step();
    EXPECT_EQ(offered.size(), 1u);
    b.Step(3);
    // The parentheses matter: this is four entries of value 2, whereas braces would give the two
    // entries 4 and 2. Four offers went out, each with heroes 1 and 2.
    EXPECT_EQ(offered, (std::vector<size_t>(4, 2)));
    const uint64_t draws = b.context->random.DrawCount();
    b.Step();
    EXPECT_GT(b.context->random.DrawCount(), draws) << "each repetition draws again";

    b.Heroes().OnUpgradeHero(3);  // already at its highest level: nothing changes
    b.Step();
    // Four offers so far, one from the step that counted draws and one from the step after the
    // refused upgrade make six.
    EXPECT_EQ(offered.size(), 6u);
    b.Heroes().OnUpgradeHero(2);
    EXPECT_EQ(b.Heroes().GetHeroEntityByHeroID(2)->HeroLv, 2);
    EXPECT_EQ(b.Heroes().GetHeroRunData(2)->Lv, 2);
    // Five steps stay within the interval of 2, so the count must not move.
    b.Step(5);
    EXPECT_EQ(offered.size(), 6u) << "the interval starts again at the upgrade";
    EXPECT_EQ(b.Heroes().GetOneSpecificHeroCnt(2, 2), 1);
}

// Covers zero, one, two and four candidates against the three draws asked for. Heroes at level 3
// are already at their maximum and drop out before the draw.
TEST(HeroGrid, UpgradeOfferOfFewCandidatesDrawsEachOnceThenWarns) {
    struct Case {
        std::vector<uint32_t> levels;  // of heroes 1, 2, ...; 3 is the highest compose level
        size_t offered;
        bool warns;  // three draws asked of fewer candidates run out of weight
    };
    for (const Case& c : {Case{{3, 3}, 0, true}, Case{{1, 3}, 1, true}, Case{{1, 1}, 2, true}, Case{{1, 1, 1, 1}, 3, false}}) {
        UnitBattle b;
        AddHeroes(b);
        for (uint32_t i = 0; i < c.levels.size(); ++i) b.PlayerParam().heroBaseData.push_back(LineUpHero(i + 1, c.levels[i]));
        ASSERT_TRUE(b.Start());
        for (uint32_t i = 0; i < c.levels.size(); ++i) b.Heroes().OnSelectHero(i + 1);
        std::vector<size_t> offered;
        RecordUpgradeOffers(b, offered);
        testing::LogWatch log;
        // Taken after the placements so that only the draws of the single UpgradeHero call are
        // counted.
        const uint64_t draws = b.context->random.DrawCount();
        // Called directly, so the offer is prepared without waiting for the interval.
        b.Heroes().UpgradeHero();
        // The attempt that finds no weight left uses no random number: two candidates cost two
        // numbers, not three.
        EXPECT_EQ(b.context->random.DrawCount() - draws, c.offered) << "one number per offered hero";
        b.Step();  // delivers the offer; the next comes only after the interval
        EXPECT_EQ(offered, std::vector<size_t>{c.offered}) << "sent also when empty";
        EXPECT_EQ(log.Contains("RandomItem error. sumWeight is 0"), c.warns) << c.levels.size() << " heroes";
    }
}

TEST(HeroGrid, CommonDrawAnswersWeighEveryHeroAlikeAndPutNoneBack) {
    // A null hero is fine here because these functions do not read their argument.
    HeroEntity* none = nullptr;
    const DeleteHeroData deleted{7, 2, 3};
    EXPECT_EQ(BattleHeroMgr::GetCommonRndHeroWeight(none), 100u);
    EXPECT_EQ(BattleHeroMgr::GetCommonRndHeroActorIDWeight(deleted), 100u);
    EXPECT_FALSE(BattleHeroMgr::CommonHeroIsPutBack(none));
    EXPECT_FALSE(BattleHeroMgr::CommonHeroActorIDIsPutBack(deleted));
}

// Steps through the three touch cases: no captain, a real point, and the zero vector.
TEST(HeroGrid, TouchAimsTheCaptain) {
    UnitBattle b;
    AddHeroes(b);
    b.PlayerParam().heroBaseData = {LineUpHero(1)};
    ASSERT_TRUE(b.Start());
    b.Heroes().OnTouchScreen(TSVector(1, 0, 1));  // no captain yet: nothing
    b.Heroes().OnSelectHero(1);
    HeroEntity& captain = *b.Heroes().CaptainHero();
    // The touch made before the captain existed was dropped, not kept for later.
    EXPECT_EQ(captain.LastClickPos(), TSVector::zero);
    b.Heroes().OnTouchScreen(TSVector(3, 0, 5));
    EXPECT_EQ(captain.AtkDir(), TSVector(3, 0, 5) - captain.Position());
    EXPECT_EQ(captain.LastClickPos(), TSVector(3, 0, 5));
    b.Heroes().OnTouchScreen(TSVector::zero);
    EXPECT_EQ(captain.AtkDir(), TSVector::zero);
    // The zero touch clears only the aim; the last clicked point survives it.
    EXPECT_EQ(captain.LastClickPos(), TSVector(3, 0, 5));
}

// Lets the two heroes fall in different ways, one through TriggerDie and one by losing all HP, as
// both must count towards defeat.
TEST(HeroGrid, AllHeroesDeadIsALoss) {
    UnitBattle b;
    AddHeroes(b);
    b.PlayerParam().heroBaseData = {LineUpHero(1), LineUpHero(2)};
    ASSERT_TRUE(b.Start());
    EXPECT_FALSE(b.Heroes().AllHeroIsDead()) << "no hero is not a loss";
    b.Heroes().OnSelectHero(1);
    b.Heroes().OnSelectHero(2);
    b.Step();
    b.Heroes().GetHeroEntityByHeroID(1)->TriggerDie();
    b.Step();
    // Hero 2 is still alive, so one death must not end the battle.
    EXPECT_FALSE(b.context->IsBattleFinish);
    b.Heroes().GetHeroEntityByHeroID(2)->ActorData_().SetHP(0);
    b.Step();
    EXPECT_TRUE(b.context->IsBattleFinish);
    EXPECT_FALSE(b.context->IsWin);
    EXPECT_TRUE(b.battle->HasBattleProcessFinish());
    EXPECT_EQ(b.Heroes().HeroCount(), 2) << "dead heroes stay on the grid";
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_VISUAL_BATLLE_END), 1);
}

// Shows that carried-in damage feeds both the running total and the last-day figure, and that new
// damage changes only the total.
TEST(HeroGrid, DamageRecordsStartFromTheCarriedIn) {
    UnitBattle b;
    AddHeroes(b);
    b.PlayerParam().heroBaseData = {LineUpHero(1), LineUpHero(2)};
    // Hero 9 is not in the line-up, which is what separates the two sums checked below.
    b.PlayerParam().heroRunData = {{1, 500, 0, false, 0, 0, 0}, {9, 40, 0, false, 0, 0, 0}};
    ASSERT_TRUE(b.Start());
    BattleHeroMgr& grid = b.Heroes();
    EXPECT_EQ(grid.GetHeroLastDayDamage(1), 500);
    EXPECT_EQ(grid.GetHeroLastDayDamage(2), 0);
    grid.RecordHeroDamage(1, 25);
    EXPECT_EQ(grid.GetHeroRunData(1)->damage, 525);
    EXPECT_EQ(grid.GetHeroLastDayDamage(1), 500);
    // 500 carried in plus 25 new for hero 1, plus 40 for hero 9, makes 565. The next check leaves
    // out hero 9 and gets 525, with hero 2 adding nothing as it has no record.
    EXPECT_EQ(grid.GetAllHeroTotalDamage(), 565) << "also heroes not in the line-up";
    EXPECT_EQ(grid.GetCurMaxDamage(), 525);
    int64_t total = 0, single = 0;
    b.Player().GetHeroLastDayDmg(1, total, single);
    EXPECT_EQ(total, 500);
    EXPECT_EQ(single, 0) << "no hero on the grid yet";
}

}  // namespace
}  // namespace BattleCore
