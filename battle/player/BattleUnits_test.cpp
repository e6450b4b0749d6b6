// A battle from its start parameters with one player and a line-up, played headless: the start
// offer, the captain's placement starting the waves, heroes firing, upgrade offers, and the loss.
// The same battle gives the same trace every time.

#include <gtest/gtest.h>

#include <algorithm>

#include "battle/buff/BuffManger.h"
#include "battle/player/BattleStarMissionMgr.h"
#include "battle/player/UnitTestUtil.h"
#include "battle/player/UnitVisualParams.h"

namespace BattleCore {
namespace {

using namespace testing;

struct Trace {
    std::vector<std::string> events;
    uint64_t draws = 0;
    std::vector<int32_t> heroHp;
    // The captain's shots left, per frame.
    std::vector<int32_t> magazine;
    std::vector<int64_t> damage;
    std::vector<StarMissionData> stars;
    bool win = false;
    bool finished = false;
    friend bool operator==(const Trace&, const Trace&) = default;
};

void SetupUnits(UnitBattle& b) {
    for (uint32_t id : {1u, 2u, 3u}) {
        b.tables.Hero(id, id);
        for (uint32_t lv = 1; lv <= 3; ++lv) b.tables.Compose(id, lv, 11001 + (id % 2));
    }
    // The main skill id a hero shoots with is the library row's id, so the rows carry the skills' ids.
    for (uint32_t skill : {11001u, 11002u}) {
        RandomSkillLibraryConfig& lib = b.tables.Add<RandomSkillLibraryConfig>();
        lib.ID = skill;
        lib.SkillID = static_cast<int32_t>(skill);
    }
    b.tables.Param(541, FP(102));
    b.tables.Param(542, FP(1));
    b.tables.Param(544, FP(3) / FP(2));
    b.PlayerParam().heroBaseData = {LineUpHero(2), LineUpHero(1), LineUpHero(3)};
}

// An elite battle, so the star missions run: one hero of profession 2 brought in, full HP, and
// fewer than three monsters leaked.
void EliteStars(UnitBattle& b) {
    b.param.m_levelLogicType = 5;
    EliteChallengeConfig& elite = b.tables.Add<EliteChallengeConfig>();
    elite.ChapterID = 101;
    elite.StarEntryList[0].Type = static_cast<int32_t>(StarMissionType::GoInto);
    elite.StarEntryList[0].Param = {1, 2};
    elite.StarEntryList[1].Type = static_cast<int32_t>(StarMissionType::FullHp);
    elite.StarEntryList[2].Type = static_cast<int32_t>(StarMissionType::LeakyMonster);
    elite.StarEntryList[2].Param = {3, 0};
}

// Places the captain by command, lets the heroes shoot at monsters, upgrades from the offers, and
// kills the heroes at frame 200.
Trace Play() {
    UnitBattle b;
    SetupUnits(b);
    EliteStars(b);
    EXPECT_TRUE(b.Start());
    Trace t;
    std::vector<uint32_t> upgradeOffer;
    b.visuals.visuals[0]->onEvent = [&](int32_t id) {
        if (id != static_cast<int32_t>(EntityVisualEvent::LEVEL_UPGRADE_HERO)) return;
        auto* info = dynamic_cast<UpgradeHeroInfo*>(b.Logic().EventParam().GetCurrentParam(id));
        upgradeOffer.clear();
        for (HeroEntity* h : info->HeroEntity) upgradeOffer.push_back(h->ActorConfigId());
    };
    b.step.SetLateStepAction([&](uint32_t) {
        for (HeroEntity* h : b.Heroes().GetHeroList()) {
            if (h->CurrState() == ActorStateID::Skill) ActorEntityEventHelper::SendStateEvent(h, ActorStateEvent::Actor_Finish_Cast);
        }
    });
    for (int frame = 1; frame <= 400 && !b.battle->HasBattleProcessFinish(); ++frame) {
        if (frame == 2) b.input.SendSelectHeroCmd(b.Player(), 2);
        if (frame == 3) b.input.SendAutoAtkCmd(b.Player(), true);
        if (frame == 40) b.input.SendSelectHeroCmd(b.Player(), 1);
        if (frame % 25 == 0) b.SpawnMonster(TSVector(b.context->random.Next(FP(-3), FP(3)), FP::Zero, FP(5)));
        if (frame % 60 == 0 && !upgradeOffer.empty()) b.input.SendUpgradeHeroCmd(b.Player(), upgradeOffer.front());
        if (frame == 200) {
            for (HeroEntity* h : b.Heroes().GetHeroList()) h->TriggerDie();
        }
        b.Step();
        HeroEntity* captain = b.Heroes().CaptainHero();
        t.magazine.push_back(captain ? captain->AttackCmpt()->MainSkill()->MagazinesNum() : -1);
    }
    t.events = b.visuals.log;
    t.draws = b.context->random.DrawCount();
    for (HeroEntity* h : b.Heroes().GetHeroList()) t.heroHp.push_back(h->ActorData_().HP());
    t.win = b.context->IsWin;
    t.finished = b.battle->HasBattleProcessFinish();
    for (const BattlePlayHeroRunData& run : b.battle->GetCurrSnap().m_listPlayerData[0].m_heroRunData) t.damage.push_back(run.m_totalDamage);
    t.stars = b.Player().m_starMissionDataMgr->StarMissionList;
    return t;
}

TEST(BattleUnits, HeadlessBattleFromStartToLoss) {
    UnitBattle b;
    SetupUnits(b);
    EliteStars(b);
    // Attack speed +1 halves the captain's interval of 0.8 s to 12 frames.
    b.PlayerParam().heroBaseData[0].heroAttrList.push_back(AttrData{static_cast<int16_t>(ActorAttrDataType::AtkSpeed), 1, FP(1)});
    b.PlayerParam().heroBaseData[0].AttrCount = 2;
    ASSERT_TRUE(b.Start());

    // The start offer is queued at once and delivered in the first step.
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_SELECT_MAINHERO), 0);
    b.Step();
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_SELECT_MAINHERO), 1);
    BattleStarMissionMgr& missions = *b.Player().m_starMissionDataMgr;
    ASSERT_EQ(missions.StarMissionList.size(), 3u);
    // The captain-to-be stands first in the line-up: counted once per line-up hero.
    EXPECT_EQ(missions.StarMissionList[0].starParam3, 3);
    EXPECT_EQ(missions.StarMissionList[0].isFin, 1);
    const int missionEvents = b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_STAR_MISSION_CHANGE);
    EXPECT_EQ(missionEvents, 2);

    EXPECT_FALSE(b.Logic().GetCurLevelMonsterMgr()->IsSpawning());
    b.input.SendSelectHeroCmd(b.Player(), 2);
    b.Step();
    HeroEntity* captain = b.Heroes().CaptainHero();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->ActorConfigId(), 2u);
    EXPECT_EQ(captain->BornIdx, 1) << "slot 0 stays free for profession 1";
    EXPECT_TRUE(b.Logic().GetCurLevelMonsterMgr()->IsSpawning());
    EXPECT_TRUE(captain->BuffMgr->CheckHasBuffID(102)) << "the captain buff";
    EXPECT_EQ(captain->AttackCmpt()->MainSkillID(), 11001u);
    HeroSkill& skill = *captain->AttackCmpt()->MainSkill();
    EXPECT_EQ(skill.MagazinesNum(), 6);
    EXPECT_EQ(skill.SkillCd(), FP(2) / FP(5));

    std::vector<uint32_t> shots;
    bool sawReload = false;
    b.visuals.visuals.back()->onEvent = [&](int32_t id) {
        if (id == static_cast<int32_t>(EntityVisualEvent::LEVEL_HERO_ATTACK)) shots.push_back(b.step.CurrFrameId());
    };
    b.input.SendAutoAtkCmd(b.Player(), true);
    b.SpawnMonster(TSVector(0, 0, 5));
    b.step.SetLateStepAction([&](uint32_t) {
        if (captain->CurrState() == ActorStateID::Skill) ActorEntityEventHelper::SendStateEvent(captain, ActorStateEvent::Actor_Finish_Cast);
        sawReload = sawReload || (captain->CurrState() == ActorStateID::Reload && skill.IsReload());
    });
    b.Step(30 * 7);
    ASSERT_GE(shots.size(), 8u);
    EXPECT_EQ(shots[0], 2u + 45u) << "placed in frame 2, shooting once the 1.5 s appearance is over";
    std::vector<uint32_t> gaps;
    for (size_t i = 1; i < shots.size(); ++i) gaps.push_back(shots[i] - shots[i - 1]);
    EXPECT_EQ(std::vector<uint32_t>(gaps.begin(), gaps.begin() + 5), std::vector<uint32_t>(5, 12)) << "a magazine of six";
    // The empty check, the 0.7 s pre-reload with the bullets flying back, then the reload of 1.5 s
    // from the frame the pre-reload ends (frames are a hair longer than 1/30 s).
    EXPECT_TRUE(sawReload);
    EXPECT_EQ(gaps[5], 1u + 21u + 45u);
    EXPECT_EQ(gaps[6], 12u) << "the magazine is full again";
    EXPECT_GT(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_UPGRADE_HERO), 10)
        << "repeats every step until an upgrade";

    b.input.SendUpgradeHeroCmd(b.Player(), 2);
    b.Step();
    EXPECT_EQ(captain->HeroLv, 2);
    const int offers = b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_UPGRADE_HERO);
    b.Step(30);
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_UPGRADE_HERO), offers)
        << "the interval starts again at the upgrade";

    b.Player().ChangeHp(5);
    b.Step();
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_STAR_MISSION_CHANGE), missionEvents + 1);

    captain->TriggerDie();
    b.Step();
    EXPECT_TRUE(b.battle->HasBattleProcessFinish());
    EXPECT_FALSE(b.context->IsWin);
    const BattleRuntimeCheckSnap& snap = b.battle->GetCurrSnap();
    ASSERT_EQ(snap.m_listPlayerData.size(), 1u);
    ASSERT_EQ(snap.m_listPlayerData[0].m_heroRunData.size(), 1u);
    EXPECT_EQ(snap.m_listPlayerData[0].m_heroRunData[0].m_heroID, 2);
    ASSERT_EQ(snap.m_listPlayerData[0].m_starMissionList.size(), 3u);
    EXPECT_EQ(snap.m_listPlayerData[0].m_starMissionList[0].isFin, 1);
}

TEST(BattleUnits, SameTraceEveryTime) {
    const Trace first = Play();
    EXPECT_TRUE(first.finished);
    EXPECT_FALSE(first.win);
    EXPECT_GT(first.draws, 20u);
    EXPECT_GT(first.events.size(), 200u);
    EXPECT_EQ(first.heroHp.size(), 2u);
    EXPECT_EQ(first.stars.size(), 3u);
    EXPECT_NE(std::find(first.events.begin(), first.events.end(), "7:1027"), first.events.end()) << "the level's waves came";
    EXPECT_NE(std::find(first.events.begin(), first.events.end(), "7:1028"), first.events.end()) << "with their monsters";
    EXPECT_LT(*std::min_element(first.magazine.begin(), first.magazine.end()), 6) << "the captain's shots use its magazine";
    EXPECT_EQ(Play(), first);

    // Beside another battle on its own context.
    UnitBattle other;
    SetupUnits(other);
    other.param.m_levelLogicType = 5;
    ASSERT_TRUE(other.Start());
    other.input.SendSelectHeroCmd(other.Player(), 1);
    other.Step(20);
    EXPECT_EQ(Play(), first);
}

}  // namespace
}  // namespace BattleCore
