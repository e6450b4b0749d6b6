/*
 * Defines the records as plain members with default values, each with a static Fields template
 * that presents its own members to a visitor. Element kinds derive from SkillElemData and embed
 * the smaller parameter records, mostly by value and in a few places through a pointer. The
 * annotations in Fields refer to a selector, either another field of the same record or an editor
 * tag, and list the selector values for which a field is shown. Those numbers must stay in step
 * with the enums they stand for.
 */
#pragma once

// The records of a skill display tree that several element kinds share (hit tests, impact, effect
// placement and look, bullet effect, hit layers, fire counts) and the element kinds that need only a few
// parameters. The records hold data only; their one operation is Clone.

#include "battle/skilldisp/SkillDispParams.h"

namespace BattleCore {

// Moves a hit test's centre forward.
struct SkillShootCenterParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootCenterParam";

    // How far in front the centre lies, by the label. There is no initialiser, so a new record
    // starts with whatever FP's default constructor gives, as do the other bare FP members below.
    FP m_distance;

    // Takes the base type because all records override the same virtual. The signature does not
    // stop a caller from passing another record kind, so hand it a SkillShootCenterParam. A member
    // added to a record has to be considered in its Clone as well.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootCenterParam;
        using namespace SkillDispAnno;
        // Each call hands the visitor a member pointer, the field's name, its label and then any
        // annotations. The editor table keeps the order of the calls, and a member without a call
        // does not appear there.
        v(&T::m_distance, "m_distance", "中心点在前方多远");
    }
};

// A sector.
struct SkillAttackRange final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillAttackRange";

    // The defaults describe a real area, so a new hit test has a sector of radius 3 and angle 120
    // before anyone edits it.
    FP m_radiusOut = FP(3);
    FP m_angle = FP(120);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillAttackRange;
        using namespace SkillDispAnno;
        v(&T::m_radiusOut, "m_radiusOut", "扇形半径");
        v(&T::m_angle, "m_angle", "扇形角度");
    }
};

// A rectangle.
struct SkillAttackRect final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillAttackRect";

    // A new rectangle is 2 by 2, an area of 4.
    FP m_length = FP(2);
    FP m_width = FP(2);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillAttackRect;
        using namespace SkillDispAnno;
        v(&T::m_length, "m_length", "矩形长");
        v(&T::m_width, "m_width", "矩形宽");
    }
};

// A ray of dynamic length.
struct SkillAttackDynamicRay final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillAttackDynamicRay";

    // The width is all that is stored. The length is not part of the record, so the code that
    // casts the ray has to supply it.
    FP m_width = FP(1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillAttackDynamicRay;
        using namespace SkillDispAnno;
        v(&T::m_width, "m_width", "射线宽度");
    }
};

// A hit or search area: a radius, a sector, a rectangle or a ray, by m_type.
struct SkillShootTestParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootTestParam";

    // The parameter records below are all held by value whatever the type is. Changing m_type
    // alone leaves the values of the others in place, so read the one that matches the type and
    // ignore the rest.
    SkillShootTestType m_type = SkillShootTestType::SHOOTTEST_RADIUS;
    SkillShootCenterParam m_centerParam;
    SkillAttackRange m_range;
    SkillAttackRect m_rect;
    SkillAttackDynamicRay m_dynamicRay;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootTestParam;
        using namespace SkillDispAnno;
        v(&T::m_type, "m_type", "碰撞类型");
        v(&T::m_centerParam, "m_centerParam", "中心点偏移");
        // Type values 0 and 1 both show m_range, 2 shows m_rect and 3 shows m_dynamicRay, while
        // the centre offset above has no condition. Renumbering SkillShootTestType without
        // changing these lists would show the wrong parameters.
        v(&T::m_range, "m_range", "范围参数", Show("m_type", {0, 1}));
        v(&T::m_rect, "m_rect", "范围参数", Show("m_type", {2}));
        v(&T::m_dynamicRay, "m_dynamicRay", "动态射线", Show("m_type", {3}));
    }
};

// A cap on the targets of a hit.
struct SkillShootNumParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootNumParam";

    // Starts at 0. The label gives 0 no special meaning, unlike the labels of the limits in
    // SkillShootPointFireCount, so look at the code that applies the cap before relying on it.
    int32_t m_maxTargetNum = 0;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootNumParam;
        using namespace SkillDispAnno;
        v(&T::m_maxTargetNum, "m_maxTargetNum", "最大受击目标个数");
    }
};

// The pull of a hit.
struct SkillImpactMoveData final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillImpactMoveData";

    SkillImpactMoveType m_moveType = SkillImpactMoveType::MOVE_TO_CENTER;
    FP m_moveDist = FP(1);
    // Computed from fixed-point values throughout, so the default does not pass through a float.
    FP m_moveTime = FP(2) * FP::EN1;
    FP m_moveAccTime = FP(1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillImpactMoveData;
        using namespace SkillDispAnno;
        v(&T::m_moveType, "m_moveType", "位移类型");
        v(&T::m_moveDist, "m_moveDist", "位移距离");
        v(&T::m_moveTime, "m_moveTime", "位移时间");
        v(&T::m_moveAccTime, "m_moveAccTime", "位移加速时间");
    }
};

// The hit sound material.
struct SkillImpactAudioData final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillImpactAudioData";

    SkillImpactAudioMatType m_audioMatType = SkillImpactAudioMatType::AudioMatNone;
    int32_t m_customAudioMatId = 10;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillImpactAudioData;
        using namespace SkillDispAnno;
        v(&T::m_audioMatType, "m_audioMatType", "受击音效类别");
        // Shown for material type 6. The id is already 10 in a new record, so it holds a number
        // even while it is hidden; test m_audioMatType before using it.
        v(&T::m_customAudioMatId, "m_customAudioMatId", "自定义音效材质ID", Show("m_audioMatType", {6}));
    }
};

