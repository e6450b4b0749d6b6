/*
 * Holds the settings of bullets, damage points, light chains and rule events as records nested by
 * value, except for the condition parameter of a rule event, which is a pointer. Each record lists
 * its members in Fields, and document reading, Clone and the editor description walk that list, so
 * a member left out of it is unknown to them. Clone overwrites the receiver but skips the fields
 * marked NotCloned. Show and EnumFilter name their selector as text, and Show gives enum values as
 * plain numbers, so both must be kept in step with the members and enums they refer to.
 */
#pragma once

// The richest element kinds of a skill display tree: bullets, damage points, light chains and custom
// rule events, and the sub-element records that change a skill's bullets. Shoot ids link them: a bullet,
// damage point or rule event that hits raises its shoot id, and repeat triggers and rule events react to
// it.

#include "battle/skilldisp/SkillDispElems.h"

namespace BattleCore {

// How a flying bullet moves: straight, random turns, Bezier curve, diagonal or sine wave.
struct SkillFlyBulletMoveMode final : DEditorUIRuntime::DDataPropertyBase {
    // CloneSource puts this text into the message of the CloneNotSupported that it raises for a
    // source of another kind, so keep it equal to the name of the type.
    static constexpr const char* kTypeName = "SkillFlyBulletMoveMode";

    // Selects the group of fields that the editor offers: 1 the degrees and the intervals between
    // turns, 2 the Bezier settings with m_runTime and m_axisLockType, 3 m_initPosType and m_Angle,
    // 4 m_amplitude and m_frequency. The other groups stay in the record with their values, so
    // read this field before using any of them.
    FlyBulletMoveType m_flyBulletMoveType = FlyBulletMoveType::MoveDirect;
    // Chooses between two sets of Bezier coordinates: 0 goes with the four single values m_firstX
    // to m_secondY, 1 with the four ranges m_firstXRange to m_secondYRange. Both sets exist in
    // every record, whichever is chosen.
    MoveBezierGetPosType m_bezierGetPosType = MoveBezierGetPosType::FixedValue;
    FP m_firstX;
    FP m_firstY;
    FP m_secondX;
    FP m_secondY;
    TSVector2 m_firstXRange;
    TSVector2 m_firstYRange;
    TSVector2 m_secondXRange;
    TSVector2 m_secondYRange;
    InitPosType m_initPosType = InitPosType::InitBottomLeft;
    FP m_Angle;
    FP m_runTime;
    FlyBulletAxisLockType m_axisLockType = FlyBulletAxisLockType::AxisLockDir;
    FP m_amplitude = FP(1);
    FP m_frequency = FP(1);
    FP m_minDegree;
    FP m_maxDegree;
    // Both ends of the interval start at 1, so a new record describes a fixed interval. The record
    // does not order the two values itself.
    FP m_selectMinTime = FP(1);
    FP m_selectMaxTime = FP(1);
    // In degrees per second according to its label: at the default of 180, a turn of 90 degrees
    // takes half a second.
    FP m_degreeChangeSpeed = FP(180);

    // Takes only another SkillFlyBulletMoveMode. No field is marked NotCloned, so the source's
    // values replace the receiver's for all flight modes, not just for the selected one.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    // Passes pointers to members instead of touching an object, so the same list serves a visitor
    // that works on one instance, on a pair as in Clone, or on the type alone. The annotations
    // differ in number and type from call to call, so the call operator of the visitor must be
    // generic.
    template <class V>
    static void Fields(V& v) {
        using T = SkillFlyBulletMoveMode;
        using namespace SkillDispAnno;
        v(&T::m_flyBulletMoveType, "m_flyBulletMoveType", "飞行模式");
        // The 2 is the raw number of a FlyBulletMoveType value. Show takes int32_t, so renumbering
        // the enum would change which mode offers this field without any compile error.
        v(&T::m_bezierGetPosType, "m_bezierGetPosType", "是否随机", Show("m_flyBulletMoveType", {2}));
        // Names only the direct selector, not the flight mode on which m_bezierGetPosType itself
        // depends. With m_bezierGetPosType at 1, the {0} here does not match and the {1} of the
        // four range fields does.
        v(&T::m_firstX, "m_firstX", "第一个坐标的X", Show("m_bezierGetPosType", {0}));
        v(&T::m_firstY, "m_firstY", "第一个坐标的Y", Show("m_bezierGetPosType", {0}));
        v(&T::m_secondX, "m_secondX", "第二个坐标的X", Show("m_bezierGetPosType", {0}));
        v(&T::m_secondY, "m_secondY", "第二个坐标的Y", Show("m_bezierGetPosType", {0}));
        v(&T::m_firstXRange, "m_firstXRange", "第一个坐标X的随机范围", Show("m_bezierGetPosType", {1}));
        v(&T::m_firstYRange, "m_firstYRange", "第一个坐标Y的随机范围", Show("m_bezierGetPosType", {1}));
        v(&T::m_secondXRange, "m_secondXRange", "第二个坐标X的随机范围", Show("m_bezierGetPosType", {1}));
        v(&T::m_secondYRange, "m_secondYRange", "第二个坐标Y的随机范围", Show("m_bezierGetPosType", {1}));
        v(&T::m_initPosType, "m_initPosType", "起始位置", Show("m_flyBulletMoveType", {3}));
        v(&T::m_Angle, "m_Angle", "角度", Show("m_flyBulletMoveType", {3}));
        v(&T::m_runTime, "m_runTime", "贝塞尔运行时长", Show("m_flyBulletMoveType", {2}));
        v(&T::m_axisLockType, "m_axisLockType", "子弹坐标轴锁定类型", Show("m_flyBulletMoveType", {2}));
        v(&T::m_amplitude, "m_amplitude", "振幅", Show("m_flyBulletMoveType", {4}));
        v(&T::m_frequency, "m_frequency", "振频", Show("m_flyBulletMoveType", {4}));
        v(&T::m_minDegree, "m_minDegree", "随机最小的角度", Show("m_flyBulletMoveType", {1}));
        v(&T::m_maxDegree, "m_maxDegree", "随机最大角度", Show("m_flyBulletMoveType", {1}));
        v(&T::m_selectMinTime, "m_selectMinTime", "随机修改方向的最小间隔", Show("m_flyBulletMoveType", {1}));
        v(&T::m_selectMaxTime, "m_selectMaxTime", "随机修改方向的最大间隔", Show("m_flyBulletMoveType", {1}));
        v(&T::m_degreeChangeSpeed, "m_degreeChangeSpeed", "修改方向的速度(单位角度/s)");
    }
};

// Where a bullet starts and its base direction.
struct SkillBulletPosition final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillBulletPosition";

