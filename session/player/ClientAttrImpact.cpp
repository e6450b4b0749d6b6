#include "session/player/ClientAttrImpact.h"

#include <cmath>

#include "config/schema/ResCommon.h"
#include "core/util/NumericCast.h"
#include "core/util/WukMath.h"
#include "protocol/schema/ActorAttr.h"

namespace KyvGame {

namespace {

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

int32_t ActorAttrImpactData::CalAddVal(int32_t baseVal) const {
    return TruncToInt<int32_t>(CalAddVal(static_cast<float>(baseVal)));
}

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

void ActorAttrImpactMgr::AddAttrImpact(ActorAttrDataType dataType, ActorAttrAddType addType, float val, bool) {
    if (dataType == ActorAttrDataType::None) return;
    ActorAttrImpactData impact;
    impact.UpdateData(dataType, addType, val);
    MergeAttrImpact(impact);
}

void ActorAttrImpactMgr::AddAttrImpact(std::span<const ResDef::ResAttrImpactData> attrData, float ratio, bool) {
    for (const ResDef::ResAttrImpactData& r : attrData) {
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

void ActorAttrImpactMgr::RmvAttrImpact(const ActorAttrImpactData* impact) {
    for (auto it = m_listEffect.begin(); it != m_listEffect.end(); ++it) {
        if (&*it == impact) {
            m_listEffect.erase(it);
            return;
        }
    }
}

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

void ActorAttrImpactMgr::ChangeAttrImpact(ActorAttrDataType dataType, float value) {
    if (ActorAttrImpactData* impact = GetOneTypeData(dataType)) impact->m_value = value;
}

void ActorAttrImpactMgr::MulitImpact(float ratio, bool) {
    for (ActorAttrImpactData& impact : m_listEffect) impact.m_value *= ratio;
}

int ActorAttrImpactMgr::CompareTo(const ActorAttrImpactData& a, const ActorAttrImpactData& b) {
    if (a.m_addType != b.m_addType) return a.m_addType == ActorAttrAddType::ABSOLUTE_VAL ? 1 : -1;
    if (a.m_dataType == b.m_dataType) return 0;
    return a.m_dataType < b.m_dataType ? -1 : 1;
}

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

void HeroActorAttrData::CalImpact(const ActorAttrImpactData& impact) {
    auto f = [&impact](float& field) { field = impact.CalAddVal(field); };
    auto i = [&impact](int32_t& field) { field = impact.CalAddVal(field); };
    switch (static_cast<int32_t>(impact.m_dataType)) {
        case 1: i(Atk); break;
        case 2: i(MaxHP); break;
        case 3: i(Armor); break;
        case 4: f(ArmorPenetration); break;
        case 5: f(AtkSpeed); break;
        case 6: f(MoveSpeed); break;
        case 7: f(HitRate); break;
        case 8: f(DodgeRate); break;
        case 9: f(DamageAdditiveRate); break;
        case 10: f(DamageReduceRate); break;
        case 11: f(MoveSpeedAdditiveRate); break;
        case 12: f(CritAtkRatio); break;
        case 13: f(CritAtkMulti); break;
        case 18: f(PoFangRatio); break;
        case 19: f(CritReduceRatio); break;
        case 50: i(MagazinesNum); break;
        case 51: f(ReloadTime); break;
        case 52: f(ProfoundMeaningRate); break;
        case 53: f(ProfoundMeaningDM); break;
        case 54: i(Warpath); break;
        case 55: i(ExtraFeatherDropNum); break;
        case 56: f(CritAtkPoints); break;
        case 57: f(CritAtkResistance); break;
        default: break;
    }
}

float HeroActorAttrData::GetValueByAttrID(int32_t type) const {
    switch (type) {
        case 1: return static_cast<float>(Atk);
        case 2: return static_cast<float>(MaxHP);
        case 3: return static_cast<float>(Armor);
        case 4: return ArmorPenetration;
        case 5: return AtkSpeed;
        case 6: return MoveSpeed;
        case 7: return HitRate;
        case 8: return DodgeRate;
        case 9: return DamageAdditiveRate;
        case 10: return DamageReduceRate;
        case 11: return MoveSpeedAdditiveRate;
        case 12: return CritAtkRatio;
        case 13: return CritAtkMulti;
        case 18: return PoFangRatio;
        case 19: return CritReduceRatio;
        case 50: return static_cast<float>(MagazinesNum);
        case 51: return ReloadTime;
        case 52: return ProfoundMeaningRate;
        case 53: return ProfoundMeaningDM;
        case 54: return static_cast<float>(Warpath);
        case 55: return static_cast<float>(ExtraFeatherDropNum);
        case 56: return CritAtkPoints;
        case 57: return CritAtkResistance;
        default: return 0;
    }
}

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
    switch (type) {
        case 1: Atk = TruncToInt<int32_t>(val); break;
        case 2: MaxHP = TruncToInt<int32_t>(val); break;
        case 3: Armor = TruncToInt<int32_t>(val); break;
        case 4: ArmorPenetration = val; break;
        case 5: SourceAtkSpeed = val; break;
        case 6: MoveSpeed = val; break;
        case 7: HitRate = val; break;
        case 8: DodgeRate = val; break;
        case 9: DamageAdditiveRate = val; break;
        case 10: DamageReduceRate = val; break;
        case 11: SourceMoveSpeedAddRate = val; break;
        case 12: CritAtkRatio = val; break;
        case 13: CritAtkMulti = val; break;
        default: break;
    }
}

float GameActorAttrData::GetValueByKey(int32_t type) const {
    switch (type) {
        case 1: return static_cast<float>(Atk);
        case 2: return static_cast<float>(MaxHP);
        case 3: return static_cast<float>(Armor);
        case 4: return ArmorPenetration;
        case 5: return SourceAtkSpeed;
        case 6: return MoveSpeed;
        case 7: return HitRate;
        case 8: return DodgeRate;
        case 9: return DamageAdditiveRate;
        case 10: return DamageReduceRate;
        case 11: return SourceMoveSpeedAddRate;
        case 12: return CritAtkRatio;
        case 13: return CritAtkMulti;
        default: return 0;
    }
}

void GameActorAttrData::CalImpact(const ActorAttrImpactData& impact) {
    auto f = [&impact](float& field) { field = impact.CalAddVal(field); };
    auto i = [&impact](int32_t& field) { field = impact.CalAddVal(field); };
    switch (static_cast<int32_t>(impact.m_dataType)) {
        case 1: i(Atk); break;
        case 2: i(MaxHP); break;
        case 3: i(Armor); break;
        case 4: f(ArmorPenetration); break;
        case 5: f(SourceAtkSpeed); break;
        case 6: f(MoveSpeed); break;
        case 7: f(HitRate); break;
        case 8: f(DodgeRate); break;
        case 9: f(DamageAdditiveRate); break;
        case 10: f(DamageReduceRate); break;
        case 11: f(SourceMoveSpeedAddRate); break;
        case 12: f(CritAtkRatio); break;
        case 13: f(CritAtkMulti); break;
        case 50: i(MagazinesNum); break;
        case 51: f(ReloadTime); break;
        case 52: f(ProfoundMeaningRate); break;
        case 53: f(ProfoundMeaningDM); break;
        case 54: i(Warpath); break;
        default: break;
    }
}

}  // namespace KyvGame