// What a hit does to its target: damage source, reaction, knock-back, pull, damage row and ratio,
// hit sound.
struct SkillImpactData final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillImpactData";

    SkillHitDamageType m_damageType = SkillHitDamageType::Bullet;
    SkillImpactType m_ImpactType = SkillImpactType::HIT_RECOVERY;
    HitType m_hitType = HitType::NOT_HIT_EFF;
    uint32_t m_HitNum = 0;
    // Converted from the float 0.1f, which is about 0.1000000015 and not exactly one tenth. The
    // times below that multiply by FP::EN1 take no such detour, so do not expect the two forms to
    // compare equal.
    FP m_impcatMinInteravl = FP::FromFloat(0.1f);
    int32_t m_shootId = 0;
    HitBackDir m_backDir = HitBackDir::HIT_BACK_IMPACT_POINT;
    FP m_backOffDist;
    FP m_backInternalTime = FP(1) * FP::EN1;
    FP m_backOffTime = FP(2) * FP::EN1;
    FP m_backAccTime;
    FP m_backOffInterval = FP(2) * FP::EN1;
    SkillImpactMoveData m_moveData;
    int32_t m_damageIndex = 0;
    FP m_damageRatio = FP(1);
    SkillImpactAudioData m_impactAudio;
    FP m_shareFireInterval;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillImpactData;
        using namespace SkillDispAnno;
        v(&T::m_damageType, "m_damageType", "伤害类型");
        // The damage type above narrows the reactions the editor offers. This is form data: the
        // record itself accepts any reaction, so data that did not come through the form may hold
        // other combinations.
        v(&T::m_ImpactType, "m_ImpactType", "受击类型", EnumFilter<SkillImpactTypeFilterSkill>("m_damageType"));
        v(&T::m_hitType, "m_hitType", "命中类型");
        // The count is shown for hit type 1. For other types it keeps its stored value, 0 in a new
        // record.
        v(&T::m_HitNum, "m_HitNum", "命中次数", Show("m_hitType", {1}));
        // The mark declares that Clone leaves this interval out. A copy therefore cannot be
        // expected to carry the source's value, and code that needs it must read it from the
        // source record.
        v(&T::m_impcatMinInteravl, "m_impcatMinInteravl", "命中最小间隔", NotCloned());
        v(&T::m_shootId, "m_shootId", "命中标识Id");
        // Reaction value 2 shows the knock-back group: direction, distance, interval time,
        // duration and acceleration time. m_backOffInterval, further down, looks like part of the
        // group but has no condition and stays visible for other reactions too.
        v(&T::m_backDir, "m_backDir", "击退方向", Show("m_ImpactType", {2}));
        v(&T::m_backOffDist, "m_backOffDist", "击退距离", Show("m_ImpactType", {2}));
        v(&T::m_backInternalTime, "m_backInternalTime", "击退间隔时间", Show("m_ImpactType", {2}));
        v(&T::m_backOffTime, "m_backOffTime", "击退时间", Show("m_ImpactType", {2}));
        v(&T::m_backAccTime, "m_backAccTime", "击退加速时间", Show("m_ImpactType", {2}));
        v(&T::m_backOffInterval, "m_backOffInterval", "击退最小间隔");
        // The pull parameters belong to reactions 7 and 8. The single Show becomes two entries in
        // the editor table, one per value.
        v(&T::m_moveData, "m_moveData", "位移参数", Show("m_ImpactType", {7, 8}));
        v(&T::m_damageIndex, "m_damageIndex", "伤害数值索引");
        // The selector is an editor tag and not a field of this record, so whether the ratio is
        // shown depends on where the form is opened. The ratio is stored in either case and starts
        // at 1.
        v(&T::m_damageRatio, "m_damageRatio", "衰减系数", Show(SkillUITag::IsSubSkillPreview, {1}));
        v(&T::m_impactAudio, "m_impactAudio", "受击音效");
        // The label gives the purpose: one interval for the whole, so that overlapping hits do not
        // deal their damage several times.
        v(&T::m_shareFireInterval, "m_shareFireInterval", "全局伤害间隔(避免重叠多次伤害)");
    }
};

