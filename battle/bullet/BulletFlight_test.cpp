// Pinned per-frame traces of the flight kinds and emitters in a battle with a small level map: a
// change of any flight, hit, timer or draw shows in the hash.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/fixmath/TraceHashTestUtil.h"
#include "battle/frame/BattleUtil.h"
#include "battle/level/BattleLevelLogic.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// Gives a unit vector in the ground plane, so the arguments set only the direction: (1, 1) becomes
// about (0.707, 0, 0.707).
TSVector Dir(int32_t x, int32_t z) { return TSVector(FP(x), FP::Zero, FP(z)).normalized(); }

// One battle at 30 frames a second with a level map 12 wide (x in −6..6) and 8 deep (z in −4..4), a
// hero at (0, −3) and monsters placed by the scenario. Elements outlive the battle, whose end pools
// the bullets.
struct Flight {
    explicit Flight(int32_t seed) : b(seed, 30) {
        rows[0].AttrType = static_cast<int32_t>(SkillAttrDamageType::ATTR_TYPE_DMG_NORMAL);
        rows[0].Param1 = FP(1);
        b.Start();
        level = std::make_unique<BattleSkillEditorLogic>(*b.context);
        level->LevelMapWidth = FP(6);
        // Both settings are half sizes measured from the centre: 6 gives the width of 12 and 4 the
        // depth of 8.
        level->LevelMapHigh = FP(4);
        b.context->logic = level.get();
        hero = b.Hero(At(0, -3));
        hero->ActorData_().AttrData().Atk = 40;
    }
    // The level is declared after the battle and so is destroyed before it. Clearing the pointer
    // first keeps the battle's own teardown from reaching a level that is gone.
    ~Flight() { b.context->logic = nullptr; }

    // A line-tested fly bullet element with shoot id 4 and no limit but the 20 s cap.
    SkillElemBullet& Bullet(FP speed) {
        // The deque keeps earlier elements in place when one is added, so the returned reference
        // stays valid after further calls. A vector could move them while bullets or a scenario
        // still refer to them.
        SkillElemBullet& e = bullets.emplace_back();
        e.m_impactData.m_shootId = 4;
        e.m_impactData.m_impcatMinInteravl = FP::Zero;
        e.m_bulletTestParam.m_type = SkillBulletTestType::LineRay;
        e.m_bulletData.m_initMoveSpeed = speed;
        return e;
    }
    // An emitter with a radius test of `radius`, firing without limit every `interval` seconds.
    SkillElemShootPoint& Emitter(FP radius, FP interval) {
        SkillElemShootPoint& e = emitters.emplace_back();
        e.m_impactData.m_shootId = 5;
        e.m_shootTestParam.m_type = SkillShootTestType::SHOOTTEST_RADIUS;
        e.m_shootTestParam.m_range.m_radiusOut = radius;
        e.m_shootFireCount.m_fireCount = 0;
        e.m_shootFireCount.m_fireInterval = interval;
        return e;
    }
    FlyBullet* Fire(const SkillElemBullet& e, ActorEntity* caster, TSVector pos, TSVector forward, ActorEntity* target = nullptr,
                    uint32_t skillId = 1) {
        BulletMgr& mgr = *b.context->bulletMgr;
        CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(e, nullptr);
        p.initPos = pos;
        p.initForward = forward;
        p.target = target;
        // The destination is the target's position at the moment of firing; it is a copied value
        // and does not move with the target.
        if (target) {
            p.hasDestPos = true;
            p.destPos = target->Position();
        }
        return mgr.CreateFlyBullet(mgr.CreateBaseParam(caster, skillId, rows), p);
    }
    // The hero is the caster in each case. The bound actor is the one an emitter follows, and is
    // null for one placed at a world point.
    ShootPointBullet* Place(const SkillElemShootPoint& e, ActorEntity* bind, uint32_t skillId = 1) {
        BulletMgr& mgr = *b.context->bulletMgr;
        return mgr.CreateShootPointBullet(mgr.CreateBaseParam(hero, skillId, rows), e, bind, nullptr, FP(1), false);
    }
    TestActor* Monster(TSVector pos) {
        TestActor* m = b.Monster(ActorEntitySide::SideDef, pos);
        // The order of creation is the index that the scenarios use, and also the order in which
        // the monsters enter the hash.
        monsters.push_back(m);
        return m;
    }
    size_t Live(uint32_t skillId = 0) const {
        size_t n = 0;
        // Skill id 0 counts every bullet. The condition is a bool, so it adds 1 or 0.
        for (const BattleCore::Bullet* bullet : b.context->bulletMgr->m_listBullet) n += skillId == 0 || bullet->m_skillId == skillId;
        return n;
    }
    // Taken after the step, from the state the battle is left in. The order of the additions is
    // part of the result, so a new or moved field changes all pinned values.
    uint64_t FrameHash() const {
        const BattleContext& ctx = *b.context;
        Fnv h;
        h.Add(static_cast<uint64_t>(b.frame));
        h.Add(ctx.random.DrawCount());
        h.Add(hero->Position());
        h.Add(static_cast<uint64_t>(hero->ActorData_().HP()));
        for (const TestActor* m : monsters) {
            h.Add(m->Position());
            h.Add(static_cast<uint64_t>(m->ActorData_().HP()));
        }
        for (const BattleCore::Bullet* bullet : ctx.bulletMgr->m_listBullet) {
            h.Add(static_cast<uint64_t>(bullet->GetTypeId()));
            h.Add(static_cast<uint64_t>(bullet->m_skillId));
            h.Add(bullet->transform->position());
            if (const auto* fly = dynamic_cast<const FlyBullet*>(bullet)) {
                // Speed and damage factors are hashed besides the position, so a wrong value shows
                // in the frame it arises and not only when a later hit uses it.
                h.Add(fly->m_currFlyVel);
                h.Add(fly->m_damageRatio);
                h.Add(fly->m_reboundDamageRate);
            } else if (const auto* sp = dynamic_cast<const ShootPointBullet*>(bullet)) {
                h.Add(sp->m_scaleCurNum);
                h.Add(sp->m_lastDis);
                h.Add(static_cast<uint64_t>(sp->m_damageFunc.m_curHitCount));
            }
        }
        return h.h;
    }

