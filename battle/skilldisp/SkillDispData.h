#pragma once

// The skill display tree: which animations, effects, damage points, bullets, light chains, movements,
// buffs, sounds and rule events a skill runs, when each starts and stops, and with which numbers. Every
// number is fixed-point so that the simulation stays deterministic. A loaded tree is shared read-only by
// every battle; combat works on copies (Clone) where it must change a record.

#include <cstdint>
#include <memory>

#include "battle/skilldisp/SkillDispBullets.h"

namespace BattleCore {

// One skill's display tree: one array per element kind; an absent array means no elements of
// that kind.
struct SkillDispData {
    static constexpr const char* kTypeName = "SkillDispData";

    SkillDispData() = default;
    SkillDispData(SkillDispData&&) = default;
    SkillDispData& operator=(SkillDispData&&) = default;
    SkillDispData(const SkillDispData&) = delete;
    SkillDispData& operator=(const SkillDispData&) = delete;

    std::optional<std::vector<SkillElemAnimation>> m_allElemAnimation;
    std::optional<std::vector<SkillElemRuleEvent>> m_allRuleEvent;
    std::optional<std::vector<SkillElemChooseTargetEvent>> m_allChooseTargetEvent;
    std::optional<std::vector<SkillElemEffect>> m_allElemEffect;
    std::optional<std::vector<SkillElemShootPoint>> m_allElemShootPoint;
    std::optional<std::vector<SkillElemBullet>> m_allElemBullet;
    std::optional<std::vector<SkillElemTranslate>> m_allElemTranslate;
    std::optional<std::vector<SkillElemBuff>> m_allElemBuff;
    std::optional<std::vector<SkillElemShakeCamera>> m_allElemShakeCamera;
    std::optional<std::vector<SkillElemSound>> m_allElemSound;
    std::optional<std::vector<SkillElemSummonNpc>> m_allElemSummonNpc;
    std::optional<std::vector<SkillElemLineEffect>> m_allElemLineEffect;
    std::optional<std::vector<SkillElemLightChain>> m_allElemLightChain;
    std::optional<std::vector<SkillElemClear>> m_allElemClear;
    std::optional<std::vector<SkillSubElemBullet>> m_allSubElemBullet;
    std::optional<std::vector<SkillElemHideObj>> m_AllElemHideObj;
    std::optional<std::vector<SkillElemSeckill>> m_allElemSeckill;
    std::optional<std::vector<SkillElemTransferBuff>> m_allElemTransferBuff;
    std::optional<std::vector<SkillElemEnergyStorage>> m_allElemEnergyStorage;

    template <class V>
    static void Fields(V& v) {
        using T = SkillDispData;
        using namespace SkillDispAnno;
        v(&T::m_allElemAnimation, "m_allElemAnimation", "技能动画", LenLimit(1, 0));
        v(&T::m_allRuleEvent, "m_allRuleEvent", "自定义规则事件");
        v(&T::m_allChooseTargetEvent, "m_allChooseTargetEvent", "选择目标事件");
        v(&T::m_allElemEffect, "m_allElemEffect", "特效列表");
        v(&T::m_allElemShootPoint, "m_allElemShootPoint", "伤害点列表");
        v(&T::m_allElemBullet, "m_allElemBullet", "子弹");
        v(&T::m_allElemTranslate, "m_allElemTranslate", "位移效果");
        v(&T::m_allElemBuff, "m_allElemBuff", "Buffer效果");
        v(&T::m_allElemShakeCamera, "m_allElemShakeCamera", "震屏效果");
        v(&T::m_allElemSound, "m_allElemSound", "技能音效");
        v(&T::m_allElemSummonNpc, "m_allElemSummonNpc", "召唤NPC");
        v(&T::m_allElemLineEffect, "m_allElemLineEffect", "Line特效效果");
        v(&T::m_allElemLightChain, "m_allElemLightChain", "闪电链");
        v(&T::m_allElemClear, "m_allElemClear", "清理类效果");
        v(&T::m_allSubElemBullet, "m_allSubElemBullet", "修改子弹属性");
        v(&T::m_AllElemHideObj, "m_AllElemHideObj", "隐藏效果");
        v(&T::m_allElemSeckill, "m_allElemSeckill", "秒杀效果");
        v(&T::m_allElemTransferBuff, "m_allElemTransferBuff", "传递buff");
        v(&T::m_allElemEnergyStorage, "m_allElemEnergyStorage", "蓄力技能");
    }
};

// The display asset "SkillDisp/{id}": the display id and its tree.
struct SkillDispScriptObject {
    static constexpr const char* kTypeName = "SkillDispScriptObject";

    int32_t m_skillDispId = 0;
    std::shared_ptr<const SkillDispData> m_skillDispData;
};

template <class... T>
struct SkillDispTypeList {};

// Every record kind of the tree that has a Clone of its own, bases and the root excepted.
using SkillDispRecordKinds = SkillDispTypeList<
    SkillDispSwitchParam, SkillTriggleParam, SkillRepeatTriggleParam, SkillTriggerConditionParam, SkillDummyParam,
    SkillShootTestParam, SkillShootCenterParam, SkillAttackRange, SkillAttackRect, SkillAttackDynamicRay,
    SkillShootNumParam, SkillImpactData, SkillImpactMoveData, SkillImpactAudioData, SkillEffectInfo,
    SkillEffectPosition, SkillBulletEffect, SkillBulletHitLayerMask, SkillShootPointFireCount, SkillElemAnimation,
    SkillAnimationTime, Skill1AnimTriggerInfo, Skill2AnimTriggerInfo, Skill3AnimTriggerInfo, SkillXuliAnimTriggerInfo,
    SkillElemEffect, SkillElemLineEffect, SkillElemSound, SkillElemSoundConfig, SkillElemShakeCamera, SkillElemHideObj,
    SkillHideInfo, SkillElemTranslate, SkillTranslateParam, SkillElemRotate, SkillRotateCurveData, SkillElemClear,
    SkillElemSeckill, SkillElemSummonNpc, SkillElemTransferBuff, SkillElemEnergyStorage, SkillEnergyStorageInfo,
    SkillElemBuff, SkillElemChooseTargetEvent, SkillElemBullet, SkillBulletData, SkillBulletPosition, SkillBulletGroup,
    SkillFlyBulletMoveMode, SkillBulletTestParam, SkillElemShootPoint, SkillShootPointPosition, SkillShootPointLife,
    SkillShootPointRotateParam, SkillShootPointRotateExParam, SkillShootPointBacktrackParam, SkillShootPointScaleParam,
    SkillElemLightChain, SkillLightChainData, SkillLightChainPosition, SkillElemRuleEvent, SkillRuleEventTriggerShoot,
    SkillRuleEventHitRandomTriggerHit, SkillRuleEventSelectRandomEnemy, SkillRuleEventSelfTrigger, SkillTriggerData,
    SkillRuleEventTriggerHitScene>;

// The sub-element and modifier kinds, which are never copied.
using SkillDispUncopiedKinds =
    SkillDispTypeList<SkillSubElemBullet, SkillModifyAddBulletDir, SkillModifyAddReflectTargetCount,
                      SkillModifyAddBulletEffect, SkillModifyAddBulletReflectTarget>;

}  // namespace BattleCore