// One visual effect: file, orientation, mirroring, scale, life time, delays and sort layer.
struct SkillEffectInfo final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillEffectInfo";

    std::string m_templatePath;
    bool m_keepForward = false;
    bool m_effLeftRightReversion = false;
    bool m_effUpDownReversion = false;
    ScaleType m_scaleType = ScaleType::SCALE_WHOLE;
    // One factor for the whole effect and one per axis are stored side by side, and m_scaleType
    // tells which apply. All start at 1, so changing the scale type of a new record does not
    // change its size.
    FP m_scale = FP(1);
    FP m_scaleX = FP(1);
    FP m_scaleY = FP(1);
    FP m_scaleZ = FP(1);
    FP m_lifeTime;
    bool m_ignoreSpeedAdditive = false;
    FP m_delayShowTime;
    FP m_delayDestroyTime;
    FP m_showDestroyAnimTime;
    bool m_isLocalTrailEffect = false;
    SkillEffectSortlayer m_sortlayer = SkillEffectSortlayer::SORTLAYER_ACTOR_TOP;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillEffectInfo;
        using namespace SkillDispAnno;
        // The file annotation sets the field's file kind in the editor table, which marks this
        // string as the path of an effect file and not free text.
        v(&T::m_templatePath, "m_templatePath", "特效Template", File(DEditorUIRuntime::FileType::FILE_EFFECT));
        v(&T::m_keepForward, "m_keepForward", "是否保持自身旋转");
        // By the labels, both mirror flags take effect while the caster faces left, so an effect
        // that looks right to the right may still need them.
        v(&T::m_effLeftRightReversion, "m_effLeftRightReversion", "施法者朝左时触发左右翻转");
        v(&T::m_effUpDownReversion, "m_effUpDownReversion", "施法者朝左时触发上下翻转");
        v(&T::m_scaleType, "m_scaleType", "缩放方式");
        // Scale type 0 shows the single factor and type 1 shows the three axis factors.
        v(&T::m_scale, "m_scale", "缩放比例", Show("m_scaleType", {0}));
        v(&T::m_scaleX, "m_scaleX", "X缩放比例", Show("m_scaleType", {1}));
        v(&T::m_scaleY, "m_scaleY", "Y缩放比例", Show("m_scaleType", {1}));
        v(&T::m_scaleZ, "m_scaleZ", "Z缩放比例", Show("m_scaleType", {1}));
        v(&T::m_lifeTime, "m_lifeTime", "显示时间");
        v(&T::m_ignoreSpeedAdditive, "m_ignoreSpeedAdditive", "无视速度加成");
        // Three separate times follow: the wait before the effect shows, the wait before it is
        // destroyed and the length of its destroy animation. None of them is included in
        // m_lifeTime by anything in this record.
        v(&T::m_delayShowTime, "m_delayShowTime", "延迟多久开始显示");
        v(&T::m_delayDestroyTime, "m_delayDestroyTime", "延迟销毁时间");
        v(&T::m_showDestroyAnimTime, "m_showDestroyAnimTime", "销毁动画时间");
        v(&T::m_isLocalTrailEffect, "m_isLocalTrailEffect", "是否是LocalTrail特效");
        v(&T::m_sortlayer, "m_sortlayer", "特效层级");
    }
};

// Where an effect shows and how it faces.
struct SkillEffectPosition final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillEffectPosition";

    SkillEffectPosMode m_posMode = SkillEffectPosMode::SKILL_EFFECT_CASTER_POS;
    // Shared by Clone; none in a new record.
    std::shared_ptr<const SkillDummyParam> m_dummyParam;
    SkillEffectDir m_dirType = SkillEffectDir::DIR_ORIGINAL;
    FP m_effRotateValue;
    bool m_isSelfAxis = false;
    bool m_syncRotateWithDummy = false;

    // Copies can share the dummy parameters because the pointer is to const, so no copy can change
    // them through it. To alter them for one copy, give it a new SkillDummyParam.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillEffectPosition;
        using namespace SkillDispAnno;
        // Two filters narrow the list of modes, one by the starting event and one by the repeat
        // event. Both selectors are editor tags, and both filters are kept in this order.
        v(&T::m_posMode, "m_posMode", "位置模式",
          EnumFilter<SkillEffectPosTypeFilterByStartEventType>(SkillUITag::TriggleEvent),
          EnumFilter<SkillEffectPosTypeFilterByRepeatEvent>(SkillUITag::RepeatEvent));
        // Shown for modes 1 to 5. The mode does not create the object, so the pointer can still be
        // null in one of these modes and has to be checked before use.
        v(&T::m_dummyParam, "m_dummyParam", "位置参数", Show("m_posMode", {1, 2, 3, 4, 5}));
        // The choices form a chain: the position mode narrows the directions offered here, and
        // direction 2 in turn shows the rotation angle below.
        v(&T::m_dirType, "m_dirType", "特效起始朝向", EnumFilter<SkillEffectDirFilterByPosType>("m_posMode"));
        v(&T::m_effRotateValue, "m_effRotateValue", "特效旋转角度", Show("m_dirType", {2}));
        // Produces three conditions in the editor table: m_posMode 1, m_posMode 3 and m_dirType 2,
        // the last one marked as required. The next field also combines mode and direction but
        // marks neither.
        v(&T::m_isSelfAxis, "m_isSelfAxis", "是否是自身坐标方向", Show("m_posMode", {1, 3}),
          Show("m_dirType", {2}, kRequired));
        v(&T::m_syncRotateWithDummy, "m_syncRotateWithDummy", "是否和dummy一起旋转", Show("m_posMode", {3}),
          Show("m_dirType", {4}));
    }
};

// The body effect of a bullet or chain.
struct SkillBulletEffect final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillBulletEffect";

    std::string m_templatePath;
    // A body effect has one factor for its whole size, with none of the per-axis scales, mirror
    // flags or delays of SkillEffectInfo.
    FP m_scale = FP(1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillBulletEffect;
        using namespace SkillDispAnno;
        v(&T::m_templatePath, "m_templatePath", "特效Template", File(DEditorUIRuntime::FileType::FILE_EFFECT));
        v(&T::m_scale, "m_scale", "缩放比例");
    }
};

// The scene layers a bullet or ray collides with.
struct SkillBulletHitLayerMask final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillBulletHitLayerMask";

    // All four layers start on, so a default mask collides with walls, ground, items and actors.
    // SkillElemLineEffect creates such a mask for each new record; exclude a layer by clearing its
    // flag.
    bool m_maskWall = true;
    bool m_maskGround = true;
    bool m_maskItem = true;
    bool m_maskActor = true;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillBulletHitLayerMask;
        using namespace SkillDispAnno;
        v(&T::m_maskWall, "m_maskWall", "检测墙面");
        v(&T::m_maskGround, "m_maskGround", "检测地面");
        v(&T::m_maskItem, "m_maskItem", "检测场景物件");
        v(&T::m_maskActor, "m_maskActor", "检测目标对象");
    }
};

