/*
 * Runs pushes, moves to a point and flashes on actors in a stepped battle, and compares positions,
 * pool entries and finish events. RepeatTranslate plays the attached skill and keeps its manager
 * and handle; a test then raises an event and steps frames. Speeds are chosen to fit the 0.125 s
 * frame, so speed 8 is one unit per frame. Most tests also look at what is left afterwards: an
 * empty list, no timer, and the entry back in the pool.
 */
#include "battle/skill/SkillRepeatTranslateHandle.h"

#include <gtest/gtest.h>

#include "battle/actor/ActorData.h"
#include "battle/fixmath/TSMath.h"
#include "battle/skill/SkillTranslateTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using A = SkillMoveActorType;
using D = SkillMoveDestType;
using R = SkillRepeatTriggleEvent;

// The id the translate raises at its end and the watcher listens for.
constexpr int32_t kTransId = 3;
// The shoot id a scene hit must carry to start the move to a point.
constexpr int32_t kScene = 2;

// A push of the hit actors. It has a finish id too, so that the tests can show a push does not use
// it.
SkillElemTranslate Push(D dest, FP speed, FP accel, FP maxDis) {
    SkillElemTranslate e = Repeat<SkillElemTranslate>(R::ShootEvent);
    e.m_transParam.m_actorType = A::SKILL_MOVE_TARGET;
    e.m_transParam.m_destType = dest;
    e.m_transParam.m_initSpeed = speed;
    e.m_transParam.m_accelSpeed = accel;
    e.m_transParam.m_maxDis = maxDis;
    e.m_transParam.m_translateId = kTransId;
    return e;
}

// Sets no maximum distance, since the way is measured to the hit point, and no acceleration, since
// gravity changes the speed here.
SkillElemTranslate MoveToPoint(FP speed, FP gravity) {
    SkillElemTranslate e = Repeat<SkillElemTranslate>(R::HitSceneEvent);
    e.m_triggleRepeat.m_shootId = kScene;
    e.m_transParam.m_actorType = A::SKILL_MOVE_CASTER;
    e.m_transParam.m_destType = D::SKILL_MOVE_TO_POS;
    e.m_transParam.m_initSpeed = speed;
    e.m_transParam.m_gravity = gravity;
    e.m_transParam.m_translateId = kTransId;
    return e;
}

// The unit directions are normalised, so positions are off by a few raw units.
bool Near(const TSVector& a, const TSVector& b) {
    // Height is compared exactly: the directions are flattened, so rounding in them cannot reach
    // it.
    return TSMath::Abs(a.x - b.x) <= FP::EN4 && TSMath::Abs(a.z - b.z) <= FP::EN4 && a.y == b.y;
}

// Skill 1 (attached) holds the repeat translate and a watcher of its end; frames of 0.125 s.
struct RepeatTranslate {
    explicit RepeatTranslate(SkillElemTranslate elem) : b(5, 8) {
        SkillDispData d;
        d.m_allElemTranslate.emplace().push_back(std::move(elem));
        d.m_allElemEffect.emplace().push_back(testing::FinishWatcher(kTransId));
        b.Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        testing::UseMovableActors(b);
        b.Start();
        hero = b.Hero();
        CasterOf(hero).PlaySkill(1, nullptr, true, false);
        mgr = CasterOf(hero).RepeatTriggerMgr();
        // The unchecked cast holds only while the translate element's handle is the first in the
        // list.
        handle = static_cast<SkillRepeatTranslateHandle*>(mgr->FindRepeatPlayData(1)->m_listHandle[0].get());
        testing::RecordFinishes(b, hero, finishes);
    }
    // Puts all targets into one event, none of them missed. The same actor may be given twice.
    void Hit(std::vector<ActorEntity*> targets) {
        SkillTriggleShootData d;
        d.Reset(0);
        for (ActorEntity* t : targets) d.AddTarget(t, false, false, TSVector::forward, FP(1));
        mgr->TriggerShootEvent(1, d);
    }
    // The handle reads the rate from AttrData; the base value is set alike so that the two agree.
    static void Reduce(ActorEntity* a, FP rate) {
        a->ActorData_().BaseData().ControlReduceRate = rate;
        a->ActorData_().AttrData().ControlReduceRate = rate;
    }
    // The distance the actor moves in each of `frames` frames.
    std::vector<FP> Moves(ActorEntity* a, int frames) {
        std::vector<FP> out;
        for (int i = 0; i < frames; ++i) {
            const TSVector before = a->Position();
            b.Step();
            const FP d = TSVector::Distance(before, a->Position());
            // Frames without movement are left out, so a test can ask for more frames than it
            // expects moves and so prove that the actor stopped.
            if (d != FP::Zero) out.push_back(d);
        }
        return out;
    }
    // Counts the entries back in the pool. A result of 1 after a movement shows that one entry was
    // made and that it was returned.
    size_t FreeEntries() {
        return b.context->Pools().GetPool<FMemPool<SkillRepeatTranslateHandle::MoveData>>().FreeCount();
    }

