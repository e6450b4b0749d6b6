/*
 * Plays a one-element skill in a small battle and checks where the caster goes, when it arrives
 * and which ends are reported. TranslateCast builds the battle, casts skill 1 and samples the hero
 * after each frame, so the tests read positions by frame index. At the default 10 frames per
 * second, path[i] belongs to time (i + 1) / 10 s. Jumps, interrupted jumps, slides, the
 * configuration check and flashes each have a test of their own.
 */
#include "battle/skill/SkillTranslateHandle.h"

#include <gtest/gtest.h>

#include "battle/fixmath/TSMath.h"
#include "battle/skill/SkillTranslateTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;
using D = SkillMoveDestType;
using E = SkillTriggleEvent;

// Shared by the translate element and its watcher; the two must match for an end to be recorded.
constexpr int32_t kJumpTransId = 7;

SkillElemTranslate Translate(D dest, E startType, FP start, E stopType, FP stop) {
    SkillElemTranslate t = Timed<SkillElemTranslate>(startType, start, stopType, stop);
    t.m_transParam.m_destType = dest;
    t.m_transParam.m_translateId = kJumpTransId;
    return t;
}

// Skill 1: an active skill with a 2 s clip holding one translate element and a watcher of its end.
struct TranslateCast {
    explicit TranslateCast(SkillElemTranslate elem, int32_t fps = 10, TSVector heroPos = TSVector::zero) : b(99, fps) {
        SkillDispData d;
        d.m_allElemAnimation.emplace().push_back(MainAnim(FP(2)));
        d.m_allElemTranslate.emplace().push_back(std::move(elem));
        d.m_allElemEffect.emplace().push_back(testing::FinishWatcher(kJumpTransId));
        b.Skill(1, SkillType::ACTIVE_SKILL, std::move(d), FP(2));
        // Has to precede the creation of the hero: the actors made this way add the movement
        // component on entering the map, and OnStart gives up without one.
        testing::UseMovableActors(b);
        b.Start();
        hero = b.Hero(heroPos);
        monster = b.Monster(ActorEntitySide::SideDef, At(4, 6));
        testing::RecordFinishes(b, hero, finishes);
    }
    // Starts the skill without stepping the battle. The handle stays null when no play is running
    // or when its last handle is not a translate handle, which is how a refused element shows.
    void Cast(ActorEntity* target) {
        CasterOf(hero).PlaySkill(1, target, true, false);
        SkillPlayData* p = CasterOf(hero).RunningPlays().empty() ? nullptr : CasterOf(hero).RunningPlays()[0];
        handle =
            p && !p->m_handleList.empty() ? dynamic_cast<SkillTranslateHandle*>(p->m_handleList.back().get()) : nullptr;
    }
    // Steps to `until`, recording the hero's position after each frame.
    void Run(FP until) {
        // Works on absolute battle time, so a second call carries on from the first and appends to
        // the same path.
        while (b.context->time < until) {
            b.Step();
            path.push_back(hero->Position());
            translating.push_back(hero->BuffMgr->m_translate);
        }
    }
    // Ending the battle stops the cast, which may still report.
    std::vector<HeardFinish> finishes;
    // Declared after finishes because members are destroyed in reverse order: the battle goes
    // first, while the vector its callback writes to still exists.
    CastBattle b;
    TestActor* hero = nullptr;
    TestActor* monster = nullptr;
    SkillTranslateHandle* handle = nullptr;
    std::vector<TSVector> path;
    std::vector<bool> translating;
};

bool Near(FP a, FP b, FP tol = FP::EN3) {
    return TSMath::Abs(a - b) <= tol;
}

