#pragma once

// Fires the element's fly or ray bullets when it starts, from a dummy point of the caster, in the
// direction pattern of its fire group: once, as timed volleys, or one direction after another. The
// static spread turns one aimed shot into the group's bullets; the repeat bullet element uses it too.
// Rays fired by the handle stay bound to the cast and end when the handle stops.

#include <cstdint>
#include <span>
#include <vector>

#include "battle/bullet/BulletMgr.h"
#include "battle/bullet/FlyBullet.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementHandle.h"

namespace BattleCore {

class Bullet;

class SkillBulletHandle : public SkillShootBaseHandle<SkillElemBullet> {
public:
    using CreateBulletCallBack = BulletMgr::CreateBulletCallBack;

    using SkillShootBaseHandle::SkillShootBaseHandle;
    const char* TypeName() const override { return "SkillBulletHandle"; }
    void OnInit() override;
    void OnStart(SkillPlayData& playData, SkillTriggleEvent eventType) override;
    void OnStop() override { Release(); }
    void OnDestroy() override { Release(); }

    // Fires the group's bullets for one aimed shot (only direction `currBulletIndex` when the group
    // fires its directions one after another) and returns how many directions are still to come.
    static int32_t CreateBullet(const CreateBulletBaseParam& baseParam, CreatFlyBulletParam flyParam,
                                const CreateBulletCallBack& callback, int32_t currBulletIndex);
    // One bullet of the element's kind; nothing for an unknown kind.
    static void CreateBulletByType(const CreateBulletBaseParam& baseParam, const CreatFlyBulletParam& flyParam,
                                   const CreateBulletCallBack& callback);
    // The first enemy of `caster` the search finds within `maxDistance` of `center`, with the flat
    // direction to it; (0, 0, 1) and null when there is none.
    static ActorEntity* FindNearEnemyDir(BattleContext& context, const ActorEntity& caster, const TSVector& center,
                                         FP maxDistance, const ActorEntity* ignore, TSVector& dir,
                                         SkillElemBulletSearchTargetType searchType);

    int32_t m_seqFireIndex = 0;
    FTimerHandle m_fireSeqTimer;
    FP m_distanceRatio = FP(1);
    // The rays this handle fired; one that ended before the handle stops may be another's by then.
    std::vector<BulletRef<>> m_listBindBullet;

private:
    int32_t CreateBulletInst(SkillPlayData& playData, std::span<const SkillAttrDamageData> damageAttr,
                             int32_t bulletIndex);
    void OnCreateBullet(SkillBulletType bulletType, Bullet* bullet);
    void Release();
};

}  // namespace BattleCore
