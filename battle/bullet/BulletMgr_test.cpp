/*
 * Runs scripted bullets through a whole battle and checks how the manager creates, updates,
 * delays, force-destroys and pools them. The test bullet lives a set number of updates, can fail
 * its creation or run a callback, and logs its updates and its pooling. The fixture starts the
 * battle, fires for the hero and reads the live list and the caster's bullet count. The tests
 * compare the log in order, because that order shows how the manager walks its list.
 */
#include "battle/bullet/BulletMgr.h"

#include <gtest/gtest.h>

#include <functional>

#include "battle/bullet/FlyBullet.h"
#include "battle/bullet/LightChainBullet.h"
#include "battle/bullet/RayBullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/skill/SkillTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

class TestBullet;

struct TestBulletParam {
    int32_t life = 1;  // updates until it ends
    FP delay = FP::Zero;
    bool fail = false;
    std::function<void(TestBullet&)> onUpdate;
    std::vector<std::string>* log = nullptr;
    std::string name;
};

class TestBullet : public BulletKind<TestBullet> {
public:
    std::string name() const override { return "TestBullet"; }
    int32_t GetTypeId() const override { return 3; }
    // With p.fail set this fails after BaseCreate has succeeded, so the bullet is already
    // registered with its caster and the failure path has something to undo.
    bool Create(const CreateBulletBaseParam& base, const TestBulletParam& p) {
        if (!BaseCreate(base)) return false;
        if (p.fail) return false;
        m_life = p.life;
        m_needDelayDestroyTime = p.delay;
        m_onUpdate = p.onUpdate;
        m_log = p.log;
        m_tag = p.name;
        return true;
    }
    bool Update(FP, FP) override {
        if (m_log) m_log->push_back("update " + m_tag);
        if (m_onUpdate) m_onUpdate(*this);
        // The countdown comes after the callback, so life 1 ends on the first update and life 5
        // survives four.
        return --m_life > 0;
    }
    // A "pooled" entry with no "update" entry before it in the same step means the bullet went
    // without being updated.
    void OnDestroy() override {
        if (m_log) m_log->push_back("pooled " + m_tag);
    }

    std::string m_tag;

private:
    int32_t m_life = 0;
    std::function<void(TestBullet&)> m_onUpdate;
    std::vector<std::string>* m_log = nullptr;
};

struct BulletFixture : ::testing::Test {
    void SetUp() override {
        b.Start();
        caster = b.Hero();
        mgr = b.context->bulletMgr;
    }
    TestBullet* Fire(const std::string& name, int32_t life = 1, uint32_t skillId = 7, FP delay = FP::Zero) {
        TestBulletParam p;
        p.name = name;
        p.life = life;
        p.delay = delay;
        p.log = &log;
        return Fire(p, skillId);
    }
    TestBullet* Fire(const TestBulletParam& p, uint32_t skillId = 7) {
        CreateBulletBaseParam base = mgr->CreateBaseParam(caster, skillId, {});
        // The bullet is aimed at the side opposite its caster. The first test reads this back: a
        // hero on SideAtk gives a target side that matches SideDef.
        base.side = ActorEntityHelper::GetEnemySide(*caster);
        return mgr->CreateBullet<TestBullet>(base, p);
    }
    std::vector<std::string> Live() const {
        std::vector<std::string> names;
        // The cast holds only while the live list contains nothing but TestBullets, so a test that
        // fires another kind through the manager can't use this helper.
        for (Bullet* x : mgr->m_listBullet) names.push_back(static_cast<TestBullet*>(x)->m_tag);
        return names;
    }
    int32_t RefCount() const { return CasterOf(caster).RepeatTriggerMgr()->m_bulletRefCount; }

    std::vector<std::string> log;  // outlives the battle, whose end pools the bullets
    CastBattle b;
    TestActor* caster = nullptr;
    BulletMgr* mgr = nullptr;
};

TEST_F(BulletFixture, CreationCountsInTheRepeatManagerAndPoolingCountsOut) {
    TestBullet* a = Fire("a", 2);
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(a->m_isDestoryed);
    EXPECT_EQ(a->m_casterActorId, caster->ActorID);
    EXPECT_EQ(a->m_source.m_skillId, 7u);
    EXPECT_EQ(a->m_casterSide, ActorEntitySide::SideAtk);
    EXPECT_TRUE(a->TargetSide().IsMatch(ActorEntitySide::SideDef));
    EXPECT_EQ(RefCount(), 1);
    TestBulletParam failing;
    failing.fail = true;
    EXPECT_EQ(Fire(failing), nullptr);  // made after BaseCreate, so counted and counted out
    EXPECT_EQ(RefCount(), 1);
    EXPECT_EQ(mgr->m_listBullet.size(), 1u);
    // Life 2 ends on the second step, and with no delay the bullet is pooled within that same
    // step.
    b.Step();
    b.Step();
    EXPECT_TRUE(mgr->m_listBullet.empty());
    EXPECT_TRUE(a->m_isDestoryed);
    EXPECT_EQ(RefCount(), 0);
    // The pool hands back the last object it took.
    EXPECT_EQ(Fire("b"), a);
}