// How often a bullet test or damage point fires.
struct SkillShootPointFireCount final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillShootPointFireCount";

    // By the labels, 0 means no limit both here and for m_maxShootTargetNum. The defaults of 1 and
    // 0 therefore mean one firing with no cap on the number of targets.
    int32_t m_fireCount = 1;
    bool m_ignoreSpeedAdditive = false;
    FP m_delayStart;
    FP m_fireInterval;
    // m_fireInterval spaces the tests, while this spaces the hits on one target. By the labels,
    // tests every 0.1 with a minimum of 0.5 here let a target hit at time 0 be hit again from 0.5
    // on, although the tests in between still run.
    FP m_minTargetImpactDurTime = FP(5) * FP::EN1;
    int32_t m_maxShootTargetNum = 0;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillShootPointFireCount;
        using namespace SkillDispAnno;
        v(&T::m_fireCount, "m_fireCount", "触发伤害几次,0不限制");
        v(&T::m_ignoreSpeedAdditive, "m_ignoreSpeedAdditive", "无视速度加成");
        v(&T::m_delayStart, "m_delayStart", "延迟开始伤害");
        v(&T::m_fireInterval, "m_fireInterval", "伤害检测间隔");
        v(&T::m_minTargetImpactDurTime, "m_minTargetImpactDurTime", "每个目标受到伤害的最小间隔");
        v(&T::m_maxShootTargetNum, "m_maxShootTargetNum", "命中目标数量,0不限制");
    }
};

// The duration of an animation.
struct SkillAnimationTime final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillAnimationTime";

    // In seconds, by the label. Nothing here ties the duration to the clip named below, so a
    // change of clip needs a matching change of this number.
    FP m_durTime;
    std::string m_animationClipPath;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillAnimationTime;
        using namespace SkillDispAnno;
        v(&T::m_durTime, "m_durTime", "动画时长(秒)");
        v(&T::m_animationClipPath, "m_animationClipPath", "");
    }
};

// The animation clip "skill1", the flag that selects it and its trigger id.
struct Skill1AnimTriggerInfo final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "Skill1AnimTriggerInfo";

    // The clip name is an ordinary member with a default and not a constant, so data or code can
    // replace it. Do not take the record's type as proof of the name.
    std::string m_skillName = "skill1";
    bool m_isSelect = false;
    // Starts at -1, so an id that was never set can be told from an id of 0.
    int32_t m_triggerId = -1;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = Skill1AnimTriggerInfo;
        using namespace SkillDispAnno;
        v(&T::m_skillName, "m_skillName", "技能动作名");
        v(&T::m_isSelect, "m_isSelect", "是否选择");
        v(&T::m_triggerId, "m_triggerId", "触发标识ID");
    }
};

// The animation clip "skill2", the flag that selects it and its trigger id.
struct Skill2AnimTriggerInfo final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "Skill2AnimTriggerInfo";

    // The members repeat those of Skill1AnimTriggerInfo, but the types share no base that holds
    // them. A member added to one has to be added by hand to the other clip records, with its line
    // in Fields.
    std::string m_skillName = "skill2";
    bool m_isSelect = false;
    int32_t m_triggerId = -1;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = Skill2AnimTriggerInfo;
        using namespace SkillDispAnno;
        v(&T::m_skillName, "m_skillName", "技能动作名");
        v(&T::m_isSelect, "m_isSelect", "是否选择");
        v(&T::m_triggerId, "m_triggerId", "触发标识ID");
    }
};

// The animation clip "skill3", the flag that selects it and its trigger id.
struct Skill3AnimTriggerInfo final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "Skill3AnimTriggerInfo";

    std::string m_skillName = "skill3";
    bool m_isSelect = false;
    int32_t m_triggerId = -1;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    // The alias T must name this very struct. Left over from a sibling, it would still compile for
    // the editor table, because the member names are the same, but would point at the other type's
    // members.
    template <class V>
    static void Fields(V& v) {
        using T = Skill3AnimTriggerInfo;
        using namespace SkillDispAnno;
        v(&T::m_skillName, "m_skillName", "技能动作名");
        v(&T::m_isSelect, "m_isSelect", "是否选择");
        v(&T::m_triggerId, "m_triggerId", "触发标识ID");
    }
};

// The animation clip of the charged attack, the flag that selects it and its trigger id.
struct SkillXuliAnimTriggerInfo final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillXuliAnimTriggerInfo";

    // Does not follow the numbered pattern of the other three names, so code that builds clip
    // names from an index would miss it.
    std::string m_skillName = "skill_xuli";
    bool m_isSelect = false;
    int32_t m_triggerId = -1;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillXuliAnimTriggerInfo;
        using namespace SkillDispAnno;
        v(&T::m_skillName, "m_skillName", "技能动作名");
        v(&T::m_isSelect, "m_isSelect", "是否选择");
        v(&T::m_triggerId, "m_triggerId", "触发标识ID");
    }
};

