/*
 * Collects attribute impacts and folds them into the float records that screens read. Incoming
 * rows pass a filter, then MergeAttrImpact either folds each one into a listed impact of the same
 * kind or inserts it by priority. RefreshFinalAttr later walks that list once per add type and
 * hands each impact to the record's CalImpact, which picks the field by attribute id and changes
 * it in place. Both records share one id-to-field switch and keep only their differing ids in
 * their own switches. A record is never reset here, so callers start from the base values they
 * want raised.
 */
#include "session/player/ClientAttrImpact.h"

#include <cmath>
#include <type_traits>

#include "config/schema/ResCommon.h"
#include "core/util/NumericCast.h"
#include "core/util/WukMath.h"
#include "protocol/schema/ActorAttr.h"

namespace KyvGame {

namespace {

// Compared with the magnitude of a row's raw value, before any ratio. The test is strictly less,
// so a row of exactly this value still counts.
constexpr float kMinImpactValue = 0.001f;

}  // namespace

float ActorAttrImpactData::CalAddVal(float baseVal) const {
    switch (m_addType) {
        case ActorAttrAddType::ABSOLUTE_VAL: return baseVal + m_value;
        case ActorAttrAddType::SUM_PERCENT_VAL:
        case ActorAttrAddType::MUL_PERCENT_VAL:
        case ActorAttrAddType::SUM_OTHER_PERCENT_VAL: {
            const float scaled = m_value * baseVal;
            return baseVal + scaled;
        }
        default: return baseVal;
    }
}

// Each impact applied to an integer field truncates on its own, so fractions do not carry over to
// the next impact: 165 raised by 0.21 gives 199.65 and is stored as 199.
int32_t ActorAttrImpactData::CalAddVal(int32_t baseVal) const {
    return TruncToInt<int32_t>(CalAddVal(static_cast<float>(baseVal)));
}

// Does not check the kinds itself, so the caller must have asked CanMerge first. The compound form
// makes one merged impact equal to two applied in turn: 0.1 and 0.2 give 0.1 + 1.1 × 0.2 = 0.32,
// and 1.1 × 1.2 = 1.32.
void ActorAttrImpactData::Merge(const ActorAttrImpactData& other) {
    switch (m_addType) {
        case ActorAttrAddType::ABSOLUTE_VAL:
        case ActorAttrAddType::SUM_PERCENT_VAL:
        case ActorAttrAddType::SUM_OTHER_PERCENT_VAL: m_value += other.m_value; break;
        default: {
            const float grown = (m_value + 1.0f) * other.m_value;
            m_value += grown;
            break;
        }
    }
}

// An impact built here keeps priority 0, so it lands behind the listed ones of priority 0 or less
// and ahead of any higher one.
void ActorAttrImpactMgr::AddAttrImpact(ActorAttrDataType dataType, ActorAttrAddType addType, float val, bool) {
    if (dataType == ActorAttrDataType::None) return;
    ActorAttrImpactData impact;
    impact.UpdateData(dataType, addType, val);
    MergeAttrImpact(impact);
}

void ActorAttrImpactMgr::AddAttrImpact(std::span<const ResDef::ResAttrImpactData> attrData, float ratio, bool) {
    for (const ResDef::ResAttrImpactData& r : attrData) {
        // The threshold looks at the unscaled value, so a small ratio may still add an impact
        // below it, while a large ratio does not rescue a row that was too small.
        if (r.DataType == 0 || std::fabs(r.Value) < kMinImpactValue) continue;
        const float value = r.Value * ratio;
        AddAttrImpact(static_cast<ActorAttrDataType>(r.DataType), static_cast<ActorAttrAddType>(r.AddType), value);
    }
}

void ActorAttrImpactMgr::AddAttrImpact(const ResDef::ResAttrImpactData& resData, bool minus) {
    if (resData.DataType == 0 || std::fabs(resData.Value) < kMinImpactValue) return;
    const auto dataType = static_cast<ActorAttrDataType>(resData.DataType);
    const float value = minus && dataType == ActorAttrDataType::AtkSpeed ? -resData.Value : resData.Value;
    AddAttrImpact(dataType, static_cast<ActorAttrAddType>(resData.AddType), value);
}

// Keeps the list ascending by priority, equal priorities in order of arrival. The scan stops at
// the first higher priority, so an impact of the same kind beyond that point is not merged with.
// With priorities 0 and 5 listed, a new 3 goes in at index 1. A merged impact takes on the
// priority of the listed one. An insert may move the elements, so pointers from GetOneTypeData do
// not outlive it.
void ActorAttrImpactMgr::MergeAttrImpact(const ActorAttrImpactData& impact, bool) {
    if (impact.m_dataType == ActorAttrDataType::None) return;
    size_t at = m_listEffect.size();
    for (size_t i = 0; i < m_listEffect.size(); ++i) {
        ActorAttrImpactData& listed = m_listEffect[i];
        if (listed.m_priority > impact.m_priority) {
            at = i;
            break;
        }
        if (listed.CanMerge(impact)) {
            listed.Merge(impact);
            return;
        }
    }
    m_listEffect.insert(m_listEffect.begin() + static_cast<std::ptrdiff_t>(at), impact);
}

void ActorAttrImpactMgr::Merge(const ActorAttrImpactMgr& other) {
    // A copy: merging a manager into itself would walk a growing list.
    const std::vector<ActorAttrImpactData> impacts = other.m_listEffect;
    for (const ActorAttrImpactData& impact : impacts) MergeAttrImpact(impact);
}

// Compares addresses, not contents: the pointer must come from this very list, and an equal copy
// or null removes nothing. The erase shifts later elements, so pointers to them are stale
// afterwards.
void ActorAttrImpactMgr::RmvAttrImpact(const ActorAttrImpactData* impact) {
    for (auto it = m_listEffect.begin(); it != m_listEffect.end(); ++it) {
        if (&*it == impact) {
            m_listEffect.erase(it);
            return;
        }
    }
}

// Gives the first match in list order whatever its add type, so with both an absolute and a
// percent impact on one attribute the other stays unseen. The pointer holds only until the list
// next changes.
const ActorAttrImpactData* ActorAttrImpactMgr::GetOneTypeData(ActorAttrDataType dataType) const {
    for (const ActorAttrImpactData& impact : m_listEffect)
        if (impact.m_dataType == dataType) return &impact;
    return nullptr;
}

ActorAttrImpactData* ActorAttrImpactMgr::GetOneTypeData(ActorAttrDataType dataType) {
    for (ActorAttrImpactData& impact : m_listEffect)
        if (impact.m_dataType == dataType) return &impact;
    return nullptr;
}

// Overwrites the value of the first impact of this type and leaves its add type; with none listed,
// nothing is added.
void ActorAttrImpactMgr::ChangeAttrImpact(ActorAttrDataType dataType, float value) {
    if (ActorAttrImpactData* impact = GetOneTypeData(dataType)) impact->m_value = value;
}

// Scales stored values of each add type alike, after merging: a compounded 0.21 times 2 becomes
// 0.42 and is not compounded again.
void ActorAttrImpactMgr::MulitImpact(float ratio, bool) {
    for (ActorAttrImpactData& impact : m_listEffect) impact.m_value *= ratio;
}

int ActorAttrImpactMgr::CompareTo(const ActorAttrImpactData& a, const ActorAttrImpactData& b) {
    if (a.m_addType != b.m_addType) return a.m_addType == ActorAttrAddType::ABSOLUTE_VAL ? 1 : -1;
    if (a.m_dataType == b.m_dataType) return 0;
    return a.m_dataType < b.m_dataType ? -1 : 1;
}

// Order decides the result: on a base of 0, absolute 100 and then 50 percent gives 150, while
// percent first would give 100. The list stays unchanged, but the record is raised in place, so a
// second run on the same record adds everything again. Impacts of any other add type match no
// pass.
template <class Attr>
void ActorAttrImpactMgr::Apply(Attr& attrData) const {
    // The kinds apply in this order, each kind in list order; no scratch list is shared.
    constexpr ActorAttrAddType kOrder[] = {ActorAttrAddType::ABSOLUTE_VAL, ActorAttrAddType::SUM_PERCENT_VAL,
                                           ActorAttrAddType::SUM_OTHER_PERCENT_VAL, ActorAttrAddType::MUL_PERCENT_VAL};
    for (ActorAttrAddType kind : kOrder) {
        for (const ActorAttrImpactData& impact : m_listEffect)
            if (impact.m_addType == kind) attrData.CalImpact(impact);
    }
}

void ActorAttrImpactMgr::RefreshFinalAttr(HeroActorAttrData& attrData) const { Apply(attrData); }
void ActorAttrImpactMgr::RefreshFinalAttr(GameActorAttrData& attrData) const { Apply(attrData); }

namespace {

// The fields both records share, by attribute id (50 to 54 only when withMagazine); fn takes an int32_t& or a
// float&. False when the id names none of them.
template <class Fields, class Fn>
bool VisitSharedAttr(Fields& a, int32_t type, bool withMagazine, Fn&& fn) {
    // Ids 5 and 11 are left out because the two records hold them under different members; each
    // caller handles those before coming here.
    switch (type) {
        case 1: fn(a.Atk); return true;
        case 2: fn(a.MaxHP); return true;
        case 3: fn(a.Armor); return true;
        case 4: fn(a.ArmorPenetration); return true;
        case 6: fn(a.MoveSpeed); return true;
        case 7: fn(a.HitRate); return true;
        case 8: fn(a.DodgeRate); return true;
        case 9: fn(a.DamageAdditiveRate); return true;
        case 10: fn(a.DamageReduceRate); return true;
        case 12: fn(a.CritAtkRatio); return true;
        case 13: fn(a.CritAtkMulti); return true;
        default: break;
    }
    // Lets one switch serve both uses: CalImpact may raise ids 50 to 54 on either record, while
    // the role's SetAttr and GetValueByKey pass false and treat them as unknown.
    if (!withMagazine) return false;
    switch (type) {
        case 50: fn(a.MagazinesNum); return true;
        case 51: fn(a.ReloadTime); return true;
        case 52: fn(a.ProfoundMeaningRate); return true;
        case 53: fn(a.ProfoundMeaningDM); return true;
        case 54: fn(a.Warpath); return true;
        default: return false;
    }
}

}  // namespace

void HeroActorAttrData::CalImpact(const ActorAttrImpactData& impact) {
    // The field's own type selects the CalAddVal overload, so integer fields truncate and float
    // fields keep their fraction.
    auto add = [&impact](auto& field) { field = impact.CalAddVal(field); };
    const int32_t type = static_cast<int32_t>(impact.m_dataType);
    switch (type) {
        case 5: add(AtkSpeed); break;
        case 11: add(MoveSpeedAdditiveRate); break;
        case 18: add(PoFangRatio); break;
        case 19: add(CritReduceRatio); break;
        case 55: add(ExtraFeatherDropNum); break;
        case 56: add(CritAtkPoints); break;
        case 57: add(CritAtkResistance); break;
        default: VisitSharedAttr(*this, type, true, add); break;
    }
}

float HeroActorAttrData::GetValueByAttrID(int32_t type) const {
    switch (type) {
        case 5: return AtkSpeed;
        case 11: return MoveSpeedAdditiveRate;
        case 18: return PoFangRatio;
        case 19: return CritReduceRatio;
        case 55: return static_cast<float>(ExtraFeatherDropNum);
        case 56: return CritAtkPoints;
        case 57: return CritAtkResistance;
        default: break;
    }
    // Stays 0 when the visitor finds no field, which is the answer for an id the record lacks.
    float out = 0;
    VisitSharedAttr(*this, type, true, [&out](const auto& field) { out = static_cast<float>(field); });
    return out;
}

// Clamping happens on reading only; the source keeps its raw value. A source of 7.5 reads as 5,
// and -3 reads as -0.001.
float GameActorAttrData::AtkSpeed() const { return WukMath::Clamp(SourceAtkSpeed, -0.001f, 5.0f); }
float GameActorAttrData::MoveSpeedAdditiveRate() const { return WukMath::Clamp(SourceMoveSpeedAddRate, -0.001f, 5.0f); }

void GameActorAttrData::Set(const net::CSActorAttrData& src) {
    Atk = src.Atk;
    MaxHP = src.MaxHp;
    Armor = src.Armor;
    ArmorPenetration = static_cast<float>(src.ArmorPenetration);
    MoveSpeed = static_cast<float>(src.MoveSpeed);
    HitRate = src.HitRate;
    DodgeRate = src.DodgeRate;
    DamageAdditiveRate = src.DamageAdditiveRate;
    DamageReduceRate = src.DamageReduceRate;
    CritAtkRatio = src.CritAtkRatio;
    CritAtkMulti = src.CritAtkMulti;
}

void GameActorAttrData::SetAttr(int32_t type, float val) {
    auto set = [val](auto& field) {
        // The reference must be stripped before the comparison, because decltype of the parameter
        // is int32_t& and would never equal int32_t, sending integer fields down the plain
        // assignment.
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int32_t>)
            field = TruncToInt<int32_t>(val);
        else
            field = val;
    };
    switch (type) {
        case 5: SourceAtkSpeed = val; break;
        case 11: SourceMoveSpeedAddRate = val; break;
        default: VisitSharedAttr(*this, type, false, set); break;
    }
}

// Reads back what SetAttr stored, so 5 and 11 come out unclamped, unlike the two accessors above.
float GameActorAttrData::GetValueByKey(int32_t type) const {
    switch (type) {
        case 5: return SourceAtkSpeed;
        case 11: return SourceMoveSpeedAddRate;
        default: break;
    }
    float out = 0;
    VisitSharedAttr(*this, type, false, [&out](const auto& field) { out = static_cast<float>(field); });
    return out;
}

// Works on the raw speed sources, so stacked impacts past the limit are not lost: 4 plus 3 minus 3
// returns to 4, where clamping in between would end at 2.
void GameActorAttrData::CalImpact(const ActorAttrImpactData& impact) {
    auto add = [&impact](auto& field) { field = impact.CalAddVal(field); };
    const int32_t type = static_cast<int32_t>(impact.m_dataType);
    switch (type) {
        case 5: add(SourceAtkSpeed); break;
        case 11: add(SourceMoveSpeedAddRate); break;
        default: VisitSharedAttr(*this, type, true, add); break;
    }
}

}  // namespace KyvGame
