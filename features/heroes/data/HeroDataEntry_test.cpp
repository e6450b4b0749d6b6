// A hero's attribute sets from the sample tables: hero 1001 (grading 3: growth 10 attack a level,
// the star-quality rows 5 more; its star-2 row adds 20 attack and gives the plan 50 health); and the
// treasures of the plan hero on the running client.

#include <gtest/gtest.h>

#include <vector>

#include "config/schema/Param.h"
#include "config/schema/Treasure.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/LogicEvents.h"
#include "features/heroes/HeroClientFixture.h"
#include "features/heroes/HeroTablesTestUtil.h"
#include "features/heroes/HeroTestUtil.h"
#include "features/heroes/data/HeroHooks.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/EquipmentTreasure.h"
#include "protocol/schema/HeroData.h"
#include "protocol/schema/catalogue.h"
#include "session/datacenter/FuncOpenTypeList.h"

namespace KyvGame {
namespace {

using HeroTest::HeroFixture;
using HeroTest::HeroRec;

// Checks the attribute sums of single entries. The hooks stand in for the other features, so each
// expected total is the table values plus exactly what a test hands in here.
class HeroEntryAttrTest : public HeroFixture {
protected:
    // One absolute attack impact wrapped in a list, because the list hooks return several impacts
    // at once. Hooks that answer a single impact take element 0, as in Atk(400)[0].
    static HeroHooks::Impacts Atk(float v) {
        ActorAttrImpactData i;
        i.UpdateData(ActorAttrDataType::Atk, ActorAttrAddType::ABSOLUTE_VAL, v);
        return {i};
    }
};

TEST_F(HeroEntryAttrTest, LevelGrowthStartsAtLevelOne) {
    Login();
    struct Case {
        uint32_t level;
        int32_t atk;
    };
    // Attack is 120 + 15 × (level − 1): 100 of the hero's own, 20 from the star-2 row, and 10 + 5
    // growth for each level after the first. Level 3 gives 120 + 30 = 150 and level 11 gives 120 +
    // 150 = 270.
    for (const Case& c : std::vector<Case>{{1, 120}, {3, 150}, {11, 270}}) {
        Feed({{.no = 1, .id = 1001, .level = c.level, .star = 2}});
        EXPECT_EQ(Roster().GetDataEntry(1)->BaseAttrData().Atk, c.atk) << "level " << c.level;
    }
    // The entry still holds the last case of the loop, level 11 at star 2 with 270 attack. A level
    // either way moves it by 15, to 285 or 255, and losing the star takes off the 20 of its row,
    // to 250.
    const HeroDataEntryPtr hero = Roster().GetDataEntry(1);
    // The level-11 hero's neighbours: one level up and down, one star down (no star-2 row there).
    EXPECT_EQ(hero->NextLvAttrData().Atk, 285);
    EXPECT_EQ(hero->LastLvAttrData().Atk, 255);
    EXPECT_EQ(hero->LastStarAttrData().Atk, 250);
}

// Two copies of the same hero at the same level and star, one in the plan and one outside it, so
// the difference between their totals comes from plan membership alone. The amounts used have a
// different sum for every combination, so a missing source can be read off a wrong total.
TEST_F(HeroEntryAttrTest, SourcesOutsideThePlanDropButTalentsPillsSkinsAndTheCommonBonusStay) {
    Login();
    openFuncs = {static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING)};
    HeroHooks::TalentAttrs = [] { return Atk(3); };
    HeroHooks::DanYaoAttrs = [] { return Atk(5); };
    // The skin bonus is asked for by profession, not by hero, and hero 1001 has profession 1, so
    // both copies receive the 7.
    HeroHooks::OwnedSkinAttrs = [](uint32_t profession) { return profession == 1 ? Atk(7) : HeroHooks::Impacts{}; };
    HeroHooks::DrawAtlasAttrs = [] { return Atk(100); };
    HeroHooks::OfficerAttrs = [] { return Atk(200); };
    // The badge list carries a 0 beside badge 9. The attribute hook answers nothing for 0, so the
    // badges add exactly 400.
    HeroHooks::BadgeAttrIds = [](uint32_t) { return std::optional<std::vector<int32_t>>({9, 0}); };
    HeroHooks::BadgeAttr = [](int32_t id) { return id == 9 ? std::optional(Atk(400)[0]) : std::nullopt; };
    openFuncs.insert(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_BADGE));
    Feed({{.no = 1, .id = 1001, .level = 1, .star = 2}, {.no = 2, .id = 1001, .level = 1, .star = 2}}, true, 1, {1, 2});
    Plan({1});
    const HeroDataEntryPtr inPlan = Roster().GetDataEntry(1);
    const HeroDataEntryPtr out = Roster().GetDataEntry(2);
    // 120 own; 3 + 5 + 7 for everyone; atlas 100, rank 200, resonance level 1 (20), badge 400 only in the plan.
    EXPECT_EQ(out->BaseAttrData().Atk, 135);
    // 135 as for the other copy, plus 100 + 200 + 20 + 400 = 720.
    EXPECT_EQ(inPlan->BaseAttrData().Atk, 855);
    // The plan hero's star-2 common bonus reaches every hero: 1000 + 50 (resonance 200 in the plan).
    EXPECT_EQ(out->BaseAttrData().MaxHP, 1050);
    EXPECT_EQ(inPlan->BaseAttrData().MaxHP, 1250);
}