// Plays the caster's animation.
struct SkillElemAnimation final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemAnimation";
    // The editor table finds this label by testing whether the type has a kDisplayName. The nested
    // parameter records in this file have none and get a null label there.
    static constexpr const char* kDisplayName = "播放动画";

    SkillDispType m_dispType = SkillDispType::SKILL_ACTIVE;
    bool m_prepareAnim = false;
    bool m_isKeepLastAnimation = false;
    int32_t m_animatorId = 0;
    // Shared by Clone; none in a new record.
    std::shared_ptr<const SkillAnimationTime> m_animatorTime;
    // Each of the four clip records carries its own selection flag. Nothing in the data prevents
    // several flags, or none, from being set, so the code that picks the clip has to settle both
    // cases.
    Skill1AnimTriggerInfo m_skill1AnimInfo;
    Skill2AnimTriggerInfo m_skill2AnimInfo;
    Skill3AnimTriggerInfo m_skill3AnimInfo;
    SkillXuliAnimTriggerInfo m_skill_xuliAnimInfo;

    // Copies point to the same const m_animatorTime. Replace the pointer to give one copy another
    // duration.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemAnimation;
        using namespace SkillDispAnno;
        v(&T::m_dispType, "m_dispType", "技能配置类型");
        v(&T::m_prepareAnim, "m_prepareAnim", "是否是前摇动画", Show("m_dispType", {0}));
        // Needs display type 0, marked as required, and trigger type 0, whose selector is an
        // editor tag.
        v(&T::m_isKeepLastAnimation, "m_isKeepLastAnimation", "保持上个状态的动画表现（则Idle状态）",
          Show("m_dispType", {0}, kRequired), Show(SkillUITag::TriggleType, {0}));
        // Flags are matched as 0 and 1. With m_prepareAnim false the animator choice is shown, and
        // with it true that condition no longer holds.
        v(&T::m_animatorId, "m_animatorId", "动画表现", Show("m_dispType", {0}, kRequired), Show("m_prepareAnim", {0}));
        v(&T::m_animatorTime, "m_animatorTime", "动画持续", Show("m_dispType", {0}));
        v(&T::m_skill1AnimInfo, "m_skill1AnimInfo", "skill1播放数据", Show(SkillUITag::TriggleType, {0}),
          Show("m_dispType", {0}));
        v(&T::m_skill2AnimInfo, "m_skill2AnimInfo", "skill2播放数据", Show(SkillUITag::TriggleType, {0}),
          Show("m_dispType", {0}));
        // The two conditions stand in the opposite order to those of skill1 and skill2, so their
        // entries in the editor table are swapped as well. The values are the same, and none is
        // marked as required.
        v(&T::m_skill3AnimInfo, "m_skill3AnimInfo", "skill3播放数据", Show("m_dispType", {0}),
          Show(SkillUITag::TriggleType, {0}));
        v(&T::m_skill_xuliAnimInfo, "m_skill_xuliAnimInfo", "skill_xuli播放数据", Show("m_dispType", {0}),
          Show(SkillUITag::TriggleType, {0}));
    }
};

// Shows up to five effects at one position.
struct SkillElemEffect final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemEffect";
    static constexpr const char* kDisplayName = "播放特效";

    // One position serves all five effects below, so an effect that has to appear elsewhere needs
    // an element of its own. The five are held by value and are therefore present even when one is
    // wanted.
    SkillEffectPosition m_position;
    SkillEffectInfo m_effectInfo;
    SkillEffectInfo m_effectInfo2;
    SkillEffectInfo m_effectInfo3;
    SkillEffectInfo m_effectInfo4;
    SkillEffectInfo m_effectInfo5;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemEffect;
        using namespace SkillDispAnno;
        v(&T::m_position, "m_position", "特效位置");
        v(&T::m_effectInfo, "m_effectInfo", "特效表现");
        v(&T::m_effectInfo2, "m_effectInfo2", "特效表现2");
        v(&T::m_effectInfo3, "m_effectInfo3", "特效表现3");
        v(&T::m_effectInfo4, "m_effectInfo4", "特效表现4");
        v(&T::m_effectInfo5, "m_effectInfo5", "特效表现5");
    }
};

// Draws a line effect from a dummy point, optionally cut by scene collision.
struct SkillElemLineEffect final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemLineEffect";
    static constexpr const char* kDisplayName = "Line特效效果";

    SkillEffectInfo m_effectInfo;
    bool m_isFollowForward = false;
    FP m_rotateDegree;
    // Unlike SkillEffectPosition's, copied by Clone.
    SkillDummyParam m_dummyParam;
    bool m_checkRaycast = false;
    int32_t m_maxCheckReflectCount = 1;
    // By its label, 0 means no limit on the length, so do not treat 0 as an empty line.
    FP m_maxDistance;
    // Shared by Clone.
    std::shared_ptr<const SkillBulletHitLayerMask> m_raycastMask = std::make_shared<SkillBulletHitLayerMask>();

    // A new record allocates its own mask with every layer on, so the pointer starts out set.
    // After cloning, source and copy refer to one const mask; changing the layers of one of them
    // means giving it a new mask.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemLineEffect;
        using namespace SkillDispAnno;
        v(&T::m_effectInfo, "m_effectInfo", "特效文件");
        v(&T::m_isFollowForward, "m_isFollowForward", "是否跟随自身朝向方向");
        v(&T::m_rotateDegree, "m_rotateDegree", "朝向角度");
        v(&T::m_dummyParam, "m_dummyParam", "位置Dummy");
        v(&T::m_checkRaycast, "m_checkRaycast", "检测场景碰撞");
        // Shown while m_checkRaycast is true, as is the layer mask. Both keep their values when
        // the check is off, so test the flag first and not the count, which starts at 1.
        v(&T::m_maxCheckReflectCount, "m_maxCheckReflectCount", "最大检测碰撞点次数", Show("m_checkRaycast", {1}));
        v(&T::m_maxDistance, "m_maxDistance", "最长距离,0为不限制");
        v(&T::m_raycastMask, "m_raycastMask", "检测阻挡层", Show("m_checkRaycast", {1}));
    }
};

// A sound by its config id and where it plays.
struct SkillElemSoundConfig final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillElemSoundConfig";

    int32_t m_soundResId = 0;
    SkillSoundPosType m_posType = SkillSoundPosType::SoundCaster;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemSoundConfig;
        using namespace SkillDispAnno;
        v(&T::m_soundResId, "m_soundResId", "音效配置ID");
        v(&T::m_posType, "m_posType", "", EnumFilter<SkillSoundPosTypeFilterByRepeatEvent>("m_soundResId"));
    }
};

