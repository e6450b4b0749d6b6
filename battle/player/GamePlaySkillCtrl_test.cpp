/*
 * Drives GamePlaySkillCtrl through small battles built by OfferBattle and checks what the heroes,
 * monsters and drops end up with. Each test adds its buff, skill and group rows, calls Start, then
 * chooses groups with SelectSkill or learns them with LearnGongFa, and reads back both the
 * controller's lists and the buffs on the actors. Groups and skills have separate ids: SelectSkill
 * and LearnGongFa take a group id, and the group's row names the skills it starts.
 */
#include "battle/player/GamePlaySkillCtrl.h"

#include <gtest/gtest.h>

#include "battle/buff/BuffManger.h"
#include "battle/player/OfferTestUtil.h"

namespace BattleCore {
namespace {

using testing::OfferBattle;
using Kind = GamePlaySkillFuncType;

// Adds one single-stack buff row per id, with its attribute row. The tests call it before Start,
// together with their skill and group rows.
void Buffs(OfferBattle& b, std::initializer_list<int32_t> ids) {
    for (int32_t id : ids) {
        BuffConfig& buff = b.tables.Add<BuffConfig>();
        buff.BuffID = id;
        buff.TimeType = 1;
        buff.ReplaceType = 2;
        buff.BuffType = 2;
        buff.StackMaxNum = 1;
        // A buff needs an attribute row to exist.
        BuffAttrConfig& attr = b.tables.Add<BuffAttrConfig>();
        attr.BuffID = id;
        attr.StackNum = 1;
    }
}

// A null actor or one without a buff manager answers false, so an expected false alone does not
// show that the actor exists.
bool Has(ActorEntity* actor, int32_t buff) { return actor && actor->BuffMgr && actor->BuffMgr->CheckHasBuffID(buff); }

TEST(GamePlaySkill, ChoiceWithoutItsGroupChangesNothing) {
    OfferBattle b;
    ASSERT_TRUE(b.Start());
    GamePlaySkillCtrl& gp = *b.Player().GPSkillCtrl;
    // Group 77 has no row, so the choice must leave no chosen entry, no held count and no learned
    // id.
    gp.SelectSkill({2, 77, 0});
    // The list starts with an unrelated entry, so the empty result also shows that
    // GetAllSelectSkillId replaces what it is given.
    std::vector<BattleSkillData> chosen{{1, 1, 1}};
    gp.GetAllSelectSkillId(chosen);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(gp.SkillCount(), 0);
    EXPECT_FALSE(gp.IsHaveLearnSkill(77));
}

TEST(GamePlaySkill, ReplacedGroupLetsGoOfItsProfessionBuffs) {
    OfferBattle b;
    Buffs(b, {501, 502});
    // The parameters are the profession, the add type (1 for buffs) and then the ids: skill 1
    // gives buff 501 to profession 1, skill 2 gives buff 502 to profession 2.
    b.Skill(1, Kind::GPSF_AddBuffToDesignatedOccupation, {FP(1), FP(1), FP(501)});
    b.Skill(2, Kind::GPSF_AddBuffToDesignatedOccupation, {FP(2), FP(1), FP(502)});
    b.Group(10, {1});
    b.Group(20, {2});
    ASSERT_TRUE(b.Start());
    b.Heroes().OnSelectHero(1);
    b.Heroes().OnSelectHero(2);
    GamePlaySkillCtrl& gp = *b.Player().GPSkillCtrl;
    HeroEntity* power = b.Heroes().GetHeroEntityByHeroID(1);
    HeroEntity* qigong = b.Heroes().GetHeroEntityByHeroID(2);

    gp.SelectSkill({2, 10, 0});
    EXPECT_TRUE(Has(power, 501));
    EXPECT_FALSE(Has(qigong, 501));
    ASSERT_EQ(gp.HeroBornLearn().size(), 1u);

    // The third value is the group given up for the new one: group 20 comes in and the held count
    // of group 10 falls from 1 to 0.
    gp.SelectSkill({2, 20, 10});
    b.Step();
    EXPECT_EQ(gp.GetSelectedSkillCnt(10), 0);
    EXPECT_EQ(gp.LearnedSkill(), std::vector<uint32_t>{20});
    EXPECT_EQ(gp.SelectedSkillIDList(), (std::vector<uint32_t>{10, 20})) << "ever learned, never shrinks";
    EXPECT_FALSE(Has(power, 501));
    EXPECT_TRUE(Has(qigong, 502));
    // Still one entry, now for profession 2: the entry of group 10 left with its group, so later
    // heroes of profession 1 no longer receive buff 501 at birth.
    ASSERT_EQ(gp.HeroBornLearn().size(), 1u);
    EXPECT_EQ(gp.HeroBornLearn()[0].ProfessionType, 2);
    EXPECT_EQ(gp.SkillLogic().size(), 2u) << "the replaced group's logic stays";
}

TEST(GamePlaySkill, TagsBuffHeroesThatKnowThemAndCountTheOthers) {
    OfferBattle b;
    Buffs(b, {503, 506});
    // Group 30 has no skills, only tag 3, so every buff seen below comes from the tag.
    b.Group(30, {}, 3);
    ASSERT_TRUE(b.Start());
    for (uint32_t id : {1u, 2u, 3u}) b.Heroes().OnSelectHero(id);
    HeroEntity* h1 = b.Heroes().GetHeroEntityByHeroID(1);
    HeroEntity* h2 = b.Heroes().GetHeroEntityByHeroID(2);
    h1->AddTagBuff(3, 503);
    h2->AddTagBuff(6, 506);
    GamePlaySkillCtrl& gp = *b.Player().GPSkillCtrl;
    gp.SelectSkill({2, 30, 0});
    EXPECT_EQ(gp.GongFaTag().at(3), 1);
    EXPECT_EQ(gp.NotProcessGongFaTag().at(3), 2) << "heroes 2 and 3 have no buff for tag 3";
    EXPECT_TRUE(Has(h1, 503));
    EXPECT_TRUE(Has(h2, 506)) << "tag 6 answers every tag";
    // Takes the count of tag 3 from 1 back to 0, which must also take the buff off hero 1.
    gp.DecGongFaTagCnt(3);
    b.Step();
    EXPECT_EQ(gp.GongFaTag().at(3), 0) << "the key stays";
    EXPECT_FALSE(Has(h1, 503));

    // A tag buff registered after its tag was learned is added at once.
    gp.SelectSkill({2, 30, 0});
    HeroEntity* h3 = b.Heroes().GetHeroEntityByHeroID(3);
    h3->AddTagBuff(3, 503);
    EXPECT_TRUE(Has(h3, 503));
    h3->AddTagBuff(3, 506);
    EXPECT_FALSE(Has(h3, 506)) << "the first buff of a tag wins";
}

TEST(GamePlaySkill, RandomProfessionBuffsOneOfAllButTheLastHero) {
    OfferBattle b;
    Buffs(b, {507});
    // Profession 6 is RANDOM: a single hero is drawn when the skill starts.
    b.Skill(6, Kind::GPSF_AddBuffToDesignatedOccupation, {FP(6), FP(1), FP(507)});
    b.Group(60, {6});
    ASSERT_TRUE(b.Start());
    testing::LogWatch log;
    GamePlaySkillCtrl& gp = *b.Player().GPSkillCtrl;
    // The number of random draws is part of the expected behaviour, so it is compared as well as
    // the effect.
    const uint64_t before = b.Draws();
    gp.LearnGongFa(60);
    EXPECT_EQ(b.Draws(), before + 1) << "no hero: one draw, nothing applied";
    EXPECT_TRUE(log.Contains("found no hero"));
    EXPECT_TRUE(gp.HeroBornLearn().empty()) << "a random profession is not kept for later heroes";
    for (uint32_t id : {1u, 2u, 3u}) b.Heroes().OnSelectHero(id);
    gp.LearnGongFa(60);
    const std::vector<HeroEntity*>& heroes = b.Heroes().GetHeroList();
    // Exactly one of the first two heroes has the buff. Comparing the two answers keeps the test
    // independent of which one was drawn.
    EXPECT_NE(Has(heroes[0], 507), Has(heroes[1], 507));
    EXPECT_FALSE(Has(heroes[2], 507));
}

TEST(GamePlaySkill, KindsRegisterTheirEffects) {
    OfferBattle b;
    Buffs(b, {508, 509, 510});
    b.DropItem(3203, 3, FP(2));
    // Skill 21 registers for a boss's birth with profession 0, skill 22 for its death with
    // profession 1. Only the first has a visible effect below.
    b.Skill(21, Kind::GPSF_AddBuffWhenBossBornOrDead, {FP(1), FP(0), FP(508)});
    b.Skill(22, Kind::GPSF_AddBuffWhenBossBornOrDead, {FP(2), FP(1), FP(508)});
    b.Skill(31, Kind::GPSF_AddFeatherWhenStart, {FP(3), FP(3203)});
    b.Skill(41, Kind::GPSF_AddBuffToMonster, {FP(1), FP(509)});
    b.Skill(42, Kind::GPSF_AddBuffToMonster, {FP(2), FP(510)});
    b.Skill(51, Kind::GPSF_SetFeatherDropRadio, {FP(15000)});
    b.Skill(61, Kind::GPSF_AddGongFa, {FP(90)});
    // Kind 12 lies outside 1 to 7, so the factory gives no logic object and logs the warning
    // expected below.
    b.Skill(99, static_cast<Kind>(12), {});
    b.Group(70, {21, 22, 31, 41});
    b.Group(71, {42, 51, 61, 99});
    b.Group(90);
    ASSERT_TRUE(b.Start());
    b.Heroes().OnSelectHero(1);
    // Spawned before the groups are chosen, to cover monsters already alive when the buff is
    // learned. The later monster covers the birth path.
    ActorEntity* early = b.SpawnMonster(TSVector(FP(1), FP::Zero, FP(3)));
    testing::LogWatch log;
    GamePlaySkillCtrl& gp = *b.Player().GPSkillCtrl;
    const uint64_t before = b.Draws();
    gp.SelectSkill({2, 70, 0});
    gp.SelectSkill({2, 71, 0});
    EXPECT_TRUE(log.Contains("not support gameplay skill type:12"));

    ASSERT_EQ(gp.BossBornLearn().size(), 1u);
    ASSERT_EQ(gp.BossDeadLearn().size(), 1u);
    gp.OnBossBornOrDeadLearn(false);
    EXPECT_FALSE(Has(b.Heroes().CaptainHero(), 508)) << "an entry for a profession is never applied";
    gp.OnBossBornOrDeadLearn(true);
    EXPECT_TRUE(Has(b.Heroes().CaptainHero(), 508));

    // Three feathers at (-a, 0, b): two draws each.
    EXPECT_EQ(b.Draws(), before + 6);
    const auto& clicks = b.Player().m_dropItemMgr->ClickItemList();
    ASSERT_EQ(clicks.size(), 3u);
    for (const auto& item : clicks) {
        const TSVector& p = item->transform->position();
        EXPECT_TRUE(p.x <= FP::Zero && p.x >= FP(-3) && p.z >= FP(-2) && p.z <= FP(1));
        EXPECT_EQ(item->ClickType(), DropClickItemType::FEATHER);
    }

    EXPECT_TRUE(Has(early, 509)) << "monsters that are not bosses";
    EXPECT_FALSE(Has(early, 510)) << "bosses only";
    ActorEntity* late = b.SpawnMonster(TSVector(FP(-1), FP::Zero, FP(3)));
    // The test reports the birth itself. Both entries are kept in MonsterAddBuff, and the one for
    // bosses must not reach this monster.
    gp.OnMonsterBornAddBuff(*late);
    EXPECT_TRUE(Has(late, 509));
    EXPECT_EQ(gp.MonsterAddBuff().size(), 2u);

    // The row's 15000 reads back as 25000, which is 10000 above the parameter.
    EXPECT_EQ(b.Player().m_dropItemMgr->FeatherRadio(), FP(25000));
    EXPECT_EQ(gp.GetSelectedSkillCnt(90), 1) << "learned through a skill";
    std::vector<BattleSkillData> chosen;
    gp.GetAllSelectSkillId(chosen);
    EXPECT_EQ(chosen.size(), 2u) << "but not chosen";
    // Skills 21, 22, 31, 41, 42, 51 and 61 each have a logic object. Skill 99 has none, and group
    // 90 has no skills.
    EXPECT_EQ(gp.SkillLogic().size(), 7u);
}

TEST(GamePlaySkill, CaptainStartsAtTheLearnedLevelUpToItsLastRow) {
    struct Case {
        int32_t level;
        int32_t reached;
        bool warns;
    };
    // Level 0 leaves the captain at 1 and level 3 is reached through existing rows. For level 5,
    // Upgrade raises HeroLv to 4 before it finds no row, so the level reads 4 with a warning while
    // the compose row stays at 3.
    for (const Case& c : {Case{3, 3, false}, Case{5, 4, true}, Case{0, 1, false}}) {
        OfferBattle b;
        b.Skill(7, Kind::GPSF_ChangeCaptainLevel, {FP(c.level)});
        b.Group(80, {7});
        ASSERT_TRUE(b.Start());
        testing::LogWatch log;
        b.Player().GPSkillCtrl->SelectSkill({2, 80, 0});
        b.Heroes().OnSelectHero(1);
        HeroEntity* captain = b.Heroes().CaptainHero();
        ASSERT_NE(captain, nullptr);
        EXPECT_EQ(captain->HeroLv, c.reached) << c.level;
        EXPECT_EQ(log.Contains("GetHeroCompositeCfg failed"), c.warns) << c.level;
        EXPECT_EQ(captain->HeroComposeCfg()->Level, static_cast<uint32_t>(std::min(c.reached, 3)));
    }
}

TEST(GamePlaySkill, MoreSkillsCanBeLearnedWhileAFollowUpIsOpen) {
    struct Case {
        int32_t held;
        bool followUpLearned;
        bool canLearn;
    };
    // With 5 groups held there is still room. With 6, only a follow-up not yet learned keeps
    // learning possible.
    for (const Case& c : {Case{5, true, true}, Case{6, false, true}, Case{6, true, false}}) {
        OfferBattle b;
        for (int32_t i = 1; i <= c.held; ++i) {
            b.Row(2, 100 + static_cast<uint32_t>(i));
            b.Group(100 + static_cast<uint32_t>(i));
        }
        // Makes group 201 the follow-up of group 101.
        b.Row(2, 201, 101);
        b.Group(201);
        ASSERT_TRUE(b.Start());
        GamePlaySkillCtrl& gp = *b.Player().GPSkillCtrl;
        // Learning 201 and dropping its count afterwards leaves it among the learned ids without
        // holding it, so the number of held groups is still exactly the case's 5 or 6.
        if (c.followUpLearned) gp.LearnGongFa(201);
        for (int32_t i = 1; i <= c.held; ++i) gp.LearnGongFa(100 + static_cast<uint32_t>(i));
        if (c.followUpLearned) gp.DecSkillCnt(201);
        EXPECT_EQ(gp.IsCanLearnSkill(), c.canLearn) << c.held << c.followUpLearned;
    }
}

}  // namespace
}  // namespace BattleCore