// The hero's record is fed once, before the function is open. The test holds on to that entry and
// expects the event alone to bring its attributes up to date.
TEST_F(HeroEntryAttrTest, AFunctionOpenedAfterTheHeroRecordsAddsItsBonus) {
    Login();
    // With nothing open the resonance row is left out, which makes 120 the starting point: 100 of
    // the hero's own and 20 from star 2.
    openFuncs = {};
    Feed({{.no = 1, .id = 1001, .level = 1, .star = 2}}, true, 1, {1});
    Plan({1});
    const HeroDataEntryPtr hero = Roster().GetDataEntry(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->BaseAttrData().Atk, 120);
    auto* logic = GameEvent::Get<IFuncOpenLogic>();
    ASSERT_NE(logic, nullptr);
    // The list arrives with the resonance open: its level-1 row adds 20 attack to the plan hero.
    openFuncs.insert(static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_HERO_GONGMING));
    // The list passed along is empty; what counts as open comes from openFuncs. That set therefore
    // has to change before this call, since the next line reads the attributes without another
    // feed.
    logic->OnFuncOpenDataChange(std::make_shared<FuncOpenTypeList>());
    EXPECT_EQ(hero->BaseAttrData().Atk, 140);
}

// Follows one equipped slot through its base value, the position ratio, the extra attributes and
// the master bonuses. Each hook also has inputs it answers with nothing, to show that missing rows
// are passed over and don't spoil the sum.
TEST_F(HeroEntryAttrTest, EquipmentRatiosAndMastersOfThePlanHero) {
    Login();
    openFuncs = {static_cast<int32_t>(ResDef::FuncType::FUNC_TYPE_EQUIP)};
    // Slot 1 is the one filled slot. Of its extra ids 5, 0 and 6, the attribute hook below knows
    // 5, so the extras come to 10.
    HeroHooks::EquipSlot = [](uint32_t, int32_t slot) -> std::optional<HeroEquipSlot> {
        if (slot != 1) return std::nullopt;
        return HeroEquipSlot{.EquipID = 77, .PosLevel = 3, .PosCuiLianLevel = 2, .ExtraAttrIDList = {5, 0, 6}};
    };
    HeroHooks::EquipBaseAttr = [](uint32_t) { return std::optional(Atk(100)[0]); };
    HeroHooks::EquipExtraAttr = [](int32_t id) { return id == 5 ? std::optional(Atk(10)[0]) : std::nullopt; };
    // Position level 3 raises the base by half: 100 × 1.5 = 150. The ratio applies to the base
    // attack and not to the extra 10.
    HeroHooks::EquipPosLevelRatio = [](int32_t level) { return level == 3 ? std::optional(0.5f) : std::nullopt; };
    // The level reached in each master type. Type 2 claims level 4, for which the row hook has no
    // matching row; the others are at level 1, which matches.
    HeroHooks::EquipMasterLevel = [](int32_t type, uint32_t) { return type == 2 ? 4 : 1; };
    HeroHooks::EquipMasterRow = [](int32_t type, int32_t) -> std::optional<HeroEquipMasterRow> {
        // Type 2 answers its last row (level 3) for level 4: a row of another level adds nothing.
        if (type == 2) return HeroEquipMasterRow{3, Atk(1000)};
        // The row's level equals the level reached, so each of the other master types adds its 1
        // attack.
        return HeroEquipMasterRow{1, Atk(1)};
    };
    Feed({{.no = 1, .id = 1001, .level = 1, .star = 2}});
    Plan({1});
    // 120 + 150 (base × 1.5) + 10 (no tempering row) + 1 + 1 (quality and tempering masters).
    EXPECT_EQ(Roster().GetDataEntry(1)->BaseAttrData().Atk, 282);
}

