#pragma once

// For casting tests: a battle whose skill and buff rows and skill display trees the test writes in
// code, with the test actors of ActorTestUtil.h, recording visuals for heroes and monsters, and
// builders of small element records.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "battle/actor/ActorTestUtil.h"
#include "battle/fixmath/FixTestTables.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/player/UnitTestUtil.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillElementRepeatHandle.h"
#include "battle/skill/SkillRepeatMgr.h"

namespace BattleCore::testing {

inline void Trigger(SkillTriggleParam& p, SkillTriggleEvent type, FP time = FP::Zero) {
    p.m_eventType = type;
    p.m_eventTime = time;
}

// The main animation of an active skill: starts at `start`, a clip of `clip` seconds.
inline SkillElemAnimation MainAnim(FP clip, FP start = FP::Zero) {
    SkillElemAnimation a;
    a.m_dispType = SkillDispType::SKILL_ACTIVE;
    Trigger(a.m_triggleStart, SkillTriggleEvent::TimeEvent, start);
    auto time = std::make_shared<SkillAnimationTime>();
    time->m_durTime = clip;
    a.m_animatorTime = time;
    return a;
}

template <class T>
T Timed(SkillTriggleEvent startType, FP start, SkillTriggleEvent stopType, FP stop) {
    T e;
    Trigger(e.m_triggleStart, startType, start);
    Trigger(e.m_triggleStop, stopType, stop);
    return e;
}

template <class T>
T Repeat(SkillRepeatTriggleEvent event, bool global = false) {
    T e;
    e.m_triggerType = global ? SkillElemTriggerType::TriggerGlobalRepeat : SkillElemTriggerType::TriggerTypeRepeat;
    e.m_triggleRepeat.m_eventType = event;
    return e;
}

inline FP Tenths(int32_t n) { return FP(n) * FP::EN1; }

// What a casting battle is built from; a base of its own so that it outlives the battle.
struct CastBattleTables {
    UnitTables tables;
    std::map<int32_t, std::shared_ptr<const SkillDispData>> trees;
    // Makes the actors in place of plain test actors when set.
    std::function<std::unique_ptr<ActorEntity>(BattleContext&, const TestActorStats&)> makeActor;
    FakeBattleDriver driver;
    std::unique_ptr<BattleConfigSet> configSet;
    BattleCoreMgr mgr;
    RecordingVisualHost visuals;
};

struct CastBattle : CastBattleTables, TestBattle {
    explicit CastBattle(int32_t seed = 1234, int32_t fps = 30) : m_seed(seed), m_fps(fps) {
        Testing::LoadGeneratedTables();
    }

    // A skill row with display id = skill id and its display tree; before Start.
    SkillBaseConfg& Skill(uint32_t id, SkillType type, SkillDispData tree, FP attackCD = FP::Half) {
        SkillBaseConfg& s = tables.Add<SkillBaseConfg>();
        s.SkillID = id;
        s.SkillType = static_cast<uint8_t>(type);
        s.SkillDispID = id;
        s.skillAttackCD = attackCD;
        trees[static_cast<int32_t>(id)] = std::make_shared<const SkillDispData>(std::move(tree));
        return s;
    }
    // A buff with one attribute row, putting `state` on its holder; before Start.
    void Buff(int32_t id, uint16_t state = 0, FP dur = FP(10)) {
        BuffConfig& b = tables.Add<BuffConfig>();
        b.BuffID = id;
        b.State.StateID = state;
        b.ReplaceType = static_cast<uint8_t>(BuffReplaceType::BUFF_REPLACE_INSTEAD);
        b.BuffType = static_cast<uint8_t>(BattleBuffType::Buff);
        BuffAttrConfig& a = tables.Add<BuffAttrConfig>();
        a.BuffID = id;
        a.StackNum = 1;
        a.DurTime = dur;
    }

