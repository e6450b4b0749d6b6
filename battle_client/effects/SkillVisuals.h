/*
 * Shows what an actor's skills look and sound like, driven by callbacks from the simulation. There
 * are two separate families of handles: one for casts, owned by a play record per cast, and one
 * for repeating skills, owned by the actor's repeat manager. In both, the simulation creates a
 * handle under a numeric id and names that id in later calls. Effect handles of either family
 * leave the choice of effect, its life and its place to a shared helper. Handles keep plain
 * pointers to their skill elements, so the elements must outlive them.
 */
#pragma once

// What the skill casts of an actor show: the placement of skill effects, the play records with their
// element handles that the simulation drives through callbacks, and the repeating-skill visuals.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "battle/frame/EntityVisualParams.h"
#include "battle/skill/SkillPlayData.h"
#include "battle/skill/SkillRepeatMgr.h"
#include "battle/skilldisp/SkillDispElems.h"
#include "battle_client/actors/ActorCmpt.h"
#include "battle_client/actors/GameActor.h"
#include "battle_client/effects/EffectSys.h"
#include "core/app/MemPool.h"

namespace KyvGame {

// A shot's target as the visuals see it.
struct SkillShootTargetDataVisual {
    Engine::Vector3 m_inDir;
    GameActorRef m_target;
    // Independent of m_isDead: a target can be both, and then the trigger must allow both cases.
    bool m_isMiss = false;
    bool m_isDead = false;
};

// Where a repeating bullet hit a wall, as the visuals see it.
struct HitWallTriggerDataVisual {
    Engine::Vector3 hitPos;
};

// Where a repeating bullet left the screen, as the visuals see it.
struct HitScreenEdgeDataVisual {
    Engine::Vector3 hitPos;
    Engine::Vector3 hitNormal;
    Engine::Vector3 hitInDir;
};

// With a null triggleParam a live target that was hit still passes, while a miss is refused.
struct SkillVisualUtil {
    // Whether a shot at this target may fire a repeat trigger: a miss or a dead target only when the
    // element's trigger allows it.
    static bool CanTriggerTarget(const BattleCore::SkillRepeatTriggleParam* triggleParam,
                                 const SkillShootTargetDataVisual& targetData);
};

// The placement shared by cast and repeating effect handles.
class SkillEffectHandleComm {
public:
    // Gathers the element's effect infos that can be drawn; of three infos with two usable ones,
    // CandidateCount gives 2. mustLifeTime is the life given to an info that sets none of its own.
    void Init(const BattleCore::SkillElemEffect* element, float mustLifeTime);
    // Clears the candidates but leaves the element pointer and the must-life as they were. Effects
    // already created are not ended here.
    void Destroy() { m_listEffectInfo.clear(); }
    // Draws one of the candidates, so repeated calls on the same element can return different
    // infos.
    const BattleCore::SkillEffectInfo* SelectEffectInfo() const;
    // The info's own m_lifeTime wins over the must-life: a life of 2 under a must-life of 5 gives
    // 2, and an unset life gives 5.
    float GetEffectTime(const BattleCore::SkillEffectInfo& info) const;
    Engine::Vector3 GetEffectWorldPos(const Engine::Transform* dummy) const;
    EffectPos Conv2FollowEffectPos(GameActor* actor) const;
    Engine::Quaternion GetCasterRotation(GameActor* caster) const;
    // For dirType 3 the direction runs from caster to target with the height difference dropped:
    // from (0,0,0) to (0,7,2) it looks along (0,0,1).
    Engine::Quaternion GetTargetRotation(int32_t dirType, GameActor* caster, GameActor* target) const;

