#include <gtest/gtest.h>

#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using testing::CastBattle;
using testing::CasterOf;
using testing::MainAnim;
using testing::Repeat;
using testing::TestActor;
using testing::Tenths;
using testing::Timed;
using E = SkillTriggleEvent;
using R = SkillRepeatTriggleEvent;

struct Fnv {
    uint64_t h = 1469598103934665603ull;
    void Add(uint64_t v) {
        for (int i = 0; i < 8; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    void Add(FP v) { Add(static_cast<uint64_t>(v.RawValue())); }
};

// Skill 1: an attack with two drawn start clips, a self buff and a summon at a drawn spot.
// Skill 2: an attached charge that casts skill 3 or 4 on release. Skill 3 and 4: short attacks
// whose repeat elements add buffs and kill by chance on shoot events.
void AddSkills(CastBattle& b) {
    b.Buff(501, 0, FP(2));
    b.Buff(502, 0, Tenths(15));
    SkillDispData s1;
    SkillElemAnimation a = MainAnim(Tenths(6));
    a.m_skill1AnimInfo.m_isSelect = true;
    a.m_skill1AnimInfo.m_triggerId = -1;
    a.m_skill2AnimInfo.m_isSelect = true;
    a.m_skill2AnimInfo.m_triggerId = -1;
    s1.m_allElemAnimation.emplace().push_back(std::move(a));
    SkillElemBuff buff = Timed<SkillElemBuff>(E::TimeEvent, Tenths(2), E::TimeEvent, Tenths(3));
    buff.m_buffId = 501;
    s1.m_allElemBuff.emplace().push_back(std::move(buff));
    SkillElemSummonNpc summon = Timed<SkillElemSummonNpc>(E::AnimStopEvent, FP::Zero, E::NoneEvent, FP::Zero);
    summon.m_summonNpcCount = 1;
    summon.m_randomRange = FP(3);
    s1.m_allElemSummonNpc.emplace().push_back(std::move(summon));
    b.Skill(1, SkillType::ACTIVE_SKILL, std::move(s1), Tenths(6)).SkillCD = FP(1);

    SkillDispData s2;
    SkillElemEnergyStorage store;
    store.m_energyStorageTime = Tenths(7);
    store.m_incompleteSkillInfo = {};
    store.m_incompleteSkillInfo.m_realSkillID = 3;
    store.m_completePowerSkillInfo.m_realSkillID = 4;
    store.m_completePowerSkillInfo.m_eventID = 9;
    s2.m_allElemEnergyStorage.emplace().push_back(std::move(store));
    SkillElemBuff charged = Repeat<SkillElemBuff>(R::EnergyStorageEvent);
    charged.m_triggleRepeat.m_energyStorageId = 9;
    charged.m_buffId = 502;
    s2.m_allElemBuff.emplace().push_back(std::move(charged));
    b.Skill(2, SkillType::ATTACH_SKILL, std::move(s2));

    for (uint32_t id : {3u, 4u}) {
        SkillDispData s;
        s.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(3)));
        SkillElemBuff onHit = Repeat<SkillElemBuff>(R::ShootEvent);
        onHit.m_objectType = SkillBufferObjetType::SKILL_BUFF_OBJECT_TARGET;
        onHit.m_buffId = 501;
        s.m_allElemBuff.emplace().push_back(std::move(onHit));
        SkillElemSeckill kill = Repeat<SkillElemSeckill>(R::ShootEvent);
        kill.m_randomRate = id == 3 ? Tenths(1) : Tenths(3);
        kill.m_triggerNeedTargeHpPercent = FP::Zero;
        s.m_allElemSeckill.emplace().push_back(std::move(kill));
        b.Skill(id, SkillType::ACTIVE_SKILL, std::move(s), Tenths(3));
    }
}

std::vector<uint64_t> RunScenario(int32_t seed, int frames) {
    CastBattle b(seed, 30);
    AddSkills(b);
    b.Start();
    std::vector<TestActor*> heroes{b.Hero(testing::At(-2, 0)), b.Hero(testing::At(2, 0))};
    std::vector<TestActor*> monsters;
    for (int i = 0; i < 4; ++i) monsters.push_back(b.Monster(ActorEntitySide::SideDef, testing::At(i - 2, 6)));
    CasterOf(heroes[1]).PlaySkill(2, nullptr, true, false);
    std::vector<uint64_t> trace;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        SkillCaster& first = CasterOf(heroes[0]);
        if (first.CanPlaySkill(1)) first.PlaySkill(1, nullptr, true, false);
        if (f % 25 == 24) {
            SkillPlayData* charge = CasterOf(heroes[1]).FindAttachPlayData(2);
            static_cast<SkillEnergyStorageHandle*>(charge->m_handleList[0].get())->HandlePlaySkill(nullptr);
        }
        if (f % 7 == 3) {
            // A hit of the last released skill on a drawn monster.
            SkillTriggleShootData shot;
            TestActor* t = monsters[static_cast<size_t>(ctx.random.Next(0, static_cast<int32_t>(monsters.size())))];
            shot.Set(t, 0, TSVector::forward, nullptr);
            for (uint32_t id : {3u, 4u}) CasterOf(heroes[1]).RepeatTriggerMgr()->TriggerShootEvent(id, shot);
        }
        b.Step();
        Fnv h;
        h.Add(static_cast<uint64_t>(b.frame));
        h.Add(ctx.random.DrawCount());
        h.Add(static_cast<uint64_t>(ctx.actorMgr->m_listActor.size()));
        for (ActorEntity* a : ctx.actorMgr->m_listActor) {
            h.Add(a->Position().x);
            h.Add(a->Position().z);
            h.Add(static_cast<uint64_t>(a->ActorData_().HP()));
            h.Add(static_cast<uint64_t>(a->CurrState()));
            for (int32_t id : {501, 502}) h.Add(static_cast<uint64_t>(a->BuffMgr->GetBuffStackCount(id)));
        }
        for (TestActor* hero : heroes) {
            SkillCaster& c = CasterOf(hero);
            h.Add(static_cast<uint64_t>(c.CurrSkillId()));
            h.Add(static_cast<uint64_t>(c.RunningPlays().size()));
            for (SkillPlayData* p : c.RunningPlays()) h.Add(static_cast<uint64_t>(p->Status()));
            h.Add(static_cast<uint64_t>(std::hash<std::string>{}(hero->VisualRuntime->SkillAnimName())));
        }
        trace.push_back(h.h);
    }
    // The scenario did what it is for: summons, charged releases and kills.
    EXPECT_GT(b.context->actorMgr->m_listActor.size(), 8u);
    EXPECT_GT(b.Count(1, EntityVisualEvent::ACTOR_SKILL_PLAY), 10);
    int dead = 0;
    for (TestActor* m : monsters) dead += m->IsDied() ? 1 : 0;
    EXPECT_GT(dead, 0);
    return trace;
}

TEST(CastDeterminism, CastsChargesAndRepeatElementsGiveTheSameTrace) {
    const auto first = RunScenario(11, 240);
    EXPECT_EQ(RunScenario(11, 240), first);
    EXPECT_NE(RunScenario(12, 240), first);
    EXPECT_EQ(RunScenario(11, 240), first);
}

}  // namespace
}  // namespace BattleCore