    void Start() {
        configSet = std::make_unique<BattleConfigSet>(tables);
        for (const auto& [id, tree] : trees) configSet->SkillDisp().UpdateSkillDispDataFromEditor(id, tree);
        mgr.RegDriver(driver);
        mgr.RegTables(*configSet);
        context = mgr.CreateContext(m_fps, m_seed, 0);
        visuals.Register(*context, 1);
        visuals.Register(*context, 2);
        battle = BattleCoreMgr::CreateBattle(*context);
        context->actorMgr->SetActorFactory([this](BattleContext& ctx, const ActorEntityCreateData& data) -> std::unique_ptr<ActorEntity> {
            // Summoned actors take the record's type.
            TestActorStats stats = m_next;
            stats.type = data.m_actorType == ActorEntityType::eHero ? ActorEntityType::eHero : ActorEntityType::eMonster;
            stats.heroClass = stats.type == ActorEntityType::eHero;
            m_next = TestActorStats{};
            if (makeActor) return makeActor(ctx, stats);
            return std::make_unique<TestActor>(ctx, stats);
        });
    }

    int Count(int32_t typeId, EntityVisualEvent id) const {
        const std::string key = std::to_string(typeId) + ":" + std::to_string(static_cast<int32_t>(id));
        int n = 0;
        for (const std::string& line : visuals.log) n += line == key ? 1 : 0;
        return n;
    }

private:
    int32_t m_seed;
    int32_t m_fps;
};

inline SkillCaster& CasterOf(ActorEntity* actor) { return *actor->GetSkillCaster(); }

// A test actor whose owner entity can be another actor.
class OwnedActor : public TestActor {
public:
    using TestActor::TestActor;
    ActorEntity* GetOwnerEntity() override { return owner ? owner : this; }
    ActorEntity* owner = nullptr;
};

// For the determinism soaks: casts `skillId` whenever the caster is idle and may.
inline void CastWhenIdle(ActorEntity* hero, uint32_t skillId) {
    SkillCaster& c = CasterOf(hero);
    if (c.CurrSkillId() == 0 && c.CanPlaySkill(skillId)) c.PlaySkill(skillId, nullptr, true, false);
}

// Every living monster takes a step of up to a tenth, drawn from the battle's random.
inline void WanderMonsters(BattleContext& ctx, const std::vector<TestActor*>& monsters) {
    for (TestActor* m : monsters) {
        if (m->IsDied()) continue;
        const TSVector2 step = ctx.random.RandomInsideCircle(Tenths(1));
        m->SetPosition(m->Position() + TSVector(step.x, FP::Zero, step.y));
    }
}

// A frame's trace so far: the frame, the draws, and each monster's place and HP.
inline Fnv MonsterFrameHash(const CastBattle& b, const std::vector<TestActor*>& monsters) {
    Fnv h;
    h.Add(static_cast<uint64_t>(b.frame));
    h.Add(b.context->random.DrawCount());
    for (TestActor* m : monsters) {
        h.Add(m->Position().x);
        h.Add(m->Position().z);
        h.Add(static_cast<uint64_t>(m->ActorData_().HP()));
    }
    return h;
}

// Monsters below their starting HP of 1000.
inline int HurtCount(const std::vector<TestActor*>& monsters) {
    int hurt = 0;
    for (const TestActor* m : monsters) hurt += m->ActorData_().HP() < 1000 ? 1 : 0;
    return hurt;
}

// Starts the battle with a hero casting skill 1, whose repeat effect hears every hit of `shootId`
// and appends its target to `hits`; for bullet tests.
inline TestActor* StartShootWatcher(CastBattle& b, int32_t shootId, std::vector<ActorEntity*>& hits) {
    SkillDispData d;
    SkillElemEffect seen = Repeat<SkillElemEffect>(SkillRepeatTriggleEvent::ShootEvent);
    seen.m_triggleRepeat.m_shootId = shootId;
    d.m_allElemEffect.emplace().push_back(std::move(seen));
    b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
    b.Start();
    TestActor* hero = b.Hero();
    CasterOf(hero).PlaySkill(1, nullptr, true, false);
    CasterOf(hero).RepeatTriggerMgr()->VisualInter->OnShootTarget = [&hits](uint32_t, uint32_t, const SkillShootTargetData& t) {
        hits.push_back(t.m_target);
    };
    return hero;
}

}  // namespace BattleCore::testing
