/*
 * Runs a crowded battle of jumps, slides, pushes, emitters and chains, and checks that equal seeds
 * give equal results frame by frame. Two skills link their elements through shared ids: the end of
 * a translation sets off picks or chains, and each pick sets off further elements. RunScenario
 * casts both skills whenever they are ready, feeds in scene hits and stores one hash of the battle
 * state per frame. Counters kept beside the trace prove that the scenario was busy enough for the
 * comparison to mean something.
 */
#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/skill/SkillTranslateTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using A = SkillMoveActorType;
using D = SkillMoveDestType;
using E = SkillTriggleEvent;
using R = SkillRepeatTriggleEvent;

// Ties the picks of the jump skill to the push, emitter and chain that repeat on them; all four
// must carry the same value.
constexpr uint8_t kPicked = 5;

// Skill 1: a jump to the target scattered by 1; when it lands, two enemies around the caster are
// picked one by one, and each pick is pushed away, gets an emitter and a chain volley.
SkillDispData JumpSkill() {
    SkillDispData d;
    d.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(8)));
    // A jump from 0.1 s to 0.5 s, so 0.4 s in the air, inside the 0.8 s clip.
    SkillElemTranslate jump = Timed<SkillElemTranslate>(E::TimeEvent, Tenths(1), E::TimeEvent, Tenths(5));
    jump.m_transParam.m_destType = D::SKILL_JUMP_TO_POS;
    jump.m_transParam.m_range = FP(1);
    jump.m_transParam.m_translateId = 7;
    d.m_allElemTranslate.emplace().push_back(std::move(jump));

    SkillElemChooseTargetEvent pick = Repeat<SkillElemChooseTargetEvent>(R::TranslateFinishEvent);
    // Matches the jump's translate id, which makes the landing start the picks.
    pick.m_triggleRepeat.m_translateId = 7;
    pick.m_shootTestParam.m_range.m_radiusOut = FP(3);
    pick.m_shootCnt = 2;
    pick.m_shootId = kPicked;
    pick.m_seqInterval = Tenths(1);
    d.m_allChooseTargetEvent.emplace().push_back(std::move(pick));

    SkillElemTranslate push = Repeat<SkillElemTranslate>(R::ShootEvent);
    push.m_triggleRepeat.m_shootId = kPicked;
    push.m_transParam.m_actorType = A::SKILL_MOVE_TARGET;
    push.m_transParam.m_destType = D::SKILL_MOVE_AWAY;
    push.m_transParam.m_initSpeed = FP(6);
    push.m_transParam.m_accelSpeed = FP(-6);
    push.m_transParam.m_maxDis = FP(2);
    // Added to the list that already holds the jump; another emplace() would replace that list and
    // lose it.
    d.m_allElemTranslate->push_back(std::move(push));

    SkillElemShootPoint sp = Repeat<SkillElemShootPoint>(R::ShootEvent);
    sp.m_triggleRepeat.m_shootId = kPicked;
    sp.m_position.m_type = SkillElemPositionType::FromTarget;
    sp.m_impactData.m_shootId = 6;
    sp.m_impactData.m_shareFireInterval = Tenths(2);
    sp.m_shootTestParam.m_range.m_radiusOut = Tenths(15);
    sp.m_shootFireCount.m_fireCount = 0;
    sp.m_shootFireCount.m_fireInterval = Tenths(3);
    sp.m_shootPointLife.m_lifeType = SkillShootPointLifeType::LifeSepearte;
    sp.m_shootPointLife.m_lifeTime = FP(1);
    d.m_allElemShootPoint.emplace().push_back(std::move(sp));

    SkillElemLightChain chain = Repeat<SkillElemLightChain>(R::ShootEvent);
    chain.m_triggleRepeat.m_shootId = kPicked;
    chain.m_impactData.m_shootId = 6;
    chain.m_chainData.m_position.m_type = SkillElemPositionType::FromTarget;
    chain.m_chainData.m_reflectCount = FP(2);
    chain.m_chainData.m_moveNodeTime = Tenths(2);
    chain.m_chainData.m_position.m_chainReflectDistance = FP(4);
    d.m_allElemLightChain.emplace().push_back(std::move(chain));
    // Lets the visual callback in RunScenario hear the landings that it counts as jumps.
    d.m_allElemEffect.emplace().push_back(testing::FinishWatcher(7));
    return d;
}

