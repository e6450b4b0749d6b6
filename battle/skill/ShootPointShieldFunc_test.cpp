/*
 * Checks a shoot area that destroys enemy fly bullets instead of hurting actors. Most tests drive
 * a ShootPointShieldFunc by hand: InitFunc loads the shield settings, Fire puts bullets into the
 * battle's bullet manager, TryFire runs one pass, and Live and m_impactBulletCount show what was
 * absorbed. The last test lets a real emitter run the same logic frame by frame. Settings in
 * shield must be changed before InitFunc or before the emitter is created.
 */
#include <gtest/gtest.h>

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/skill/ShootPointFunc.h"
#include "battle/skill/SkillShootUtil.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// A hero with a shield around (0, 0) and monsters that leave standing fly bullets of radius 0.2.
struct ShieldFixture : ::testing::Test {
    // The hero and the shooter are on opposite sides, and the boss shares the shooter's side. The
    // radius is 2 and the rectangle 6 by 1, so a test switches shape by changing only m_type.
    void SetUp() override {
        b.Start();
        hero = b.Hero(At(0, -5));
        shooter = b.Monster(ActorEntitySide::SideDef, At(0, 10));
        TestActorStats bossStats;
        bossStats.boss = true;
        boss = b.Spawn(bossStats, ActorEntitySide::SideDef, At(2, 10));
        bullet.m_bulletTestParam.m_type = SkillBulletTestType::SphereRay;
        bullet.m_bulletTestParam.m_radius = Tenths(2);
        shield.m_disableImpact = true;
        shield.m_shootTestParam.m_type = SkillShootTestType::SHOOTTEST_RADIUS;
        shield.m_shootTestParam.m_range.m_radiusOut = FP(2);
        shield.m_shootTestParam.m_rect.m_width = FP(1);
        shield.m_shootTestParam.m_rect.m_length = FP(6);
    }
    FlyBullet* Fire(ActorEntity* caster, TSVector pos) {
        BulletMgr& mgr = *b.context->bulletMgr;
        CreatFlyBulletParam p = CreatFlyBulletParam::CreateParam(bullet, nullptr);
        p.initPos = pos;
        p.initForward = TSVector::forward;
        return mgr.CreateFlyBullet(mgr.CreateBaseParam(caster, 1, {}), p);
    }
    // Only addresses are compared and f is not dereferenced, so this can be asked about a bullet
    // that has already been destroyed.
    bool Live(const Bullet* f) const {
        const auto& list = b.context->bulletMgr->m_listBullet;
        return std::find(list.begin(), list.end(), f) != list.end();
    }
    // Calling this again starts a new count: the tests expect m_impactBulletCount to hold only
    // what was destroyed since the latest call.
    void InitFunc() {
        func.Init(*b.context, 1, shield, hero);
        func.SetPosition(TSVector::zero);
        func.SetForward(TSVector::right * FP(3));
    }
    bool TryFire() { return func.TryFire(b.context->time, 0, ActorEntityHelper::GetEnemySide(*hero)); }

    SkillElemBullet bullet;
    SkillElemShootPoint shield;
    CastBattle b{1234, 10};
    TestActor* hero = nullptr;
    TestActor* shooter = nullptr;
    TestActor* boss = nullptr;
    ShootPointShieldFunc func;
};

TEST_F(ShieldFixture, DestroysEnemyBulletsInsideItsArea) {
    struct Case {
        SkillShootTestType type;
        TSVector pos;
        bool destroyed;
    };
    // The rectangle lies along +x (the normalised forward): 6 long, 1 wide.
    for (const Case& c : {Case{SkillShootTestType::SHOOTTEST_RADIUS, At(0, 2), true},
                          Case{SkillShootTestType::SHOOTTEST_RADIUS, TSVector(FP::Zero, FP::Zero, Tenths(23)), false},
                          Case{SkillShootTestType::SHOOTTEST_RANGE, At(-2, 0), true},
                          Case{SkillShootTestType::SHOOTTEST_RECT, At(3, 0), true},
                          Case{SkillShootTestType::SHOOTTEST_RECT, At(0, 1), false},
                          Case{SkillShootTestType::SHOOTTEST_DYNAMIC_RAY, At(0, 0), false}}) {
        shield.m_shootTestParam.m_type = c.type;
        InitFunc();
        FlyBullet* f = Fire(shooter, c.pos);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(TryFire(), c.type != SkillShootTestType::SHOOTTEST_DYNAMIC_RAY) << static_cast<int>(c.type);
        EXPECT_EQ(!Live(f), c.destroyed) << static_cast<int>(c.type) << " " << c.pos.x.AsFloat() << "," << c.pos.z.AsFloat();
        EXPECT_EQ(func.m_impactBulletCount, c.destroyed ? 1 : 0);
        // A surviving bullet is removed so that the next case meets only its own.
        if (Live(f)) b.context->bulletMgr->DestroyBullet(f);
    }
}