    // Decides which reference fields are offered: 0 and 1 go with m_shootPoint, m_posOffset and
    // m_isGlobalPos, while 2 goes with m_posOffsetNormal, the shift along the surface normal of
    // the hit. m_fireDirRotate is offered for 0 alone.
    SkillElemPositionType m_type = SkillElemPositionType::FromCaster;
    SkillCoreDummyPoint m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_CENTER;
    TSVector m_posOffset;
    FP m_posOffsetNormal;
    // A second selector beside m_type: 0 offers m_searchTargetType, 1 offers m_fireDirOffset,
    // m_stopAtTargetPos and m_isReSearchTarget, and 6 offers m_distanceEnemy.
    SkillBulletFireDir m_fireDir = SkillBulletFireDir::FireAsCasterForward;
    TSVector m_fireDirOffset;
    bool m_stopAtTargetPos = false;
    bool m_leftRotate = false;
    bool m_mirror = false;
    SkillShootTestParam m_checkBackTestParam;
    SkillElemBulletSearchTargetType m_searchTargetType = SkillElemBulletSearchTargetType::None;
    FP m_fireDirRotate;
    FP m_searchTargetRadius;
    bool m_isGlobalPos = false;
    // Starts at -1, which no real distance can be, so an unset distance can be told from a
    // distance of 0.
    FP m_distanceEnemy = FP(-1);
    bool m_isReSearchTarget = false;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillBulletPosition;
        using namespace SkillDispAnno;
        // TriggleEvent and RepeatEvent are tags of SkillUITag, not members of this record. Their
        // values come from outside, so the positions on offer cannot be worked out from this
        // record alone.
        v(&T::m_type, "m_type", "位置类型", EnumFilter<SkillPositionFilterByTriggerEvent>(SkillUITag::TriggleEvent),
          EnumFilter<SkillPositionFilterByRepeatEvent>(SkillUITag::RepeatEvent));
        v(&T::m_shootPoint, "m_shootPoint", "参考Dummy", Show("m_type", {0, 1}));
        v(&T::m_posOffset, "m_posOffset", "参考偏移点", Show("m_type", {0, 1}));
        v(&T::m_posOffsetNormal, "m_posOffsetNormal", "沿着碰撞垂直面偏移", Show("m_type", {2}));
        // Three filters with three selectors narrow the same enum: m_type is read from this
        // record, the other two are tags. A change of m_type can therefore change the directions
        // on offer, and with them the fields that depend on m_fireDir.
        v(&T::m_fireDir, "m_fireDir", "子弹发射的基准方向", Show("m_type", {0, 1, 2}),
          EnumFilter<SkillBulletFireDirFilterByTrigerType>(SkillUITag::TriggleType),
          EnumFilter<SkillBulletFireDirFilterByPosType>("m_type"),
          EnumFilter<SkillBulletFireDirFilterByRepeatTriggerEvent>(SkillUITag::RepeatEvent));
        v(&T::m_fireDirOffset, "m_fireDirOffset", "技能指定坐标的偏移点", Show("m_fireDir", {1}));
        v(&T::m_stopAtTargetPos, "m_stopAtTargetPos", "飞行至指定的坐标时命中地面场景", Show("m_fireDir", {1}));
        v(&T::m_leftRotate, "m_leftRotate", "左侧子弹旋转");
        v(&T::m_mirror, "m_mirror", "是否根据角色镜像进行X轴偏转");
        v(&T::m_checkBackTestParam, "m_checkBackTestParam", "检测参数");
        v(&T::m_searchTargetType, "m_searchTargetType", "锁定敌人类型", Show("m_fireDir", {0}));
        v(&T::m_fireDirRotate, "m_fireDirRotate", "子弹发射位置旋转", Show("m_type", {0}));
        // Sits at the end of a chain of selectors: m_fireDir at 0 offers m_searchTargetType, and
        // m_searchTargetType at 1 or 2 offers this radius.
        v(&T::m_searchTargetRadius, "m_searchTargetRadius", "索敌范围", Show("m_searchTargetType", {1, 2}));
        v(&T::m_isGlobalPos, "m_isGlobalPos", "是否为世界坐标", Show("m_type", {0, 1}));
        v(&T::m_distanceEnemy, "m_distanceEnemy", "敌人范围距离", Show("m_fireDir", {6}));
        v(&T::m_isReSearchTarget, "m_isReSearchTarget", "单独锁定目标", Show("m_fireDir", {1}));
    }
};

// How a shot fans out: automatic angles, fixed angles, no angle or one fixed angle.
struct SkillBulletGroup final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillBulletGroup";

    // Selects the group of fields that describes the fan: 0 the automatic degrees with their
    // count, spacing and random deviation, 1 the three fixed-direction lists and
    // m_initForwardType, 2 m_NoneNum and m_internalDis, 3 the single direction with its ratio.
    // m_fireOffset has no condition and is offered with each of them.
    SkillBulletFireGroupType m_groupType = SkillBulletFireGroupType::DirAuto;
    BulletFireInitForward m_initForwardType = BulletFireInitForward::SourceActor;
    // The ratios and parallel counts below are lists parallel to this one: entry i of each belongs
    // to direction i. They are separate optional fields and nothing in the record ties their
    // lengths together, so check that a list is present and long enough before indexing it.
    std::optional<std::vector<int32_t>> m_fixedDir;
    std::optional<std::vector<FP>> m_fixDirDamageRatio;
    // Example of the Clone rule: source directions {-15, 0, 15} with ratios {2} and no counts give
    // the receiver ratios {2, 1, 1} and counts {0, 0, 0}. If the source has no directions, the
    // receiver's earlier counts remain, so counts can be present without directions.
    std::optional<std::vector<int32_t>> m_fixDirParallelBulletNum;
    FP m_singleFixDirDegree;
    FP m_singleFixDirDamageRatio;
    int32_t m_autoDegreeCount = 1;
    FP m_autoDegreeDelta;
    int32_t m_autoParallelBulletCount = 1;
    FP m_degreeRandomDeltaMin;
    FP m_degreeRandomDeltaMax;
    bool m_needSeqFire = false;
    int32_t m_NoneNum = 0;
    FP m_internalDis;
    FP m_fireOffset;

    // The fixed-direction arrays follow the source's m_fixedDir: when it is absent or empty, m_fixedDir and
    // m_fixDirDamageRatio become absent and m_fixDirParallelBulletNum stays as it is; otherwise all three
    // become as long as it, damage ratios and parallel counts taken where the source has them and 1 and 0
    // elsewhere.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillBulletGroup;
        using namespace SkillDispAnno;
        v(&T::m_groupType, "m_groupType", "角度类型");
        v(&T::m_initForwardType, "m_initForwardType", "角度参照方向", Show("m_groupType", {1}));
        // ClonedByHand takes the three lists out of the field-by-field copy, since their rule
        // spans several fields. Without the mark each list would be copied on its own, and the
        // padding of the other two to the length of m_fixedDir would be lost.
        v(&T::m_fixedDir, "m_fixedDir", "旋转角度", Show("m_groupType", {1}),
          EnumFilter<SkillFixedBulletDirFilter>("m_groupType"), ClonedByHand());
        v(&T::m_fixDirDamageRatio, "m_fixDirDamageRatio", "各个角度的伤害比例", Show("m_groupType", {1}),
          ClonedByHand());
        v(&T::m_fixDirParallelBulletNum, "m_fixDirParallelBulletNum", "并行子弹数量", Show("m_groupType", {1}),
          ClonedByHand());
        v(&T::m_singleFixDirDegree, "m_singleFixDirDegree", "旋转角度", Show("m_groupType", {3}));
        v(&T::m_singleFixDirDamageRatio, "m_singleFixDirDamageRatio", "各个角度的伤害比例", Show("m_groupType", {3}));
        v(&T::m_autoDegreeCount, "m_autoDegreeCount", "角度个数", Show("m_groupType", {0}));
        v(&T::m_autoDegreeDelta, "m_autoDegreeDelta", "每个角度的夹角", Show("m_groupType", {0}));
        v(&T::m_autoParallelBulletCount, "m_autoParallelBulletCount", "并发子弹数", Show("m_groupType", {0}));
        v(&T::m_degreeRandomDeltaMin, "m_degreeRandomDeltaMin", "随机偏差角度最小", Show("m_groupType", {0}));
        v(&T::m_degreeRandomDeltaMax, "m_degreeRandomDeltaMax", "随机偏差角度最大", Show("m_groupType", {0}));
        v(&T::m_needSeqFire, "m_needSeqFire", "是否需要分组发射", Show("m_groupType", {0}));
        v(&T::m_NoneNum, "m_NoneNum", "并发个数", Show("m_groupType", {2}));
        v(&T::m_internalDis, "m_internalDis", "间隔距离", Show("m_groupType", {2}));
        v(&T::m_fireOffset, "m_fireOffset", "子弹离发射中心点距离");
    }
};