    // Members are destroyed in reverse order, so the rows and both element stores, declared before
    // the battle, are still there when its end returns the bullets to their pools. Keep them above
    // it.
    std::array<SkillAttrDamageData, 1> rows{};
    std::deque<SkillElemBullet> bullets;
    std::deque<SkillElemShootPoint> emitters;
    CastBattle b;
    std::unique_ptr<BattleSkillEditorLogic> level;
    TestActor* hero = nullptr;
    std::vector<TestActor*> monsters;
    // Scenario state its checks read.
    std::vector<BattleCore::Bullet*> watched;
    // Its meaning belongs to the scenario: the highest rebound count, the frames spent near a
    // crest, the bullets a shield took or the turns of an emitter.
    int32_t seen = 0;
    std::vector<int> lastHit;
    std::vector<int32_t> lastHp;
};

// RunScenario calls setup once, then for each frame the first hook, the step, the second hook and
// the hash. What a scenario must remember between frames lives in its Flight, so the shared list
// can be run again.
struct Scenario {
    const char* name;
    int frames;
    // Before the first frame.
    std::function<void(Flight&)> setup;
    // Before each frame (1, 2, ...) is stepped; may be empty.
    std::function<void(Flight&, int)> beforeFrame;
    // After each frame; may be empty. Asserts what the scenario is about.
    std::function<void(Flight&, int)> afterFrame;
    // One value for the whole run. On a mismatch the test prints the scenario's name and the value
    // it got in hex.
    uint64_t pinned;
};

// Asserts that no monster lost hit points twice within `frames` frames.
void HitSpacing(Flight& f, int frame, int frames) {
    // Only the first call fills these. The -1000 lets a first hit pass at any frame, as 1 + 1000
    // is above every spacing used, and 1000 is the hit points a monster starts with.
    f.lastHit.resize(f.monsters.size(), -1000);
    f.lastHp.resize(f.monsters.size(), 1000);
    for (size_t i = 0; i < f.monsters.size(); ++i) {
        const int32_t hp = f.monsters[i]->ActorData_().HP();
        // Compares with the value of the previous call, so it must run each frame: two losses
        // between calls would count as one. With a spacing of 15, hits at frames 9 and 24 pass and
        // hits at 9 and 23 fail.
        if (hp == f.lastHp[i]) continue;
        EXPECT_GE(frame - f.lastHit[i], frames) << "monster " << i << " at frame " << frame;
        f.lastHit[i] = frame;
        f.lastHp[i] = hp;
    }
}

