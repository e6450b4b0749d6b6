/*
 * Declares the effect records, the anchors they follow, the per-kind counters and the system that
 * ties them together. EffectSys gives out ids rather than pointers, so an id kept after its effect
 * has ended simply resolves to null. A record is configured by one Create call, gets its picture
 * later through a load callback and is then moved by LateUpdate. Several flags on the record
 * decide together whether that picture is active. Limits are charged when a record is created and
 * given back when it is freed, using the kind stored on the record.
 */
#pragma once

// The logic system of every battle and model effect: pooled effect records with their anchor
// transforms, the live-count limits per kind, the asynchronous template load and the per-frame
// placement of follow, line and connection effects. Callers hold effect ids (0: refused).

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "battle_client/actors/GameActor.h"
#include "battle_client/effects/EffectComponents.h"
#include "core/app/ActorSortingHelper.h"
#include "core/app/BAsyncOper.h"
#include "core/app/ILogicSys.h"
#include "core/app/MemPool.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"

namespace BattleCore {
struct SkillDummyParam;
}

namespace WukGame {
class ILineRenderController;
}

namespace KyvGame {

// Selects which line component is fetched after the load and what LateUpdate does. WorldPosType
// and AttachedEntity are placed once at creation; the other three are placed again on each update.
enum class EffectObjectType : int32_t {
    WorldPosType = 0,
    FollowType = 1,
    ConnectionType = 2,
    LineRender = 3,
    AttachedEntity = 4,
};

// The values index the limit table and Stats::createdByKind. A new kind goes before MaxEnumCnt and
// needs its own entry in the constructor's list, as a missing entry would be 0 and refuse each
// unforced request.
enum class EffectNumLimitType : int32_t {
    NotLimit = 0,
    HitEffect = 1,
    SkillEffect = 2,
    MergeEffect = 3,
    CollectSuccEffect = 4,
    DeadEffect = 5,
    BronEffect = 6,
    LineSkillEffect = 7,
    OtherSpecialEffects = 8,
    MapEffects = 9,
    MaxEnumCnt = 10,
};

// A request's limit: passed by value, so no shared scratch object can carry an old request's values.
struct EffectNumLimitParam {
    bool ForceCreate = false;
    EffectNumLimitType LimitType = EffectNumLimitType::NotLimit;

    static EffectNumLimitParam GetNoNumLimitParam() { return {}; }
    // The braces follow the field order, force first and type second, which is the reverse of the
    // parameters.
    static EffectNumLimitParam Of(EffectNumLimitType type, bool force = false) { return {force, type}; }
};

class EffectNumLimitCtrl {
public:
    EffectNumLimitCtrl();
    void AddCnt(EffectNumLimitType kind);
    // A count never goes below 0: a negative one would loosen the limit for the rest of the run.
    void DecCnt(EffectNumLimitType kind);
    // NotLimit passes whatever its count is; the 500 in its table slot plays no part in this
    // check.
    bool CheckCnt(EffectNumLimitType kind) const;
    int GetEffectLimitCnt(EffectNumLimitType kind) const;
    int GetCnt(EffectNumLimitType kind) const;

    // Indexed by EffectNumLimitType, with -1 for no limit.
    std::array<int, static_cast<size_t>(EffectNumLimitType::MaxEnumCnt)> m_effectNumLimitCnt{};
    // Live records per kind, including those still loading and those created by force, so a value
    // can exceed its limit.
    std::map<EffectNumLimitType, int> m_effectNumRecord;
};

struct EffectVisualDummyParam {
    EffectVisualDummyParam() = default;
    explicit EffectVisualDummyParam(Engine::Vector3 offset) : m_posOffset(offset) {}
    explicit EffectVisualDummyParam(const BattleCore::SkillDummyParam& param);
    // Read in two ways by EffectPos: as an offset in the model's space for an actor anchor, or as
    // the world position itself for a fixed one.
    Engine::Vector3 m_posOffset;
};

// Mirroring options for world effects. They are evaluated once, when the effect is created, and
// have no influence on other effect types.
struct EffectParam {
    GameActorRef Actor;
    bool isFollowActorLeftRightReversion = false;
    bool isFollowActorUpDownreversion = false;
};

// An anchor: an actor's model transform plus an offset in its space, or a fixed world position.
class EffectPos {
public:
    GameActor* TargetActor() const { return m_isActorPos ? m_target.get() : nullptr; }
    void Clear();
    void Init(GameActor* actor, const BattleCore::SkillDummyParam& param);
    void Init(GameActor* actor, const EffectVisualDummyParam& param);
    void Init(GameActor* actor, float offsetX, float offsetY, float offsetZ);
    void Init(GameActor* actor);
    // A world position (no actor).
    void InitWorld(Engine::Vector3 pos);
    // Gives the raw parts, transform and offset, without the visibility check that GetWorldPos
    // makes.
    Engine::Transform* TryGetDummy(EffectVisualDummyParam& outParam) const;
    bool GetWorldPos(Engine::Vector3& pos) const;
    bool GetWorldPosRot(Engine::Vector3& pos, Engine::Quaternion& rot) const;