// Skill 2: a slide back that slows down; its end fires a chain from the caster. Scene hits send
// the caster to the hit point.
SkillDispData SlideSkill() {
    SkillDispData d;
    d.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(6)));
    // Over 0.4 s the speed falls from 3 to 3 - 2 x 0.4 = 2.2, so the slide slows but does not turn
    // round.
    SkillElemTranslate slide = Timed<SkillElemTranslate>(E::TimeEvent, FP::Zero, E::TimeEvent, Tenths(4));
    slide.m_transParam.m_destType = D::SKILL_MOVE_DEST_BACK;
    slide.m_transParam.m_initSpeed = FP(3);
    slide.m_transParam.m_accelSpeed = FP(-2);
    slide.m_transParam.m_translateId = 8;
    d.m_allElemTranslate.emplace().push_back(std::move(slide));

    SkillElemTranslate toPoint = Repeat<SkillElemTranslate>(R::HitSceneEvent);
    // Has to equal the second argument of TriggerHitSceneEvent in RunScenario.
    toPoint.m_triggleRepeat.m_shootId = 3;
    toPoint.m_transParam.m_actorType = A::SKILL_MOVE_CASTER;
    toPoint.m_transParam.m_destType = D::SKILL_MOVE_TO_POS;
    toPoint.m_transParam.m_initSpeed = FP(4);
    toPoint.m_transParam.m_gravity = FP(2);
    // The same id as the slide, so an end reported under 8 by either element reaches both the
    // chain and the watcher.
    toPoint.m_transParam.m_translateId = 8;
    d.m_allElemTranslate->push_back(std::move(toPoint));

    SkillElemLightChain chain = Repeat<SkillElemLightChain>(R::TranslateFinishEvent);
    chain.m_triggleRepeat.m_translateId = 8;
    chain.m_chainData.m_position.m_targetType = SkillLightChainFireTarget::RandomTarget;
    chain.m_chainData.m_reflectCount = FP(1);
    chain.m_chainData.m_moveNodeTime = Tenths(2);
    chain.m_chainData.m_position.m_chainReflectDistance = FP(5);
    d.m_allElemLightChain.emplace().push_back(std::move(chain));
    d.m_allElemEffect.emplace().push_back(testing::FinishWatcher(8));
    return d;
}

// The trace is what runs are compared by; the other fields only show that enough happened along
// the way.
struct Outcome {
    std::vector<uint64_t> trace;
    int jumps = 0;
    FP highest = FP::Zero;
    int slides = 0;
    int pushed = 0;
    int bulletFrames = 0;
    int64_t damage = 0;
};

