// The sample level 10102 played headless from its start to its win: six waves on the wave clock,
// kill-all waves holding it, a wave sweeping the field before the boss; about a hundred monsters
// at the peak walking and casting by their AI trees, every cast landing at once on its target.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "battle/level/LevelMonsterMgr.h"
#include "battle/level/SampleLevelPlayTestUtil.h"
#include "battle/monster/MonsterMoreAnimStateCmpt.h"
#include "battle/player/UnitTestUtil.h"
#include "battle/skill/SkillCaster.h"

namespace BattleCore {
namespace {

using testing::UnitBattle;

// Logs the battle's random source after every frame: how many draws were made, and the next
// output of a copy (so the log pins the drawn sequence without drawing from the battle itself).
struct DrawRecorder {
    void Record(const TSRandom& random) {
        TSRandom probe = random;
        counts.push_back(random.DrawCount());
        next.push_back(probe.GenRandInt32());
    }
    std::vector<uint64_t> counts;
    std::vector<uint32_t> next;
    friend bool operator==(const DrawRecorder&, const DrawRecorder&) = default;
};

struct LevelRun {
    DrawRecorder draws;
    std::vector<std::pair<uint32_t, uint32_t>> waveStarts;  // (frame, wave id)
    std::map<uint32_t, int> spawnedPerFrame;
    size_t peakMonsters = 0;
    int heroCasts = 0;
    int monsterCasts = 0;
    bool monstersWalked = false;
    uint32_t winDecidedFrame = 0;
    uint32_t finishFrame = 0;
    FP winDecidedAt;
    FP finishedAt;
    int kills = 0;
    bool win = false;
    std::map<uint32_t, size_t> live;
    bool heroTargetsAreMonsters = true;
    bool monsterTargetsAreHeroes = true;
    int32_t bossStage = 0;
    friend bool operator==(const LevelRun&, const LevelRun&) = default;
};

using SampleLevelPlay::LandCast;
using SampleLevelPlay::StrongHero;

LevelRun Play(int maxFrames = 30 * 120) {
    UnitBattle b;
    b.param.m_levelID = SampleLevelPlay::kLevelId;
    b.PlayerParam().heroBaseData = {StrongHero(SampleLevelPlay::kCaptainId), StrongHero(SampleLevelPlay::kSecondHeroId)};
    EXPECT_TRUE(b.Start());
    LevelRun r;
    LevelMonsterMgr* mgr = nullptr;
    // By the registry's serial id: a new actor may take a freed one's address.
    std::set<uint32_t> seen;
    std::map<uint32_t, TSVector> bornAt;
    b.step.SetLateStepAction([&](uint32_t) {
        for (HeroEntity* h : b.Heroes().GetHeroList()) {
            if (h->CurrState() == ActorStateID::Skill) {
                ++r.heroCasts;
                ActorEntity* t = SampleLevelPlay::CastTarget(h);
                r.heroTargetsAreMonsters = r.heroTargetsAreMonsters && t && t->ActorType() == ActorEntityType::eMonster;
                LandCast(*b.context, h);
            }
        }
        if (!mgr) return;
        for (ActorEntity* m : std::vector<ActorEntity*>(mgr->GetMonsterList())) {
            if (m->CurrState() == ActorStateID::Skill) {
                ++r.monsterCasts;
                ActorEntity* t = SampleLevelPlay::CastTarget(m);
                r.monsterTargetsAreHeroes = r.monsterTargetsAreHeroes && t && t->ActorType() == ActorEntityType::eHero;
                LandCast(*b.context, m);
            }
        }
    });
    for (int frame = 1; frame <= maxFrames && !b.battle->HasBattleProcessFinish(); ++frame) {
        if (frame == 2) b.input.SendSelectHeroCmd(b.Player(), SampleLevelPlay::kCaptainId);
        if (frame == 3) b.input.SendAutoAtkCmd(b.Player(), true);
        if (frame == 4) b.input.SendSelectHeroCmd(b.Player(), SampleLevelPlay::kSecondHeroId);
        const size_t wavesBefore = mgr ? mgr->LevelWaves().size() : 0;
        b.Step();
        mgr = b.Logic().GetCurLevelMonsterMgr();
        const uint32_t id = b.step.CurrFrameId();
        r.draws.Record(b.context->random);
        if (mgr->LevelWaves().size() > wavesBefore) r.waveStarts.emplace_back(id, mgr->LevelWaves().back()->GetWaveId());
        const auto& monsters = mgr->GetMonsterList();
        r.peakMonsters = std::max(r.peakMonsters, monsters.size());
        r.live[id] = monsters.size();
        for (ActorEntity* m : monsters) {
            if (seen.insert(m->ActorID).second) {
                ++r.spawnedPerFrame[id];
                bornAt[m->ActorID] = m->Position();
            } else if (TSVector::DistanceSquare(bornAt[m->ActorID], m->Position()) > FP::One) {
                r.monstersWalked = true;
            }
            if (auto* anim = m->GetCmpt<MonsterMoreAnimStateCmpt>(); anim && anim->Stage() != AnimStageEnum::Normal) {
                r.bossStage = std::max(r.bossStage, static_cast<int32_t>(anim->Stage()));
            }
        }
        if (b.context->IsWin && r.winDecidedFrame == 0) {
            r.winDecidedFrame = id;
            r.winDecidedAt = b.context->time;
        }
    }
    r.finishFrame = b.step.CurrFrameId();
    r.finishedAt = b.context->time;
    r.kills = mgr ? mgr->GetKillMonsterNubmer() : 0;
    r.win = b.context->IsWin && b.battle->HasBattleProcessFinish();
    return r;
}

TEST(SampleLevel, PlaysFromStartToWin) {
    const LevelRun r = Play();
    ASSERT_TRUE(r.win);

    // The wave clock starts with the captain (frame 2) and runs at one second per 30 frames;
    // wave 3 kills all, so wave 4 (two clock seconds after it) waits for its last kill.
    ASSERT_EQ(r.waveStarts.size(), 6u);
    const std::vector<uint32_t> ids = {1, 2, 3, 4, 5, 6};
    std::vector<uint32_t> started;
    for (auto [frame, id] : r.waveStarts) started.push_back(id);
    EXPECT_EQ(started, ids);
    EXPECT_EQ(r.waveStarts[0].first, 2u);
    EXPECT_EQ(r.waveStarts[1].first, 31u);
    EXPECT_EQ(r.waveStarts[2].first, 61u);
    EXPECT_GT(r.waveStarts[3].first, r.waveStarts[2].first + 60) << "held by the kill-all wave";
    EXPECT_EQ(r.waveStarts[4].first, r.waveStarts[3].first + 60);
    EXPECT_EQ(r.waveStarts[5].first, r.waveStarts[4].first + 30);

    // At most 8 monsters a tick (the one-frame limit), wave 1's 30 coming 8, 8, 8 and 6 every 0.5 s.
    for (auto [frame, n] : r.spawnedPerFrame) EXPECT_LE(n, 8) << frame;
    EXPECT_EQ(r.spawnedPerFrame.at(2), 8);
    EXPECT_EQ(r.spawnedPerFrame.at(17), 8);
    EXPECT_EQ(r.spawnedPerFrame.at(47), 6);
    int spawned = 0;
    for (auto [frame, n] : r.spawnedPerFrame) spawned += n;
    EXPECT_EQ(spawned, 30 + 40 + 40 + 30 + 1);
    EXPECT_GE(r.peakMonsters, 95u);

    // The sweep wave clears the field 0.5 s after it starts; the boss comes a second after it.
    const uint32_t sweep = r.waveStarts[4].first + 15;
    EXPECT_GT(r.live.at(sweep - 1), 0u);
    EXPECT_EQ(r.live.at(sweep), 0u);
    EXPECT_EQ(r.spawnedPerFrame.at(r.waveStarts[5].first), 1);
    EXPECT_LT(r.kills, spawned) << "the swept monsters are not the heroes' kills";
    EXPECT_GT(r.kills, 100);

    // Monsters walk to the heroes and cast at them; heroes cast at monsters.
    EXPECT_TRUE(r.monstersWalked);
    EXPECT_GT(r.monsterCasts, 20);
    EXPECT_TRUE(r.monsterTargetsAreHeroes);
    EXPECT_GE(r.heroCasts, r.kills);
    EXPECT_TRUE(r.heroTargetsAreMonsters);
    EXPECT_EQ(r.bossStage, static_cast<int32_t>(AnimStageEnum::Stage2)) << "below half its hit points";

    // The win is known once the boss is down and declared 3 s later (delay 2 plus 1).
    EXPECT_GT(r.winDecidedFrame, r.waveStarts[5].first);
    EXPECT_GE(r.finishedAt - r.winDecidedAt, FP(3));
    EXPECT_LT(r.finishedAt - r.winDecidedAt, FP(3) + FP(1) / FP(15));
    EXPECT_EQ(r.finishFrame, static_cast<uint32_t>(r.draws.counts.size()));
    EXPECT_EQ(r.draws.counts.back(), 708u);
}

TEST(SampleLevel, SameDrawsEveryTime) {
    const LevelRun first = Play();
    const LevelRun second = Play();
    EXPECT_EQ(first.draws.counts, second.draws.counts);
    EXPECT_EQ(first.draws.next, second.draws.next);
    EXPECT_TRUE(first == second);
}

}  // namespace
}  // namespace BattleCore
