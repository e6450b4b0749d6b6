/*
 * Plays a one-element choice skill in a small battle and checks which actors get shoot events, in
 * what order and in which frame. Choice builds the battle, places the monsters and records each
 * event through the caster's visual hook, and the tests then read that record. Random picks are
 * checked by replaying them on a copy of the battle's random source. Draw counts are compared as
 * well, since an extra draw would shift every later random result in the battle.
 */
#include "battle/skill/SkillChooseTargetHandle.h"

#include <gtest/gtest.h>

#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using E = SkillTriggleEvent;

// Shared by the choice element and the repeat effect. The ids must match, or the effect would not
// see the events and the record would stay empty.
constexpr uint8_t kShoot = 6;

// Skill 1: the choice element, and a repeat effect that sees every shoot event of id 6.
SkillDispData ChoiceSkill(int32_t count, FP interval, SkillDispTargetType type = SkillDispTargetType::SkillTargetEnemy) {
    SkillDispData d;
    SkillElemChooseTargetEvent c = Timed<SkillElemChooseTargetEvent>(E::TimeEvent, FP::Zero, E::NoneEvent, FP::Zero);
    c.m_targetType = type;
    c.m_shootCnt = count;
    c.m_shootId = kShoot;
    c.m_seqInterval = interval;
    d.m_allChooseTargetEvent.emplace().push_back(std::move(c));
    SkillElemEffect seen = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::ShootEvent);
    seen.m_triggleRepeat.m_shootId = kShoot;
    d.m_allElemEffect.emplace().push_back(std::move(seen));
    return d;
}

struct Choice {
    Choice(int32_t count, FP interval, int32_t inArea, SkillDispTargetType type = SkillDispTargetType::SkillTargetEnemy)
        : b(77, 10) {
        b.Skill(1, SkillType::ATTACH_SKILL, ChoiceSkill(count, interval, type));
        b.Start();
        hero = b.Hero();
        // Monsters stand side by side two units along the second axis: three of them get first
        // coordinates -1, 0 and 1. The order of area is the order of creation, which the tests
        // rely on when they compare picks.
        for (int32_t i = 0; i < inArea; ++i) area.push_back(b.Monster(ActorEntitySide::SideDef, At(i - 1, 2)));
        b.Monster(ActorEntitySide::SideDef, At(0, 12));  // outside the area
        // The hook keeps a pointer to this Choice, so the object must stay where it was built; a
        // copy or move would leave events going to the old one.
        CasterOf(hero).RepeatTriggerMgr()->VisualInter->OnShootTarget = [this](uint32_t, uint32_t, const SkillShootTargetData& t) {
            events.push_back({b.frame, t.m_target, t.m_inDir});
        };
    }
    void Cast() { CasterOf(hero).PlaySkill(1, nullptr, true, false); }
    struct Event {
        uint32_t frame;
        ActorEntity* target;
        TSVector inDir;
    };
    CastBattle b;
    TestActor* hero = nullptr;
    std::vector<ActorEntity*> area;
    std::vector<Event> events;
};

TEST(SkillChooseTargetHandle, FewerPicksThanActorsAreDistinctDraws) {
    Choice c(2, FP::Zero, 3);
    // Copied before the cast, so it yields the same numbers the cast will draw without using up
    // any of the battle's own.
    TSRandom predict = c.b.context->random;
    std::vector<ActorEntity*> pool = c.area;
    std::vector<ActorEntity*> expect;
    for (int k = 0; k < 2; ++k) {
        const int32_t i = predict.Next(0, static_cast<int32_t>(pool.size()));
        expect.push_back(pool[static_cast<size_t>(i)]);
        // The pool has to shrink just as the real one does, because the second draw's upper bound
        // and the meaning of its index both depend on the first pick.
        pool.erase(pool.begin() + i);
    }
    c.Cast();
    ASSERT_EQ(c.events.size(), 2u);
    EXPECT_EQ(c.events[0].target, expect[0]);
    EXPECT_EQ(c.events[1].target, expect[1]);
    EXPECT_NE(expect[0], expect[1]);
    EXPECT_EQ(c.events[0].inDir, expect[0]->Position() - c.hero->Position());
    EXPECT_EQ(c.b.context->random.DrawCount(), predict.DrawCount());
}