    // False by default, so an EffectPos that was never initialised counts as a fixed world
    // position and resolves successfully.
    bool m_isActorPos = false;
    GameActorRef m_target;
    EffectVisualDummyParam m_dmParam;
};

struct EffectUtil {
    static Engine::Vector3 GetEffectPos(const Engine::Transform* dmTrans, const EffectVisualDummyParam& param);
    static Engine::Transform* GetDummyPointTransform(const GameActor* actor);
};

class EffectSys;

// One effect's state from pool to pool. InitFromPool gives it an anchor and an id, a single Create
// method sets its type and starts the load, and Destroy gives everything back. The anchor exists
// from the start while the picture may arrive much later or not at all, so code here has to cope
// with a null m_effectGo.
class EffectObject : public IMemPoolObject, public ISortingEffect {
public:
    void InitFromPool() override;
    // Idempotent: a caller may drop a live record's picture, and the pool runs it again later.
    void Destroy() override;
    std::string GetName() const override { return m_effectPath; }
    const std::vector<EffectSoringInfo>* GetSortingRecord() const override;

    void CreateWorldEffect(const std::string& path, Engine::Vector3 pos, Engine::Quaternion rotation, float scale,
                           SkillEffectSortlayer sortlayer, const EffectParam* param);
    void CreateEffectAttachedEntity(const std::string& path, Engine::Transform* parent, Engine::Vector3 pos,
                                    Engine::Quaternion rotation, float scale, SkillEffectSortlayer sortlayer);
    void CreateFollowEffect(const std::string& path, const EffectPos& pos, Engine::Quaternion localRot, float scale,
                            bool syncRot, SkillEffectSortlayer sortlayer);
    void CreateLineEffect(const std::string& path, const EffectPos& pos, Engine::Quaternion localRot, float scale,
                          bool syncRot, float maxDistance);
    void CreateConnectionEffect(const std::string& path, float scale, const EffectPos& start, const EffectPos& end);

    // Shows or hides the effect, also one whose picture is still loading.
    void SetVisible(bool visible);
    // Sets the flag that the next OnLateUpdate acts on. It skips the wait that a soft destroy
    // would run down.
    void MarkDurEffectToDestroy() { m_destroy = true; }
    void LateUpdate();
    void SetEffectGo(Engine::SceneObject* go);
    // Zero or less means the effect does not expire by time and lives until it is destroyed or
    // cleared.
    void SetDuration(float t) { m_durTime = t; }
    // Takes effect only if set before the Create call, and just for world and attached effects,
    // the two that call ApplyDelayShow.
    void SetDelayShowTime(float t) { m_delayShowTime = t; }
    void SetDelayDestroyTime(float t) { m_delayDestroyTime = t; }
    void SetDontDestroyOnLoad(bool v) { m_dontDestroyOnLoad = v; }
    void SetForceDestroy(bool v) { m_forcedestroy = v; }
    void SetToGround() {
        if (!m_effectGo) m_needSetGround = true;
    }