// The bullet itself: kind, motion, effects, position, grouping, range, locking, reflection,
// piercing, rebound and damage ratios.
struct SkillBulletData final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillBulletData";

    // 0 offers the flight mode, the fly-back and the settings for parallel and successive bullets;
    // 1 offers the movement of the ray's source point. The remaining fields do not depend on the
    // kind.
    SkillBulletType m_bulletType = SkillBulletType::FlyBullet;
    RayBulletSourcePosMoveType m_rayBulletSourcePosMoveType = RayBulletSourcePosMoveType::MoveTypeNone;
    // Held by value like the other nested records here, so it needs no null test. A ray bullet
    // carries a full flight mode too, and only m_bulletType tells whether it applies.
    SkillFlyBulletMoveMode m_flyBulletMoveMode;
    bool m_keepSelfRot = false;
    bool m_isSameCasterForward = false;
    SkillBulletEffect m_bulletEffect;
    SkillBulletEffect m_bulletEffect2;
    SkillBulletEffect m_bulletEffect3;
    SkillBulletEffect m_bulletEffect4;
    SkillBulletPosition m_position;
    bool m_flyBack = false;
    FlyBackType m_flyBackType = FlyBackType::None;
    FP m_flyBackDelay;
    bool m_reloadBack = false;
    FP m_parallelBulletDist = FP(2) * FP::EN1;
    int32_t m_seqTimeBulletNum = 0;
    FP m_seqTimeBulletInterval = FP::FromFloat(0.1f);
    FP m_seqDistanceRatio = FP(1);
    SkillBulletGroup m_fireGroup;
    bool m_syncRotForward = false;
    // The label gives 0 as no limit, as does that of m_shootFlyTime. Code that compares the
    // distance flown with the range must test for 0 first, or an unlimited bullet would end where
    // it starts.
    FP m_shootRange;
    FP m_shootFlyTime;
    bool m_ignoreSpeedAdditive = false;
    FP m_delayMove;
    FP m_delayShowBullet;
    FP m_stopDurTime;
    FP m_initMoveSpeed = FP(10);
    FP m_acceSpeed;
    bool m_hasGravity = false;
    FP m_gravity;
    FP m_gravityHitFriction;
    FP m_gravityHitDistance;
    bool m_lockTarget = false;
    bool m_onlyHurtTarget = false;
    FP m_lockTargetDegreeSpeed;
    FP m_lockTargetDuringTime;
    // One of three separate bounce counts. This one is for walls, m_reflectEnemyCount is for
    // enemies, and m_reboundCount belongs to the handling of bullets that leave the scope, so a
    // change to one does not affect the others.
    int32_t m_sceneReflectCount = 0;
    // Selects the settings for a hit on an actor: 1 the piercing count and its slow-down fields, 2
    // the reflection count, m_reflectEnemyDistance and m_hitActorReflectCnt, 3
    // m_randomReboundCount.
    SkillBulletHitActorType m_hitActorType = SkillBulletHitActorType::HitNormal;
    SkillBulletOutRangeAction m_outRangeAction = SkillBulletOutRangeAction::ActionNone;
    int32_t m_randomReboundCount = 0;
    int32_t m_reflectEnemyCount = 0;
    int32_t m_hitThroughCount = 0;
    FP m_hitThroughReduceSpeed;
    FP m_hitThroughReduceSpeedTime;
    // The lower limit of the speed while piercing slows the bullet. It starts at 0.1, so the limit
    // stays above standstill unless the data sets another.
    FP m_hitThroughReduceSpeedMinSpeed = FP::FromFloat(0.1f);
    FP m_reflectEnemyDistance = FP(-1);
    FP m_hitScenedelayDestroy;
    // The damage ratios start at 1, the neutral factor: a damage of 100 times 1 stays 100.
    FP m_hitSceneDamageRatio = FP(1);
    FP m_hitActorDamageRatio = FP(1);
    int32_t m_hitActorReflectCnt = 0;
    BulletScopeType m_bulletScopeType = BulletScopeType::TouchNone;
    // Raised when the bullet meets the edge of the screen, according to its label. Shoot ids are
    // uint8_t throughout this header, so they range from 0 to 255, and storing 256 would give 0,
    // an id that something else may react to.
    uint8_t m_shootId = 0;
    int32_t m_reboundCount = 0;
    FP m_reboundDamageRate = FP(1);

    // Leaves m_reloadBack and m_randomReboundCount as the receiver has them and copies the other
    // listed fields. The nested records go through their own Clone, so the list rule of
    // SkillBulletGroup applies inside this copy as well.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillBulletData;
        using namespace SkillDispAnno;
        v(&T::m_bulletType, "m_bulletType", "子弹类型");
        v(&T::m_rayBulletSourcePosMoveType, "m_rayBulletSourcePosMoveType", "激光子弹源点移动类型",
          Show("m_bulletType", {1}));
        v(&T::m_flyBulletMoveMode, "m_flyBulletMoveMode", "子弹飞行模式", Show("m_bulletType", {0}));
        v(&T::m_keepSelfRot, "m_keepSelfRot", "子弹实体是否保持特效自身朝向");
        v(&T::m_isSameCasterForward, "m_isSameCasterForward", "子弹实体是否跟随施法者镜像");
        v(&T::m_bulletEffect, "m_bulletEffect", "子弹实体");
        v(&T::m_bulletEffect2, "m_bulletEffect2", "子弹实体2");
        v(&T::m_bulletEffect3, "m_bulletEffect3", "子弹实体3");
        v(&T::m_bulletEffect4, "m_bulletEffect4", "子弹实体4");
        v(&T::m_position, "m_position", "子弹发射位置");
        v(&T::m_flyBack, "m_flyBack", "是否子弹需要飞回", Show("m_bulletType", {0}));
        // Show compares numbers, so a bool selector counts as 1 when true and 0 when false; {1}
        // therefore means that m_flyBack is set.
        v(&T::m_flyBackType, "m_flyBackType", "子弹飞回属性", Show("m_flyBack", {1}),
          EnumFilter<SkillBulletFlyBackFilterByTriggerType>(SkillUITag::TriggleType));
        v(&T::m_flyBackDelay, "m_flyBackDelay", "子弹返回前停留时间", Show("m_flyBack", {1}),
          EnumFilter<SkillBulletFlyBackFilterByTriggerType>(SkillUITag::TriggleType));
        // Cloning a source that has this set into a new record leaves it false.
        // kSkippedByFieldClone looks at all annotations of a field, so the mark works although it
        // comes after a Show.
        v(&T::m_reloadBack, "m_reloadBack", "子弹调息收回", Show("m_flyBack", {1}), NotCloned());
        v(&T::m_parallelBulletDist, "m_parallelBulletDist", "并行射出子弹之间的间距", Show("m_bulletType", {0}));
        v(&T::m_seqTimeBulletNum, "m_seqTimeBulletNum", "连续射出的子弹数量", Show("m_bulletType", {0}));
        v(&T::m_seqTimeBulletInterval, "m_seqTimeBulletInterval", "连续射出子弹的时间间隔", Show("m_bulletType", {0}));
        v(&T::m_seqDistanceRatio, "m_seqDistanceRatio", "连续射出子弹的距离衰减", Show("m_bulletType", {0}));
        v(&T::m_fireGroup, "m_fireGroup", "子弹分组数据");
        v(&T::m_syncRotForward, "m_syncRotForward", "是否持续保持子弹和朝向一致");
        v(&T::m_shootRange, "m_shootRange", "子弹射程,0不限制");
        v(&T::m_shootFlyTime, "m_shootFlyTime", "子弹飞行时间,0不限制");
        v(&T::m_ignoreSpeedAdditive, "m_ignoreSpeedAdditive", "无视速度加成");
        v(&T::m_delayMove, "m_delayMove", "延迟多久飞行");
        v(&T::m_delayShowBullet, "m_delayShowBullet", "延迟多久显示子弹");
        v(&T::m_stopDurTime, "m_stopDurTime", "飞行结束延迟销毁时间");
        v(&T::m_initMoveSpeed, "m_initMoveSpeed", "初始速度");
        v(&T::m_acceSpeed, "m_acceSpeed", "加速度");
        v(&T::m_hasGravity, "m_hasGravity", "是否抛物线子弹");
        v(&T::m_gravity, "m_gravity", "重力值(每秒向下加速度", Show("m_hasGravity", {1}));
        v(&T::m_gravityHitFriction, "m_gravityHitFriction", "碰撞后的高度速度阻力", Show("m_hasGravity", {1}));
        v(&T::m_gravityHitDistance, "m_gravityHitDistance", "抛物线子弹的落点距离", Show("m_hasGravity", {1}));
        v(&T::m_lockTarget, "m_lockTarget", "锁定目标");
        v(&T::m_onlyHurtTarget, "m_onlyHurtTarget", "是否只攻击目标");
        v(&T::m_lockTargetDegreeSpeed, "m_lockTargetDegreeSpeed", "锁定目标的扭矩,单位每秒多少角度",
          Show("m_lockTarget", {1}));
        v(&T::m_lockTargetDuringTime, "m_lockTargetDuringTime", "锁定目标的时间", Show("m_lockTarget", {1}));
        v(&T::m_sceneReflectCount, "m_sceneReflectCount", "墙面反弹次数");
        v(&T::m_hitActorType, "m_hitActorType", "命中目标处理方式");
        v(&T::m_outRangeAction, "m_outRangeAction", "飞行到射程外的行为");
        // Unlike the neighbouring counts, this one is not copied. A new record cloned from a
        // source with m_hitActorType 3 and a count of 4 gets the type 3 but keeps its own count of
        // 0, so a caller that needs the 4 must set it after Clone.
        v(&T::m_randomReboundCount, "m_randomReboundCount", "随机反弹次数", Show("m_hitActorType", {3}), NotCloned());
        v(&T::m_reflectEnemyCount, "m_reflectEnemyCount", "反弹敌人的次数", Show("m_hitActorType", {2}));
        v(&T::m_hitThroughCount, "m_hitThroughCount", "穿透敌人的次数", Show("m_hitActorType", {1}));
        v(&T::m_hitThroughReduceSpeed, "m_hitThroughReduceSpeed", "穿透时减速", Show("m_hitActorType", {1}));
        v(&T::m_hitThroughReduceSpeedTime, "m_hitThroughReduceSpeedTime", "穿透减速持续时间",
          Show("m_hitActorType", {1}));
        v(&T::m_hitThroughReduceSpeedMinSpeed, "m_hitThroughReduceSpeedMinSpeed", "穿透减速最小速度限制",
          Show("m_hitActorType", {1}));
        v(&T::m_reflectEnemyDistance, "m_reflectEnemyDistance", "反弹敌人的最远距离", Show("m_hitActorType", {2}));
        v(&T::m_hitScenedelayDestroy, "m_hitScenedelayDestroy", "命中建筑延迟销毁时间");
        v(&T::m_hitSceneDamageRatio, "m_hitSceneDamageRatio", "撞到场景一次伤害衰减");
        v(&T::m_hitActorDamageRatio, "m_hitActorDamageRatio", "命中目标一次伤害衰减");
        v(&T::m_hitActorReflectCnt, "m_hitActorReflectCnt", "反弹目标衰减次数", Show("m_hitActorType", {2}));
        v(&T::m_bulletScopeType, "m_bulletScopeType", "范围外处理方式");
        v(&T::m_shootId, "m_shootId", "命中屏幕边缘触发的命中标识Id");
        v(&T::m_reboundCount, "m_reboundCount", "反弹次数", Show("m_bulletScopeType", {2}));
        v(&T::m_reboundDamageRate, "m_reboundDamageRate", "反弹伤害衰减，默认1不衰减", Show("m_bulletScopeType", {2}));
    }
};

