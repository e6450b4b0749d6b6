/*
 * Tests the repeat bullet element inside a small real battle and checks which bullets appear,
 * when, where and which way they fly. The fixture installs one element as skill 1, a test raises
 * an event through the hero's repeat manager, and Collect notes the bullets that are new since the
 * last look. The table tests call Reset before each case so that no bullet or timer carries over.
 * The last part plays a whole chain of elements that trigger one another and compares a hash of
 * every frame with pinned values and with repeated runs.
 */
#include "battle/skill/SkillRepeatBulletHandle.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "battle/bullet/BulletMgr.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/skill/SkillTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace BattleCore {
namespace {

using namespace testing;
using P = SkillElemPositionType;
using D = SkillBulletFireDir;
using R = SkillRepeatTriggleEvent;

// The id the elements listen for and the id their own bullets carry. They differ, because an
// element that listens for its own shoot id is refused.
constexpr int32_t kTrigger = 7;
constexpr int32_t kOwn = 8;
constexpr int32_t kFps = 10;

FP Frames(int32_t n) {
    // The time of n frames in seconds: at 10 frames per second, Frames(5) is 0.5.
    return FP::One / FP(kFps) * FP(n);
}

// A repeat bullet element of skill 1 listening to `event`; its bullets fly at speed 1, so a fly
// bullet's velocity is its direction.
SkillElemBullet Element(R event, P position, D fireDir) {
    SkillElemBullet e = Repeat<SkillElemBullet>(event);
    // The same id goes into the shoot, self-trigger and translation fields, so one helper serves
    // every event and the tests pass kTrigger to whichever trigger they use.
    e.m_triggleRepeat.m_shootId = kTrigger;
    e.m_triggleRepeat.m_triggerSelfId = kTrigger;
    e.m_triggleRepeat.m_translateId = kTrigger;
    e.m_triggleRepeat.m_isMissTriggle = false;
    e.m_impactData.m_shootId = kOwn;
    e.m_bulletData.m_initMoveSpeed = FP(1);
    e.m_bulletData.m_position.m_type = position;
    e.m_bulletData.m_position.m_fireDir = fireDir;
    // Lets FireFromHit hand the enemy it found to the bullet as its target.
    e.m_bulletData.m_lockTarget = true;
    return e;
}

// A hero at the origin facing +z with skill 1 installed, and three monsters: m1 at (0, 5), m2 at
// (4, 5), m3 at (-6, 5).
struct SkillBulletRepeat : ::testing::Test {
    void Reset() {
        // Both lists hold plain pointers into the old battle. They are emptied with it, because a
        // new bullet could get an old address and Collect would then take it for one already seen.
        cb = std::make_unique<CastBattle>(1234, kFps);
        seen.clear();
        made.clear();
    }
    void StartWith(SkillElemBullet elem, std::optional<std::vector<SkillSubElemBullet>> changes = std::nullopt) {
        SkillDispData d;
        d.m_allElemBullet.emplace().push_back(std::move(elem));
        d.m_allSubElemBullet = std::move(changes);
        cb->Skill(1, SkillType::ATTACH_SKILL, std::move(d));
        cb->Start();
        hero = cb->Hero();
        m1 = cb->Monster(ActorEntitySide::SideDef, At(0, 5));
        m2 = cb->Monster(ActorEntitySide::SideDef, At(4, 5));
        m3 = cb->Monster(ActorEntitySide::SideDef, At(-6, 5));
        CasterOf(hero).PlaySkill(1, nullptr, true, false);
    }
    SkillRepeatMgr& Mgr() { return *CasterOf(hero).RepeatTriggerMgr(); }
    SkillRepeatBulletHandle* Handle() {
        SkillRepeatPlayData* p = Mgr().FindRepeatPlayData(1);
        // Null when the skill has no repeat play data or no handle in it, which is how a refused
        // element shows.
        if (!p || p->m_listHandle.empty()) return nullptr;
        return dynamic_cast<SkillRepeatBulletHandle*>(p->m_listHandle[0].get());
    }
    // The fly bullets that appeared since the last look, with the frame they appeared in.
    void Collect() {
        for (Bullet* bullet : cb->context->bulletMgr->m_listBullet) {
            // The insert reports success only for a pointer not met before, so a bullet is listed
            // once, with the frame of the first look. The cast relies on the tests here firing
            // nothing but fly bullets.
            if (seen.insert(bullet).second) made.push_back({cb->frame, static_cast<FlyBullet*>(bullet)});
        }
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            // Looking after every single step gives each bullet its exact frame; one look after n
            // steps would put the last frame on all of them.
            cb->Step();
            Collect();
        }
    }
    // Compares with a small tolerance, since normalised fixed-point directions are rounded.
    static bool Near(const TSVector& a, const TSVector& e) { return (a - e).magnitude() < FP::EN3; }
    static TSVector Dir(const FlyBullet* f) { return f->m_currFlyVel; }