TEST_F(HeroEntryAttrTest, NextStarSetAtTheGradingsMaxStarIsTheCurrentSet) {
    Login();
    // Hero 1 is at the top star of its grading and hero 2 one star below it. They reach the same
    // result by different ways: the first has no next star, the second has one without a row.
    Feed({{.no = 1, .id = 1021, .level = 5, .star = 6}, {.no = 2, .id = 1021, .level = 5, .star = 5}});
    const HeroDataEntryPtr top = Roster().GetDataEntry(1);
    // Compared with the entry's own current set instead of fixed numbers, so the check holds
    // whatever growth the sample tables give this hero.
    EXPECT_EQ(top->NextStarAttrData().Atk, top->BaseAttrData().Atk);
    EXPECT_EQ(top->NextStarAttrData().MaxHP, top->BaseAttrData().MaxHP);
    const HeroDataEntryPtr below = Roster().GetDataEntry(2);
    EXPECT_EQ(below->NextStarAttrData().Atk, below->BaseAttrData().Atk);  // star 6 of 1021 has no row of its own
}

TEST_F(HeroEntryAttrTest, SkinsAndCardPictures) {
    Login();
    // Hero 1001 wears skin 31, while 0 means that no skin is worn. Hero 1002 therefore falls back
    // to the card picture of its own row.
    HeroHooks::WearingSkinId = [](uint32_t heroId) { return heroId == 1001 ? 31u : 0u; };
    HeroHooks::SkinCardPic = [](uint32_t, uint32_t skin) { return skin == 31 ? std::optional<std::string>("skin_31") : std::nullopt; };
    Feed({{.no = 1, .id = 1001, .level = 1, .star = 2}, {.no = 2, .id = 1002, .level = 1, .star = 2}});
    EXPECT_EQ(Roster().GetDataEntry(1)->SkinId, 31u);
    EXPECT_EQ(Roster().GetDataEntry(1)->Icon, "skin_31");
    EXPECT_EQ(Roster().GetDataEntry(2)->Icon, "yx_card_102");

    // Another player's hero wears what its public record says.
    HeroDataMgr other;
    std::vector<std::unique_ptr<net::CSPublicHeroEntry>> owned;
    owned.push_back(std::make_unique<net::CSPublicHeroEntry>());
    owned[0]->HeroEntry.HeroNO = 9;
    owned[0]->HeroEntry.HeroID = 1001;
    owned[0]->HeroEntry.Star = 2;
    // The two fight values differ on purpose for the check below: an entry made from a public
    // record shows LastFightVal, 777, and not FightVal.
    owned[0]->HeroEntry.LastFightVal = 777;
    owned[0]->HeroEntry.FightVal = 1;
    owned[0]->CurSkinID = 55;
    // The span form takes public records and marks their entries as another player's. The skin
    // hook would answer 31 for hero 1001, so the 55 expected below can come from nowhere but the
    // record.
    other.UpdateHeroData(std::span<const net::CSPublicHeroEntry>(owned[0].get(), 1), false);
    EXPECT_EQ(other.GetDataEntry(9)->SkinId, 55u);
    EXPECT_EQ(other.GetDataEntry(9)->FightVal, 777u);
    EXPECT_TRUE(other.GetDataEntry(9)->IsOther);
    // One attribute record is kept for each public hero record passed in.
    ASSERT_EQ(other.GetOtherPlayerHeroAttrData().size(), 1u);
}