// Everything random here comes from the battle's own generator, so the seed and the frame count
// settle the whole run.
Outcome RunScenario(int32_t seed, int frames) {
    CastBattle b(seed, 30);
    for (uint32_t id : {1u, 2u}) {
        SkillBaseConfg& s = b.Skill(id, SkillType::ACTIVE_SKILL, id == 1 ? JumpSkill() : SlideSkill(), Tenths(8));
        s.AttrDamageData[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
        s.SkillCD = FP(1);
    }
    testing::UseMovableActors(b);
    b.Start();
    TestActor* jumper = b.Hero(At(-2, 0));
    TestActor* slider = b.Hero(At(2, 0));
    for (TestActor* h : {jumper, slider}) h->ActorData_().AttrData().Atk = 40;
    std::vector<TestActor*> monsters;
    // Six monsters with x from -3 to 2 and z cycling through 4, 5 and 6, in front of the heroes at
    // z = 0.
    for (int i = 0; i < 6; ++i) monsters.push_back(b.Monster(ActorEntitySide::SideDef, At(i - 3, 4 + i % 3)));
    std::vector<TSVector> placed;
    // Start positions are kept so that pushed monsters can be counted at the end.
    for (TestActor* m : monsters) placed.push_back(m->Position());
    Outcome out;
    CasterOf(jumper).RepeatTriggerMgr()->VisualInter->OnTranslateFinish = [&out](uint32_t, uint32_t) { ++out.jumps; };
    CasterOf(slider).RepeatTriggerMgr()->VisualInter->OnTranslateFinish = [&out](uint32_t, uint32_t) { ++out.slides; };
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        SkillCaster& j = CasterOf(jumper);
        // Current skill 0 is taken as idle; together with CanPlaySkill it casts again as soon as
        // the skill is ready.
        if (j.CurrSkillId() == 0 && j.CanPlaySkill(1)) {
            std::vector<TestActor*> alive;
            for (TestActor* m : monsters) {
                if (!m->IsDied()) alive.push_back(m);
            }
            if (!alive.empty()) {
                // The target is drawn from the battle's generator, so the choice repeats with the
                // seed and counts in the hashed number of draws.
                j.PlaySkill(1, alive[static_cast<size_t>(ctx.random.Next(0, static_cast<int32_t>(alive.size())))], true,
                            false);
            }
        }
        SkillCaster& s = CasterOf(slider);
        if (s.CurrSkillId() == 0 && s.CanPlaySkill(2)) s.PlaySkill(2, nullptr, true, false);
        // Hits fall on f = 20, 60, 100, 140, 180 and 220, six times in a run of 240 frames.
        if (f % 40 == 20) {
            // A point within 3 of (0, 2) on the ground plane, drawn from the same generator as the
            // battle's own randomness.
            const TSVector2 p = ctx.random.RandomInsideCircle(FP(3));
            s.RepeatTriggerMgr()->TriggerHitSceneEvent(2, 3, TSVector(p.x, FP::Zero, p.y + FP(2)));
        }
        b.Step();
        // Started afresh each frame, so the first index at which two traces differ is the frame
        // where the runs parted.
        Fnv h;
        h.Add(static_cast<uint64_t>(b.frame));
        // Catches an extra or missing draw in the very frame it happens, even before it moves an
        // actor.
        h.Add(ctx.random.DrawCount());
        // The hash depends on order, so a change in the order of the actor list shows up as well
        // as a change in the values.
        for (ActorEntity* a : ctx.actorMgr->m_listActor) {
            if (a->Position().y > out.highest) out.highest = a->Position().y;
            h.Add(a->Position().x);
            h.Add(a->Position().y);
            h.Add(a->Position().z);
            h.Add(static_cast<uint64_t>(a->ActorData_().HP()));
            h.Add(static_cast<uint64_t>(a->CurrState()));
            h.Add(static_cast<uint64_t>(a->BuffMgr->m_translate));
        }
        for (Bullet* bullet : ctx.bulletMgr->m_listBullet) {
            h.Add(static_cast<uint64_t>(bullet->GetTypeId()));
            h.Add(bullet->transform->position().x);
            h.Add(bullet->transform->position().z);
            if (auto* chain = dynamic_cast<LightChainBullet*>(bullet))
                h.Add(static_cast<uint64_t>(chain->m_listChain.size()));
        }
        // Counts frames with at least one live bullet, not the bullets themselves.
        out.bulletFrames += ctx.bulletMgr->m_listBullet.empty() ? 0 : 1;
        out.trace.push_back(h.h);
    }
    for (size_t i = 0; i < monsters.size(); ++i) {
        out.pushed += monsters[i]->Position() != placed[i] ? 1 : 0;
        // Damage is measured down from 1000 HP for each monster.
        out.damage += 1000 - monsters[i]->ActorData_().HP();
    }
    return out;
}

TEST(TranslateDeterminism, JumpsPushesAndMovesGiveTheSameTrace) {
    const Outcome first = RunScenario(21, 240);
    // The scenario did what it is for: landings, pushes, emitters and chains that hurt.
    EXPECT_GT(first.jumps, 3);
    // Heights are sampled over every actor in every frame, so this needs an arc that rises above
    // 1.
    EXPECT_GT(first.highest, FP::One) << "the jumps leave the ground";
    EXPECT_GT(first.slides, 3);
    EXPECT_GT(first.pushed, 2);
    EXPECT_GT(first.bulletFrames, 30);
    EXPECT_GT(first.damage, 0);
    // Pinned: a change of any movement, pick, hit or draw shows here.
    EXPECT_EQ(first.trace[99], 0x029b322cfa788097ull);
    // The two pins are the states after frame 100 and after the last frame, 240; an early and a
    // late one help to place a change.
    EXPECT_EQ(first.trace.back(), 0xaf9f2ecf3adf41cdull);
    EXPECT_EQ(RunScenario(21, 240).trace, first.trace);
    // Another seed has to give another trace; otherwise the equality checks would pass on a hash
    // that ignores the battle.
    EXPECT_NE(RunScenario(22, 240).trace, first.trace);
    // Repeated after a run with a different seed, to show that no state left in the process by one
    // battle leaks into the next.
    EXPECT_EQ(RunScenario(21, 240).trace, first.trace);
}

}  // namespace
}  // namespace BattleCore