// How a bullet tests for hits.
struct SkillBulletTestParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillBulletTestParam";

    SkillBulletTestType m_type = SkillBulletTestType::LineRay;
    // Offered for test type 2 alone, yet present with its 0.1 for the other types, so a radius
    // above zero does not mean that the test uses one.
    FP m_radius = FP::FromFloat(0.1f);
    SkillDispTargetType m_targetType = SkillDispTargetType::SkillTargetEnemy;
    // Tells whether the area damage settings below apply. Both records exist in any case, so their
    // presence says nothing; test this flag.
    bool m_hasShootPoint = false;
    SkillShootTestParam m_shootTestParam;
    SkillShootPointFireCount m_shootFireCount;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillBulletTestParam;
        using namespace SkillDispAnno;
        v(&T::m_type, "m_type", "碰撞类型");
        v(&T::m_radius, "m_radius", "子弹半径", Show("m_type", {2}));
        v(&T::m_targetType, "m_targetType", "目标类型");
        v(&T::m_hasShootPoint, "m_hasShootPoint", "是否要检测区域伤害");
        v(&T::m_shootTestParam, "m_shootTestParam", "区域伤害参数", Show("m_hasShootPoint", {1}));
        v(&T::m_shootFireCount, "m_shootFireCount", "区域伤害次数和频率", Show("m_hasShootPoint", {1}));
    }
};

// Fires bullets.
struct SkillElemBullet final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemBullet";
    // Carried by the element and sub-element records only; the records nested in them have just
    // kTypeName.
    static constexpr const char* kDisplayName = "子弹";

    SkillBulletHitLayerMask m_layerMask;
    SkillBulletData m_bulletData;
    SkillImpactData m_impactData;
    SkillBulletTestParam m_bulletTestParam;

    // The exceptions of the nested records hold here too: after cloning a whole bullet element,
    // m_reloadBack and m_randomReboundCount inside m_bulletData are still the receiver's.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    // Lists the members declared in this struct alone. Any that SkillElemData declares do not pass
    // through here, so a visitor has to reach them through the base. The same holds for the other
    // element records below.
    template <class V>
    static void Fields(V& v) {
        using T = SkillElemBullet;
        using namespace SkillDispAnno;
        v(&T::m_layerMask, "m_layerMask", "子弹阻挡层");
        v(&T::m_bulletData, "m_bulletData", "子弹效果");
        v(&T::m_impactData, "m_impactData", "受击效果");
        v(&T::m_bulletTestParam, "m_bulletTestParam", "伤害检测参数");
    }
};

// Back-and-forth runs of a rotating damage point.
struct SkillShootPointBacktrackParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootPointBacktrackParam";

    // 0 stands for no limit according to the label. The type is unsigned, so the -1 that other
    // fields use for this purpose would turn into 4294967295 runs.
    uint32_t m_backtrackCnt = 0;
    bool m_isFirstScaleNoKeep = false;
    FP m_maxValKeepTime;
    FP m_minValKeepTime;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootPointBacktrackParam;
        using namespace SkillDispAnno;
        v(&T::m_backtrackCnt, "m_backtrackCnt", "折返次数(0为不限次数)");
        v(&T::m_isFirstScaleNoKeep, "m_isFirstScaleNoKeep", "是否第一次缩放变化不保持");
        v(&T::m_maxValKeepTime, "m_maxValKeepTime", "达到最大值的保持时间");
        v(&T::m_minValKeepTime, "m_minValKeepTime", "达到最小值的保持时间");
    }
};

// Fixed or moving distance of a rotating damage point.
struct SkillShootPointRotateExParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootPointRotateExParam";

    // 1 is the moving distance and offers the target, the speeds and the back-and-forth settings.
    // For a fixed distance those fields keep their values but are not offered.
    SkillShootPointDistType m_distType = SkillShootPointDistType::FixedDist;
    FP m_targetDis;
    FP m_initSpeed;
    FP m_acceleration;
    bool m_isBacktrackLoop = false;
    SkillShootPointBacktrackParam m_backtrackParam;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootPointRotateExParam;
        using namespace SkillDispAnno;
        v(&T::m_distType, "m_distType", "距离类型");
        v(&T::m_targetDis, "m_targetDis", "目标距离", Show("m_distType", {1}));
        v(&T::m_initSpeed, "m_initSpeed", "初始速度", Show("m_distType", {1}));
        v(&T::m_acceleration, "m_acceleration", "加速度", Show("m_distType", {1}));
        v(&T::m_isBacktrackLoop, "m_isBacktrackLoop", "是否来回折返", Show("m_distType", {1}));
        // Carries two conditions, on m_distType and on m_isBacktrackLoop, and only the second is
        // passed with required set. A visitor that reads just one Show for each field would miss
        // half of the rule.
        v(&T::m_backtrackParam, "m_backtrackParam", "折返参数", Show("m_distType", {1}),
          Show("m_isBacktrackLoop", {1}, kRequired));
    }
};

// The rotation of a damage point around the caster.
struct SkillShootPointRotateParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootPointRotateParam";

    FP m_initRotate;
    FP m_distance = FP(1);
    // In degrees per second according to its label: at the default of 180, a full circle of 360
    // degrees takes 2 seconds.
    FP m_moveRotateSpeed = FP(180);
    SkillShootPointRotateExParam m_exParam;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootPointRotateParam;
        using namespace SkillDispAnno;
        v(&T::m_initRotate, "m_initRotate", "起始角度");
        v(&T::m_distance, "m_distance", "旋转的距离");
        v(&T::m_moveRotateSpeed, "m_moveRotateSpeed", "旋转的速度(单位角度/s");
        v(&T::m_exParam, "m_exParam", "旋转额外参数");
    }
};