    // Declared before the battle and so destroyed after it, which keeps the list valid for
    // whatever the battle still records.
    std::vector<HeardFinish> finishes;
    CastBattle b;
    TestActor* hero = nullptr;
    SkillRepeatMgr* mgr = nullptr;
    SkillRepeatTranslateHandle* handle = nullptr;
};

// The limits are 3, 1.5 with half the reduction, and 1 where the distance is zero or negative. In
// the last case a step of 2 is cut to 1.
TEST(SkillRepeatTranslateHandle, PushesStepByTheSpeedUpToTheReducedLimit) {
    struct Case {
        FP speed, accel, maxDis, reduce;
        std::vector<FP> moves;
    };
    const Case cases[] = {
        {FP(8), FP::Zero, FP(3), FP::Zero, {FP(1), FP(1), FP(1)}},
        {FP(8), FP::Zero, FP(3), FP::Half, {FP(1), FP::Half}},
        {FP(4), FP(-64), FP(3), FP::Zero, {FP::Half}},   // the next speed is -4: one move
        {FP(8), FP::Zero, FP::Zero, FP::Zero, {FP(1)}},  // no distance: 1
        {FP(16), FP::Zero, FP(-2), FP::Zero, {FP(1)}},
    };
    for (const Case& k : cases) {
        RepeatTranslate t(Push(D::SKILL_MOVE_DEST_FORWARD, k.speed, k.accel, k.maxDis));
        TestActor* m = t.b.Monster(ActorEntitySide::SideDef, At(0, 5));
        RepeatTranslate::Reduce(m, k.reduce);
        t.Hit({m});
        // Six frames are twice what the longest push needs.
        EXPECT_EQ(t.Moves(m, 6), k.moves);
        EXPECT_TRUE(t.handle->m_moveDatas.empty());
        EXPECT_TRUE(IsNull(t.handle->m_transTimer));
        EXPECT_EQ(t.FreeEntries(), 1u);
        EXPECT_TRUE(t.finishes.empty());  // a push reports no end
    }
}

TEST(SkillRepeatTranslateHandle, SkipsWhoCannotBePushed) {
    enum class Why { None, Dead, NoKnockBack, ControlCD, FullReduce, AlreadyPushed };
    struct Case {
        Why why;
        FP moved;
    };
    for (const Case& k :
         {Case{Why::None, FP(3)}, Case{Why::Dead, FP::Zero}, Case{Why::NoKnockBack, FP::Zero},
          Case{Why::ControlCD, FP::Zero}, Case{Why::FullReduce, FP::Zero}, Case{Why::AlreadyPushed, FP(3)}}) {
        RepeatTranslate t(Push(D::SKILL_MOVE_DEST_FORWARD, FP(8), FP::Zero, FP(3)));
        TestActor* m = t.b.Monster(ActorEntitySide::SideDef, At(0, 5));
        // Takes the clock off zero, so that the control time recorded by the push, 0.125, can be
        // told from an unset one.
        t.b.Step();
        switch (k.why) {
            case Why::Dead:
                m->TriggerDie();
                break;
            case Why::NoKnockBack:
                Movable(m)->backOff = false;
                break;
            case Why::ControlCD:
                m->BuffMgr->m_beControlCD = FP(5);
                // Records a control at the present moment, so the push that follows falls inside
                // the cool-down of 5.
                m->BuffMgr->RecordControlTime();
                break;
            case Why::FullReduce:
                RepeatTranslate::Reduce(m, FP(1));
                break;
            default:
                break;
        }
        t.Hit({m});
        // Hits again after one unit of movement, with the actor listed twice. A restarted push
        // would end at 1 + 3 = 4; the expected 3 shows that the first one simply went on.
        if (k.why == Why::AlreadyPushed) {
            t.b.Step();
            t.Hit({m, m});
            EXPECT_EQ(t.handle->m_moveDatas.size(), 1u);
        }
        t.b.StepUntil(FP(2));
        // The push goes left, towards negative x, hence the absolute value.
        EXPECT_EQ(TSMath::Abs(m->Position().x), k.moved);
        if (k.why == Why::None) {
            EXPECT_EQ(m->BuffMgr->m_beControlLastTime, FP(1) / FP(8));  // the push is a control
        }
    }
}

