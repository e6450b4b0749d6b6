#pragma once

// Chain lightning: after an optional delay a bolt grows from a start point to a first target,
// strikes it and jumps on from each struck actor to the nearest enemy in reach, one link at a time,
// then lingers for its life time.

#include <cstdint>
#include <functional>
#include <vector>

#include "battle/bullet/Bullet.h"
#include "battle/bullet/ShootPointBullet.h"
#include "battle/skill/SkillDamageHelper.h"
#include "battle/skilldisp/SkillDispData.h"
#include "battle/actor/ActorRef.h"

namespace BattleCore {

struct CreatLightChainBulletParam {
    static CreatLightChainBulletParam CreateParam(const SkillElemLightChain& elem) {
        CreatLightChainBulletParam p;
        p.elemData = &elem;
        return p;
    }
    const SkillElemLightChain* elemData = nullptr;
    TSVector initPos = TSVector::zero;
    ActorEntity* target = nullptr;
    ActorEntity* firstSelectActor = nullptr;
    FP damageRatio = FP(1);
    bool IsMustProfoundMeaning = false;
};

// The presentation's callbacks for one chain; each may be empty.
class LightChainVisualInterface {
public:
    std::function<void()> CreateStartEffect;
    std::function<void(uint32_t, const TSVector&)> CreateLightNode;
    std::function<void(uint32_t, const TSVector&)> UpdateNodePos;
    void Clear() { *this = LightChainVisualInterface(); }
};

class LightChainNode : public FMemPoolObject {
public:
    void InitFromPool() override {}
    void Destroy() override {}
    void Init(uint32_t nodeId, FP now, ActorEntity* target) {
        m_nodeId = nodeId;
        m_createTime = now;
        m_target = target;
    }
    uint32_t m_nodeId = 0;
    FP m_createTime = FP::Zero;
    TSVector m_startPos = TSVector::zero;
    TSVector m_endPos = TSVector::zero;
    ActorRef m_target;
};

enum class ChainBulletStatus : int32_t { WaitFly = 0, Flying = 1, FlyReached = 2, FlyDestroy = 3 };

class LightChainBullet : public BulletKind<LightChainBullet> {
public:
    std::string name() const override { return "LightChainBullet"; }
    int32_t GetTypeId() const override { return 4; }
    bool Create(const CreateBulletBaseParam& base, const CreatLightChainBulletParam& param);
    bool Update(FP now, FP delta) override;
    void OnDestroy() override;
    void OnDrawGizmos() override;

    ChainBulletStatus Status() const { return m_status; }
    // The nearest live candidate of the filter's sides within reach: a fresh one first, else one
    // already linked; the first wins a tie.
    ActorEntity* FindNextNearEnemyActor(const ActorEntitySideFilter& filter, const TSVector& centerPos, FP maxDist,
                                        const ActorEntity* ignoreActor);

    LightChainVisualInterface VisualInter;
    bool m_isMustProfoundMeaning = false;
    const SkillElemLightChain* m_elemData = nullptr;
    const SkillLightChainData* m_bulletData = nullptr;
    int32_t m_hitActorCount = 0;
    ActorRef m_lastHitActor;
    FP m_lastHitActorTime = FP::Zero;
    FP m_impcatMinInteravl = FP::Zero;
    FP m_createTime = FP::Zero;
    FP m_startFlyTime = FP::Zero;
    TSVector m_startPos = TSVector::zero;
    std::vector<LightChainNode*> m_listChain;
    ActorRef m_bindActor;
    // Cleared at creation: a chain never moves by itself.
    ShootPointMoveUpdate m_updateMove = nullptr;
    ActorRef m_firstSelectActor;
    ChainBulletStatus m_status = ChainBulletStatus::WaitFly;
    FP m_statusTime = FP::Zero;
    FP m_damageRatio = FP(1);
    std::vector<ActorRef> m_reflectedList;
    HitInfo m_hitInfo;
    DamageInfo m_damageInfo;

private:
    void SetStatus(ChainBulletStatus s, FP now) {
        m_status = s;
        m_statusTime = now;
    }
    bool BindPosition(const TSVector& initPos);
    void SetStartPos(ActorEntity& actor);
    // The caster's fire point: its dummy point with the offset turned by its rotation.
    void SetCasterFirePosition(ActorEntity& actor, const SkillLightChainPosition& posData);
    void UpdateWaitFly(FP now);
    void UpdateFlying(FP now);
    void UpdateReached(FP now);
    void StartNewNode(const TSVector& startPos, ActorEntity* target, FP now);
    LightChainNode* CreateNewNode(ActorEntity* target, FP now);
    void ProcessHitActor(FP now, ActorEntity* actor, const TSVector& dir);
    void OnHitTarget(ActorEntity* actor, const TSVector& dir);
    template <class F>
    void CallVisual(const std::string& title, F&& call);
};

}  // namespace BattleCore
