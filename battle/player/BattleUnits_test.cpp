// A battle from its start parameters with one player and a line-up, played headless: the start
// offer, the captain's placement starting the waves, heroes firing, upgrade offers, and the loss.
// The same battle gives the same trace every time.

#include <gtest/gtest.h>

#include "battle/player/UnitTestUtil.h"
#include "battle/player/UnitVisualParams.h"

namespace BattleCore {
namespace {

using testing::LineUpHero;
using testing::UnitBattle;

struct Trace {
    std::vector<std::string> events;
    uint64_t draws = 0;
    std::vector<int32_t> heroHp;
    bool win = false;
    bool finished = false;
    friend bool operator==(const Trace&, const Trace&) = default;
};

void SetupUnits(UnitBattle& b) {
    for (uint32_t id : {1u, 2u, 3u}) {
        b.tables.Hero(id, id);
        for (uint32_t lv = 1; lv <= 3; ++lv) b.tables.Compose(id, lv, 11001 + (id % 2));
    }
    b.tables.Param(541, FP(102));
    b.tables.Param(542, FP(1));
    b.tables.Param(544, FP(3) / FP(2));
    b.PlayerParam().heroBaseData = {LineUpHero(2), LineUpHero(1), LineUpHero(3)};
}

// Places the captain by command, lets the heroes shoot at monsters, upgrades from the offers, and
// kills the heroes at frame 200.
Trace Play() {
    UnitBattle b;
    SetupUnits(b);
    EXPECT_TRUE(b.Start());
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
    }
    Trace t;
    t.events = b.visuals.log;
    t.draws = b.context->random.DrawCount();
    for (HeroEntity* h : b.Heroes().GetHeroList()) t.heroHp.push_back(h->ActorData_().HP());
    t.win = b.context->IsWin;
    t.finished = b.battle->HasBattleProcessFinish();
    return t;
}

TEST(BattleUnits, HeadlessBattleFromStartToLoss) {
    UnitBattle b;
    SetupUnits(b);
    ASSERT_TRUE(b.Start());
    // The start offer is queued at once and delivered in the first step.
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_SELECT_MAINHERO), 0);
    b.Step();
    EXPECT_EQ(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_SELECT_MAINHERO), 1);

    b.input.SendSelectHeroCmd(b.Player(), 2);
    b.Step();
    HeroEntity* captain = b.Heroes().CaptainHero();
    ASSERT_NE(captain, nullptr);
    EXPECT_EQ(captain->ActorConfigId(), 2u);
    EXPECT_EQ(captain->BornIdx, 1) << "slot 0 stays free for profession 1";
    EXPECT_TRUE(b.Logic().GetCurLevelMonsterMgr()->IsSpawning());
    EXPECT_EQ(captain->AttackCmpt()->MainSkillID(), 11001u);

    b.input.SendAutoAtkCmd(b.Player(), true);
    b.SpawnMonster(TSVector(0, 0, 5));
    b.step.SetLateStepAction([&](uint32_t) {
        if (captain->CurrState() == ActorStateID::Skill) ActorEntityEventHelper::SendStateEvent(captain, ActorStateEvent::Actor_Finish_Cast);
    });
    b.Step(30 * 3);
    EXPECT_GT(b.Count(EntityTypeDefine::EntityHero, EntityVisualEvent::LEVEL_HERO_ATTACK), 2);
    EXPECT_GT(b.Count(EntityTypeDefine::BattleLevelLogic, EntityVisualEvent::LEVEL_UPGRADE_HERO), 10)
        << "repeats every step until an upgrade";

    captain->TriggerDie();
    b.Step();
    EXPECT_TRUE(b.battle->HasBattleProcessFinish());
    EXPECT_FALSE(b.context->IsWin);
    const BattleRuntimeCheckSnap& snap = b.battle->GetCurrSnap();
    ASSERT_EQ(snap.m_listPlayerData.size(), 1u);
    ASSERT_EQ(snap.m_listPlayerData[0].m_heroRunData.size(), 1u);
    EXPECT_EQ(snap.m_listPlayerData[0].m_heroRunData[0].m_heroID, 2);
}

TEST(BattleUnits, SameTraceEveryTime) {
    const Trace first = Play();
    EXPECT_TRUE(first.finished);
    EXPECT_FALSE(first.win);
    EXPECT_GT(first.draws, 20u);
    EXPECT_GT(first.events.size(), 200u);
    EXPECT_EQ(first.heroHp.size(), 2u);
    EXPECT_EQ(Play(), first);
}

}  // namespace
}  // namespace BattleCore
