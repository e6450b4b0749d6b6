#pragma once

// The records of a skill display tree that every element kind shares: the element base, the switch,
// trigger and condition parameters and the dummy point, and the bases of the element, sub-element and
// bullet modifier kinds. Defaults are those of a newly constructed record; a display document leaves out
// what keeps its default.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/schema/SkillDisp.h"
#include "battle/skilldisp/DDataPropertyBase.h"
#include "battle/skilldisp/SkillDispAnno.h"
#include "battle/skilldisp/SkillDispEnumFilters.h"
#include "battle/skilldisp/SkillUITag.h"

namespace BattleCore {

// The base of the element records.
struct SkillBaseElemData : DEditorUIRuntime::DDataPropertyBase {};

// The base of the sub-element kinds (SkillSubElemBullet). Sub-elements are never copied: Clone raises
// CloneNotSupported.
struct SkillSubElemData : SkillBaseElemData {
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;
};

// The base of the bullet modifier records. Modifiers are never copied: Clone raises CloneNotSupported.
struct DSubDataPropertyBase : DEditorUIRuntime::DDataPropertyBase {
    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;
};

// Which display switches an element needs (see CheckSwitchEnough).
struct SkillDispSwitchParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillDispSwitchParam";

    SkillDispSwitchType m_switchType = SkillDispSwitchType::Equation;
    int32_t m_switchID = 0;
    int32_t m_switchID2 = 0;
    int32_t m_switchID3 = 0;
    int32_t m_switchID4 = 0;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    // Whether the caster's switch mask `level` lets the element run. Switch n is bit (n - 1) mod 32 of
    // the mask, so switch 0 is bit 31; m_switchID2 to m_switchID4 count only when not 0. Equation
    // answers "all on", NotEquation its negation, any other type false.
    bool CheckSwitchEnough(int32_t level) const;

    template <class V>
    static void Fields(V& v) {
        using T = SkillDispSwitchParam;
        using namespace SkillDispAnno;
        v(&T::m_switchType, "m_switchType", "开关类型");
        v(&T::m_switchID, "m_switchID", "开关");
        v(&T::m_switchID2, "m_switchID2", "开关2");
        v(&T::m_switchID3, "m_switchID3", "开关3");
        v(&T::m_switchID4, "m_switchID4", "开关4");
    }
};

// The event that starts or stops an element of the range trigger type.
struct SkillTriggleParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillTriggleParam";

    SkillTriggleEvent m_eventType = SkillTriggleEvent::NoneEvent;
    FP m_eventTime;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillTriggleParam;
        using namespace SkillDispAnno;
        v(&T::m_eventType, "m_eventType", "触发事件类型");
        v(&T::m_eventTime, "m_eventTime", "触发时间", Show("m_eventType", {1}));
    }
};

// The event that fires an element of a repeat trigger type, narrowed to one shoot, self-trigger,
// translate or energy-storage id; m_triggersNumber caps how often it fires (0: no limit).
struct SkillRepeatTriggleParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillRepeatTriggleParam";

    SkillRepeatTriggleEvent m_eventType = SkillRepeatTriggleEvent::RepeatNoneEvent;
    int32_t m_shootId = 0;
    int32_t m_triggerSelfId = 0;
    int32_t m_translateId = 0;
    int32_t m_energyStorageId = 0;
    bool m_isMissTriggle = true;
    bool m_isDeadTriggle = true;
    bool m_isDeadCanDamage = false;
    int32_t m_buffStateIdTrigger = 0;
    bool m_maskWall = true;
    bool m_maskGround = true;
    bool m_maskItem = true;
    FP m_startBattleDelayTime;
    FP m_startBattleDurTime = FP(1);
    bool m_addHpTriggle = false;
    bool m_hittedMissTriggle = false;
    bool m_useSkillTrigger = false;
    int32_t m_triggersNumber = 0;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillRepeatTriggleParam;
        using namespace SkillDispAnno;
        v(&T::m_eventType, "m_eventType", "触发事件类型",
          EnumFilter<SkillRepeatTriggleEventFilterByRuleEvent>(SkillUITag::IsRuleElement),
          EnumFilter<SkillRepeatTriggleEventFilterByTriggerType>(SkillUITag::TriggleType));
        v(&T::m_shootId, "m_shootId", "触发的命中标识Id", Show("m_eventType", {1, 3, 4, 14}),
          Show(SkillUITag::TriggleType, {1}, kRequired));
        v(&T::m_triggerSelfId, "m_triggerSelfId", "触发的标识Id", Show("m_eventType", {7}));
        v(&T::m_translateId, "m_translateId", "触发的位移标识Id", Show("m_eventType", {2, 10}));
        v(&T::m_energyStorageId, "m_energyStorageId", "触发的蓄力标识Id", Show("m_eventType", {12}), NotCloned());
        v(&T::m_isMissTriggle, "m_isMissTriggle", "闪避是否触发", Show("m_eventType", {1}));
        v(&T::m_isDeadTriggle, "m_isDeadTriggle", "死亡是否触发", Show("m_eventType", {1}));
        v(&T::m_isDeadCanDamage, "m_isDeadCanDamage", "施法者死亡后仍可造成伤害", Show("m_eventType", {7}));
        v(&T::m_buffStateIdTrigger, "m_buffStateIdTrigger", "击杀的目标拥有该buff状态ID触发", Show("m_eventType", {4}));
        v(&T::m_maskWall, "m_maskWall", "命中墙面", Show("m_eventType", {3}));
        v(&T::m_maskGround, "m_maskGround", "命中地面", Show("m_eventType", {3}));
        v(&T::m_maskItem, "m_maskItem", "命中场景物件", Show("m_eventType", {3}));
        v(&T::m_startBattleDelayTime, "m_startBattleDelayTime", "触发延迟", Show("m_eventType", {8}));
        v(&T::m_startBattleDurTime, "m_startBattleDurTime", "多次触发间隔", Show("m_eventType", {8}));
        v(&T::m_addHpTriggle, "m_addHpTriggle", "加血时触发", Show("m_eventType", {9}));
        v(&T::m_hittedMissTriggle, "m_hittedMissTriggle", "闪避时触发", Show("m_eventType", {9}));
        v(&T::m_useSkillTrigger, "m_useSkillTrigger", "使用技能时触发", Show("m_eventType", {5}));
        v(&T::m_triggersNumber, "m_triggersNumber", "触发次数 0:无限制");
    }
};