// With a limit of 1 the change in position is the direction itself. The monster at (3, 4) is 5
// away from the caster, which gives (0.6, 0.8) for the push away.
TEST(SkillRepeatTranslateHandle, PushDirectionByDestinationKind) {
    struct Case {
        D dest;
        TSVector dir;
    };
    const Case cases[] = {
        {D::SKILL_MOVE_DEST_FORWARD, TSVector::left},
        {D::SKILL_MOVE_DEST_BACK, TSVector::right},
        {D::SKILL_MOVE_AWAY, TSVector(FP(3) / FP(5), FP::Zero, FP(4) / FP(5))},  // away from the caster
    };
    for (const Case& k : cases) {
        RepeatTranslate t(Push(k.dest, FP(8), FP::Zero, FP(1)));
        TestActor* m = t.b.Monster(ActorEntitySide::SideDef, At(3, 4));
        t.Hit({m});
        t.b.StepUntil(FP(1));
        EXPECT_TRUE(Near(m->Position(), At(3, 4) + k.dir));
    }
}

// Three units at one per frame end in frame 3, and the finish is heard in frame 4. The re-aimed
// move has used one frame, then needs four for its new distance, so its finish comes in frame 6.
TEST(SkillRepeatTranslateHandle, ASceneHitSendsTheCasterThereAndASecondOneReAimsIt) {
    for (const bool reAim : {false, true}) {
        RepeatTranslate t(MoveToPoint(FP(8), FP::Zero));
        t.mgr->TriggerHitSceneEvent(1, kScene, At(0, 3));
        t.b.Step();
        EXPECT_TRUE(Near(t.hero->Position(), At(0, 1)));
        if (reAim) {
            // The caster stands near (0, 1) by now, so the new distance is 4 and the unit already
            // covered no longer counts.
            t.mgr->TriggerHitSceneEvent(1, kScene, At(4, 1));
            EXPECT_EQ(t.handle->m_curMoveDist, FP::Zero);
            EXPECT_EQ(t.handle->m_expectedMoveDist, FP(4));
        }
        t.b.StepUntil(FP(2));
        EXPECT_TRUE(Near(t.hero->Position(), reAim ? At(4, 1) : At(0, 3)));
        EXPECT_EQ(t.FreeEntries(), 1u);  // one entry all along
        // The end comes the frame after the distance is covered.
        ASSERT_EQ(t.finishes.size(), 1u);
        EXPECT_EQ(t.finishes[0], (HeardFinish{reAim ? 6u : 4u, 1}));
        EXPECT_TRUE(IsNull(t.handle->m_transTimer));
    }
}

TEST(SkillRepeatTranslateHandle, TheMoveToAPointSpeedsUpByItsGravity) {
    RepeatTranslate t(MoveToPoint(FP(8), FP(16)));
    // Gravity 16 adds 2 to the speed per frame. The fifth frame brings the arrival and no
    // movement, so four moves are listed.
    t.mgr->TriggerHitSceneEvent(1, kScene, At(0, 4));
    // Speeds 8, 10, 12 and 14 per second: moves 1, 1.25, 1.5 and the remaining 0.25.
    EXPECT_EQ(t.Moves(t.hero, 5), (std::vector<FP>{FP(1), FP(5) / FP(4), FP(3) / FP(2), FP(1) / FP(4)}));
    EXPECT_TRUE(Near(t.hero->Position(), At(0, 4)));
}

TEST(SkillRepeatTranslateHandle, DestroyingTheHandleGroundsTheMoversWithoutAnEnd) {
    RepeatTranslate t(Push(D::SKILL_MOVE_DEST_FORWARD, FP(8), FP::Zero, FP(3)));
    TestActor* m = t.b.Monster(ActorEntitySide::SideDef, At(0, 5));
    t.Hit({m});
    t.b.Step();
    // Cuts the push off after one of its three units; the frames stepped afterwards show that no
    // timer moves the actor any further.
    t.mgr->DestroyRepeatSkill(1);
    t.b.StepUntil(FP(1));
    EXPECT_EQ(m->Position(), TSVector(FP(-1), FP::Zero, FP(5)));
    EXPECT_EQ(t.FreeEntries(), 1u);
    EXPECT_TRUE(t.finishes.empty());
}

// The flash takes 3 off x and 1 off z, from (10, 5) to (7, 4), within the event itself: no frame
// is stepped before the position is checked.
TEST(SkillRepeatTranslateHandle, ASelfEventFlashesTheCaster) {
    SkillElemTranslate e = Repeat<SkillElemTranslate>(R::TriggerSelf);
    // Must equal the id passed to TriggerSelfEvent below, or the element would not answer.
    e.m_triggleRepeat.m_triggerSelfId = 4;
    e.m_transParam.m_destType = D::SKILL_FLASH_FORWARD;
    e.m_transParam.m_flashdistanceX = FP(3);
    e.m_transParam.m_flashdistanceY = FP(1);
    e.m_transParam.m_translateId = kTransId;
    RepeatTranslate t(std::move(e));
    t.hero->SetPosition(At(10, 5));
    t.mgr->TriggerSelfEvent(1, 4);
    EXPECT_EQ(t.hero->Position(), At(7, 4));
    // The end goes to the caster's current skill, and no active skill is running.
    EXPECT_TRUE(t.finishes.empty());
}

}  // namespace
}  // namespace BattleCore