// Plays a sound.
struct SkillElemSound final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemSound";
    static constexpr const char* kDisplayName = "播放音效";

    SkillElemSoundConfig m_audioConfig;
    // By the label, true stops the sound together with the skill. The default of false does not
    // ask for that, which matters for long or looping sounds.
    bool m_isStopWhenSkillEnd = false;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemSound;
        using namespace SkillDispAnno;
        v(&T::m_audioConfig, "m_audioConfig", "音效配置");
        v(&T::m_isStopWhenSkillEnd, "m_isStopWhenSkillEnd", "是否技能结束停止播放");
    }
};

// Shakes the camera.
struct SkillElemShakeCamera final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemShakeCamera";
    static constexpr const char* kDisplayName = "震屏效果";

    SkillCameraShakeType m_shakeType = SkillCameraShakeType::YAXES_SMALL_LOOP;
    SkillCameraShakeActor m_shakeActor = SkillCameraShakeActor::SKILL_SHAKE_ACTOR_CASTER;
    FP m_shakeDist;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemShakeCamera;
        using namespace SkillDispAnno;
        v(&T::m_shakeType, "m_shakeType", "震屏类型");
        v(&T::m_shakeActor, "m_shakeActor", "震动范围");
        // The distance goes with m_shakeActor value 1 and is hidden for the others, where a stored
        // value may remain from an earlier choice.
        v(&T::m_shakeDist, "m_shakeDist", "影响范围", Show("m_shakeActor", {1}));
    }
};

// What to hide and for how long.
struct SkillHideInfo final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillHideInfo";

    HideObjType m_hideType = HideObjType::HIDE_OBJ_FABAO;
    FP m_durationTime;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillHideInfo;
        using namespace SkillDispAnno;
        // What may be hidden depends on how the element is started: one filter looks at the
        // trigger type and one at the repeat event, both supplied as editor tags.
        v(&T::m_hideType, "m_hideType", "目标对象",
          EnumFilter<SkillHideObjTypeFilterByTriggleType>(SkillUITag::TriggleType),
          EnumFilter<SkillHideObjTypeFilterByRepeatEvent>(SkillUITag::RepeatEvent));
        v(&T::m_durationTime, "m_durationTime", "持续时间");
    }
};

// Hides an object of the caster for a time.
struct SkillElemHideObj final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemHideObj";
    static constexpr const char* kDisplayName = "隐藏效果";

    SkillHideInfo m_hideInfo;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemHideObj;
        using namespace SkillDispAnno;
        v(&T::m_hideInfo, "m_hideInfo", "隐藏参数");
    }
};

// A movement of the caster or the target; m_translateId lets repeat events react to it.
struct SkillTranslateParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillTranslateParam";

    SkillMoveActorType m_actorType = SkillMoveActorType::SKILL_MOVE_CASTER;
    SkillMoveDestType m_destType = SkillMoveDestType::SKILL_MOVE_DEST_FORWARD;
    // Has a default of 100 although a new record may use a destination that does not show it. A
    // nonzero gravity is therefore no sign that the movement falls.
    FP m_gravity = FP(100);
    FP m_range;
    FP m_initSpeed;
    FP m_accelSpeed;
    FP m_maxDis;
    int32_t m_translateId = 0;
    FP m_flashdistanceX;
    FP m_flashdistanceY;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillTranslateParam;
        using namespace SkillDispAnno;
        v(&T::m_actorType, "m_actorType", "移动对象",
          EnumFilter<SkillMoveActorTypeFilterByTriggerType>(SkillUITag::TriggleType),
          EnumFilter<SkillMoveActorTypeFilterByRepeatEvent>(SkillUITag::RepeatEvent));
        // Three filters narrow the destinations: by trigger type, by repeat event and by the actor
        // chosen above. Changing m_actorType can thus change which destinations are offered.
        v(&T::m_destType, "m_destType", "目的地类型",
          EnumFilter<SkillMoveDestTypeFilterByTriggerType>(SkillUITag::TriggleType),
          EnumFilter<SkillMoveDestTypeFilterByRepeatEvent>(SkillUITag::RepeatEvent),
          EnumFilter<SkillMoveDestTypeFilterByActorType>("m_actorType"));
        // The destination decides which numbers are shown. Value 5 shows the start speed and the
        // acceleration, 7 the start speed alone, 1 gravity and range, 3 gravity alone, and 6 the
        // two flash distances.
        v(&T::m_gravity, "m_gravity", "重力值(每秒向下加速度", Show("m_destType", {1, 3}));
        v(&T::m_range, "m_range", "范围", Show("m_destType", {1}));
        v(&T::m_initSpeed, "m_initSpeed", "起始速度(必填)", Show("m_destType", {0, 5, 7}));
        v(&T::m_accelSpeed, "m_accelSpeed", "加速度", Show("m_destType", {0, 5}));
        // Has no condition, so the limit is offered for every destination type.
        v(&T::m_maxDis, "m_maxDis", "移动最大距离");
        // Shown for actor value 1. For the other actor the id keeps its stored value, 0 in a new
        // record.
        v(&T::m_translateId, "m_translateId", "位移标识Id", Show("m_actorType", {1}));
        v(&T::m_flashdistanceX, "m_flashdistanceX", "闪现距离X", Show("m_destType", {6}));
        // Editor users see this value labelled as the Z distance, so keep that in mind when
        // matching a form to the data.
        v(&T::m_flashdistanceY, "m_flashdistanceY", "闪现距离Z", Show("m_destType", {6}));
    }
};

// Moves the caster or the target.
struct SkillElemTranslate final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemTranslate";
    static constexpr const char* kDisplayName = "位移效果";

    SkillTranslateParam m_transParam;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemTranslate;
        using namespace SkillDispAnno;
        v(&T::m_transParam, "m_transParam", "位移参数");
    }
};