TEST_F(BulletFixture, AKeptReferenceReachesItsBulletOnlyUntilItIsPooled) {
    TestBullet* a = Fire("a", 1, 7, FP::Half);
    const BulletRef<TestBullet> ref(a);
    // Taken before the object is reused, because the second life gets its own, higher number. That
    // number tells two bullets in one object apart.
    const uint64_t firstSeq = a->CreateSeq();
    EXPECT_EQ(ref.Get(), a);
    b.Step();
    ASSERT_EQ(mgr->m_listDelayDestroy.size(), 1u);
    EXPECT_EQ(ref.Get(), a) << "ended, but not pooled while it waits";
    while (!a->m_isDestoryed) b.Step();
    EXPECT_EQ(ref.Get(), nullptr);
    TestBullet* again = Fire("b", 5);
    ASSERT_EQ(again, a);
    EXPECT_EQ(ref.Get(), nullptr) << "the same object, another bullet";
    EXPECT_EQ(BulletRef<TestBullet>(again).Get(), again);
    EXPECT_GT(again->CreateSeq(), firstSeq);
    EXPECT_EQ(BulletRef<TestBullet>().Get(), nullptr);
}

TEST_F(BulletFixture, TheFactoryHandsBackTheLastPooledObjectOfEachKind) {
    BattleContext& ctx = *b.context;
    FlyBullet* fly = BulletFactory::CreateFlyBulletObejct(ctx);
    RayBullet* ray = BulletFactory::CreateRayBulletObject(ctx);
    LightChainBullet* chain = BulletFactory::CreateLightChainBullet(ctx);
    ShootPointBullet* point = BulletFactory::CreateShootPointBulletObject(ctx);
    // Each comes from its kind's pool of the battle and goes back to it.
    EXPECT_EQ(fly->m_memPool, &ctx.Pools().GetPool<FMemPool<FlyBullet>>());
    EXPECT_EQ(ray->m_memPool, &ctx.Pools().GetPool<FMemPool<RayBullet>>());
    EXPECT_EQ(chain->m_memPool, &ctx.Pools().GetPool<FMemPool<LightChainBullet>>());
    EXPECT_EQ(point->m_memPool, &ctx.Pools().GetPool<FMemPool<ShootPointBullet>>());
    EXPECT_EQ(&fly->Context(), &ctx);
    // Returning one object of each kind leaves it on top of its pool, so the next creation of a
    // fly bullet must give the same pointer with its destroyed flag cleared.
    fly->SelfDestroy();
    ray->SelfDestroy();
    chain->SelfDestroy();
    point->SelfDestroy();
    EXPECT_EQ(BulletFactory::CreateFlyBulletObejct(ctx), fly);
    EXPECT_FALSE(fly->m_isDestoryed);
    fly->SelfDestroy();
}

TEST_F(BulletFixture, NoBulletWithoutARepeatManager) {
    CasterOf(caster).RepeatTriggerMgr()->Destroy();
    EXPECT_EQ(Fire("a"), nullptr);
    EXPECT_TRUE(mgr->m_listBullet.empty());
    // A null caster fails the same way as a caster whose repeat manager was destroyed: the result
    // is null.
    CreateBulletBaseParam base = mgr->CreateBaseParam(nullptr, 7, {});
    EXPECT_EQ(mgr->CreateBullet<TestBullet>(base, TestBulletParam{}), nullptr);
}

TEST_F(BulletFixture, UpdateWalksFromTheLastAndKeepsTheOrderOfTheRest) {
    Fire("a", 5);
    Fire("b", 1);
    Fire("c", 5);
    Fire("d", 1);
    TestBulletParam spawner;
    spawner.name = "e";
    spawner.life = 5;
    spawner.log = &log;
    spawner.onUpdate = [this](TestBullet&) {
        // Five bullets are live when "e" updates, so it fires one and the list reaches the limit
        // of 6. The new bullet lands behind the backward walk and is first updated in the next
        // step.
        if (mgr->m_listBullet.size() < 6) Fire("late", 5);
    };
    Fire(spawner);
    b.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"update e", "update d", "pooled d", "update c", "update b", "pooled b",
                                             "update a"}));
    EXPECT_EQ(Live(), (std::vector<std::string>{"a", "c", "e", "late"}));
    log.clear();
    b.Step();
    EXPECT_EQ(log.front(), "update late");
}