    // The returned value is the effect's id. It is 0 when there is no caster, so 0 has to be read
    // as "nothing created".
    uint64_t CreateCasterWorldEffect(GameActor* caster);
    uint64_t CreateCasterFollowEffect(GameActor* caster);
    // Sets x to 0 and keeps the caster's height and depth: a caster at (3,1,5) gives (0,1,5).
    uint64_t CreateCasterCenterEffect(GameActor* caster);
    // Keeps just the caster's height: a caster at (3,1,5) gives (0,1,0).
    uint64_t CreateMapCenterEffect(GameActor* caster);
    // Returns no id, so the caller cannot end this effect later; it has to run out by its own
    // life. The same holds for CreateTargetFollowEffect.
    void CreateWorldEffect(GameActor* caster, Engine::Vector3 position);
    void CreateTargetFollowEffect(GameActor* caster, const SkillShootTargetDataVisual& target);
    uint64_t CreateWorldPosEffect(const BattleCore::SkillEffectInfo& info, Engine::Vector3 position,
                                  Engine::Quaternion rotation, GameActor* caster);
    uint64_t CreateActorFollowEffect(GameActor* actor, const BattleCore::SkillEffectInfo& info,
                                     Engine::Quaternion rotation);

    const BattleCore::SkillElemEffect* ElemData() const { return m_elem; }
    size_t CandidateCount() const { return m_listEffectInfo.size(); }
    int32_t PosMode() const;
    int32_t DirType() const;
    Engine::Vector3 DummyOffset() const { return m_posDummyParam.m_posOffset; }

private:
    std::vector<const BattleCore::SkillEffectInfo*> m_listEffectInfo;
    const BattleCore::SkillElemEffect* m_elem = nullptr;
    EffectVisualDummyParam m_posDummyParam;
    float m_mustLifeTime = 0;
};

class SkillPlayDataVisual;

// A handle moves forward through these values and is not reused. A start counts only from INIT: a
// second start is refused, and so is a start that comes after a stop, even if the handle never
// ran.
enum class SkillHandleVisualStatus : int32_t { ELEM_STATUS_INIT = 0, ELEM_STATUS_RUN = 1, ELEM_STATUS_STOP = 2 };

// The non-virtual Init, Start, Stop and Destroy guard the status, and the kinds supply just the
// On... hooks. Destroying a running handle stops it first, so a kind may get OnStop and then
// OnDestroy.
class SkillHandleVisual {
public:
    virtual ~SkillHandleVisual() = default;
    void Init(SkillPlayDataVisual* playData);
    void Start();
    void Stop();
    void Destroy();
    virtual const char* KindName() const = 0;

