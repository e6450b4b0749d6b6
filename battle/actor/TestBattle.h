#pragma once

// For tests: the test actor, and the part every test battle shares: it holds the battle and its
// context, spawns test actors and steps frames with the stepper's clock (time = step × frame).
// A harness owns its manager and tables in a base listed before this one, so they outlive the battle.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/actor/ActorSM.h"
#include "battle/frame/Battle.h"
#include "battle/frame/BattleContext.h"
#include "battle/frame/BattleCoreMgr.h"
#include "battle/skill/SkillCaster.h"

namespace BattleCore::testing {

struct TestActorStats {
    ActorEntityType type = ActorEntityType::eMonster;
    uint32_t configId = 1;
    int32_t maxHp = 1000;
    int32_t hpCount = 1;
    int32_t shield = 0;
    FP radius = FP::Half;
    FP height = FP(1);
    FP diedDestroyTime = FP::Zero;
    FP appearTime = FP::Zero;
    FP revivalTime = FP::Zero;
    bool heroClass = false;
    bool dieDestroy = true;
    bool addRelive = false;
    bool addCaster = true;
    bool boss = false;
    bool failCreate = false;
};

class TestActor : public ActorEntity {
public:
    TestActor(BattleContext& context, const TestActorStats& stats) : ActorEntity(context), m_spec(stats) {}

    int32_t GetTypeId() const override { return m_spec.type == ActorEntityType::eHero ? 1 : 2; }
    uint32_t ActorConfigId() const override { return m_spec.configId; }
    ActorEntityType ActorType() const override { return m_spec.type; }
    bool IsDieDestroy() const override { return m_spec.dieDestroy; }
    bool IsHeroEntityClass() const override { return m_spec.heroClass; }
    bool IsBoss() const override { return m_spec.boss; }
    HeroRunData* FindHeroRunData() override { return runData; }
    void RecordDamage(int64_t damage) override { recordedDamage += damage; }
    void SetLibraryMainSkill(uint32_t libSkillId) override {
        if (m_spec.heroClass) mainSkill = libSkillId;
    }

    bool OnCreate(ActorEntityCreateData&) override { return !m_spec.failCreate; }
    bool OnInitActorAttr() override {
        ActorAttrData& base = ActorData_().BaseData();
        base.MaxHP = m_spec.maxHp;
        base.HpCount = m_spec.hpCount;
        base.Shield = m_spec.shield;
        ActorData_().RegAttrImpact(&attrList);
        return true;
    }
    void InitModelAttr() override {
        ConfigData->SetCapusRadius(m_spec.radius);
        ConfigData->SetCapusHeight(m_spec.height);
        ConfigData->m_diedDestroyTime = m_spec.diedDestroyTime;
        ConfigData->AppearAnimaTime = m_spec.appearTime;
        ConfigData->RevivalAnimaTime = m_spec.revivalTime;
    }
    bool OnEnterMap() override {
        if (m_spec.addCaster) AddSkillCaster();
        if (m_spec.addRelive) AddCmpt<ActorReliveCmpt>();
        if (m_spec.appearTime > FP::Zero) ActorEntityEventHelper::SendStateEvent(this, ActorStateEvent::Actor_EnterAppear);
        return true;
    }
    void OnUpdate() override { ++updates; }

    ActorAttrImpactMgr attrList{"test"};
    HeroRunData* runData = nullptr;
    int64_t recordedDamage = 0;
    uint32_t mainSkill = 0;
    int32_t updates = 0;

private:
    TestActorStats m_spec;
};

struct TestBattle {
    TestBattle() = default;
    TestBattle(const TestBattle&) = delete;
    TestBattle& operator=(const TestBattle&) = delete;
    ~TestBattle() {
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
    }

    ActorEntityMgr& Registry() { return *context->actorMgr; }
    // The test reads its actors after their destruction, so they are never freed while it runs.
    ActorEntity* Held(ActorEntity* actor) {
        held.emplace_back(actor);
        return actor;
    }

    // The factory a harness sets makes the actor from the stats kept here.
    TestActor* Spawn(TestActorStats stats, ActorEntitySide side, TSVector pos = TSVector::zero) {
        if (stats.type == ActorEntityType::eHero) stats.heroClass = true;
        m_next = stats;
        ActorEntityCreateData* data = context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
        data->m_actorType = stats.type;
        data->m_side = side;
        data->SetBornPos(pos, TSVector::forward);
        return static_cast<TestActor*>(Held(Registry().CreateActorEntity(data)));
    }
    TestActor* Monster(ActorEntitySide side = ActorEntitySide::SideDef, TSVector pos = TSVector::zero, TestActorStats stats = {}) {
        stats.type = ActorEntityType::eMonster;
        return Spawn(stats, side, pos);
    }
    TestActor* Hero(TSVector pos = TSVector::zero, TestActorStats stats = {}) {
        stats.type = ActorEntityType::eHero;
        return Spawn(stats, ActorEntitySide::SideAtk, pos);
    }

    // One frame as the stepper runs it.
    void Step() {
        ++frame;
        context->time = context->deltaTime * FP(static_cast<int32_t>(frame));
        battle->FixedUpdate(frame);
    }
    // Steps until the battle time has reached `time`.
    void StepUntil(FP time) {
        while (context->time < time) Step();
    }

    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    uint32_t frame = 0;
    std::vector<ActorRef> held;

protected:
    TestActorStats m_next;
};

}  // namespace BattleCore::testing