    struct Made {
        uint32_t frame;
        // Not owned: the pointer may be read only while the bullet still flies, and merely
        // compared afterwards.
        FlyBullet* bullet;
    };
    std::unique_ptr<CastBattle> cb = std::make_unique<CastBattle>(1234, kFps);
    TestActor* hero = nullptr;
    TestActor* m1 = nullptr;
    TestActor* m2 = nullptr;
    TestActor* m3 = nullptr;
    std::set<Bullet*> seen;
    std::vector<Made> made;
};

TEST_F(SkillBulletRepeat, ABulletMayNotTriggerItself) {
    struct Case {
        R event;
        int32_t own;
        bool installed;
    };
    // The first three cases listen for 7 and produce 7, so no handle is installed. The fourth
    // produces 8 and is accepted. The last shares the number 7 as well, but a self-trigger does
    // not listen for shoot ids, so it passes.
    for (const Case& c : {Case{R::ShootEvent, kTrigger, false}, Case{R::HitSceneEvent, kTrigger, false},
                          Case{R::KillTarget, kTrigger, false}, Case{R::ShootEvent, kOwn, true},
                          Case{R::TriggerSelf, kTrigger, true}}) {
        Reset();
        SkillElemBullet e = Element(c.event, P::FromCaster, D::FireAsCasterForward);
        e.m_impactData.m_shootId = c.own;
        StartWith(std::move(e));
        EXPECT_EQ(Handle() != nullptr, c.installed) << static_cast<int>(c.event) << "/" << c.own;
    }
    std::string errField;
    SkillElemBullet looping = Element(R::ShootEvent, P::FromCaster, D::FireAsCasterForward);
    looping.m_impactData.m_shootId = kTrigger;
    // Asks the handle directly, outside a battle, to pin the exact text that goes into the
    // warning.
    SkillRepeatBulletHandle refused(looping);
    EXPECT_EQ(refused.CheckElementConfig(errField), "无效的shootid, 触发的shootid和产生的shootid不能一样");
}