TEST(SkillTranslateHandle, JumpsLandWhenTheElementsWindowEnds) {
    struct Case {
        const char* name;
        D dest;
        E stopType;
        FP range;
        bool target;     // played with a target, which gives the cast its destination
        bool moveCmpt;   // the caster has a movement component
        bool moves;      // a jump runs, lands and reports its end
        TSVector land;   // where it lands (within the scatter)
        uint64_t draws;  // extra draws of the jump
    };
    // The scattered jump costs two draws. The in-place jump also has a range of 1 but costs none,
    // since that branch does not read the range.
    const Case cases[] = {
        {"to the destination", D::SKILL_JUMP_TO_POS, E::TimeEvent, FP::Zero, true, true, true, At(4, 6), 0},
        {"scattered by 1", D::SKILL_JUMP_TO_POS, E::TimeEvent, FP(1), true, true, true, At(4, 6), 2},
        {"in place", D::SKILL_MOVE_SELF_RANDE, E::TimeEvent, FP(1), false, true, true, At(0, 0), 0},
        {"no destination", D::SKILL_JUMP_TO_POS, E::TimeEvent, FP::Zero, false, true, false, At(0, 0), 0},
        {"stop at the clip's end", D::SKILL_JUMP_TO_POS, E::AnimStopEvent, FP::Zero, true, true, false, At(0, 0), 0},
        {"no movement component", D::SKILL_JUMP_TO_POS, E::TimeEvent, FP::Zero, true, false, false, At(0, 0), 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SkillElemTranslate e = Translate(k.dest, E::TimeEvent, Tenths(2), k.stopType, Tenths(8));
        e.m_transParam.m_gravity = FP(20);
        e.m_transParam.m_range = k.range;
        TranslateCast t(std::move(e));
        // The selector offers no actor, so it cannot supply a target to a cast made without one.
        t.b.context->skillTargetSelector = [](ActorEntity&, uint32_t) -> ActorEntity* { return nullptr; };
        // Done before the cast because the handle looks the component up when its element starts.
        if (!k.moveCmpt) t.hero->RemoveCmpt<ActorMoveCmpt>();
        t.Cast(k.target ? t.monster : nullptr);
        ASSERT_NE(t.handle, nullptr);
        // Taken after the cast but before the element starts at 0.2 s, so draws made by the cast
        // itself are left out.
        const uint64_t before = t.b.context->random.DrawCount();
        t.Run(Tenths(15));
        EXPECT_EQ(t.b.context->random.DrawCount() - before, k.draws);
        if (!k.moves) {
            EXPECT_EQ(t.hero->Position(), At(0, 0));
            EXPECT_TRUE(t.finishes.empty());
            continue;
        }
        // The jump starts in the frame of 0.2 s and lands 0.6 s later, exactly on its point.
        ASSERT_EQ(t.finishes.size(), 1u);
        EXPECT_EQ(t.finishes[0].frame, 8u);
        // Index 7 is frame 8, at 0.8 s. The hero must still be there when the run ends at 1.5 s.
        const TSVector landed = t.path[7];
        EXPECT_EQ(t.hero->Position(), landed);
        EXPECT_EQ(landed, t.hero->TranslatePos());
        // With a range of 0 this demands an exact landing; with 1 it allows the scatter on each
        // axis.
        EXPECT_LE(TSMath::Abs(landed.x - k.land.x), k.range);
        EXPECT_LE(TSMath::Abs(landed.z - k.land.z), k.range);
        EXPECT_EQ(landed.y, FP::Zero);
        // Half-way through the window the caster is half-way along the straight line.
        EXPECT_TRUE(Near(t.path[4].x, landed.x / FP(2), Tenths(1)));
        EXPECT_TRUE(Near(t.path[4].z, landed.z / FP(2), Tenths(1)));
        // Frame 5 is in mid-air, and in frame 8 the landing has already cleared the mark.
        EXPECT_TRUE(t.translating[4]);
        EXPECT_FALSE(t.translating[7]);
    }
}

TEST(SkillTranslateHandle, AJumpRisesOnItsArcAndLandsWhenTheWindowEnds) {
    // A window of 0.2 s to 0.8 s: T = 0.6, start speed T x g / 2, peak g x T^2 / 8 half-way.
    struct Case {
        FP gravity;
        FP startSpeed;
        FP peak;
    };
    // For gravity 20 the start speed is 0.6 x 20 / 2 = 6 and the peak 20 x 0.36 / 8 = 0.9;
    // doubling gravity doubles both.
    for (const Case& k : {Case{FP(20), FP(6), Tenths(9)}, Case{FP(40), FP(12), Tenths(18)}}) {
        SCOPED_TRACE(k.gravity.AsFloat());
        SkillElemTranslate e = Translate(D::SKILL_JUMP_TO_POS, E::TimeEvent, Tenths(2), E::TimeEvent, Tenths(8));
        e.m_transParam.m_gravity = k.gravity;
        TranslateCast t(std::move(e));
        t.Cast(t.monster);
        ASSERT_NE(t.handle, nullptr);
        // Pauses just after the start at 0.2 s, so the start speed is read while the cast is still
        // running.
        t.Run(Tenths(3));
        EXPECT_TRUE(Near(t.handle->m_upInitSpeed, k.startSpeed));
        t.Run(Tenths(15));
        // path[i] is the frame at (i + 1) / 10 s; the jump's first step is 0.1 s after its start,
        // so the heights at 0.1 ... 0.6 s into it are 5/9, 8/9, 1, 8/9, 5/9 of the peak, then 0.
        const int32_t ninths[] = {0, 0, 5, 8, 9, 8, 5, 0};
        ASSERT_GE(t.path.size(), 8u);
        // The first two frames are on the ground before and at the start. In frame 3, 0.1 s in,
        // gravity 20 gives 0.6 - 0.1 = 0.5, which is 5/9 of 0.9.
        for (size_t i = 0; i < 8; ++i) {
            EXPECT_TRUE(Near(t.path[i].y, k.peak * FP(ninths[i]) / FP(9), FP(1) / FP(100)))
                << "frame " << i + 1 << ": " << t.path[i].y.AsFloat();
        }
        EXPECT_EQ(t.path[7], t.hero->TranslatePos());
        ASSERT_EQ(t.finishes.size(), 1u);
        EXPECT_EQ(t.finishes[0].frame, 8u);
    }
}

TEST(SkillTranslateHandle, AJumpCutShortEndsOnTheGroundWhereItIs) {
    SkillElemTranslate e = Translate(D::SKILL_JUMP_TO_POS, E::TimeEvent, Tenths(2), E::TimeEvent, Tenths(8));
    TranslateCast t(std::move(e));
    t.Cast(t.monster);
    // At 0.5 s the jump is 0.3 s into its 0.6 s window, so x lies between the start and the
    // target's 4.
    t.Run(Tenths(5));
    const TSVector mid = t.hero->Position();
    EXPECT_GT(mid.x, FP::Zero);
    EXPECT_LT(mid.x, FP(4));
    CasterOf(t.hero).StopAllSkill();
    // The interrupted jump drops straight down: x and z stay, and the target is not reached.
    EXPECT_EQ(t.hero->Position(), TSVector(mid.x, FP::Zero, mid.z));
    EXPECT_FALSE(t.hero->BuffMgr->m_translate);
    ASSERT_EQ(t.finishes.size(), 1u);
    // Runs past 0.8 s, when the jump would have landed, to show that the timer is gone and no
    // second end is reported.
    t.Run(FP(1));
    EXPECT_EQ(t.hero->Position(), TSVector(mid.x, FP::Zero, mid.z));
    EXPECT_EQ(t.finishes.size(), 1u);
}

TEST(SkillTranslateHandle, SlidesSpeedUpEveryFrameUntilTheElementStops) {
    struct Case {
        D dest;
        FP sign;
    };
    // Forward is toward negative x and back toward positive x, whichever way the target lies.
    for (const Case& k : {Case{D::SKILL_MOVE_DEST_FORWARD, FP(-1)}, Case{D::SKILL_MOVE_DEST_BACK, FP(1)}}) {
        SkillElemTranslate e = Translate(k.dest, E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
        e.m_transParam.m_initSpeed = FP(2);
        e.m_transParam.m_accelSpeed = FP(1);
        TranslateCast t(std::move(e), 30);
        t.Cast(t.monster);
        // Goes on for a second after the element's stop, so movement that outlasted the slide
        // would show in the final position.
        t.Run(FP(2));
        // 30 steps of speed x step, the speed growing by 1/30 after each: 2 + 435/900.
        EXPECT_TRUE(Near(t.hero->Position().x, k.sign * (FP(2) + FP(435) / FP(900))));
        // The monster stands at (4, 6), yet z stays 0: a slide ignores the target.
        EXPECT_EQ(t.hero->Position().z, FP::Zero);
        EXPECT_EQ(t.hero->Position().y, FP::Zero);
        ASSERT_EQ(t.finishes.size(), 1u);
        EXPECT_EQ(t.finishes[0].frame, 30u);
        EXPECT_FALSE(t.translating[10]);  // a slide does not mark the caster
    }
}

TEST(SkillTranslateHandle, ASlideNeedsASpeedOrAnAcceleration) {
    struct Case {
        D dest;
        FP speed, accel;
        bool refused;
    };
    // A negative speed counts as none, and a jump passes with both values at zero because the
    // check covers slides alone.
    const Case cases[] = {
        {D::SKILL_MOVE_DEST_FORWARD, FP::Zero, FP::Zero, true}, {D::SKILL_MOVE_DEST_BACK, FP(-1), FP::Zero, true},
        {D::SKILL_MOVE_DEST_FORWARD, FP::Zero, FP(1), false},   {D::SKILL_MOVE_DEST_BACK, FP(1), FP::Zero, false},
        {D::SKILL_JUMP_TO_POS, FP::Zero, FP::Zero, false},
    };
    for (const Case& k : cases) {
        SkillElemTranslate e = Translate(k.dest, E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
        e.m_transParam.m_initSpeed = k.speed;
        e.m_transParam.m_accelSpeed = k.accel;
        SkillTranslateHandle h(e);
        std::string field;
        const std::string answer = h.CheckElementConfig(field);
        EXPECT_EQ(answer.empty(), !k.refused);
        if (k.refused) {
            EXPECT_EQ(answer, "should set trans speed or accel speed when move forward");
            EXPECT_EQ(field, "m_transParam.m_initSpeed");
        }
        // A refused slide is not built, so the caster never moves.
        TranslateCast t(std::move(e), 10, At(1, 1));
        t.Cast(t.monster);
        EXPECT_EQ(t.handle == nullptr, k.refused);
    }
}

TEST(SkillTranslateHandle, AFlashMovesAtOnceAndReportsUnderTheCurrentSkill) {
    SkillElemTranslate e = Translate(D::SKILL_FLASH_FORWARD, E::TimeEvent, FP::Zero, E::TimeEvent, FP(1));
    e.m_transParam.m_flashdistanceX = FP(3);
    e.m_transParam.m_flashdistanceY = FP(1);
    TranslateCast t(std::move(e), 10, At(10, 5));
    t.Cast(t.monster);
    // Checked before any step: the flash happens within the cast itself, from (10, 5) to (10 - 3,
    // 5 - 1).
    EXPECT_EQ(t.hero->Position(), At(7, 4));
    ASSERT_EQ(t.finishes.size(), 1u);
    // Frame 0, heard by skill 1.
    EXPECT_EQ(t.finishes[0], (HeardFinish{0, 1}));
    t.Run(Tenths(15));
    EXPECT_EQ(t.hero->Position(), At(7, 4));
    // The element's own stop at 1 s adds no second end, since a flash leaves no timer to stop.
    EXPECT_EQ(t.finishes.size(), 1u);
}

}  // namespace
}  // namespace BattleCore
