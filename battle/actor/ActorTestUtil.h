#pragma once

// For tests: small actor classes that stand in for heroes and monsters, and a battle whose
// registry makes them, stepped frame by frame with the stepper's clock (time = step × frame).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/actor/ActorData.h"
#include "battle/actor/ActorEntityMgr.h"
#include "battle/actor/ActorReliveCmpt.h"
#include "battle/actor/ActorSM.h"
#include "battle/buff/BuffManger.h"
#include "battle/frame/Battle.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/frame/FrameTestUtil.h"
#include "battle/actor/EntityDummyPoint.h"
#include "battle/skill/SkillCaster.h"
#include "battle/skill/SkillEntityImpactCmpt.h"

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

// Records every update it gets: the frame and the step.
class ProbeCmpt : public ActorEntityCmpt {
public:
    void Start() override { ++starts; }
    void FixedUpdate(FP deltaTime) override {
        steps.push_back({m_actor->Context().battle->m_currFrameId, deltaTime});
        if (onUpdate) onUpdate(*this);
    }
    struct Step {
        uint32_t frame;
        FP dt;
    };
    std::vector<Step> steps;
    int32_t starts = 0;
    std::function<void(ProbeCmpt&)> onUpdate;
};

class LateCmpt : public ProbeCmpt {};

// A battle without a level: timers, the registry and the other systems, stepped by hand.
struct ActorBattle : FrameFixture {
    explicit ActorBattle(uint8_t skipFrameMode = 0, int32_t seed = 1234, int32_t fps = 30) {
        context = mgr.CreateContext(fps, seed, skipFrameMode);
        battle = BattleCoreMgr::CreateBattle(*context);
        Registry().SetActorFactory([this](BattleContext& ctx, const ActorEntityCreateData& data) -> std::unique_ptr<ActorEntity> {
            if (data.m_actorType != ActorEntityType::eHero && data.m_actorType != ActorEntityType::eMonster) return nullptr;
            return std::make_unique<TestActor>(ctx, m_next);
        });
    }
    ~ActorBattle() {
        if (battle) BattleCoreMgr::DestroyBattle(*battle);
    }

    ActorEntityMgr& Registry() { return *context->actorMgr; }
    // The test reads its actors after their destruction, so they are never freed while it runs.
    ActorEntity* Held(ActorEntity* actor) {
        held.emplace_back(actor);
        return actor;
    }

    TestActor* Spawn(TestActorStats stats, ActorEntitySide side, TSVector pos = TSVector::zero) {
        if (stats.type == ActorEntityType::eHero) stats.heroClass = true;
        m_next = stats;
        ActorEntityCreateData* data = context->Pools().GetPool<FMemPool<ActorEntityCreateData>>().Alloc();
        data->m_actorType = stats.type;
        data->m_side = side;
        data->SetBornPos(pos, TSVector::forward);
        return static_cast<TestActor*>(Held(Registry().CreateActorEntity(data)));
    }
    TestActor* Monster(ActorEntitySide side, TSVector pos = TSVector::zero, TestActorStats stats = {}) {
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
    void StepUntil(FP time) {
        while (context->time < time) Step();
    }

    std::unique_ptr<BattleContext> context;
    std::unique_ptr<Battle> battle;
    uint32_t frame = 0;
    std::vector<ActorRef> held;

private:
    TestActorStats m_next;
};

inline TSVector At(int32_t x, int32_t z) { return TSVector{FP(x), FP::Zero, FP(z)}; }

}  // namespace BattleCore::testing