TEST_F(HeroEntryAttrTest, DisplayEntriesStartAtTheGradingsInitialStar) {
    Login();
    HeroDataEntry shown;
    // With the last argument false the level 40 and star 1 passed in are not taken: the entry
    // shows level 1 and the initial star of its grading, 3.
    shown.UpdateNoActiveHero(1011, 40, 1, false);
    EXPECT_EQ(shown.Star, 3u);
    EXPECT_EQ(shown.HeroLv, 1u);
    EXPECT_EQ(shown.Name, "关羽");
    HeroDataEntry decomposed;
    // With the last argument true the same hero keeps the level and star it was given.
    decomposed.UpdateNoActiveHero(1011, 40, 5, true);
    EXPECT_EQ(decomposed.Star, 5u);
    EXPECT_EQ(decomposed.HeroLv, 40u);
    // This query passes 0 for both level and star, so the star 1 comes from the tables.
    EXPECT_EQ(Roster().GetNoActiveHeroDataEntry(2001)->Star, 1u);
    // A hero id without a base row keeps its numbers and gets no attributes.
    HeroDataEntry unknown;
    unknown.UpdateNoActiveHero(4444, 0, 2, false);
    EXPECT_EQ(unknown.Star, 0u);
    EXPECT_EQ(unknown.BaseAttrData().Atk, 0);
}

// Treasures over loopback, on tables where treasure 7001's first star raises its level rows by half and
// adds 7 armor as it is, and its level-0 row of profession 1 gives 5 attack and 3 health: 7.5 and 4.5
// round to the even 8 and 4. Suit 1's first star adds 50 attack.
class HeroTreasureAttrTest : public HeroTest::HeroClientFixture {
protected:
    // Edits the packaged tables instead of writing new ones, so rows outside the two filters keep
    // their packaged values.
    void SetUpTables() override {
        using HeroTest::EditedTable;
        using HeroTest::TableName;
        ReplaceTable(TableName<ResDef::FaBaoNewUpStarConfig>(),
                     EditedTable<ResDef::FaBaoNewUpStarConfig>(PackageTable(TableName<ResDef::FaBaoNewUpStarConfig>()),
                                                               [](std::vector<std::shared_ptr<ResDef::FaBaoNewUpStarConfig>>& rows) {
                                                                   for (const auto& row : rows) {
                                                                       // Limits the edit to the first star of treasure
                                                                       // 7001; its other stars and the other treasures stay
                                                                       // as packaged.
                                                                       if (row->FaBaoID != 7001 || row->Star != 1) continue;
                                                                       row->UpStarBaseRatio = 0.5f;
                                                                       HeroTest::SetAttr(row->FaBaoAttr[0], 3, 7);
                                                                   }
                                                               }));
        ReplaceTable(TableName<ResDef::FaBaoNewUpQualityConfig>(),
                     EditedTable<ResDef::FaBaoNewUpQualityConfig>(PackageTable(TableName<ResDef::FaBaoNewUpQualityConfig>()),
                                                                  [](std::vector<std::shared_ptr<ResDef::FaBaoNewUpQualityConfig>>& rows) {
                                                                      for (const auto& row : rows) {
                                                                          if (row->FaBaoLevel != 3 || row->ProfessionalID != 1 || row->QualityLevel != 0) continue;
                                                                          // Every attribute of the row is emptied before two
                                                                          // are set, so that no packaged value joins the
                                                                          // expected 5 attack and 3 health.
                                                                          for (auto& a : row->FaBaoAttr) HeroTest::SetAttr(a, 0, 0);
                                                                          HeroTest::SetAttr(row->FaBaoAttr[0], 1, 5);
                                                                          HeroTest::SetAttr(row->FaBaoAttr[1], 2, 3);
                                                                      }
                                                                  }));
    }
    // Adds two equal heroes and puts the first into the plan, with 0 for each free slot. Their
    // numbers are kept because the tests look the entries up by number.
    void Prepare(StandIn::PlayerModel& role) override {
        inPlan = role.AddHero(1001, 1, 2);
        out = role.AddHero(1001, 1, 2);
        StandIn::HeroRoleState state;
        state.plan = {inPlan, 0, 0, 0, 0};
        state.Write(role);
    }
    // The treasure notification: treasure 7001 at star 1, level 0 (active or not), and suit 1 at star 1.
    static void Treasures(bool withTreasure, bool active, bool withSuit) {
        auto pkg = Pkg(net::netMacros::CS_CMD_NOTIFY_FABAONEW_DATA);
        net::CSNotifyFaBaoNewData& n = *pkg->Body->NotifyFaBaoNewData();
        // Marks the notification as the full set, so each call replaces what the one before it
        // delivered and the cases don't build on each other.
        n.IsAll = 1;
        // The counts decide what is present. The first list element is filled in either way, and
        // with a count of 0 it adds nothing, as the case with the suit alone shows.
        n.FaBaoCnt = withTreasure ? 1 : 0;
        n.FaBaoList[0].FaBaoID = 7001;
        n.FaBaoList[0].Star = 1;
        n.FaBaoList[0].Level = 0;
        n.FaBaoList[0].IsActive = active ? 1 : 0;
        n.SuitCount = withSuit ? 1 : 0;
        n.SuitList[0].SuitID = 1;
        n.SuitList[0].Star = 1;
        Deliver(*pkg);
    }
    // Recomputes the hero before reading, so the result reflects the latest notification. It
    // returns a copy, which lets a test keep the earlier values while the entry changes; an
    // unknown number gives default attributes.
    HeroActorAttrData Now(uint32_t heroNo) {
        HeroDataEntryPtr hero = Roster().GetDataEntry(heroNo);
        if (!hero) return {};
        hero->UpdateCurAttr();
        return hero->BaseAttrData();
    }
    uint32_t inPlan = 0, out = 0;
};