// A rotation along a curve file.
struct SkillRotateCurveData final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillRotateCurveData";

    // By the label, 0 turns without end, and 0 is the default, so a new curve rotation loops until
    // something else stops it.
    int32_t m_cycleCount = 0;
    std::string m_curve;
    // The time of one cycle and not of the whole rotation: 3 cycles at the default of 1 take 3 in
    // all.
    FP m_curveDurTime = FP(1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillRotateCurveData;
        using namespace SkillDispAnno;
        v(&T::m_cycleCount, "m_cycleCount", "旋转次数,0为一直循环");
        v(&T::m_curve, "m_curve", "Rotate Curve", File(DEditorUIRuntime::FileType::FILE_CURVE));
        v(&T::m_curveDurTime, "m_curveDurTime", "一个周期的时间");
    }
};

// Turns the caster towards its target or along a curve.
struct SkillElemRotate final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemRotate";
    static constexpr const char* kDisplayName = "旋转自身";

    SkillElemRotateMode m_mode = SkillElemRotateMode::ModeAimTarget;
    SkillRotateCurveData m_curveData;
    // Degrees per second by the label, so 90 would be a quarter turn each second. The default is
    // -1, so code that reads it must not assume a positive rate.
    FP m_rotateAimSpeed = FP(-1);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemRotate;
        using namespace SkillDispAnno;
        v(&T::m_mode, "m_mode", "旋转模式");
        // Mode 1 uses the curve and mode 0 the aiming speed. Both are stored regardless of the
        // mode.
        v(&T::m_curveData, "m_curveData", "曲线参数配置", Show("m_mode", {1}));
        v(&T::m_rotateAimSpeed, "m_rotateAimSpeed", "瞄准速度(角度/s)", Show("m_mode", {0}));
    }
};

// Clears bullets.
struct SkillElemClear final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemClear";
    static constexpr const char* kDisplayName = "清理类效果";

    SkillElemClearType m_clearType = SkillElemClearType::ClearBullet;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemClear;
        using namespace SkillDispAnno;
        v(&T::m_clearType, "m_clearType", "清理类型");
    }
};

// Kills a target outright with a probability, under health and buff conditions.
struct SkillElemSeckill final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemSeckill";
    static constexpr const char* kDisplayName = "秒杀效果";

    // By the labels, a rate of 1 triggers with certainty, so 0.25 would be one time in four. A
    // buff type of 0 asks for no buff and a buff id of 0 applies no filter, so a new record sets
    // no buff condition. Bosses are excluded until m_canSeckillBoss is set.
    FP m_randomRate = FP(1);
    int32_t m_triggerNeedBuffType = 0;
    int32_t m_triggerNeedBuffId = 0;
    FP m_triggerNeedTargeHpPercent = FP(1);
    bool m_canSeckillBoss = false;
    FP m_coolTime;

    // Copies only its own fields: the element base keeps the receiver's values.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemSeckill;
        using namespace SkillDispAnno;
        v(&T::m_randomRate, "m_randomRate", "触发概率, 1为全概率");
        v(&T::m_triggerNeedBuffType, "m_triggerNeedBuffType", "触发需要buff，0为不需要buff");
        v(&T::m_triggerNeedBuffId, "m_triggerNeedBuffId", "触发buff类型Id筛选，0为空");
        v(&T::m_triggerNeedTargeHpPercent, "m_triggerNeedTargeHpPercent", "触发需要目标血量百分比");
        v(&T::m_canSeckillBoss, "m_canSeckillBoss", "是否能斩杀boss");
        v(&T::m_coolTime, "m_coolTime", "冷却时间");
    }
};

// Summons NPCs or spawns a monster wave around the caster.
struct SkillElemSummonNpc final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemSummonNpc";
    static constexpr const char* kDisplayName = "召唤NPC";

    SkillElemSummonNpcType m_type = SkillElemSummonNpcType::SUMMON_NPC;
    uint32_t m_npcResID = 0;
    // Starts at 0, so a new record names no number of NPCs to summon until this is filled in.
    int32_t m_summonNpcCount = 0;
    bool m_dieBySummoner = false;
    FP m_summonNpcAngle;
    FP m_summonNpcDistance;
    FP m_randomRange;
    uint32_t m_spawnWaveID = 0;
    FP m_inheritCasterHp;
    FP m_inheritCasterAtk;
    TSVector m_posOffset;

    // Copies only its own fields: the element base keeps the receiver's values.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemSummonNpc;
        using namespace SkillDispAnno;
        v(&T::m_type, "m_type", "召唤类型");
        // Type 0 shows the NPC fields down to m_randomRange, and type 1 shows the wave id instead.
        v(&T::m_npcResID, "m_npcResID", "召唤NPCID", Show("m_type", {0}));
        v(&T::m_summonNpcCount, "m_summonNpcCount", "召唤NPC数量", Show("m_type", {0}));
        v(&T::m_dieBySummoner, "m_dieBySummoner", "NPC随召唤者死亡", Show("m_type", {0}));
        v(&T::m_summonNpcAngle, "m_summonNpcAngle", "召唤角度", Show("m_type", {0}));
        v(&T::m_summonNpcDistance, "m_summonNpcDistance", "召唤距离", Show("m_type", {0}));
        v(&T::m_randomRange, "m_randomRange", "随机召唤范围", Show("m_type", {0}));
        v(&T::m_spawnWaveID, "m_spawnWaveID", "波次ID", Show("m_type", {1}));
        // The inherited health and attack and the offset have no condition, so they are offered
        // for a monster wave as well as for NPCs.
        v(&T::m_inheritCasterHp, "m_inheritCasterHp", "继承召唤者血量");
        v(&T::m_inheritCasterAtk, "m_inheritCasterAtk", "继承召唤者攻击");
        v(&T::m_posOffset, "m_posOffset", "参考偏移点");
    }
};