// The scaling of a damage point.
struct SkillShootPointScaleParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootPointScaleParam";

    // 3 is the one value that offers m_reentryDelayTime, the pause before the scaling turns back;
    // the other fields of this record are offered for each scale type.
    SkillScaleType m_ScaleRotateType = SkillScaleType::NO_SCALE;
    FP m_reentryDelayTime;
    FP m_scaleDs;
    FP m_movescaleSpeed;
    FP m_delayTimeScale;
    // The label gives 0 as endless, so a test for elapsed time has to treat 0 separately, or the
    // scaling would be over as soon as it began.
    FP m_durationTimeScale;
    bool m_LoopScale = false;
    bool m_effectfollowScale = false;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootPointScaleParam;
        using namespace SkillDispAnno;
        v(&T::m_ScaleRotateType, "m_ScaleRotateType", "缩放方向");
        v(&T::m_reentryDelayTime, "m_reentryDelayTime", "折返延时时间", Show("m_ScaleRotateType", {3}));
        v(&T::m_scaleDs, "m_scaleDs", "缩放距离");
        v(&T::m_movescaleSpeed, "m_movescaleSpeed", "缩放速度");
        v(&T::m_delayTimeScale, "m_delayTimeScale", "延迟缩放");
        v(&T::m_durationTimeScale, "m_durationTimeScale", "持续时间(0为无限)");
        v(&T::m_LoopScale, "m_LoopScale", "是否循环");
        v(&T::m_effectfollowScale, "m_effectfollowScale", "特效表现是否跟随");
    }
};

// Where a damage point stands, how it faces, follows, rotates or scales.
struct SkillShootPointPosition final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootPointPosition";

    SkillElemPositionType m_type = SkillElemPositionType::FromCaster;
    SkillCoreDummyPoint m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_CENTER;
    TSVector m_posOffset;
    // 0 offers m_dirType and m_trunDegree, while 2 and 3 offer m_rotateType and m_rotateParma. The
    // modes on offer depend in turn on m_type, so settle the position type first.
    SkillShootPointPosMoveType m_moveType = SkillShootPointPosMoveType::WorldStatic;
    SkillShootPointDirType m_dirType = SkillShootPointDirType::WorldStatic;
    TSVector m_worldPos;
    bool m_firstAtkBack = false;
    SkillShootTestParam m_checkBackTestParam;
    FP m_trunDegree;
    SkillShootPointRotateType m_rotateType = SkillShootPointRotateType::DontFollowCaster;
    bool m_isGlobalPos = false;
    // This spelling is repeated in the name string handed to the visitors, as is that of
    // m_trunDegree. Changing the string changes the name that document reading is given for the
    // field, so the documents would have to change with it.
    SkillShootPointRotateParam m_rotateParma;
    SkillShootPointScaleParam m_ScaleParam;

    // Leaves m_dirType and m_worldPos as the receiver has them; the other listed fields, with the
    // nested rotation and scaling, take the source's values.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootPointPosition;
        using namespace SkillDispAnno;
        v(&T::m_type, "m_type", "位置类型", EnumFilter<SkillPositionFilterByTriggerEvent>(SkillUITag::TriggleEvent),
          EnumFilter<SkillShootPointPositionFilterByRepeatEvent>(SkillUITag::RepeatEvent));
        v(&T::m_shootPoint, "m_shootPoint", "参考Dummy", Show("m_type", {0, 1}));
        v(&T::m_posOffset, "m_posOffset", "参考偏移点");
        v(&T::m_moveType, "m_moveType", "运动模式",
          EnumFilter<SkillShootPointPosMoveTypeFilterByPositionType>("m_type"));
        v(&T::m_dirType, "m_dirType", "伤害点方向", Show("m_moveType", {0}), NotCloned());
        // Clone copies m_type but not this point. Cloning a source of type 3 therefore gives a
        // record that asks for a fixed point and still holds the receiver's own coordinates, which
        // the caller has to set.
        v(&T::m_worldPos, "m_worldPos", "固定坐标点", Show("m_type", {3}), NotCloned());
        v(&T::m_firstAtkBack, "m_firstAtkBack", "优先攻击背后单位");
        v(&T::m_checkBackTestParam, "m_checkBackTestParam", "背后单位检测", Show("m_firstAtkBack", {1}));
        v(&T::m_trunDegree, "m_trunDegree", "固定旋转角度", Show("m_moveType", {0}));
        v(&T::m_rotateType, "m_rotateType", "是否跟随施法者当前朝向旋转", Show("m_moveType", {2, 3}));
        v(&T::m_isGlobalPos, "m_isGlobalPos", "是否为世界坐标");
        v(&T::m_rotateParma, "m_rotateParma", "旋转参数", Show("m_moveType", {2, 3}));
        v(&T::m_ScaleParam, "m_ScaleParam", "缩放参数");
    }
};

// The life of a damage point.
struct SkillShootPointLife final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootPointLife";

    // 1 offers m_lifeTime and m_ignoreSpeedAdditive. For other life types a duration may still be
    // stored, so read the type before the time. m_casterDie is offered whatever the type.
    SkillShootPointLifeType m_lifeType = SkillShootPointLifeType::LifeBindWithSkill;
    bool m_ignoreSpeedAdditive = false;
    FP m_lifeTime;
    bool m_casterDie = false;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootPointLife;
        using namespace SkillDispAnno;
        v(&T::m_lifeType, "m_lifeType", "生命周期类型",
          EnumFilter<SkillShootPointLifeTypeFilterByTriggerType>(SkillUITag::TriggleType));
        v(&T::m_ignoreSpeedAdditive, "m_ignoreSpeedAdditive", "无视速度加成", Show("m_lifeType", {1}));
        v(&T::m_lifeTime, "m_lifeTime", "持续时间", Show("m_lifeType", {1}));
        v(&T::m_casterDie, "m_casterDie", "施法者死亡消失");
    }
};

// Opens a damage point that tests for targets and hits them.
struct SkillElemShootPoint final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemShootPoint";
    static constexpr const char* kDisplayName = "伤害点";

    SkillDispTargetType m_targetType = SkillDispTargetType::SkillTargetEnemy;
    // A limit on the level of teammates, with 0 for none according to the label, and offered for
    // target type 1 alone. Test for 0 before comparing levels, since a plain "level <= 0" would
    // shut out each teammate.
    int32_t m_limitLevel = 0;
    SkillShootPointPosition m_position;
    SkillShootPointLife m_shootPointLife;
    SkillShootTestParam m_shootTestParam;
    SkillShootPointFireCount m_shootFireCount;
    SkillEffectInfo m_effectInfo;
    bool m_disableImpact = false;
    // The damage point goes away after stopping this many bullets, with 0 for no limit according
    // to the label. The field is listed without a condition, so a count can be stored while
    // m_disableImpact is false.
    int32_t m_disableImpactBulletCount = 0;
    SkillImpactData m_impactData;
    SkillBulletOutRangeAction m_onDestroyAction = SkillBulletOutRangeAction::ActionNone;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemShootPoint;
        using namespace SkillDispAnno;
        v(&T::m_targetType, "m_targetType", "目标类型");
        v(&T::m_limitLevel, "m_limitLevel", "队友等级限制,0为无限制", Show("m_targetType", {1}));
        v(&T::m_position, "m_position", "伤害点位置");
        v(&T::m_shootPointLife, "m_shootPointLife", "生命周期");
        v(&T::m_shootTestParam, "m_shootTestParam", "伤害检测");
        v(&T::m_shootFireCount, "m_shootFireCount", "伤害次数和频率");
        v(&T::m_effectInfo, "m_effectInfo", "特效表现");
        v(&T::m_disableImpact, "m_disableImpact", "屏蔽受击检测,盾牌类");
        v(&T::m_disableImpactBulletCount, "m_disableImpactBulletCount", "屏蔽x个子弹后消失(0不限制)");
        // The condition is turned round: the impact settings are offered while m_disableImpact is
        // false, because a shield-like damage point does not test for hits.
        v(&T::m_impactData, "m_impactData", "受击效果", Show("m_disableImpact", {0}));
        v(&T::m_onDestroyAction, "m_onDestroyAction", "伤害点结束后行为");
    }
};