    uint32_t m_skillHandleGID = 0;
    SkillHandleVisualStatus Status = SkillHandleVisualStatus::ELEM_STATUS_INIT;
    GameActorRef CasterActor;
    uint32_t m_skillId = 0;
    // Points back to the record that owns this handle; the handle must not free it.
    SkillPlayDataVisual* m_playData = nullptr;

protected:
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnStart(SkillPlayDataVisual* /*playData*/) {}
    virtual void OnStop() {}
};

// A cast handle that carries its skill element.
template <class TElem>
class SkillTemplateHandleVisual : public SkillHandleVisual {
public:
    // Stores the address of elemData, not a copy, so passing a temporary would leave the handle
    // with a dangling pointer. The id is set in the body because the base class has no constructor
    // that takes it.
    SkillTemplateHandleVisual(uint32_t handleGID, const TElem& elemData) : m_elemData(&elemData) { m_skillHandleGID = handleGID; }
    const TElem& ElemData() const { return *m_elemData; }

protected:
    const TElem* m_elemData;
};

class SkillEffectHandleVisual final : public SkillTemplateHandleVisual<BattleCore::SkillElemEffect> {
public:
    SkillEffectHandleVisual(uint32_t id, const BattleCore::SkillElemEffect& elem) : SkillTemplateHandleVisual(id, elem) {}
    const char* KindName() const override { return "SkillEffectHandleVisual"; }
    const std::vector<uint64_t>& Effects() const { return m_listEffect; }

protected:
    // A must-life of 0 means no end by time. A cast effect without its own life therefore lasts
    // until the handle is stopped, which is why the ids are kept in m_listEffect.
    void OnInit() override { m_comm.Init(m_elemData, 0); }
    void OnDestroy() override { m_comm.Destroy(); }
    // With the visuals switched off the handle still reaches RUN but creates no effect, so the
    // simulation's later calls find it in the expected state.
    void OnStart(SkillPlayDataVisual* playData) override;
    void OnStop() override;

private:
    SkillEffectHandleComm m_comm;
    std::vector<uint64_t> m_listEffect;
};

class SkillLineEffectHandleVisual final : public SkillTemplateHandleVisual<BattleCore::SkillElemLineEffect> {
public:
    SkillLineEffectHandleVisual(uint32_t id, const BattleCore::SkillElemLineEffect& elem) : SkillTemplateHandleVisual(id, elem) {}
    const char* KindName() const override { return "SkillLineEffectHandleVisual"; }
    uint64_t LineEffectId() const { return m_lineEffectId; }

protected:
    void OnInit() override { m_lineEffectId = 0; }
    // Destroy stops a running handle before this hook, and a handle that never started gets here
    // with id 0, so EndLine must cope with having no line to end.
    void OnDestroy() override { EndLine(); }
    void OnStart(SkillPlayDataVisual* playData) override;
    void OnStop() override { EndLine(); }

private:
    void EndLine();
    uint64_t m_lineEffectId = 0;
};

// Overrides the start alone, so stopping or destroying the handle does nothing to a sound that has
// begun.
class SkillSoundHandleVisual final : public SkillTemplateHandleVisual<BattleCore::SkillElemSound> {
public:
    SkillSoundHandleVisual(uint32_t id, const BattleCore::SkillElemSound& elem) : SkillTemplateHandleVisual(id, elem) {}
    const char* KindName() const override { return "SkillSoundHandleVisual"; }

protected:
    void OnStart(SkillPlayDataVisual* playData) override;
};

// One cast of a skill, taken from a pool: InitFromPool comes first, then the caster and skill
// fields, then InitVisualInter. Handle ids are local to the record, so two casts can both have a
// handle 1.
class SkillPlayDataVisual : public IMemPoolObject {
public:
    void InitFromPool() override;
    // Clears the callbacks it filled, so the simulation never reaches a freed or reused record.
    void Destroy() override;
    void Create(GameActor* caster, const BattleCore::EntityVisualSkillPlayParam& param);
    // Fills the interface with callbacks into this record. The interface must stay alive until
    // Destroy, which goes back to it through m_inter.
    void InitVisualInter(BattleCore::SkillPlayVisualInterface* inter);
    void AddHandle(std::unique_ptr<SkillHandleVisual> handle);
    // Returns null for an id the record does not hold.
    SkillHandleVisual* FindHandle(uint32_t handleId) const;
    const std::vector<std::unique_ptr<SkillHandleVisual>>& Handles() const { return m_listHandle; }

    uint32_t m_skillGID = 0;
    uint32_t m_skillId = 0;
    int32_t m_skillDispId = 0;
    std::shared_ptr<const BattleCore::SkillDispData> m_dispData;
    GameActorRef m_casterActor;

private:
    void OnHandleStart(uint32_t id);
    void OnHandleStop(uint32_t id);
    void OnHandleDestroy(uint32_t id);
    std::vector<std::unique_ptr<SkillHandleVisual>> m_listHandle;
    BattleCore::SkillPlayVisualInterface* m_inter = nullptr;
    std::shared_ptr<const char> m_alive;
};

// Unlike a cast handle it has no status: triggers may come again and again between Init and
// Destroy. The triggers do nothing by default, so a kind reacts just to those it overrides.
class SkillRepeatHandleVisual {
public:
    virtual ~SkillRepeatHandleVisual() = default;
    void Init(uint32_t skillId) {
        // Set before OnInit so that an override can already read the skill id.
        m_skillId = skillId;
        OnInit();
    }
    void Destroy() { OnDestroy(); }
    virtual BattleCore::SkillElemTriggerType GetTriggerType() const { return BattleCore::SkillElemTriggerType::TriggerTypeRepeat; }
    // Null stands for no trigger settings, a value that CanTriggerTarget accepts.
    virtual const BattleCore::SkillRepeatTriggleParam* GetRepeatTriggleParam() const { return nullptr; }
    // The text of a configuration error, empty when the element is sound; errField names the field.
    virtual std::string CheckElementConfig(std::string& /*errField*/) const { return {}; }
    virtual void OnInit() {}
    virtual void OnDestroy() {}
    virtual void OnShootTarget(GameActor* /*caster*/, const SkillShootTargetDataVisual& /*shootData*/) {}
    virtual void OnTranslateFinish(GameActor* /*caster*/) {}
    virtual void OnHitScene(GameActor* /*caster*/, const HitWallTriggerDataVisual& /*triggerData*/) {}
    virtual void OnSelfTrigger(GameActor* /*caster*/) {}
    virtual void OnEnergyStorageTrigger(GameActor* /*caster*/) {}
    virtual void OnScreenEdgeTrigger(GameActor* /*caster*/, const HitScreenEdgeDataVisual& /*screenEdgeData*/) {}
    virtual void OnUpdate() {}
    virtual void OnDrawGizmos() {}