TEST_F(SkillBulletRepeat, ShootEventsStartFromCasterTargetOrHitPoint) {
    // Starts and directions; `ignored` and `locked`: 1, 2 or 3 for m1, m2, m3, 0 for none.
    struct Shot {
        TSVector start;
        TSVector dir;
        int ignored;
        int locked;
    };
    struct Case {
        const char* name;
        P position;
        D fireDir;
        FP range;
        bool withTargets;
        std::vector<Shot> shots;
    };
    // The in-direction is +x while the bullet's forward is set to +z below, so a shot from the
    // target and a shot from the hit point cannot be mistaken for each other.
    const TSVector in = TSVector::right;
    const TSVector hitPos = At(2, 3);
    // In the jump cases the shot starts at m1 and leaves it out, so m2 at distance 4 beats m3 at
    // distance 6. With a range of 3 neither is reached and nothing is fired. A range of -1 stands
    // in the cases that do no search.
    const std::vector<Case> cases = {
        {"from the caster: one shot, also for an empty list",
         P::FromCaster,
         D::FireAsCasterForward,
         FP(-1),
         false,
         {{At(0, 0), TSVector::forward, 0, 0}}},
        {"from the caster at each accepted target",
         P::FromCaster,
         D::FireToTarget,
         FP(-1),
         true,
         {{At(0, 0), At(0, 5).normalized(), 0, 1}}},
        {"from targets: none for an empty list", P::FromTarget, D::FireAsInDir, FP(-1), false, {}},
        {"from each accepted target along its in-direction, skipping it",
         P::FromTarget,
         D::FireAsInDir,
         FP(-1),
         true,
         {{At(0, 5), in, 1, 0}}},
        {"from the target to the nearest other enemy",
         P::FromTarget,
         D::FireAsNearEnemy,
         FP(10),
         true,
         {{At(0, 5), TSVector::right, 1, 2}}},
        {"no other enemy in range: the shot is skipped", P::FromTarget, D::FireAsNearEnemy, FP(3), true, {}},
        {"from the hit point: none for an empty list", P::FromHitPoint, D::FireAsInDir, FP(-1), false, {}},
        {"from the hit point along the bullet's forward",
         P::FromHitPoint,
         D::FireAsInDir,
         FP(-1),
         true,
         {{hitPos, TSVector::forward, 1, 0}}},
        {"a world point fires nothing on a hit", P::WorldPoint, D::FireAsInDir, FP(-1), true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SkillElemBullet e = Element(R::ShootEvent, c.position, c.fireDir);
        // Set before StartWith, because the handle reads the range once when it is built.
        e.m_bulletData.m_position.m_distanceEnemy = c.range;
        StartWith(std::move(e));
        SkillTriggleShootData shot;
        shot.Reset(kTrigger);
        shot.m_bulletHitPos = hitPos;
        shot.m_bulletForward = TSVector::forward;
        if (c.withTargets) {
            shot.AddTarget(m1, false, false, in, FP(1));
            shot.AddTarget(m2, true, false, in, FP(1));  // a miss: not accepted
        }
        Mgr().TriggerShootEvent(1, shot);
        // Collected without a step in between: the shots must appear within the trigger call
        // itself, and their starts are read before anything moves.
        Collect();
        ASSERT_EQ(made.size(), c.shots.size());
        // Indexed by the numbers in the table, with 0 for no actor.
        const TestActor* actors[] = {nullptr, m1, m2, m3};
        for (size_t i = 0; i < made.size(); ++i) {
            const FlyBullet* f = made[i].bullet;
            EXPECT_TRUE(Near(f->m_initPos, c.shots[i].start)) << i;
            EXPECT_TRUE(Near(Dir(f), c.shots[i].dir)) << i;
            EXPECT_EQ(f->m_firstIgnorActor, actors[c.shots[i].ignored]) << i;
            EXPECT_EQ(f->m_lockTarget, actors[c.shots[i].locked]) << i;
        }
    }
}

TEST_F(SkillBulletRepeat, SceneAndScreenEdgeHitsTurnTheShot) {
    struct Case {
        const char* name;
        R event;
        P position;
        D fireDir;
        bool sphere;
        bool shortForm;  // a scene hit reported by its position only
        FP range;
        bool fired;
        TSVector start;
        TSVector dir;
    };
    // With this hit, normal and in-direction the expected values can be worked out by hand.
    // Reflecting (1, 0, -1) about +x gives (-1, 0, -1). From (1, 2) the monster m1 is about 3.2
    // away, m2 about 4.2 and m3 about 7.6, so a range of 10 picks m1 and a range of 0.5 finds
    // nobody.
    const TSVector hit = At(1, 2);
    const TSVector normal = TSVector::right;
    const TSVector in = TSVector(FP(1), FP::Zero, FP(-1));
    const TSVector toHit = hit.normalized();
    const TSVector reflected = TSVector(FP(-1), FP::Zero, FP(-1)).normalized();
    const TSVector toM1 = (At(0, 5) - hit).normalized();
    const std::vector<Case> cases = {
        {"a sphere from a wall starts two radii out", R::HitSceneEvent, P::FromHitPoint, D::FireAsNormal, true, false,
         FP(-1), true, At(2, 2), normal},
        {"a hit known by its position only fires upwards", R::HitSceneEvent, P::FromHitPoint, D::FireAsNormal, false,
         true, FP(-1), true, hit, TSVector::up},
        {"reflected off the wall", R::HitSceneEvent, P::FromHitPoint, D::FireAsReflect, false, false, FP(-1), true, hit,
         reflected},
        {"from the caster to the hit point", R::HitSceneEvent, P::FromCaster, D::FireFromCasterToPoint, false, false,
         FP(-1), true, At(0, 0), toHit},
        {"the caster's forward", R::HitSceneEvent, P::FromCaster, D::FireAsCasterForward, false, false, FP(-1), true,
         At(0, 0), TSVector::forward},
        {"a world point starts at the hit", R::HitSceneEvent, P::WorldPoint, D::FireAsNormal, false, false, FP(-1),
         true, hit, normal},
        {"the nearest enemy from the wall", R::HitSceneEvent, P::FromHitPoint, D::FireAsNearEnemy, false, false, FP(10),
         true, hit, toM1},
        {"no enemy in range: nothing", R::HitSceneEvent, P::FromHitPoint, D::FireAsNearEnemy, false, false, Tenths(5),
         false, hit, normal},
        {"a target position is no place to start from", R::HitSceneEvent, P::FromTarget, D::FireAsNormal, false, false,
         FP(-1), false, hit, normal},
        {"the screen edge pushes a sphere out too", R::TriggerScreenEdge, P::FromHitPoint, D::FireAsNormal, true, false,
         FP(-1), true, At(2, 2), normal},
        {"at the screen edge the caster's forward keeps the normal", R::TriggerScreenEdge, P::FromCaster,
         D::FireAsCasterForward, false, false, FP(-1), true, At(0, 0), normal},
        {"a world point is no place to start from at the edge", R::TriggerScreenEdge, P::WorldPoint, D::FireAsNormal,
         false, false, FP(-1), false, hit, normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        SkillElemBullet e = Element(c.event, c.position, c.fireDir);
        e.m_bulletData.m_position.m_distanceEnemy = c.range;
        if (c.sphere) {
            e.m_bulletTestParam.m_type = SkillBulletTestType::SphereRay;
            // Two radii of 0.5 move the start by 1 along the normal, from (1, 2) to (2, 2).
            e.m_bulletTestParam.m_radius = FP::Half;
        }
        StartWith(std::move(e));
        if (c.event == R::TriggerScreenEdge) {
            Mgr().TriggerScreenEdgeEvent(1, kTrigger, in, hit, normal);
        } else if (c.shortForm) {
            // This form carries no normal. The table expects the shot to go up, which then serves
            // as the normal.
            Mgr().TriggerHitSceneEvent(1, kTrigger, hit);
        } else {
            Mgr().TriggerHitSceneEvent(1, kTrigger, in, hit, normal, 0);
        }
        Collect();
        ASSERT_EQ(made.size(), c.fired ? 1u : 0u);
        // For cases that fire nothing, the start and direction in the table are fillers and are
        // not read.
        if (!c.fired) continue;
        EXPECT_TRUE(Near(made[0].bullet->m_initPos, c.start));
        EXPECT_TRUE(Near(Dir(made[0].bullet), c.dir));
    }
}

TEST_F(SkillBulletRepeat, AnUnknownPositionTypeIsNamedByItsNumber) {
    // Design data may carry a type the build does not know; it is refused, not a crash.
    StartWith(Element(R::HitSceneEvent, static_cast<P>(9), D::FireAsNormal));
    auto* sink = KyvGame::testing::InstallBLogSink();
    // Turns on the five lowest level bits so that the message reaches the sink; the old events are
    // cleared after that, so only this trigger's messages are searched.
    WukGame::BLogger::SetLevel(31);
    sink->events.clear();
    Mgr().TriggerHitSceneEvent(1, kTrigger, TSVector::right, At(1, 2), TSVector::right, 0);
    // Taken as a copy before the level is set back, so later logging cannot change what is
    // checked.
    const auto events = sink->events;
    WukGame::BLogger::SetLevel(0);
    Collect();
    EXPECT_TRUE(made.empty());
    bool named = false;
    // The text must contain the raw number 9, which shows that a type without a name is still
    // printed in a usable form.
    for (const auto& e : events) named = named || e.Message.find("Invalid skill fire type: 9, SkillId[1]") != std::string::npos;
    EXPECT_TRUE(named);
}

TEST_F(SkillBulletRepeat, SelfTriggerTurnsTheCaster) {
    struct Case {
        D fireDir;
        FP rotate;
        bool byTranslation;
        TSVector dir;
    };
    // A positive turn takes +x towards +z... and -x towards +z: (-1, 0, 0) turned by 90 is (0, 0, 1).
    for (const Case& c : {Case{D::FireAsCasterForward, FP(90), false, TSVector::forward},
                          Case{D::FireAsCasterForward, FP::Zero, true, TSVector::left},
                          Case{D::FireAsNormal, FP(-90), false, TSVector::left}}) {
        Reset();
        SkillElemBullet e =
            Element(c.byTranslation ? R::TranslateFinishEvent : R::TriggerSelf, P::FromCaster, c.fireDir);
        e.m_bulletData.m_position.m_fireDirRotate = c.rotate;
        StartWith(std::move(e));
        // The facing is set after the skill starts and just before the trigger, so the result
        // depends on the caster's facing at the moment of the event. The first case turns left by
        // 90 and ends at +z; the translation case has no turn and keeps left.
        hero->SetForward(TSVector::left);
        // A direction type that OnSelfTrigger does not handle starts from +z and not from the
        // caster. Turned by -90 that gives left, whereas starting from this backward facing would
        // give right, so the two can be told apart.
        if (c.fireDir == D::FireAsNormal) hero->SetForward(TSVector::back);
        if (c.byTranslation) {
            Mgr().TriggerTranslateFinEvent(1, kTrigger);
        } else {
            Mgr().TriggerSelfEvent(1, kTrigger);
        }
        Collect();
        ASSERT_EQ(made.size(), 1u);
        EXPECT_TRUE(Near(Dir(made[0].bullet), c.dir));
        EXPECT_TRUE(Near(hero->Forward(), c.dir)) << "the caster turns to its shot";
    }
}

struct LogLevelGuard {
    LogLevelGuard() {
        // The level is a set of bits that can only be asked for one at a time, so it is put
        // together from the bits 1 to 16.
        for (uint32_t bit = 1; bit <= 16; bit <<= 1) saved |= WukGame::BLogger::IsSetLevel(bit) ? bit : 0;
        sink = KyvGame::testing::InstallBLogSink();
        // Only adds to the saved level, so whatever was logged before still is.
        WukGame::BLogger::SetLevel(saved | 4);
    }
    // Restores the level even when a failed ASSERT leaves the test early.
    ~LogLevelGuard() { WukGame::BLogger::SetLevel(saved); }
    int Count(const std::string& text) const {
        int n = 0;
        // Counts messages, not occurrences: a message that contains the text twice adds one.
        for (const auto& ev : sink->events) n += ev.Message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    uint32_t saved = 0;
    KyvGame::testing::RecordingBLogSink* sink = nullptr;
};

// Triggers at frame 0 and again at frame 7, while a sequence may still be running. The second
// trigger is refused with a warning, yet it replaces the kept shot and resets the index, which is
// why the expected frames go on longer than one sequence would. The 20 steps in all reach the last
// expected volley.
TEST_F(SkillBulletRepeat, SequencesFireLaterAndRefuseASecondTrigger) {
    struct Case {
        const char* name;
        std::function<void(SkillBulletData&)> setup;
        std::vector<uint32_t> frames;  // frames with a new bullet, one entry per bullet
        int refused;                   // warnings for the trigger at frame 7
    };
    const std::vector<Case> cases = {
        {"two repeated volleys: three, the first one interval after the trigger",
         [](SkillBulletData& d) {
             // The volley at 5 raises the index to 1 and the trigger at 7 sets it back to 0. The
             // volleys at 10, 15 and 20 raise it to 1, 2 and 3, and 3 is above 2, so the timer
             // ends.
             d.m_seqTimeBulletNum = 2;
             d.m_seqTimeBulletInterval = Frames(5);
         },
         // The refused trigger at 7 restarted the count: a fourth volley.
         {5, 10, 15, 20},
         1},
        {"four directions: the first at once, the rest one interval apart",
         [](SkillBulletData& d) {
             // Indices 0, 1 and 2 fire at 0, 3 and 6. After the reset at 7 the running timer fires
             // index 0 again at 9, then 1, 2 and 3 at 12, 15 and 18.
             d.m_fireGroup.m_autoDegreeCount = 4;
             d.m_fireGroup.m_autoDegreeDelta = FP(10);
             d.m_fireGroup.m_needSeqFire = true;
             d.m_seqTimeBulletInterval = Frames(3);
         },
         // The refused trigger at 7 restarted the directions at the first.
         {0, 3, 6, 9, 12, 15, 18},
         1},
        {"fixed directions fire only their first",
         [](SkillBulletData& d) {
             // The timed directions need an automatic count above one, which is not set here. Each
             // trigger therefore fires at once without a timer, and the second one meets nothing
             // running and is not refused.
             d.m_fireGroup.m_groupType = SkillBulletFireGroupType::DirFixed;
             d.m_fireGroup.m_fixedDir = std::vector<int32_t>{0, 30};
             d.m_fireGroup.m_needSeqFire = true;
         },
         {0, 7},
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        // Made anew for each case, so the log level is put back before the next one starts.
        LogLevelGuard log;
        SkillElemBullet e = Element(R::TriggerSelf, P::FromCaster, D::FireAsCasterForward);
        c.setup(e.m_bulletData);
        StartWith(std::move(e));
        Mgr().TriggerSelfEvent(1, kTrigger);
        Collect();
        Steps(4);
        // Moved between two shots: the timer shots must start from the new place although their
        // record was kept at frame 0.
        hero->SetPosition(At(3, 0));  // later shots start where the caster is then
        Steps(3);
        Mgr().TriggerSelfEvent(1, kTrigger);
        Collect();
        Steps(13);
        ASSERT_EQ(made.size(), c.frames.size());
        for (size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(made[i].frame, c.frames[i]) << i;
            // No case fires during frame 4 itself, so the first shots after the move are at 5, 6
            // or 7 and all start at x = 3.
            const FP x = made[i].frame >= 4 ? FP(3) : FP::Zero;
            EXPECT_EQ(made[i].bullet->m_initPos.x, x) << i;
        }
        EXPECT_EQ(log.Count("createBulletInst failed.is already firing, skill : 1"), c.refused);
    }
}

TEST_F(SkillBulletRepeat, OnlyTheImmediateShotIsForcedProfound) {
    SkillElemBullet e = Element(R::TriggerSelf, P::FromCaster, D::FireAsCasterForward);
    // Two directions in sequence give exactly one shot from the trigger and one from the timer,
    // which is the pair the test compares.
    e.m_bulletData.m_fireGroup.m_autoDegreeCount = 2;
    e.m_bulletData.m_fireGroup.m_needSeqFire = true;
    e.m_bulletData.m_seqTimeBulletInterval = Frames(1);
    StartWith(std::move(e));
    // Set before the trigger, because CreateBulletInst reads the flag when it fires. The record
    // kept for the timer is copied before the flag is put in, so the second bullet goes without
    // it.
    Mgr().OnTriggerMustProfoundMeaning(1, true);
    Mgr().TriggerSelfEvent(1, kTrigger);
    Collect();
    Steps(2);
    ASSERT_EQ(made.size(), 2u);
    EXPECT_TRUE(made[0].bullet->m_isMustProfoundMeaning);
    EXPECT_FALSE(made[1].bullet->m_isMustProfoundMeaning);
}

TEST_F(SkillBulletRepeat, SubSkillChangesFollowTheSwitchLevel) {
    SkillSubElemBullet addDir;
    addDir.m_changeType = SkillBulletModifyType::AddBulletDir;
    addDir.m_addBulletDir.m_bulletDir = 30;
    // Ties the change to the switch level: it must be absent at the start, present at level 1 and
    // gone again at level 0.
    addDir.m_isUseSwitchLevel = true;
    addDir.m_switchParam.m_switchID = 1;
    std::vector<SkillSubElemBullet> changes;
    changes.push_back(std::move(addDir));
    StartWith(Element(R::TriggerSelf, P::FromCaster, D::FireAsCasterForward), std::move(changes));
    auto shots = [&] {
        // The list keeps growing through the test, so the shots of one trigger are the difference
        // in its size.
        const size_t before = made.size();
        Mgr().TriggerSelfEvent(1, kTrigger);
        Collect();
        return made.size() - before;
    };
    EXPECT_EQ(shots(), 1u);
    hero->ChangeSkillDispSwitchLevel(1);
    // Adding a direction turns the working copy's automatic group into a fixed one, and the next
    // trigger fires two bullets.
    EXPECT_EQ(Handle()->TrueElemData().m_bulletData.m_fireGroup.m_groupType, SkillBulletFireGroupType::DirFixed);
    EXPECT_EQ(shots(), 2u) << "the added direction";
    hero->ChangeSkillDispSwitchLevel(0);
    EXPECT_EQ(shots(), 1u) << "rebuilt from the element";
    // The element itself must keep its automatic group; if the changes were written into it, going
    // back to level 0 could not undo them.
    EXPECT_EQ(Handle()->ElemData().m_bulletData.m_fireGroup.m_groupType, SkillBulletFireGroupType::DirAuto);
}

TEST_F(SkillBulletRepeat, SharedFireLimitAndBulletsOutlivingTheirHandle) {
    SkillElemBullet e = Element(R::TriggerSelf, P::FromCaster, D::FireAsCasterForward);
    // Anything from FP::EN4 up makes the handle ask for a shared limit; the default of the other
    // tests is left alone.
    e.m_impactData.m_shareFireInterval = FP::Half;
    StartWith(std::move(e));
    Mgr().TriggerSelfEvent(1, kTrigger);
    Collect();
    ASSERT_EQ(made.size(), 1u);
    SkillRepeatPlayData* play = Mgr().FindRepeatPlayData(1);
    ASSERT_NE(play->m_shareShootlimit, nullptr);
    // Checked before the skill is dropped, since the play data must not be read after that.
    EXPECT_EQ(made[0].bullet->m_shareLimit, play->m_shareShootlimit.get());
    EXPECT_EQ(play->m_shareShootlimit->m_hitDurTime, FP::Half);
    // The skill is dropped while its bullet flies: the bullet goes on reading its element.
    CasterOf(hero).DestroyRepeatSkill(1);
    // The bullet still points at both records, so the manager must hold them once the handle and
    // the play data are gone.
    EXPECT_EQ(Mgr().m_retiredBulletData.size(), 2u) << "the element copy and the limit";
    Steps(3);
    // Three frames of 0.1 seconds at speed 1 bring it to z = 0.3, so it still reads its speed
    // after the handle's end.
    EXPECT_TRUE(Near(made[0].bullet->transform->position(), TSVector(FP::Zero, FP::Zero, Tenths(3))));
    // It hits m1 through the shared limit the dropped skill kept.
    Steps(50);
    EXPECT_TRUE(std::find(cb->context->bulletMgr->m_listBullet.begin(), cb->context->bulletMgr->m_listBullet.end(),
                          made[0].bullet) == cb->context->bulletMgr->m_listBullet.end());
}

SkillElemBullet Shot(int32_t ownShootId, FP speed, FP range) {
    SkillElemBullet e;
    e.m_impactData.m_shootId = ownShootId;
    e.m_bulletData.m_initMoveSpeed = speed;
    e.m_bulletData.m_shootRange = range;
    // A line has no radius, so the push away from the surface does not come into play in the
    // chain.
    e.m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
    return e;
}

// A cast fan (shoot id 1) whose hits jump on to the nearest other enemy (2), whose jumps make the
// caster fire timed volleys of a drawn pair (3), and whose misses at the end of their range bounce
// back as a fixed pair (4).
SkillDispData Chain() {
    // The ids form the chain: 1 triggers 2 and 4, and 2 triggers 3. No element listens for its own
    // id, so all are accepted, and none listens for 3 or 4, so every branch ends.
    SkillDispData d;
    d.m_allElemAnimation.emplace().push_back(MainAnim(Tenths(6)));
    SkillElemBullet fan = Shot(1, FP(10), FP(7));
    testing::Trigger(fan.m_triggleStart, SkillTriggleEvent::TimeEvent, Tenths(1));
    testing::Trigger(fan.m_triggleStop, SkillTriggleEvent::TimeEvent, FP(2));
    fan.m_bulletData.m_fireGroup.m_autoDegreeCount = 3;
    fan.m_bulletData.m_fireGroup.m_autoDegreeDelta = FP(25);
    // A bullet that has flown its range of 7 reports a scene hit, which gives the bounce its event
    // in a battle without walls.
    fan.m_bulletData.m_outRangeAction = SkillBulletOutRangeAction::ActionHitScene;
    d.m_allElemBullet.emplace().push_back(std::move(fan));

    SkillElemBullet jump = Shot(2, FP(8), FP(6));
    jump.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    jump.m_triggleRepeat.m_eventType = R::ShootEvent;
    jump.m_triggleRepeat.m_shootId = 1;
    jump.m_bulletData.m_position.m_type = P::FromTarget;
    jump.m_bulletData.m_position.m_fireDir = D::FireAsNearEnemy;
    // The search starts at the enemy just hit, so a neighbour within 6 of it is enough, however
    // far the hero stands.
    jump.m_bulletData.m_position.m_distanceEnemy = FP(6);
    jump.m_bulletData.m_lockTarget = true;
    jump.m_bulletData.m_lockTargetDegreeSpeed = FP(360);
    jump.m_bulletData.m_hitActorDamageRatio = FP::Half;
    d.m_allElemBullet->push_back(std::move(jump));

    SkillElemBullet volley = Shot(3, FP(9), FP(9));
    volley.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    volley.m_triggleRepeat.m_eventType = R::ShootEvent;
    volley.m_triggleRepeat.m_shootId = 2;
    // A number of 2 gives three volleys, 0.3 seconds apart. Jumps that land while they run are
    // refused but restart the count, so this path is covered by the trace too.
    volley.m_bulletData.m_seqTimeBulletNum = 2;
    volley.m_bulletData.m_seqTimeBulletInterval = Tenths(3);
    volley.m_bulletData.m_fireGroup.m_autoDegreeCount = 2;
    volley.m_bulletData.m_fireGroup.m_autoDegreeDelta = FP(10);
    // The random spread makes the directions depend on the battle's draws, so an extra or missing
    // draw changes the trace.
    volley.m_bulletData.m_fireGroup.m_degreeRandomDeltaMin = FP(-5);
    volley.m_bulletData.m_fireGroup.m_degreeRandomDeltaMax = FP(5);
    d.m_allElemBullet->push_back(std::move(volley));

    SkillElemBullet bounce = Shot(4, FP(7), FP(4));
    bounce.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    bounce.m_triggleRepeat.m_eventType = R::HitSceneEvent;
    bounce.m_triggleRepeat.m_shootId = 1;
    bounce.m_bulletData.m_position.m_type = P::FromHitPoint;
    bounce.m_bulletData.m_position.m_fireDir = D::FireAsReflect;
    bounce.m_bulletData.m_fireGroup.m_groupType = SkillBulletFireGroupType::DirFixed;
    // Two bullets leave each bounce, 20 degrees to either side of the reflected direction.
    bounce.m_bulletData.m_fireGroup.m_fixedDir = std::vector<int32_t>{-20, 20};
    d.m_allElemBullet->push_back(std::move(bounce));
    return d;
}

std::vector<uint64_t> RunChain(int32_t seed, int frames) {
    CastBattle b(seed, 30);
    SkillBaseConfg& skill = b.Skill(1, SkillType::ACTIVE_SKILL, Chain(), Tenths(6));
    skill.AttrDamageData[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
    skill.AttrDamageData[0].Param1 = FP(1);
    b.Start();
    TestActor* hero = b.Hero();
    hero->ActorData_().AttrData().Atk = 30;
    std::vector<TestActor*> monsters;
    // Seven monsters from x = -6 to 6 in steps of 2, with z going round 4, 5 and 6; the fifth, i =
    // 4, stands at (2, 5). They are close enough together for the jumps to find a neighbour.
    for (int i = 0; i < 7; ++i) monsters.push_back(b.Monster(ActorEntitySide::SideDef, At(2 * i - 6, 4 + i % 3)));
    std::vector<uint64_t> trace;
    std::set<int32_t> shootIds;
    for (int f = 0; f < frames; ++f) {
        BattleContext& ctx = *b.context;
        CastWhenIdle(hero, 1);
        WanderMonsters(ctx, monsters);
        b.Step();
        // Each frame gets a hash of its own, so the first differing entry of two traces names the
        // frame where they part. The bullets are added in list order, so a change in the order
        // they were made in counts as a difference as well.
        Fnv h = MonsterFrameHash(b, monsters);
        // The self-turning of the caster is part of the behaviour under test, so its facing goes
        // into the hash.
        h.Add(hero->Forward().x);
        for (Bullet* bullet : ctx.bulletMgr->m_listBullet) {
            h.Add(static_cast<uint64_t>(bullet->m_shootId));
            h.Add(bullet->transform->position().x);
            h.Add(bullet->transform->position().z);
            shootIds.insert(bullet->m_shootId);
        }
        trace.push_back(h.h);
    }
    // Every repeat element fired.
    EXPECT_EQ(shootIds, (std::set<int32_t>{1, 2, 3, 4}));
    EXPECT_GT(HurtCount(monsters), 3);
    return trace;
}

TEST(SkillBulletDeterminism, RepeatBulletsGiveTheSameTrace) {
    const auto first = RunChain(41, 240);
    // Pinned: a change of any start, direction, sequence time, refusal or draw shows here.
    EXPECT_EQ(first[60], 0x43a5a6aa0744cd89ull);
    EXPECT_EQ(first[120], 0xb84b598f9a234b8dull);
    EXPECT_EQ(first.back(), 0xb20f0f1001f0dacbull);
    EXPECT_EQ(RunChain(41, 240), first);
    // Another seed must differ in at least one frame, which shows that the hash really depends on
    // the draws.
    EXPECT_NE(RunChain(42, 240), first);
    // Run after a battle with a different seed, so any state left over between battles would show
    // as a changed trace.
    EXPECT_EQ(RunChain(41, 240), first) << "after another battle";
}

}  // namespace
}  // namespace BattleCore