TEST(SkillChooseTargetHandle, MorePicksThanActorsRepeatDrawnActors) {
    Choice c(5, FP::Zero, 2);
    TSRandom predict = c.b.context->random;
    c.Cast();
    ASSERT_EQ(c.events.size(), 5u);
    EXPECT_EQ(c.events[0].target, c.area[0]);
    EXPECT_EQ(c.events[1].target, c.area[1]);
    // The first two events are the whole area in order and use no draw, so the copy is first asked
    // at the third event, three times in all.
    for (size_t k = 2; k < 5; ++k) EXPECT_EQ(c.events[k].target, c.area[static_cast<size_t>(predict.Next(0, 2))]);
    EXPECT_EQ(c.b.context->random.DrawCount(), predict.DrawCount());
}

// Broken data: a count far beyond any skill's is cut, with its draws.
TEST(SkillChooseTargetHandle, HugePickCountsAreCut) {
    Choice c(2000000000, FP::Zero, 2);
    const uint64_t draws = c.b.context->random.DrawCount();
    c.Cast();
    EXPECT_EQ(c.events.size(), 1024u);
    // The 1024 events are the two actors themselves plus 1022 drawn repeats.
    EXPECT_EQ(c.b.context->random.DrawCount(), draws + 1022);
}

TEST(SkillChooseTargetHandle, NothingForNoCountOrNoCandidates) {
    struct Case {
        int32_t count;
        SkillDispTargetType type;
    };
    // The first two cases fail on the count although three enemies are in reach. The last two ask
    // for a valid count but for target types that give no candidate here.
    for (const Case& k : {Case{0, SkillDispTargetType::SkillTargetEnemy}, Case{-2, SkillDispTargetType::SkillTargetEnemy},
                          Case{2, SkillDispTargetType::SkillTargetSelf}, Case{2, SkillDispTargetType::SkillTargetPetOwner}}) {
        Choice c(k.count, FP::Zero, 3, k.type);
        const uint64_t draws = c.b.context->random.DrawCount();
        c.Cast();
        EXPECT_TRUE(c.events.empty());
        EXPECT_EQ(c.b.context->random.DrawCount(), draws);
    }
}

TEST(SkillChooseTargetHandle, TimedPicksComeOneIntervalApartUntilStopped) {
    for (const bool stop : {false, true}) {
        Choice c(3, FP::Half, 3);
        c.Cast();
        // Fetched while the skill is running, to look at the handle's timer later on.
        auto* h = static_cast<SkillChooseTargetHandle*>(CasterOf(c.hero).FindAttachPlayData(1)->m_handleList[0].get());
        // The first pick waits a full interval too; nothing is raised in the frame of the cast.
        EXPECT_TRUE(c.events.empty());
        if (stop) {
            // 1.2 s lies between the second pick at 1.0 s and the third at 1.5 s, so stopping here
            // must lose exactly one event.
            c.b.StepUntil(Tenths(12));
            CasterOf(c.hero).StopAttachSkill(1);
            EXPECT_TRUE(IsNull(h->m_fireTimer));
        }
        // Runs well past 2.0 s, when the fourth timer call finds no pick left and ends the timer.
        c.b.StepUntil(FP(3));
        std::vector<uint32_t> frames;
        for (const auto& e : c.events) frames.push_back(e.frame);
        // Frames of 0.1 s: 0.5, 1.0 and 1.5 s after the start.
        EXPECT_EQ(frames, stop ? (std::vector<uint32_t>{5, 10}) : (std::vector<uint32_t>{5, 10, 15}));
        if (!stop) {
            EXPECT_TRUE(IsNull(h->m_fireTimer));  // ended on the call after the last pick
        }
    }
}

}  // namespace
}  // namespace BattleCore