// Where a chain starts and how it chooses targets (-1: no cap, no distance limit).
struct SkillLightChainPosition final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillLightChainPosition";

    SkillElemPositionType m_type = SkillElemPositionType::FromCaster;
    SkillLightChainPosMoveType m_moveType = SkillLightChainPosMoveType::WorldStatic;
    SkillCoreDummyPoint m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_CENTER;
    TSVector m_posOffset;
    SkillLightChainFireTarget m_targetType = SkillLightChainFireTarget::SkillLockTarget;
    SkillLightChainSelectTargetMode m_selectTargetMode = SkillLightChainSelectTargetMode::SelectOne;
    // Test for -1 before using this as a bound. A loop that stops at "chosen >=
    // m_maxSelectTargetCount" would end at once, since 0 >= -1 already holds, and would choose no
    // target at all.
    int32_t m_maxSelectTargetCount = -1;
    FP m_chainFirstSelectDist = FP(-1);
    FP m_chainReflectDistance = FP(-1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillLightChainPosition;
        using namespace SkillDispAnno;
        v(&T::m_type, "m_type", "位置类型",
          EnumFilter<SkillLightChainPositionFilterByTriggerType>(SkillUITag::TriggleType),
          EnumFilter<SkillChainPositionFilterByRepeatEvent>(SkillUITag::RepeatEvent));
        v(&T::m_moveType, "m_moveType", "运动模式", EnumFilter<SkillLightChainPosMoveTypeFilterByPosType>("m_type"));
        v(&T::m_shootPoint, "m_shootPoint", "参考Dummy", Show("m_type", {0, 1}));
        v(&T::m_posOffset, "m_posOffset", "参考偏移点", Show("m_type", {0, 1}));
        // The choices build on each other: m_type filters the target types, m_targetType filters
        // the selection modes, and m_selectTargetMode at 1 offers the cap on targets. After a
        // change to m_type, check the fields in this order, as each may no longer be among the
        // values on offer.
        v(&T::m_targetType, "m_targetType", "目标选择方式",
          EnumFilter<SkillLightChainFireTargetFilterByTriggerType>(SkillUITag::TriggleType),
          EnumFilter<SkillLightChainFireTargetFilterByRepeatEvent>(SkillUITag::RepeatEvent),
          EnumFilter<SkillLightChainFireTargetFilterByStartPosType>("m_type"));
        v(&T::m_selectTargetMode, "m_selectTargetMode", "选择第一个目标的方式",
          EnumFilter<SkillLightChainRunModeFilterByTargetType>("m_targetType"));
        v(&T::m_maxSelectTargetCount, "m_maxSelectTargetCount", "并发一次选择的目标数,-1为不限",
          Show("m_selectTargetMode", {1}));
        v(&T::m_chainFirstSelectDist, "m_chainFirstSelectDist", "选择范围", Show("m_targetType", {1}));
        v(&T::m_chainReflectDistance, "m_chainReflectDistance", "闪电链每次传播距离.-1为无穷远");
    }
};

// A chain's effects, sequence, jumps, timing and damage ratio.
struct SkillLightChainData final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillLightChainData";

    SkillBulletEffect m_lightingEffect;
    SkillBulletEffect m_startEffect;
    SkillLightChainPosition m_position;
    int32_t m_seqTimeBulletNum = 0;
    FP m_seqTimeBulletInterval = FP::FromFloat(0.1f);
    FP m_delayMove;
    // Of type FP although it counts targets, like m_triggerCount of SkillRuleEventTriggerHitScene,
    // while the other counts here are integers. Visitors see the type through the member pointer,
    // so turning it into int32_t would also change how the field is visited.
    FP m_reflectCount = FP(1);
    FP m_moveNodeTime = FP(2) * FP::EN1;
    FP m_lifeTime = FP(1);
    FP m_hitActorDamageRatio = FP(1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillLightChainData;
        using namespace SkillDispAnno;
        v(&T::m_lightingEffect, "m_lightingEffect", "闪电特效");
        v(&T::m_startEffect, "m_startEffect", "起始点特效,没有则为空");
        v(&T::m_position, "m_position", "发射位置");
        v(&T::m_seqTimeBulletNum, "m_seqTimeBulletNum", "连续射出的闪电链数量");
        v(&T::m_seqTimeBulletInterval, "m_seqTimeBulletInterval", "连续射出闪电链的时间间隔");
        v(&T::m_delayMove, "m_delayMove", "延迟多久飞行");
        v(&T::m_reflectCount, "m_reflectCount", "闪电链传播目标个数");
        v(&T::m_moveNodeTime, "m_moveNodeTime", "传播时长");
        v(&T::m_lifeTime, "m_lifeTime", "闪电到达目标后停留多久");
        v(&T::m_hitActorDamageRatio, "m_hitActorDamageRatio", "命中目标一次伤害衰减");
    }
};

// Fires a chain that jumps from target to target.
struct SkillElemLightChain final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemLightChain";
    static constexpr const char* kDisplayName = "闪电链";

    SkillLightChainData m_chainData;
    SkillImpactData m_impactData;

    // The bullet effects, the position and the impact settings are nested records, so this copy
    // reaches them through m_chainData and m_impactData and follows the Clone rules of each.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemLightChain;
        using namespace SkillDispAnno;
        v(&T::m_chainData, "m_chainData", "子弹效果");
        v(&T::m_impactData, "m_impactData", "受击效果");
    }
};

// RuleLockTargetHitEvent: the shoot id raised on the locked target.
struct SkillRuleEventTriggerShoot final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillRuleEventTriggerShoot";

    // Links this event to whatever reacts to the same number elsewhere in the tree. Changing it
    // here alone breaks that link without any error, because nothing in the record checks that the
    // id is used.
    uint8_t m_shootId = 0;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillRuleEventTriggerShoot;
        using namespace SkillDispAnno;
        v(&T::m_shootId, "m_shootId", "命中标识Id");
    }
};

// RuleHitRandomTriggerHit, RuleHitCasterRandomTriggerHit: a new shoot id raised with a
// probability, optionally only above or below a health ratio.
struct SkillRuleEventHitRandomTriggerHit final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillRuleEventHitRandomTriggerHit";

    FP m_random = FP::FromFloat(0.1f);
    // Read this before m_triggerHP. At None the threshold of 0.1 is stored all the same but does
    // not restrict anything; 1 and 2 are the values that offer it.
    SkillElemRuleHPTriggerType m_hpType = SkillElemRuleHPTriggerType::None;
    FP m_triggerHP = FP::FromFloat(0.1f);
    uint8_t m_shootId = 0;

    // Copies the health condition with the rest, unlike SkillRuleEventSelfTrigger, where the two
    // fields of the same names are left alone.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillRuleEventHitRandomTriggerHit;
        using namespace SkillDispAnno;
        v(&T::m_random, "m_random", "触发概率");
        v(&T::m_hpType, "m_hpType", "触发血量");
        v(&T::m_triggerHP, "m_triggerHP", "触发血量", Show("m_hpType", {1, 2}));
        v(&T::m_shootId, "m_shootId", "新的触发命中标识Id");
    }
};

