#pragma once

// The repeat bullet element: each time its event arrives (a hit of a shoot id, a scene or screen-edge
// hit, a self-trigger, the end of a translation) it works out where a shot starts, which way it flies
// and at whom, and hands it to the cast bullet element's spread. A shot may also repeat as timed
// volleys or one direction after another; a handle runs one such sequence at a time.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/bullet/FlyBullet.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/skill/SkillElementRepeatHandle.h"

namespace BattleCore {

class SkillRepeatBulletHandle : public SkillTemplateRepeatHandle<SkillElemBullet> {
public:
    explicit SkillRepeatBulletHandle(const SkillElemBullet& elem);
    const char* TypeName() const override { return "SkillRepeatBulletHandle"; }
    // Refuses an element whose own bullets would trigger it.
    std::string CheckElementConfig(std::string& errField) override;
    void OnDestroy() override;
    void OnShootTarget(ActorEntity* caster, SkillTriggleShootData& shootData) override;
    void OnTranslateFinish(ActorEntity* caster, int32_t) override { OnSelfTrigger(caster); }
    void OnHitScene(ActorEntity* caster, const HitWallTriggerData& data) override;
    void OnSelfTrigger(ActorEntity* caster) override;
    void OnScreenEdgeTrigger(ActorEntity* caster, const HitScreenEdgeTriggerData& data) override;
    void OnTriggerMustProfoundMeaning(bool isMustProfoundMeaning) override {
        m_isMustProfoundMeaning = isMustProfoundMeaning;
    }
    // Rebuilds the working copy from the element and the sub-skill bullet changes that apply.
    void CheckSwitchSubElemBullet(const SkillDispData& subSkillDisp, int32_t switchLevel) override;

    // The skill's shared hit limit when the working copy asks for one.
    SkillShootPointNumLimit* GetShareBulletFireLimit();
    CreatFlyBulletParam CreateFlyParam();
    // The first enemy of `caster` within `maxDistance` of `center`, with the flat direction to it;
    // (0, 0, 1) and null when there is none.
    ActorEntity* FindNearEnemyDir(const ActorEntity& caster, const TSVector& center, FP maxDistance,
                                  const ActorEntity* ignore, TSVector& forward);
    void CreateBulletInst(ActorEntity* caster, CreatFlyBulletParam flyParam);
    void FireForFullSeq();
    void FireForDirSeq();
    void DestroySeqTimer();

    const SkillElemBullet& TrueElemData() const { return *m_trueElemData; }

    FP m_rangeEnemy;
    bool m_isMustProfoundMeaning = false;
    int32_t m_seqFireIndex = 0;
    FTimerHandle m_fireSeqTimer;
    CreateBulletBaseParam m_baseParam;
    CreatFlyBulletParam m_flyParam;

private:
    // Before each timer shot: the kept shot starts again from the caster's dummy point.
    void MoveKeptShotToCaster();
    // A shot from where a bullet met a wall or, with `screenEdge`, the screen's edge, which knows no world
    // point and keeps its normal for a caster-forward shot. `elem` places the shot.
    void FireFromHit(ActorEntity* caster, const SkillElemBullet& elem, const TSVector& hitPos,
                     const TSVector& hitNormal, const TSVector& hitInDir, bool screenEdge);

    // The working copy. Bullets fired from it keep reading it, so it outlives the handle in the
    // repeat manager when the handle goes first.
    std::shared_ptr<SkillElemBullet> m_trueElemData;
};

}  // namespace BattleCore