// A filter of targets by buff.
struct SkillTriggerConditionParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillTriggerConditionParam";

    bool m_isUseTriggerCondition = false;
    SkillTriggerConditionType m_triggerConditionType = SkillTriggerConditionType::TypeNone;
    int32_t m_buffType = 0;
    BuffTriggerSide m_triggerSide = BuffTriggerSide::Caster;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillTriggerConditionParam;
        using namespace SkillDispAnno;
        v(&T::m_isUseTriggerCondition, "m_isUseTriggerCondition", "是否筛选");
        v(&T::m_triggerConditionType, "m_triggerConditionType", "筛选类型", Show("m_isUseTriggerCondition", {1}));
        v(&T::m_buffType, "m_buffType", "Buff类型", Show("m_triggerConditionType", {1}));
        v(&T::m_triggerSide, "m_triggerSide", "目标类型", Show("m_triggerConditionType", {1}));
    }
};

// A dummy point of the actor model and an offset from it.
struct SkillDummyParam final : DEditorUIRuntime::DDataPropertyBase {
    static constexpr const char* kTypeName = "SkillDummyParam";

    DummyPoint m_pos = DummyPoint::DM_ACTOR_CENTER;
    TSVector m_posOffset;

    void Clone(const DEditorUIRuntime::DDataPropertyBase& src) override;

    template <class V>
    static void Fields(V& v) {
        using T = SkillDummyParam;
        using namespace SkillDispAnno;
        v(&T::m_pos, "m_pos", "位置点");
        v(&T::m_posOffset, "m_posOffset", "位置偏移");
    }
};

// The fields every element kind has. m_elemIndex identifies an element for sub-skills and
// m_isMasterElement marks the main bullet; m_triggerType selects between start and stop triggers
// (TriggerTypeRange) and a repeat event (TriggerTypeRepeat, TriggerGlobalRepeat).
struct SkillElemData : SkillBaseElemData {
    static constexpr const char* kTypeName = "SkillElemData";

    bool m_isUseSwitchLevel = false;
    SkillDispSwitchParam m_switchParam;
    int32_t m_elemIndex = -1;
    bool m_isMasterElement = false;
    SkillElemTriggerType m_triggerType = SkillElemTriggerType::TriggerTypeRange;
    SkillTriggleParam m_triggleStart;
    SkillTriggleParam m_triggleStop;
    SkillRepeatTriggleParam m_triggleRepeat;

    // Copies the element base fields: the plain ones, and clones of the four parameter records.
    void CloneElemBase(const SkillElemData& src);

    template <class V>
    static void Fields(V& v) {
        using T = SkillElemData;
        using namespace SkillDispAnno;
        v(&T::m_isUseSwitchLevel, "m_isUseSwitchLevel", "是否多种表现");
        v(&T::m_switchParam, "m_switchParam", "表现开关", Show("m_isUseSwitchLevel", {1}));
        v(&T::m_elemIndex, "m_elemIndex", "子技能元素标识", Show(SkillUITag::IsSubSkillPreview, {1}));
        v(&T::m_isMasterElement, "m_isMasterElement", "是否是主子弹", Show(SkillUITag::IsSubSkillPreview, {1}));
        v(&T::m_triggerType, "m_triggerType", "触发范围",
          EnumFilter<SkillElemTriggerTypeFilterByRuleElem>(SkillUITag::IsRuleElement));
        v(&T::m_triggleStart, "m_triggleStart", "触发开始", Show("m_triggerType", {0}),
          Show(SkillUITag::ActiveSkill, {1}, kRequired));
        v(&T::m_triggleStop, "m_triggleStop", "触发结束", Show(SkillUITag::ActiveSkill, {1}, kRequired),
          Show("m_triggerType", {0}));
        v(&T::m_triggleRepeat, "m_triggleRepeat", "触发参数", Show("m_triggerType", {1, 2}));
    }
};

}  // namespace BattleCore