// RuleSelectRandomEnemy: random enemies picked in one or two nested loops.
struct SkillRuleEventSelectRandomEnemy final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillRuleEventSelectRandomEnemy";

    SkillElemRuleLoopType m_loopType = SkillElemRuleLoopType::SingleLayer;
    // An outer count of 3 with an inner count of 2 makes 3 * 2 = 6 inner runs. The labels of both
    // counts give 0 as endless, so a loop must not take 0 for nothing to do. The inner count is
    // offered for m_loopType 1 alone.
    int32_t m_outerLayerCallCnt = 1;
    FP m_outerLayerDurTime = FP(1);
    FP m_outerLayerMinDurTime;
    int32_t m_innerLayerCallCnt = 1;
    FP m_innerLayerDurTime = FP(1);
    bool m_ignoreSpeedAdditive = false;
    uint8_t m_shootId = 0;
    int32_t m_shootCnt = 1;
    // A fraction from 0 to 1 that applies to each candidate by itself. At the default of 1 no
    // candidate is dropped by chance.
    FP m_randomRate = FP(1);
    FP m_distance = FP(-1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillRuleEventSelectRandomEnemy;
        using namespace SkillDispAnno;
        v(&T::m_loopType, "m_loopType", "循环类型");
        v(&T::m_outerLayerCallCnt, "m_outerLayerCallCnt", "外层执行次数(0为无限次)");
        // The selector is a tag, so its value comes from outside this record. When the trigger
        // type is not 0 the outer intervals are not offered, yet they remain stored, the basic one
        // at 1 by default.
        v(&T::m_outerLayerDurTime, "m_outerLayerDurTime", "外层基础触发间隔(s)", Show(SkillUITag::TriggleType, {0}));
        v(&T::m_outerLayerMinDurTime, "m_outerLayerMinDurTime", "外层最低触发间隔(s)",
          Show(SkillUITag::TriggleType, {0}));
        v(&T::m_innerLayerCallCnt, "m_innerLayerCallCnt", "内层执行次数(0为无限次)", Show("m_loopType", {1}));
        v(&T::m_innerLayerDurTime, "m_innerLayerDurTime", "内层基础触发间隔(s)", Show("m_loopType", {1}));
        v(&T::m_ignoreSpeedAdditive, "m_ignoreSpeedAdditive", "无视速度加成", Show("m_loopType", {1}));
        v(&T::m_shootId, "m_shootId", "触发命中标识Id");
        v(&T::m_shootCnt, "m_shootCnt", "触发命中标识个数");
        v(&T::m_randomRate, "m_randomRate", "每个可以选择的概率(0 - 1)");
        v(&T::m_distance, "m_distance", "距离范围,-1为不考虑范围", Show("m_selectRangeType", {1}));
    }
};

// One entry of a weighted list of self-trigger ids.
struct SkillTriggerData final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillTriggerData";

    // A whole number, unlike m_randomRate of the records around it, which is a fraction with 1 for
    // certain. Do not carry values from one field to the other without scaling them. A new entry
    // starts at 0.
    int32_t m_triggerProbability = 0;
    int32_t m_triggerId = 0;
    bool m_triggerProfoundMeaning = false;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillTriggerData;
        using namespace SkillDispAnno;
        v(&T::m_triggerProbability, "m_triggerProbability", "触发概率(整数)");
        v(&T::m_triggerId, "m_triggerId", "触发Id");
        v(&T::m_triggerProfoundMeaning, "m_triggerProfoundMeaning", "是否必定触发奥义");
    }
};

// RuleSelfTrigger: self-trigger ids fired once or in a loop, rolled by probability, one of two
// or a weighted list.
struct SkillRuleEventSelfTrigger final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillRuleEventSelfTrigger";

    int32_t m_counterNeedTriggerCnt = 0;
    SkillSelfTriggerLoopType m_loopType = SkillSelfTriggerLoopType::Once;
    // -1 stands for an endless loop here, while the call counts of SkillRuleEventSelectRandomEnemy
    // use 0 for that. Shared loop code has to respect both conventions.
    int32_t m_tickCount = -1;
    bool m_dontNeedCanAttackState = false;
    bool m_ignoreSpeedAdditive = false;
    bool m_runWhenTrigger = false;
    FP m_delayStartTime;
    FP m_miniIntervalTime = FP(-1);
    // Tells that the interval comes from the configuration table. m_intervalTime remains stored
    // and on offer when this is set, so check this flag before using that value.
    bool m_loadCfgAttackCD = false;
    FP m_intervalTime = FP(1);
    FP m_coolTime;
    SkillElemRuleHPTriggerType m_hpType = SkillElemRuleHPTriggerType::None;
    FP m_triggerHP = FP::FromFloat(0.1f);
    // Selects what is rolled for: 0 goes with m_randomRate and m_triggerSelfId, 1 adds
    // m_triggerSelfId2 as the second choice, and 2 goes with m_skillTriggerDataList and
    // m_isMoreChooseOneOrder instead.
    SkillElemRuleRollType m_rollType = SkillElemRuleRollType::Normal;
    FP m_randomRate = FP(1);
    int32_t m_triggerSelfId = 0;
    int32_t m_triggerSelfId2 = 0;
    bool m_isMoreChooseOneOrder = false;
    // May be absent as well as empty, so test it before walking through it. The entries can be
    // moved but not copied, so the list cannot simply be assigned from another record: a copy has
    // to create each entry and call its Clone.
    std::optional<std::vector<SkillTriggerData>> m_skillTriggerDataList;

    // Leaves m_hpType and m_triggerHP as the receiver has them and copies the other listed fields.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillRuleEventSelfTrigger;
        using namespace SkillDispAnno;
        v(&T::m_counterNeedTriggerCnt, "m_counterNeedTriggerCnt", "达成几次条件触发");
        v(&T::m_loopType, "m_loopType", "模式",
          EnumFilter<SkillSelfTriggerLoopTypeFilterTriggerType>(SkillUITag::TriggleType));
        v(&T::m_tickCount, "m_tickCount", "循环次数,-1无尽循环", Show("m_loopType", {1}));
        v(&T::m_dontNeedCanAttackState, "m_dontNeedCanAttackState", "触发无需激活状态", Show("m_loopType", {0, 1}));
        v(&T::m_ignoreSpeedAdditive, "m_ignoreSpeedAdditive", "无视速度加成");
        v(&T::m_runWhenTrigger, "m_runWhenTrigger", "是否立刻触发一次", Show("m_loopType", {1}));
        v(&T::m_delayStartTime, "m_delayStartTime", "延时开始的时间");
        v(&T::m_miniIntervalTime, "m_miniIntervalTime", "最低触发间隔", Show("m_loopType", {1}));
        v(&T::m_loadCfgAttackCD, "m_loadCfgAttackCD", "是否使用配置表间隔", Show("m_loopType", {1}));
        v(&T::m_intervalTime, "m_intervalTime", "触发间隔", Show("m_loopType", {1}));
        v(&T::m_coolTime, "m_coolTime", "冷却时间", Show("m_loopType", {0}));
        // Both health fields carry the mark, so the pair stays consistent. A new record cloned
        // from a source with a health condition has None and 0.1, which means that the clone
        // triggers without that condition unless the caller sets it.
        v(&T::m_hpType, "m_hpType", "触发血量", NotCloned());
        v(&T::m_triggerHP, "m_triggerHP", "触发血量", Show("m_hpType", {1, 2}), NotCloned());
        v(&T::m_rollType, "m_rollType", "随机类型");
        v(&T::m_randomRate, "m_randomRate", "随机概率, 1为全概率", Show("m_rollType", {0, 1}));
        v(&T::m_triggerSelfId, "m_triggerSelfId", "触发Id", Show("m_rollType", {0, 1}));
        v(&T::m_triggerSelfId2, "m_triggerSelfId2", "触发Id2", Show("m_rollType", {1}));
        v(&T::m_isMoreChooseOneOrder, "m_isMoreChooseOneOrder", "多选一变为顺序触发", Show("m_rollType", {2}));
        v(&T::m_skillTriggerDataList, "m_skillTriggerDataList", "触发数据", Show("m_rollType", {2}));
    }
};

// RuleHitGroundEvent: a shoot id raised at points on the ground.
struct SkillRuleEventTriggerHitScene final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillRuleEventTriggerHitScene";

    uint8_t m_shootId = 0;
    SkillElemRulePositionType m_type = SkillElemRulePositionType::FromCaster;
    TSVector m_posOffset;
    // Not copied by Clone: a clone made into a new record has false here, even if its source
    // follows the direction.
    bool m_isfollowDir = false;
    FP m_range = FP(1);
    FP m_triggerCount = FP(1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillRuleEventTriggerHitScene;
        using namespace SkillDispAnno;
        v(&T::m_shootId, "m_shootId", "命中标识Id");
        v(&T::m_type, "m_type", "位置类型", EnumFilter<SkillRulePosTypeFilterByTriggleType>(SkillUITag::TriggleType));
        // The offset is offered for position types 0 and 4, and m_isfollowDir for 0 alone. For
        // other types an offset may still be stored, so look at m_type before adding it.
        v(&T::m_posOffset, "m_posOffset", "参考偏移点", Show("m_type", {0, 4}));
        v(&T::m_isfollowDir, "m_isfollowDir", "跟随位置方向", Show("m_type", {0}), NotCloned());
        v(&T::m_range, "m_range", "触发范围");
        v(&T::m_triggerCount, "m_triggerCount", "随机触发个数");
    }
};