void Ring(Flight& f, int count, FP radius, TSVector center = TSVector::zero) {
    for (int i = 0; i < count; ++i) {
        // Starts straight ahead and goes round in equal steps: six monsters stand at 0, 60, 120,
        // 180, 240 and 300 degrees.
        const TSVector d = TSQuaternionUtil::RotateYAxis(TSVector::forward, FP(360) * FP(i) / FP(count));
        f.Monster(center + d * radius);
    }
}

const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> list = {
        {"EdgeRebound", 150,
         [](Flight& f) {
             // At 30 frames a second this is 0.3 a frame, or 45 over the 150 frames, which leaves
             // room for all four edge crossings on a map of 12 by 8.
             SkillElemBullet& e = f.Bullet(FP(9));
             e.m_bulletData.m_bulletScopeType = BulletScopeType::TouchReflect;
             e.m_bulletData.m_reboundCount = 3;
             e.m_bulletData.m_reboundDamageRate = Tenths(8);
             e.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitThrough;
             // Far more than the three monsters here, so that the edges and not the hits end the
             // bullets.
             e.m_bulletData.m_hitThroughCount = 20;
             f.Monster(At(3, 2));
             f.Monster(At(-4, 1));
             f.Monster(At(1, -1));
             for (const TSVector& d : {Dir(1, 1), Dir(-1, 2), Dir(3, 1)}) f.watched.push_back(f.Fire(e, f.hero, At(0, -3), d));
         },
         nullptr,
         [](Flight& f, int frame) {
             for (BattleCore::Bullet* w : f.watched) {
                 const auto* fly = static_cast<FlyBullet*>(w);
                 // A bullet that has ended lies in the pool, so its count is read only while it
                 // lives. The maximum over the three bullets and all frames is kept for the last
                 // check.
                 if (!fly->m_isDestoryed) f.seen = std::max(f.seen, fly->m_viewCount);
             }
             if (frame == 150) {
                 EXPECT_EQ(f.seen, 3) << "every rebound was taken";
                 EXPECT_EQ(f.Live(), 0u) << "the fourth crossing ends them";
             }
         },
         0x1ae0e9c12a373251ull},
        {"EdgeDestroy", 60,
         [](Flight& f) {
             SkillElemBullet& e = f.Bullet(FP(12));
             e.m_bulletData.m_bulletScopeType = BulletScopeType::TouchDestroy;
             // The nearest line of flight, the one up and to the left, passes about 2.1 from this
             // monster.
             f.Monster(At(-3, 3));
             for (const TSVector& d : {Dir(0, 1), Dir(1, 0), Dir(-1, 1), Dir(1, -1)}) f.Fire(e, f.hero, At(0, -3), d);
         },
         nullptr,
         [](Flight& f, int frame) {
             // The longest way out, up and to the left, crosses the left edge after 6 × √2 at 0.4 a frame.
             if (frame == 20) {
                 // The other three are out by now: down and to the right after about 4 frames, to
                 // the right after 15, and straight up after 7 / 0.4, about 18.
                 EXPECT_EQ(f.Live(), 1u);
             }
             if (frame == 23) {
                 // 6 × √2 is about 8.5, which at 0.4 a frame takes a little over 21 frames.
                 EXPECT_EQ(f.Live(), 0u);
             }
         },
         0x29b3a3091ccb8a6cull},
        {"RandomTurns", 120,
         [](Flight& f) {
             SkillElemBullet& e = f.Bullet(FP(5));
             SkillFlyBulletMoveMode& m = e.m_bulletData.m_flyBulletMoveMode;
             m.m_flyBulletMoveType = FlyBulletMoveType::MoveRandomChangeDir;
             // The times between turns are drawn from 0.1 to 0.4 s, which is 3 to 12 frames.
             m.m_selectMinTime = Tenths(1);
             m.m_selectMaxTime = Tenths(4);
             m.m_minDegree = FP(-70);
             m.m_maxDegree = FP(70);
             m.m_degreeChangeSpeed = FP(240);
             e.m_bulletData.m_bulletScopeType = BulletScopeType::TouchReflect;
             e.m_bulletData.m_reboundCount = 10;
             e.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitThrough;
             e.m_bulletData.m_hitThroughCount = 10;
             Ring(f, 5, FP(2), At(0, 1));
             for (int i = 0; i < 4; ++i) f.Fire(e, f.hero, At(i - 2, -3), Dir(i - 1, 2));
         },
         nullptr,
         [](Flight& f, int frame) {
             if (frame == 120) {
                 // At the slowest, a turn each 0.4 s, a bullet that lives all 4 s turns ten times.
                 // Four such bullets with two draws a turn make 80, so the bound leaves room for
                 // bullets that end early.
                 EXPECT_GT(f.b.context->random.DrawCount(), 40u) << "the turn timers drew their times and angles";
             }
         },
         0x28838488a0fcb1d8ull},
        {"BallisticArc", 75,
         [](Flight& f) {
             SkillElemBullet& e = f.Bullet(FP(4));
             e.m_bulletData.m_hasGravity = true;
             e.m_bulletData.m_gravity = FP(10);
             TestActor* near = f.Monster(At(2, 1));
             TestActor* far = f.Monster(At(-3, 3));
             // Thrown from a height: the arc rises and falls on the target.
             for (TestActor* t : {near, far}) {
                 // The direction handed over is the plain difference to the target. It is not of
                 // unit length and points down from the height of 1, so the upward speed checked
                 // in frame 1 has to come from the arc and not from this vector.
                 const TSVector from = TSVector(FP::Zero, FP(1), FP(-3));
                 f.watched.push_back(f.Fire(e, f.hero, from, t->Position() - from, t));
             }
         },
         nullptr,
         [](Flight& f, int frame) {
             // Index 1 is the throw at the far monster, since bullets are watched in the order
             // they are fired.
             const auto* arc = static_cast<FlyBullet*>(f.watched[1]);
             if (frame == 1) {
                 EXPECT_TRUE(arc->m_hasGravity);
                 EXPECT_GT(arc->m_currFlyVel.y, FP::Zero);
             }
             if (frame == 75) {
                 // The far target is about 6.7 away over the ground, which at a speed of 4 is some
                 // 1.7 s, or 50 frames, of level flight, so 75 frames leave a margin.
                 for (const TestActor* m : f.monsters) EXPECT_LT(m->ActorData_().HP(), 1000) << "both arcs landed";
             }
         },
         0x3b46c2e75e393130ull},
        {"SineWeave", 90,
         [](Flight& f) {
             SkillElemBullet& e = f.Bullet(FP(4));
             SkillFlyBulletMoveMode& m = e.m_bulletData.m_flyBulletMoveMode;
             m.m_flyBulletMoveType = FlyBulletMoveType::MoveSin;
             m.m_frequency = Tenths(5);
             m.m_amplitude = Tenths(15);
             e.m_bulletData.m_bulletScopeType = BulletScopeType::TouchDestroy;
             e.m_bulletData.m_hitActorType = SkillBulletHitActorType::HitThrough;
             // Four monsters stand along the way, at x = -3, -1, 1 and 3. Five allowed hits mean
             // that none of them can end the bullet before the edge.
             e.m_bulletData.m_hitThroughCount = 5;
             for (int x = -3; x <= 3; x += 2) f.Monster(At(x, 1));
             f.watched.push_back(f.Fire(e, f.hero, At(-5, 0), Dir(1, 0)));
         },
         nullptr,
         [](Flight& f, int frame) {
             const auto* w = static_cast<FlyBullet*>(f.watched[0]);
             // The amplitude is 1.5, but positions are seen only once a frame and may step over
             // the very top, so 1.4 counts as the crest.
             if (!w->m_isDestoryed && w->transform->position().z > Tenths(14)) ++f.seen;
             if (frame == 90) {
                 EXPECT_GT(f.seen, 0) << "the weave reached its crest";
                 // From x = -5 to the edge at 6 is 11, which at 4 a second takes 2.75 s, about 83
                 // of the 90 frames.
                 EXPECT_EQ(f.Live(), 0u) << "out at the right edge";
             }
         },
         0xcb054a83d5349aaaull},
        {"Homing", 90,
         [](Flight& f) {
             SkillElemBullet& e = f.Bullet(FP(5));
             e.m_bulletData.m_lockTarget = true;
             // This is 4 degrees a frame. The target starts about 76 degrees off the direction of
             // fire, so the bullet needs some 19 frames to turn towards it.
             e.m_bulletData.m_lockTargetDegreeSpeed = FP(120);
             e.m_bulletData.m_onlyHurtTarget = true;
             // Range 30 at speed 5 lasts 6 s, twice the scenario, so the range cannot be what ends
             // the bullet.
             e.m_bulletData.m_shootRange = FP(30);
             TestActor* t = f.Monster(At(4, -2));
             // Stands on the first line of flight and must still come away unhurt.
             f.Monster(At(0, 2));
             // Fired straight up the z axis; the target stands to the right.
             f.watched.push_back(f.Fire(e, f.hero, At(0, -3), Dir(0, 1), t));
         },
         [](Flight& f, int frame) {
             // The target walks up the right side.
             if (frame % 3 == 0) f.monsters[0]->SetPosition(f.monsters[0]->Position() + TSVector(FP::Zero, FP::Zero, Tenths(1)));
         },
         [](Flight& f, int frame) {
             if (frame == 90) {
                 EXPECT_LT(f.monsters[0]->ActorData_().HP(), 1000);
                 EXPECT_EQ(f.monsters[1]->ActorData_().HP(), 1000) << "only the target can be hurt";
                 EXPECT_EQ(f.Live(), 0u);
             }
         },
         0xcffc92d52e273169ull},
        {"ShieldEmitter", 90,
         [](Flight& f) {
             SkillElemShootPoint& s = f.Emitter(Tenths(15), FP(1));
             s.m_disableImpact = true;
             s.m_disableImpactBulletCount = 5;
             s.m_position.m_moveType = SkillShootPointPosMoveType::FollowActor;
             s.m_shootPointLife.m_lifeType = SkillShootPointLifeType::LifeSepearte;
             // Ten seconds is 300 frames, well past the 90 run here, so a shield that ends in time
             // was ended by its bullet count.
             s.m_shootPointLife.m_lifeTime = FP(10);
             f.watched.push_back(f.Place(s, f.hero));
             f.Monster(At(-2, 3));
             f.Monster(At(2, 3));
             f.Bullet(FP(6));
         },
         [](Flight& f, int frame) {
             // The monsters take turns to shoot at the hero, who sidesteps.
             if (frame % 6 == 1) {
                 TestActor* m = f.monsters[static_cast<size_t>(frame / 6 % 2)];
                 f.Fire(f.bullets[0], m, m->Position(), f.hero->Position() - m->Position());
             }
             if (frame % 20 == 0) f.hero->SetPosition(f.hero->Position() + TSVector(Tenths(5), FP::Zero, FP::Zero));
         },
         [](Flight& f, int frame) {
             auto* s = static_cast<ShootPointBullet*>(f.watched[0]);
             // Keeps the last count seen while the emitter lived, because the object belongs to
             // the pool afterwards.
             if (!s->m_isDestoryed) f.seen = s->m_shiledFunc.m_impactBulletCount;
             if (frame == 90) {
                 EXPECT_GE(f.seen, 5);
                 EXPECT_TRUE(s->m_isDestoryed) << "the shield ended at its count";
                 EXPECT_LT(f.hero->ActorData_().HP(), 1000) << "later bullets got through";
             }
         },
         0x79894ae2330df61eull},
        {"ScalingEmitter", 120,
         [](Flight& f) {
             SkillElemShootPoint& s = f.Emitter(FP(1), Tenths(2));
             s.m_position.m_type = SkillElemPositionType::WorldPoint;
             s.m_position.m_worldPos = At(0, 1);
             SkillShootPointScaleParam& sc = s.m_position.m_ScaleParam;
             sc.m_ScaleRotateType = SkillScaleType::SCALE_OUT_INT_WARD;
             sc.m_delayTimeScale = Tenths(2);
             sc.m_durationTimeScale = FP(1);
             sc.m_reentryDelayTime = Tenths(3);
             sc.m_movescaleSpeed = FP(3);
             sc.m_LoopScale = true;
             sc.m_effectfollowScale = true;
             s.m_shootFireCount.m_delayStart = Tenths(3);
             s.m_shootFireCount.m_minTargetImpactDurTime = Tenths(5);
             s.m_shootFireCount.m_maxShootTargetNum = 2;
             // The ring lies 2 from the centre while the area starts with radius 1, so only growth
             // can bring its members in; the seventh monster, in the middle, is in reach from the
             // start.
             Ring(f, 6, FP(2), At(0, 1));
             f.Monster(At(0, 1));
             f.watched.push_back(f.Place(s, nullptr));
         },
         nullptr,
         [](Flight& f, int frame) {
             const auto* s = static_cast<ShootPointBullet*>(f.watched[0]);
             if (frame == 6) {
                 // At 30 frames a second the 0.3 s delay ends with frame 9, so frame 6 must show
                 // no fire and frame 9 exactly one.
                 EXPECT_EQ(s->m_damageFunc.m_currFireCount, 0) << "the first fire waits 0.3 s";
             }
             if (frame == 9) {
                 EXPECT_EQ(s->m_damageFunc.m_currFireCount, 1);
             }
             // A failed ASSERT returns from this function only: the checks below are skipped for
             // the frame and the run goes on.
             ASSERT_LE(s->m_damageFunc.m_shootData.m_listTarget.size(), 2u);
             HitSpacing(f, frame, 15);  // 0.5 s
             if (frame == 120) {
                 int hurt = 0;
                 for (const TestActor* m : f.monsters) hurt += m->ActorData_().HP() < 1000;
                 // A fire handles the first two actors its area finds, cooled-down ones included, so
                 // the ring members found later are never reached.
                 EXPECT_EQ(hurt, 4);
             }
         },
         0xc35b1131ffcf7ab4ull},
        {"BacktrackingEmitter", 120,
         [](Flight& f) {
             SkillElemShootPoint& s = f.Emitter(Tenths(8), Tenths(1));
             s.m_position.m_moveType = SkillShootPointPosMoveType::FollowActorRotate;
             SkillShootPointRotateParam& r = s.m_position.m_rotateParma;
             r.m_distance = FP(1);
             r.m_moveRotateSpeed = FP(60);
             r.m_exParam.m_distType = SkillShootPointDistType::MoveOnce;
             // The emitter's distance moves between 1 and 3 from the hero while the ring stands at
             // 2, so the area passes over the ring both on the way out and on the way back.
             r.m_exParam.m_targetDis = FP(3);
             r.m_exParam.m_initSpeed = FP(4);
             r.m_exParam.m_acceleration = FP(2);
             r.m_exParam.m_isBacktrackLoop = true;
             r.m_exParam.m_backtrackParam.m_backtrackCnt = 2;
             r.m_exParam.m_backtrackParam.m_maxValKeepTime = Tenths(3);
             r.m_exParam.m_backtrackParam.m_minValKeepTime = Tenths(2);
             // Thirty fires at 0.1 s take about 3 s, or 90 frames, which lets the end by count
             // fall inside the 120 frames.
             s.m_shootFireCount.m_fireCount = 30;
             s.m_shootFireCount.m_minTargetImpactDurTime = Tenths(4);
             s.m_shootFireCount.m_maxShootTargetNum = 1;
             Ring(f, 8, FP(2), At(0, -3));
             f.watched.push_back(f.Place(s, f.hero));
         },
         nullptr,
         [](Flight& f, int frame) {
             const auto* s = static_cast<ShootPointBullet*>(f.watched[0]);
             // Reads the counters only while the emitter lives, so the turn count checked at the
             // end is the last live one.
             if (!s->m_isDestoryed) {
                 f.seen = static_cast<int32_t>(s->m_curBacktrackCnt);
                 ASSERT_LE(s->m_damageFunc.m_shootData.m_listTarget.size(), 1u);
             }
             HitSpacing(f, frame, 12);  // 0.4 s
             if (frame == 120) {
                 EXPECT_GE(f.seen, 2);
                 EXPECT_TRUE(s->m_isDestoryed) << "ended after its 30 fires";
             }
         },
         0xe1bf2c6d5cc5249full},
        {"ForcedDestroy", 60,
         [](Flight& f) {
             SkillElemBullet& e = f.Bullet(FP(2));
             e.m_bulletData.m_bulletScopeType = BulletScopeType::TouchReflect;
             // Enough rebounds that the edges do not end a bullet before the forced removal is
             // checked.
             e.m_bulletData.m_reboundCount = 50;
             SkillElemShootPoint& s = f.Emitter(FP(1), Tenths(5));
             s.m_position.m_moveType = SkillShootPointPosMoveType::FollowActor;
             f.Monster(At(5, 3));
             // Has the same caster under skill 2, to show that a removal goes by caster and skill
             // together and not by caster alone.
             f.Place(s, f.hero, 2);
         },
         [](Flight& f, int frame) {
             const uint32_t id = f.hero->ActorID;
             // Fires at frames 1, 9 and 17, which gives the three live bullets expected at frame
             // 19, and again from frame 25 on. The direction changes with the frame: -1, 0 or 1 in
             // x.
             if (frame % 8 == 1) f.Fire(f.bullets[0], f.hero, At(0, -3), Dir(frame % 3 - 1, 1));
             // Registered before frame 20: that frame removes the pair's bullets without updating them.
             if (frame == 20) f.b.context->bulletMgr->ForceDestroySkillBullet(id, 1);
             // With no bullet of the pair live the registration stays and takes the next one.
             if (frame == 40) f.b.context->bulletMgr->ForceDestroySkillBullet(id, 3);
             // The bullet is created before the step and is gone after it, so no frame ends with
             // it live.
             if (frame == 45) f.Fire(f.bullets[0], f.hero, At(0, -3), Dir(0, 1), nullptr, 3);
         },
         [](Flight& f, int frame) {
             BulletMgr& mgr = *f.b.context->bulletMgr;
             if (frame == 19) {
                 EXPECT_EQ(f.Live(1), 3u);
             }
             if (frame == 20) {
                 EXPECT_EQ(f.Live(1), 0u);
                 EXPECT_EQ(f.Live(2), 1u) << "another skill's emitter stays";
                 EXPECT_EQ(mgr.m_destroySkillBulletDataMgr.Count(), 0u);
             }
             if (frame == 44) {
                 // Registered at frame 40 and still waiting after five steps, since skill 3 has
                 // had no bullet yet.
                 EXPECT_EQ(mgr.m_destroySkillBulletDataMgr.Count(), 1u);
             }
             if (frame == 45) {
                 EXPECT_EQ(f.Live(3), 0u);
                 // Taking the one bullet uses up the registration, so a later shot of the same
                 // skill would live.
                 EXPECT_EQ(mgr.m_destroySkillBulletDataMgr.Count(), 0u);
             }
             if (frame == 60) {
                 // Five more were fired from frame 25 on; the low bound allows for some having
                 // ended by a hit.
                 EXPECT_GE(f.Live(1), 2u) << "later bullets of the pair live";
             }
         },
         0x6547f92d45477ea7ull},
    };
    return list;
}