// Passes a buff on.
struct SkillElemTransferBuff final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemTransferBuff";
    static constexpr const char* kDisplayName = "传递buff";

    // This is the trigger id, and the next member is the id passed on with the buff. They share
    // one integer type, so swapping them compiles without complaint.
    int32_t m_triggerID = 0;
    int32_t m_transferBuffTriggerID = 0;
    int32_t m_transferBuffType = 0;

    // Copies only its own fields: the element base keeps the receiver's values.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemTransferBuff;
        using namespace SkillDispAnno;
        v(&T::m_triggerID, "m_triggerID", "触发ID");
        v(&T::m_transferBuffTriggerID, "m_transferBuffTriggerID", "传递ID");
        v(&T::m_transferBuffType, "m_transferBuffType", "传递的buff类型");
    }
};

// The skill cast and the event raised when a charge ends.
struct SkillEnergyStorageInfo final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillEnergyStorageInfo";

    uint32_t m_realSkillID = 0;
    int32_t m_eventID = 0;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillEnergyStorageInfo;
        using namespace SkillDispAnno;
        v(&T::m_realSkillID, "m_realSkillID", "技能ID");
        v(&T::m_eventID, "m_eventID", "触发ID");
    }
};

// Charges, then casts one skill when fully charged and another otherwise.
struct SkillElemEnergyStorage final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemEnergyStorage";
    static constexpr const char* kDisplayName = "蓄力攻击";

    FP m_energyStorageTime;
    // Both outcomes use the same record type and differ by their values alone. Fill in both, since
    // a charge may end either way, and take care not to swap them.
    SkillEnergyStorageInfo m_incompleteSkillInfo;
    SkillEnergyStorageInfo m_completePowerSkillInfo;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemEnergyStorage;
        using namespace SkillDispAnno;
        v(&T::m_energyStorageTime, "m_energyStorageTime", "蓄力时间");
        v(&T::m_incompleteSkillInfo, "m_incompleteSkillInfo", "蓄力未完成技能信息");
        v(&T::m_completePowerSkillInfo, "m_completePowerSkillInfo", "蓄力完成技能信息");
    }
};

// Adds a buff, by id or by an index into the skill's buff list.
struct SkillElemBuff final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemBuff";
    static constexpr const char* kDisplayName = "Buffer效果";

    SkillBufferObjetType m_objectType = SkillBufferObjetType::SKILL_BUFF_OBJECT_CASTER;
    // None in a new record.
    std::unique_ptr<SkillTriggerConditionParam> m_conditionParam;
    SKillBuffIdSourceType m_buffIdSourceType = SKillBuffIdSourceType::SpecBuffId;
    int32_t m_buffId = 0;
    int32_t m_buffIndex = 0;
    bool m_canRepeatAddStack = false;

    // The unique_ptr m_conditionParam makes this record impossible to copy by construction or
    // assignment, so Clone is the way to duplicate it. The same pointer means that whoever reads
    // the conditions must first check for null.
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemBuff;
        using namespace SkillDispAnno;
        v(&T::m_objectType, "m_objectType", "添加Buff对象类型",
          EnumFilter<SkillBufferObjetTypeFilterByTriggerType>(SkillUITag::TriggleType),
          EnumFilter<SkillBufferObjetTypeFilterByRepeatEventType>(SkillUITag::RepeatEvent));
        v(&T::m_conditionParam, "m_conditionParam", "筛选功能");
        v(&T::m_buffIdSourceType, "m_buffIdSourceType", "BuffID读取方式");
        // Source 0 shows the id itself and source 1 the index into the skill's buff list. Both
        // start at 0 and both stay stored, so m_buffIdSourceType has to be read first.
        v(&T::m_buffId, "m_buffId", "BuffID", Show("m_buffIdSourceType", {0}));
        v(&T::m_buffIndex, "m_buffIndex", "Buff索引", Show("m_buffIdSourceType", {1}));
        v(&T::m_canRepeatAddStack, "m_canRepeatAddStack", "可以重复叠加层数");
    }
};

// Selects targets inside a hit test and fires a shoot id at them.
struct SkillElemChooseTargetEvent final : SkillElemData {
    static constexpr const char* kTypeName = "SkillElemChooseTargetEvent";
    static constexpr const char* kDisplayName = "选择目标事件";

    SkillDispTargetType m_targetType = SkillDispTargetType::SkillTargetEnemy;
    // The area's own conditions look at the m_type inside this nested record and not at a field of
    // the element.
    SkillShootTestParam m_shootTestParam;
    int32_t m_shootCnt = 0;
    // Holds 0 to 255, whereas SkillImpactData::m_shootId is a 32-bit integer. Assigning 300 here
    // would store 300 - 256 = 44 and name a different hit, so keep ids shared by the two within
    // the smaller range.
    uint8_t m_shootId = 0;
    // The gap between triggers, by the label: with 3 of them at about 0.1 the last comes about 0.2
    // after the first. Like the minimum hit interval above, it is converted from a float.
    FP m_seqInterval = FP::FromFloat(0.1f);

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemChooseTargetEvent;
        using namespace SkillDispAnno;
        v(&T::m_targetType, "m_targetType", "目标类型");
        v(&T::m_shootTestParam, "m_shootTestParam", "索引范围");
        v(&T::m_shootCnt, "m_shootCnt", "索引数量");
        v(&T::m_shootId, "m_shootId", "触发命中标识Id");
        v(&T::m_seqInterval, "m_seqInterval", "触发间隔");
    }
};

}  // namespace BattleCore