// A custom rule; m_eventType selects which parameter record applies.
struct SkillElemRuleEvent final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemRuleEvent";
    static constexpr const char* kDisplayName = "规则化事件触发";

    // None in a new record.
    std::unique_ptr<SkillTriggerConditionParam> m_conditionParam;
    // Tells which record below to read: 1 m_triggerShootEvent, 2 and 5 m_hitRandomTriggerHit, 3
    // m_selectRandomEnemy, 4 m_selfTriggerEvent, 6 m_triggerHitScene. m_delayTime belongs to 2
    // alone. All of these records exist in each rule event, so a filled record does not show that
    // its event is selected.
    SkillRuleEventType m_eventType = SkillRuleEventType::RuleEventNone;
    SkillRuleEventTriggerShoot m_triggerShootEvent;
    SkillRuleEventHitRandomTriggerHit m_hitRandomTriggerHit;
    FP m_delayTime;
    SkillRuleEventSelectRandomEnemy m_selectRandomEnemy;
    SkillRuleEventSelfTrigger m_selfTriggerEvent;
    SkillRuleEventTriggerHitScene m_triggerHitScene;

    // Leaves m_triggerHitScene as the receiver has it. Within m_selfTriggerEvent the two health
    // fields are left alone as well, by the rule of that record.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemRuleEvent;
        using namespace SkillDispAnno;
        // A unique_ptr and not a nested value, so a visitor needs a case of its own for this field
        // and must cope with null. A new receiver has no instance that a nested Clone could write
        // into.
        v(&T::m_conditionParam, "m_conditionParam", "筛选功能");
        v(&T::m_eventType, "m_eventType", "规则类型",
          EnumFilter<SkillRuleEventTypeFilterByTriggleType>(SkillUITag::TriggleType),
          EnumFilter<SkillRuleEventTypeFilterByRepeatEvent>(SkillUITag::RepeatEvent));
        v(&T::m_triggerShootEvent, "m_triggerShootEvent", "触发命中事件", Show("m_eventType", {1}));
        v(&T::m_hitRandomTriggerHit, "m_hitRandomTriggerHit", "随机触发命中事件", Show("m_eventType", {2, 5}));
        v(&T::m_delayTime, "m_delayTime", "延迟触发时长", Show("m_eventType", {2}));
        v(&T::m_selectRandomEnemy, "m_selectRandomEnemy", "随机选择目标", Show("m_eventType", {3}));
        v(&T::m_selfTriggerEvent, "m_selfTriggerEvent", "定时触发参数", Show("m_eventType", {4}));
        // With an event type of 6, Clone copies the type but not this record, so the clone raises
        // its shoot id with the receiver's own id, position and range. Set this record after Clone
        // if the source's values are wanted.
        v(&T::m_triggerHitScene, "m_triggerHitScene", "触发命中地面事件", Show("m_eventType", {6}), NotCloned());
    }
};

// Adds bullets in a direction kind (SkillFixedBulletDir).
struct SkillModifyAddBulletDir final : DSubDataPropertyBase {
    static constexpr const char* kTypeName = "SkillModifyAddBulletDir";

    // A plain int32_t that holds a SkillFixedBulletDir value, so the compiler does not stop a
    // number outside that enum. Code that converts it should check the range.
    int32_t m_bulletDir = 0;
    int32_t m_addCount = 1;

    template <class V>
    static void Fields(V& v) {
        using T = SkillModifyAddBulletDir;
        using namespace SkillDispAnno;
        v(&T::m_bulletDir, "m_bulletDir", "方向类型");
        v(&T::m_addCount, "m_addCount", "增加子弹个数");
    }
};

// Adds a body effect to bullets.
struct SkillModifyAddBulletEffect final : DSubDataPropertyBase {
    static constexpr const char* kTypeName = "SkillModifyAddBulletEffect";

    std::string m_templatePath;
    FP m_scale = FP(1);

    template <class V>
    static void Fields(V& v) {
        using T = SkillModifyAddBulletEffect;
        using namespace SkillDispAnno;
        // The File mark only tells the editor which kind of file to offer. The member is ordinary
        // text, and nothing here checks that the path exists.
        v(&T::m_templatePath, "m_templatePath", "特效Template", File(DEditorUIRuntime::FileType::FILE_EFFECT));
        v(&T::m_scale, "m_scale", "缩放比例");
    }
};

// A sub-skill's change of the main skill's bullets, selected by m_changeType.
struct SkillSubElemBullet final : SkillSubElemData {
    static constexpr const char* kTypeName = "SkillSubElemBullet";
    static constexpr const char* kDisplayName = "修改子弹属性";

    bool m_isUseSwitchLevel = false;
    SkillDispSwitchParam m_switchParam;
    // Selects the one change that applies: 0 m_addBulletDir, 1 m_sceneReflectCount, 2
    // m_hitThroughCount, 3 m_seqTimeBulletNum, 4 m_addBulletEffect. The numbers do not follow the
    // order of the members, so go by the Show conditions when adding a kind.
    SkillBulletModifyType m_changeType = SkillBulletModifyType::AddBulletDir;
    // The modifier types declare no Clone of their own and take the inherited one, which is what
    // makes Clone of this element fail. A receiver that has been through the failed call may
    // already hold some of the source's values.
    SkillModifyAddBulletDir m_addBulletDir;
    SkillModifyAddBulletEffect m_addBulletEffect;
    // Offered without a condition, so it accompanies each change type and is not a kind of change
    // itself.
    FP m_damageRatio;
    int32_t m_sceneReflectCount = 0;
    int32_t m_seqTimeBulletNum = 0;
    int32_t m_hitThroughCount = 0;

    // Copies its own fields, then raises CloneNotSupported at the modifiers: never copied.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillSubElemBullet;
        using namespace SkillDispAnno;
        v(&T::m_isUseSwitchLevel, "m_isUseSwitchLevel", "是否多种表现");
        v(&T::m_switchParam, "m_switchParam", "表现开关", Show("m_isUseSwitchLevel", {1}));
        v(&T::m_changeType, "m_changeType", "修改类型");
        // Has the same label as m_addBulletEffect. The conditions {0} and {4} cannot hold
        // together, so the editor offers at most one of the two under that label.
        v(&T::m_addBulletDir, "m_addBulletDir", "参数配置", Show("m_changeType", {0}));
        v(&T::m_addBulletEffect, "m_addBulletEffect", "参数配置", Show("m_changeType", {4}));
        v(&T::m_damageRatio, "m_damageRatio", "伤害倍率");
        v(&T::m_sceneReflectCount, "m_sceneReflectCount", "命中场景反弹次数", Show("m_changeType", {1}));
        v(&T::m_seqTimeBulletNum, "m_seqTimeBulletNum", "子弹数量", Show("m_changeType", {3}));
        v(&T::m_hitThroughCount, "m_hitThroughCount", "穿透数量", Show("m_changeType", {2}));
    }
};

// A modifier no sub-element refers to.
struct SkillModifyAddReflectTargetCount final : DSubDataPropertyBase {
    static constexpr const char* kTypeName = "SkillModifyAddReflectTargetCount";

    // No fields of its own.
    template <class V>
    static void Fields(V& /*v*/) {}
};

// A modifier no sub-element refers to.
struct SkillModifyAddBulletReflectTarget final : DSubDataPropertyBase {
    static constexpr const char* kTypeName = "SkillModifyAddBulletReflectTarget";

    // Starts at -1, the same default as m_reflectEnemyDistance of SkillBulletData, so an unset
    // distance differs from a distance of 0.
    FP m_reflectDistance = FP(-1);

    template <class V>
    static void Fields(V& v) {
        using T = SkillModifyAddBulletReflectTarget;
        using namespace SkillDispAnno;
        v(&T::m_reflectDistance, "m_reflectDistance", "反弹的最远距离");
    }
};

}  // namespace BattleCore