    uint64_t EffectId() const { return m_effectId; }
    const std::string& EffectPath() const { return m_effectPath; }
    EffectObjectType Type() const { return m_effectType; }
    EffectNumLimitType NumLimitType() const { return m_numLimitType; }
    // Null once Destroy has returned the anchor to the pool, even if the record is still live.
    Engine::Transform* Trans() const { return m_trans.get(); }
    Engine::SceneObject* EffectGo() const { return m_effectGo.get(); }
    // Reports the delayed show alone. A hidden owner or an unresolved anchor is seen through
    // IsShown and EffectPosValid.
    bool IsVisible() const { return m_visible; }
    bool IsShown() const { return m_shown; }
    bool EffectPosValid() const { return m_effectPosValid; }
    bool IsDestroy() const { return m_destroy; }
    bool IsDelayDestroy() const { return m_delayDestroy; }
    bool ForceDestroy() const { return m_forcedestroy; }
    float DurTime() const { return m_durTime; }
    float LineMaxDistance() const { return m_lineMaxDistance; }
    SkillEffectSortlayer Sortlayer() const { return m_sortlayer; }
    WukGame::ILineRenderController* LineRender() const { return m_lineRender; }

private:
    // EffectSys stores the limit kind and sets or reads the destroy flags directly.
    friend class EffectSys;
    void Begin(const std::string& path, EffectObjectType type);
    void PlaceFollow(const std::string& path, EffectObjectType type, const EffectPos& pos, Engine::Quaternion localRot,
                     float scale, bool syncRot, SkillEffectSortlayer sortlayer);
    void StartLoad();
    void ApplyDelayShow();
    void OnLoaded(Engine::SceneObject* go);
    void ResetRander();
    void RefreshVisible();
    void SetEffectPosValid(bool valid);
    void UpdateFollowPos();
    void UpdateConnectPos();
    void UpdateLineTarget();
    // The sorting record on the loaded instance, added when it has none.
    EffectOrderRecordBehaviour* EffectSortingRecord();
    // Takes the record off the instance, which puts the authored sorting back.
    void RemoveSortingRecord();

    // Borrowed from the anchor pool of EffectSys; position, rotation and scale go here and not on
    // the loaded instance.
    Engine::Ref<Engine::Transform> m_trans;
    uint64_t m_effectId = 0;
    std::string m_effectPath;
    bool m_dontDestroyOnLoad = false;
    float m_durTime = 5;
    // Start of the lifetime, moved forward to the moment of showing when the show was delayed.
    float m_createTime = 0;
    // Holds the configured wait until m_delayDestroy is set and is then counted down in place, so
    // the original value is lost.
    float m_delayDestroyTime = 0;
    float m_delayShowTime = 0;
    // InitFromPool does not reset it; CreateEffectObject assigns it after each allocation. It must
    // not change while the record is live, because the same kind is counted down on release.
    EffectNumLimitType m_numLimitType = EffectNumLimitType::NotLimit;
    EffectObjectType m_effectType = EffectObjectType::WorldPosType;
    EffectParam m_effectParam;
    EffectPos m_followPos;
    Engine::Quaternion m_followLocalRot = Engine::Quaternion::identity();
    bool m_syncRotation = false;
    EffectPos m_connectHeadPos;
    EffectPos m_connectTailPos;
    // A default EffectPos resolves successfully, so this flag is what tells a head that was set
    // from one that was not.
    bool m_hasConnectHead = false;
    // Fetched from the loaded instance for line and connection types and null otherwise. It must
    // not be used after that instance is gone, hence the reset in Destroy.
    WukGame::ILineRenderController* m_lineRender = nullptr;
    SkillEffectSortlayer m_sortlayer = SkillEffectSortlayer::SORTLAYER_ACTOR_TOP;
    float m_lineMaxDistance = 0;
    bool m_destroy = false;
    bool m_delayDestroy = false;
    bool m_forcedestroy = true;
    // Identifies the current load, so that a late callback can be told from the one this record is
    // waiting for.
    WukGame::BAsyncOper m_oper;
    Engine::Ref<Engine::SceneObject> m_effectGo;
    bool m_effectPosValid = true;
    // Allows one Create call per life of the record; later ones return without doing anything.
    bool m_created = false;
    bool m_needSetGround = false;
    bool m_visible = true;
    // The owner's show or hide; kept for a picture that is still loading.
    bool m_shown = true;
    // Absolute time of the delayed show, 0 when none is pending. LateUpdate needs both this and a
    // false m_visible to treat the effect as waiting.
    float m_waitVisibleTime = 0;
    Engine::Ref<EffectOrderRecordBehaviour> m_effectSortingRecord;
};

// Owns the records and the anchor pool and is the entry point for creating, finding and ending
// effects. Creation returns an id at once, before the picture is loaded. Natural expiry and
// ClearDurEffect release records during OnLateUpdate, while a forced DestroyEffect does so
// immediately.
class EffectSys : public BaseLogicSys<EffectSys> {
public:
    static constexpr std::string_view kSysName = "EffectSys";

    bool OnInit() override;
    void OnLateUpdate() override;

    // Counts up from 1 and does not reuse ids short of a reset, so 0 stays free to mean a refused
    // request.
    uint64_t AllocEffectId() { return m_nextEffectId++; }
    Engine::Transform* AllocEffectObject();
    void FreeEffectObject(Engine::Transform* trans);
    EffectObject* CreateEffectObject(EffectNumLimitType kind);