TEST_F(HeroTreasureAttrTest, TreasureLevelRowsRoundHalvesToEvenAndSuitsAddForThePlanHeroOnly) {
    // Takes the starting values with no treasure and no suit. The expected numbers of the cases
    // are differences from these, so the heroes' own attributes don't matter.
    Treasures(false, false, false);
    const HeroActorAttrData planBefore = Now(inPlan);
    const HeroActorAttrData outBefore = Now(out);
    struct Case {
        const char* name;
        bool treasure, active, suit;
        int32_t atk, hp, armor;
    };
    // The suit adds its 50 on top of the rounded treasure attack: 8 + 50 = 58. The inactive
    // treasure adds neither its level row nor its star's armor, and the suit counts without any
    // treasure.
    for (const Case& c : {Case{"inactive treasure", true, false, false, 0, 0, 0}, Case{"active treasure", true, true, false, 8, 4, 7},
                          Case{"and its suit", true, true, true, 58, 4, 7}, Case{"the suit alone", false, false, true, 50, 0, 0}}) {
        SCOPED_TRACE(c.name);
        Treasures(c.treasure, c.active, c.suit);
        const HeroActorAttrData plan = Now(inPlan);
        EXPECT_EQ(plan.Atk - planBefore.Atk, c.atk);
        EXPECT_EQ(plan.MaxHP - planBefore.MaxHP, c.hp);
        EXPECT_EQ(plan.Armor - planBefore.Armor, c.armor);
        // The hero outside the plan must keep its starting values in every case, though it has the
        // same id, level and star.
        const HeroActorAttrData other = Now(out);
        EXPECT_EQ(other.Atk, outBefore.Atk);
        EXPECT_EQ(other.MaxHP, outBefore.MaxHP);
        EXPECT_EQ(other.Armor, outBefore.Armor);
    }
}

}  // namespace
}  // namespace KyvGame