    uint32_t m_handleGID = 0;
    uint32_t m_skillId = 0;
};

// A repeat handle that carries its skill element.
template <class TElem>
class SkillTemplateRepeatHandleVisual : public SkillRepeatHandleVisual {
public:
    SkillTemplateRepeatHandleVisual(uint32_t handleGID, const TElem& elemData) : m_elemData(&elemData) { m_handleGID = handleGID; }
    const TElem& ElemData() const { return *m_elemData; }

protected:
    const TElem* m_elemData;
};

// The position mode decides which trigger shows an effect: modes 1 and 3 answer self triggers, 2
// and 4 answer shots, and 5 answers wall and screen-edge hits. Init must come before the first
// trigger, because the candidates are gathered there.
class SkillRepeatEffectHandleVisual final : public SkillTemplateRepeatHandleVisual<BattleCore::SkillElemEffect> {
public:
    SkillRepeatEffectHandleVisual(uint32_t id, const BattleCore::SkillElemEffect& elem)
        : SkillTemplateRepeatHandleVisual(id, elem), m_posData(&elem.m_position) {}
    // Repeating handles have no stop call and keep no effect ids, so an effect without its own
    // life gets 5 here; with the 0 used for casts it would have no end.
    void OnInit() override { m_comm.Init(m_elemData, 5); }
    void OnDestroy() override { m_comm.Destroy(); }
    void OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual& shootData) override;
    void OnTranslateFinish(GameActor* caster) override { OnSelfTrigger(caster); }
    void OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) override;
    void OnSelfTrigger(GameActor* caster) override;
    void OnEnergyStorageTrigger(GameActor* caster) override;
    // Shows its effect even when the visuals are switched off. The element's offset is added on
    // the world axes, whatever way the caster faces: a hit at (4,0,4) with offset (0,0,1) gives
    // (4,0,5).
    void OnScreenEdgeTrigger(GameActor* caster, const HitScreenEdgeDataVisual& screenEdgeData) override;

private:
    int32_t PosMode() const { return static_cast<int32_t>(m_posData->m_posMode); }
    SkillEffectHandleComm m_comm;
    const BattleCore::SkillEffectPosition* m_posData;
};

// Four of the triggers end in OnSelfTrigger and so sound alike; a change there affects them all.
// Shots and wall hits have their own overrides.
class SkillRepeatSoundHandleVisual final : public SkillTemplateRepeatHandleVisual<BattleCore::SkillElemSound> {
public:
    SkillRepeatSoundHandleVisual(uint32_t id, const BattleCore::SkillElemSound& elem) : SkillTemplateRepeatHandleVisual(id, elem) {}
    void OnShootTarget(GameActor* caster, const SkillShootTargetDataVisual& shootData) override;
    void OnTranslateFinish(GameActor* caster) override { OnSelfTrigger(caster); }
    void OnHitScene(GameActor* caster, const HitWallTriggerDataVisual& triggerData) override;
    void OnSelfTrigger(GameActor* caster) override;
    void OnEnergyStorageTrigger(GameActor* caster) override { OnSelfTrigger(caster); }
    void OnScreenEdgeTrigger(GameActor* caster, const HitScreenEdgeDataVisual&) override { OnSelfTrigger(caster); }
};

class SkillRepeatVisualMgr;

// The repeating part of one skill of an actor.
struct SkillRepeatPlayDataVisual {
    SkillRepeatVisualMgr* m_repeatMgr = nullptr;
    uint32_t m_skillId = 0;
    int32_t m_skillDispId = 0;
};