    EffectObject* GetEffectObject(uint64_t effectId) const;
    Engine::Transform* GetEffectTransform(uint64_t effectId) const;
    void DelayDestroyEffect(uint64_t effectId);
    // With force the record is freed before the call returns, and pointers to it are no longer
    // valid. Without it the effect lives on through its delay.
    void DestroyEffect(uint64_t effectId, bool force);
    void ClearDurEffect(bool forceClear);

    uint64_t CreateWorldPosEffect(const std::string& path, Engine::Vector3 pos, Engine::Vector3 forward, float scale,
                                  float duration, EffectNumLimitParam limit, float delayDestroy, float delayShowTime,
                                  SkillEffectSortlayer sortlayer);
    // Takes delayDestroy before limit, while the overload with a forward vector has them the other
    // way round.
    uint64_t CreateWorldPosEffect(const std::string& path, Engine::Vector3 pos, Engine::Quaternion rot, float scale,
                                  float duration, float delayDestroy, EffectNumLimitParam limit, float delayShowTime,
                                  SkillEffectSortlayer sortlayer, const EffectParam* param);
    uint64_t CreateEffectAttachedEntity(const std::string& path, Engine::Transform* parent, Engine::Vector3 pos,
                                        Engine::Vector3 forward, float scale, float duration, float delayDestroy,
                                        EffectNumLimitParam limit, float delayShowTime, SkillEffectSortlayer sortlayer);
    uint64_t CreateFollowingEffect(const std::string& path, const EffectPos& pos, Engine::Quaternion localRot,
                                   float scale, float duration, float delayDestroy, bool syncRot,
                                   EffectNumLimitParam limit, bool dontDestroyOnLoad, SkillEffectSortlayer sortlayer);
    uint64_t CreateFollowingEffect(const std::string& path, const EffectPos& pos, Engine::Vector3 forward, float scale,
                                   float duration, float delayDestroy, bool syncRot, EffectNumLimitParam limit,
                                   bool dontDestroyOnLoad, SkillEffectSortlayer sortlayer);
    uint64_t CreateLineRenderEffect(const std::string& path, const EffectPos& pos, Engine::Quaternion localRot,
                                    float scale, float duration, float delayDestroy, bool syncRot,
                                    int colliderLayerMask, int colliderCount, float lineMaxDist,
                                    EffectNumLimitParam limit, bool dontDestroyOnLoad);
    uint64_t CreateConnectionEffect(const std::string& path, float duration, float delayDestroy, GameActor* actorStart,
                                    const EffectVisualDummyParam& startParam, GameActor* actorEnd,
                                    const EffectVisualDummyParam& endParam, GameActor* caster,
                                    EffectNumLimitParam limit);

    Engine::Transform* EffectRoot() const { return m_effectRoot.get(); }
    size_t LiveCount() const { return m_listAllEffect.size(); }
    // Order changes whenever an effect is removed, since the last element fills the gap. Do not
    // keep indices or pointers across frames.
    const std::vector<EffectObject*>& AllEffects() const { return m_listAllEffect; }
    size_t TransPoolCount() const { return m_listEffectTransPool.size(); }

    // What a run of the effect system did, for the run's log and tests.
    struct Stats {
        uint64_t created = 0;
        // Counts requests turned down by a full kind. An empty path also returns 0 but is not
        // counted here.
        uint64_t refused = 0;
        uint64_t released = 0;
        uint64_t anchorReuses = 0;
        std::array<uint64_t, static_cast<size_t>(EffectNumLimitType::MaxEnumCnt)> createdByKind{};
    };
    const Stats& GetStats() const { return m_stats; }

    // Frees every record and anchor and restarts ids (tests).
    void ResetForTests();

    EffectNumLimitCtrl NumLimitCtrl;

private:
    // Refuses an empty path or a full kind; otherwise a new live record with its timing values.
    EffectObject* BeginCreate(const std::string& path, EffectNumLimitParam limit, float duration, float delayDestroy);
    void FreeEffectObject(EffectObject* obj);

    // The owner of the live records, used for lookup by id.
    std::unordered_map<uint64_t, std::unique_ptr<EffectObject>> m_allEffect;
    // The same records as raw pointers, for the per-frame walk. Both containers must hold the same
    // set between calls.
    std::vector<EffectObject*> m_listAllEffect;
    uint64_t m_nextEffectId = 1;
    // Inactive anchors under the root, taken from the back. They are references that can go null,
    // so AllocEffectObject tests each one it takes.
    std::vector<Engine::Ref<Engine::Transform>> m_listEffectTransPool;
    Engine::Ref<Engine::Transform> m_effectRoot;
    Stats m_stats;
};

}  // namespace KyvGame