uint64_t RunScenario(const Scenario& s) {
    // Every run builds its own battle from the same seed, so any difference between two runs of a
    // scenario comes from outside the battle.
    Flight f(77);
    s.setup(f);
    Fnv trace;
    for (int frame = 1; frame <= s.frames; ++frame) {
        if (s.beforeFrame) s.beforeFrame(f, frame);
        f.b.Step();
        if (s.afterFrame) s.afterFrame(f, frame);
        // Folds each frame into one value, so a difference that appears in a single frame and
        // heals later still changes the result.
        trace.Add(f.FrameHash());
    }
    return trace.h;
}

TEST(BulletFlight, PinnedTracesRepeatAfterOtherBattles) {
    const auto& list = Scenarios();
    std::vector<uint64_t> first;
    for (const Scenario& s : list) {
        // The values got here, not the pinned ones, are the reference for the second pass.
        // Repeatability is thus still tested when a rule changes and the pinned values no longer
        // match.
        first.push_back(RunScenario(s));
        EXPECT_EQ(first.back(), s.pinned) << s.name << std::hex << " 0x" << first.back();
    }
    // Again, in the other order: every run follows a different battle than before.
    for (size_t i = list.size(); i-- > 0;) EXPECT_EQ(RunScenario(list[i]), first[i]) << list[i].name;
}

}  // namespace
}  // namespace BattleCore