TEST_F(ShieldFixture, SparesItsOwnSideBossesAndIgnoresTheRangeGainAndScale) {
    BuffGlobalAttrConfig gain;
    gain.Attr.DataType = static_cast<int16_t>(BattleGlobalAttrType::SkillAttckRangeEnhance);
    gain.Attr.AddType = 1;
    gain.Attr.Value = FP(2);
    hero->ActorData_().GlobalAttrData().AddAttrData(gain);
    // Forward is +x, so using this distance would move the centre to (5, 0), and the bullet at
    // (-1, 0) would be out of reach. It is destroyed, so the shield stays centred on its position.
    shield.m_shootTestParam.m_centerParam.m_distance = FP(5);
    InitFunc();
    func.SetScale(FP(3));
    FlyBullet* mine = Fire(hero, At(0, 1));
    FlyBullet* bossShot = Fire(boss, At(1, 0));
    // At 3 from the centre this bullet is outside the reach of 2.2. It would be inside if the
    // scale of 3 widened the radius to 6, so its survival shows that the scale is ignored.
    FlyBullet* far = Fire(shooter, At(0, 3));
    FlyBullet* near = Fire(shooter, At(-1, 0));
    EXPECT_TRUE(TryFire());
    EXPECT_TRUE(Live(mine));
    EXPECT_TRUE(Live(bossShot));
    EXPECT_TRUE(Live(far));
    EXPECT_FALSE(Live(near));
    // The two bullets still flying on the enemy side are the boss's and the far one. The second
    // argument decides whether boss bullets are listed, so false leaves only the far one.
    EXPECT_EQ(b.context->shootUtil->GetAllEnemyFlyBulletList(ActorEntitySide::SideAtk, true).size(), 2u);
    EXPECT_EQ(b.context->shootUtil->GetAllEnemyFlyBulletList(ActorEntitySide::SideAtk, false).size(), 1u);
}

TEST_F(ShieldFixture, EndsOnceItHasDestroyedItsMostBullets) {
    struct Case {
        int32_t most;
        std::vector<bool> answers;  // for two, four, then no bullets
    };
    // The count is 2 after the first pass and 6 after the second. With a limit of 3 the second
    // pass still destroys all four bullets and answers true; only the next call sees the limit
    // reached and returns false. A limit equal to the count, 6, ends it as well, 7 is not reached,
    // and 0 means no limit.
    for (const Case& c : {Case{3, {true, true, false}}, Case{0, {true, true, true}}, Case{6, {true, true, false}},
                          Case{7, {true, true, true}}}) {
        shield.m_disableImpactBulletCount = c.most;
        InitFunc();
        std::vector<bool> answers;
        for (int n : {2, 4, 0}) {
            for (int i = 0; i < n; ++i) Fire(shooter, TSVector(Tenths(i), FP::Zero, FP::Zero));
            answers.push_back(TryFire());
        }
        EXPECT_EQ(answers, c.answers) << c.most;
        EXPECT_EQ(func.m_impactBulletCount, 6);
    }
}

TEST_F(ShieldFixture, AShieldEmitterAbsorbsBulletsEveryFrameUntilItsCount) {
    shield.m_disableImpactBulletCount = 3;
    shield.m_position.m_type = SkillElemPositionType::WorldPoint;
    shield.m_position.m_worldPos = At(0, 0);
    shield.m_shootPointLife.m_lifeType = SkillShootPointLifeType::LifeSepearte;
    // A life of 10 s is far longer than the six frames run here, so the emitter can only end
    // through its bullet count.
    shield.m_shootPointLife.m_lifeTime = FP(10);
    bullet.m_bulletData.m_initMoveSpeed = FP(10);
    BulletMgr& mgr = *b.context->bulletMgr;
    ShootPointBullet* e = mgr.CreateShootPointBullet(mgr.CreateBaseParam(hero, 1, {}), shield, At(0, 0), TSVector::forward,
                                                     nullptr, false);
    ASSERT_NE(e, nullptr);
    // With m_disableImpact set, the emitter has to run its shield function and not the damage one.
    EXPECT_EQ(e->m_func, &e->m_shiledFunc);
    // Bullets flying down the z axis through the shield, two a frame.
    int ended = 0;
    for (int frame = 1; frame <= 6 && ended == 0; ++frame) {
        for (int i = 0; i < 2; ++i) {
            FlyBullet* f = Fire(shooter, TSVector(Tenths(i), FP::Zero, FP(1)));
            ASSERT_NE(f, nullptr);
            // Fire aims bullets along +z, away from the centre, so the velocity is replaced to
            // send them back through the shield.
            f->m_currFlyVel = TSVector::back * FP(10);
        }
        b.Step();
        if (!Live(e)) ended = frame;
    }
    // Frame 1 absorbs two (they fly in with this frame's step); frame 2 two more (4 >= 3); frame 3 ends it.
    EXPECT_EQ(ended, 3);
    EXPECT_EQ(e->m_shiledFunc.m_skillId, 0u) << "destroyed with the emitter";
}

}  // namespace
}  // namespace BattleCore