TEST_F(BulletFixture, DestroyBulletSwapsTheLastIntoTheSlot) {
    TestBullet* a = Fire("a", 5);
    Fire("b", 5);
    Fire("c", 5);
    mgr->DestroyBullet(a);
    // The last bullet fills the hole: a, b, c without a becomes c, b. The update walk, in
    // contrast, keeps the order of the survivors.
    EXPECT_EQ(Live(), (std::vector<std::string>{"c", "b"}));
    EXPECT_TRUE(a->m_isDestoryed);
    mgr->DestroyBullet(a);  // not live: nothing
    EXPECT_EQ(mgr->m_listBullet.size(), 2u);
}

TEST_F(BulletFixture, ForcedDestructionRemovesThePairsBulletsWithoutUpdatingThem) {
    Fire("a", 5, 7);
    Fire("b", 5, 8);
    Fire("c", 5, 7);
    // This only marks the pair of caster and skill. The bullets go during the next step, when the
    // walk reaches them, which is why "pooled c" and "pooled a" enclose "update b".
    mgr->ForceDestroySkillBullet(caster->ActorID, 7);
    mgr->ForceDestroySkillBullet(caster->ActorID, 9);  // no live bullet of this pair
    b.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"pooled c", "update b", "pooled a"}));
    EXPECT_EQ(Live(), (std::vector<std::string>{"b"}));
    // The mark for skill 7 was used up by the bullets it removed. The mark for skill 9 met none
    // and stays, so it takes "d" below on its first step, before any update.
    EXPECT_FALSE(mgr->m_destroySkillBulletDataMgr.CheckDataExist(caster->ActorID, 7));
    EXPECT_TRUE(mgr->m_destroySkillBulletDataMgr.CheckDataExist(caster->ActorID, 9));
    log.clear();
    Fire("d", 5, 9);
    b.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"pooled d", "update b"}));
    EXPECT_EQ(mgr->m_destroySkillBulletDataMgr.Count(), 0u);
}

TEST_F(BulletFixture, DelayedBulletsWaitUnupdatedUntilTheirTimer) {
    TestBullet* a = Fire("a", 1, 7, FP::Half);
    b.Step();
    ASSERT_EQ(mgr->m_listDelayDestroy.size(), 1u);
    EXPECT_FALSE(a->m_isDestoryed);
    log.clear();
    // The wait counts from the step that ended the bullet, not from its creation, so it is still
    // waiting at 0.5 and gone by 0.6.
    b.StepUntil(FP::Half);
    EXPECT_TRUE(log.empty());
    b.StepUntil(FP::Half + FP::EN1);
    EXPECT_EQ(log, (std::vector<std::string>{"pooled a"}));
    EXPECT_TRUE(mgr->m_listDelayDestroy.empty());

    TestBullet* c = Fire("c", 1, 7, FP(1));
    Fire("d", 5);
    b.Step();
    log.clear();
    // Clearing pools the live bullets first and then the waiting ones, and cancels the pending
    // timers.
    mgr->ClearBullet();
    EXPECT_EQ(log, (std::vector<std::string>{"pooled d", "pooled c"}));
    EXPECT_TRUE(c->m_isDestoryed);
    log.clear();
    b.StepUntil(b.context->time + FP(2));
    EXPECT_TRUE(log.empty());  // the timer never fires
    EXPECT_EQ(RefCount(), 0);
}

TEST_F(BulletFixture, ListCastsTakeAtMostThreeNewActors) {
    TestBullet* a = Fire("a", 5);
    std::vector<ActorEntity*> actors;
    for (int i = 0; i < 5; ++i) actors.push_back(b.Monster());
    std::vector<ActorEntity*> got;
    EXPECT_FALSE(a->UpdateNewHitActor(nullptr, got));
    // The result says that there was a list to look at, not that somebody new was hit: the third
    // call still returns true with an empty output. Each call replaces the output and skips actors
    // met before, so five actors come out as three, two and none.
    EXPECT_TRUE(a->UpdateNewHitActor(&actors, got));
    EXPECT_EQ(got, (std::vector<ActorEntity*>{actors[0], actors[1], actors[2]}));
    EXPECT_TRUE(a->UpdateNewHitActor(&actors, got));
    EXPECT_EQ(got, (std::vector<ActorEntity*>{actors[3], actors[4]}));
    EXPECT_TRUE(a->UpdateNewHitActor(&actors, got));
    EXPECT_TRUE(got.empty());
    EXPECT_EQ(a->ListInHitActor().size(), 5u);
}

TEST_F(BulletFixture, BattleEndPoolsEveryBullet) {
    Fire("a", 5);
    Fire("b", 1, 7, FP(3));
    b.Step();
    BattleCoreMgr::DestroyBattle(*b.battle);
    b.battle.reset();
    // "b" was still in its three-second delay when the battle ended. Waiting bullets are pooled
    // too, after the live ones, so its entry comes last.
    EXPECT_EQ(log.back(), "pooled b");
}

}  // namespace
}  // namespace BattleCore