// Routes a trigger to the handle with the given id and passes the owning actor as caster. An
// unknown id is logged and otherwise ignored.
class SkillRepeatVisualMgr {
public:
    explicit SkillRepeatVisualMgr(GameActor* ownActor) : m_ownActor(ownActor) {}
    virtual ~SkillRepeatVisualMgr();
    // Binds the simulation's callbacks to the operations below.
    void Init(BattleCore::SkillRepeatVisualInterface* inter);
    // The first handle with the id; the skill id only names the miss.
    SkillRepeatHandleVisual* FindHandle(uint32_t handleGID, uint32_t skillId) const;
    size_t HandleCount() const { return m_listHandle.size(); }
    bool IsDestroyed() const { return m_destroy; }

    void OnCreateEffectHandle(uint32_t handleGID, uint32_t skillId, const BattleCore::SkillElemEffect& elemData);
    void OnCreateSoundHandle(uint32_t handleGID, uint32_t skillId, const BattleCore::SkillElemSound& elemData);
    // Removes the handle, but effects it has already created stay and run out by their own time.
    void OnDestroyHandle(uint32_t handleGID, uint32_t skillId);
    // Only raises the flag that IsDestroyed reports; the handles stay until the manager itself is
    // deleted.
    void OnSelfDestroy() { m_destroy = true; }
    // A target entity without a client actor is logged, and the shot reaches no handle.
    void OnShootTarget(uint32_t handleGID, uint32_t skillId, const BattleCore::SkillShootTargetData& shootData);
    void OnTranslateFinish(uint32_t handleGID, uint32_t skillId);
    void OnHitScene(uint32_t handleGID, uint32_t skillId, const BattleCore::HitWallTriggerData& triggerData);
    // This and the next two triggers are virtual, so a derived manager can change them; shots,
    // finished translations and wall hits cannot be overridden.
    virtual void OnSelfTrigger(uint32_t handleGID, uint32_t skillId);
    virtual void OnScreenEdgeTrigger(uint32_t handleGID, uint32_t skillId, const BattleCore::HitScreenEdgeTriggerData& screenEdgeData);
    virtual void OnEnergyStorageTrigger(uint32_t handleGID, uint32_t skillId);

private:
    // Takes the skill id separately because the handles' constructors do not; it reaches the
    // handle through Init.
    void AddHandle(std::unique_ptr<SkillRepeatHandleVisual> handle, uint32_t skillId);

    bool m_destroy = false;
    GameActorRef m_ownActor;
    // Searched from the front, so a second handle under an id already in use stays out of reach
    // until the first is removed.
    std::vector<std::unique_ptr<SkillRepeatHandleVisual>> m_listHandle;
    BattleCore::SkillRepeatVisualInterface* m_inter = nullptr;
    // Made with the manager and released with it, so a weak pointer taken from it can tell whether
    // the manager still exists. The character itself means nothing.
    std::shared_ptr<const char> m_alive = std::make_shared<const char>(0);
};

// Holds an actor's running casts and its repeat manager, and changes them in answer to events.
class SkillCasterVisualCmpt : public ActorCmptOf<SkillCasterVisualCmpt> {
public:
    static constexpr std::string_view kCmptName = "KyvGame.SkillCasterVisualCmpt";
    void Awake() override;
    void OnDestroy() override;
    size_t RunningCount() const { return m_listRunning.size(); }
    SkillPlayDataVisual* FindPlay(uint32_t skillGID) const;
    // Null until a repeat manager has been created for the actor.
    SkillRepeatVisualMgr* RepeatMgr() const { return m_repeatMgr.get(); }

private:
    void OnSkillPlay(int32_t eventId);
    void OnSkillDestroy(int32_t eventId);
    void OnSkillAnimChanged(int32_t eventId);
    void OnSkillAnimScaleChanged(int32_t eventId);
    void OnCreateRepeatMgr(int32_t eventId);
    void DestroyPlay(SkillPlayDataVisual* play);

    // Owns the records, while m_dictSkillPlay holds plain pointers to them. A record must leave
    // both together, or the map keeps a pointer to freed memory.
    std::vector<std::unique_ptr<SkillPlayDataVisual>> m_listRunning;
    std::map<uint32_t, SkillPlayDataVisual*> m_dictSkillPlay;
    std::unique_ptr<SkillRepeatVisualMgr> m_repeatMgr;
};

}  // namespace KyvGame
