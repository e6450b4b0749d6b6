/*
 * Keeps a battle actor's attribute values and applies modifiers to them. A manager holds a list of
 * modifiers in priority order, folding a new one into an existing entry when the two can merge. On
 * refresh it sorts them into four layers, flat values first and then the three percentage kinds,
 * and feeds each to the attribute data, which changes the selected field and then runs the rules
 * that turn a gain in one attribute into a gain in another. Refreshing starts from whatever the
 * data currently holds, so the base values must be in place first, and a second refresh on the
 * same data stacks the modifiers again.
 */
#include "battle/actor/ActorAttrData.h"

#include <algorithm>

#include "battle/fixmath/TSMath.h"
#include "core/app/BLogger.h"

namespace BattleCore {

namespace {

// The field an attribute id selects: an integer or a fixed-point one, or none.
struct FieldRef {
    int32_t* i = nullptr;
    FP* f = nullptr;
};

// At most one of the two pointers is set, and it points into v, so it must not outlive v. An id
// without a case yields neither, which makes reads return zero and writes do nothing. AtkSpeed and
// MoveSpeedAdditiveRate select the raw source fields, not the clamped values.
FieldRef SelectField(ActorAttrValues& v, ActorAttrDataType type) {
    using T = ActorAttrDataType;
    switch (type) {
        case T::Atk: return {&v.Atk, nullptr};
        case T::MaxHP: return {&v.MaxHP, nullptr};
        case T::Armor: return {&v.Armor, nullptr};
        case T::ArmorPenetration: return {&v.ArmorPenetration, nullptr};
        case T::AtkSpeed: return {nullptr, &v.SourceAtkSpeed};
        case T::MoveSpeed: return {nullptr, &v.MoveSpeed};
        case T::HitRate: return {nullptr, &v.HitRate};
        case T::DodgeRate: return {nullptr, &v.DodgeRate};
        case T::DamageAdditiveRate: return {nullptr, &v.DamageAdditiveRate};
        case T::DamageReduceRate: return {nullptr, &v.DamageReduceRate};
        case T::MoveSpeedAdditiveRate: return {nullptr, &v.SourceMoveSpeedAddRate};
        case T::CritAtkRatio: return {nullptr, &v.CritAtkRatio};
        case T::CritAtkMulti: return {nullptr, &v.CritAtkMulti};
        case T::Shield: return {&v.Shield, nullptr};
        case T::DamageRatio: return {nullptr, &v.DamageRatio};
        case T::DamageReduce: return {nullptr, &v.DamageReduce};
        case T::InitAtkSpeed: return {&v.InitAtkSpeed, nullptr};
        case T::PoFangRatio: return {nullptr, &v.PoFangRatio};
        case T::CritReduceRatio: return {nullptr, &v.CritReduceRatio};
        case T::MagazinesNum: return {&v.MagazinesNum, nullptr};
        case T::ReloadTime: return {nullptr, &v.ReloadTime};
        case T::ProfoundMeaningRate: return {nullptr, &v.ProfoundMeaningRate};
        case T::ProfoundMeaningDM: return {nullptr, &v.ProfoundMeaningDM};
        case T::Warpath: return {&v.Warpath, nullptr};
        case T::CritAtkPoints: return {&v.CritAtkPoints, nullptr};
        case T::CritAtkResistance: return {&v.CritAtkResistance, nullptr};
        case T::RefreshSkillCnt: return {&v.RefreshSkillCnt, nullptr};
        case T::AutoFight: return {&v.AutoFight, nullptr};
        default: return {};
    }
}

}  // namespace

// The limit applies on reading only. A raw 7 reads as 5, and after a modifier of -1 the raw 6
// still reads as 5.
FP ActorAttrData::AtkSpeed() const { return TSMath::Clamp(SourceAtkSpeed, kAtkSpeedMin, FP(5)); }

FP ActorAttrData::MoveSpeedAdditiveRate() const {
    return TSMath::Clamp(SourceMoveSpeedAddRate, kMoveSpeedAddRateMin, FP(5));
}

FP ActorAttrData::GetAttr(ActorAttrDataType type) const {
    if (type == ActorAttrDataType::AtkSpeed) return AtkSpeed();
    if (type == ActorAttrDataType::MoveSpeedAdditiveRate) return MoveSpeedAdditiveRate();
    // The cast only satisfies SelectField's signature; the field is read here and never written.
    FieldRef ref = SelectField(const_cast<ActorAttrData&>(*this), type);
    if (ref.i) return FP(*ref.i);
    if (ref.f) return *ref.f;
    return FP::Zero;
}

void ActorAttrData::SetAttr(ActorAttrDataType type, FP val) {
    FieldRef ref = SelectField(*this, type);
    if (ref.i) *ref.i = FP::ToInt(val);
    if (ref.f) *ref.f = val;
}

void ActorAttrData::CalImpact(const ActorAttrImpactData& impact) {
    FieldRef ref = SelectField(*this, impact.m_dataType);
    // Stays zero when the id selects no field, and the rule check below then returns at once.
    FP add = FP::Zero;
    if (ref.i) {
        // The add passed on to the rules is the fixed-point amount before integer conversion: 10%
        // of 105 reports 10.5, although the field itself stores an integer.
        const FP v = impact.CalAddVal(FP(*ref.i), add);
        *ref.i = v.AsInt();
    } else if (ref.f) {
        *ref.f = impact.CalAddVal(*ref.f, add);
    }
    CheckAddAttrCharacteristic(impact.m_dataType, add);
}

void ActorAttrData::AddAttrCharacteristic(const AttrChangeCharacteristic& rule) {
    if (!m_attrCharacteristicsList) m_attrCharacteristicsList = std::make_unique<std::vector<AttrChangeCharacteristic>>();
    m_attrCharacteristicsList->push_back(rule);
}

void ActorAttrData::CheckAddAttrCharacteristic(ActorAttrDataType attrType, FP addValue) {
    // The list is created on the first added rule, so a null list means the actor has no rules.
    if (!m_attrCharacteristicsList || addValue == FP::Zero) return;
    auto pending = m_remainMultiAddAttrDic.find(attrType);
    // A percentage rule that earlier raised this attribute left its rate here. It is applied once
    // more to the whole current value, then dropped: with 0.2 pending, a value now at 170 becomes
    // 204. This runs before the rules so that a rate they record waits for the next change.
    if (pending != m_remainMultiAddAttrDic.end()) {
        const FP a = GetAttr(attrType);
        SetAttr(attrType, a + a * pending->second);
        m_remainMultiAddAttrDic.erase(pending);
    }
    // Rules are not added while this runs, so the walk needs no re-reading.
    for (const AttrChangeCharacteristic& rule : *m_attrCharacteristicsList) {
        if (static_cast<ActorAttrDataType>(rule.AttrID) != attrType) continue;
        const auto target = static_cast<ActorAttrDataType>(rule.AddAttrID);
        const FP a = GetAttr(target);
        const FP q = addValue / rule.AttrValue;
        // Rounds towards zero so that only whole steps count, for gains and losses alike. With
        // AttrValue 10 and AddAttrValue 3, a change of 25 gives 2 steps and 6, and -25 gives -2
        // steps and -6.
        const FP steps = q >= FP::Zero ? TSMath::Floor(q) : TSMath::Ceiling(q);
        const FP amount = steps * rule.AddAttrValue;
        FP c;
        if (rule.AddAttrType == 2) {
            c = a * amount;
            m_remainMultiAddAttrDic[target] = amount;
        } else {
            c = amount;
        }
        // SetAttr does not run the rules, so one rule's result never triggers another and rules
        // that point at each other cannot loop.
        SetAttr(target, a + c);
    }
}

// The three percentage kinds share one formula; what sets them apart is the layer they are applied
// in and how they merge.
FP ActorAttrImpactData::CalAddVal(FP baseVal, FP& addValue) const {
    switch (m_addType) {
        case ActorAttrAddType::ABSOLUTE_VAL: addValue = m_value; break;
        case ActorAttrAddType::SUM_PERCENT_VAL:
        case ActorAttrAddType::MUL_PERCENT_VAL:
        case ActorAttrAddType::SUM_OTHER_PERCENT_VAL: addValue = baseVal * m_value; break;
        default: addValue = FP::Zero; break;
    }
    return baseVal + addValue;
}

void ActorAttrImpactData::Merge(const ActorAttrImpactData& other) {
    switch (m_addType) {
        case ActorAttrAddType::ABSOLUTE_VAL:
        case ActorAttrAddType::SUM_PERCENT_VAL:
        case ActorAttrAddType::SUM_OTHER_PERCENT_VAL: m_value = m_value + other.m_value; break;
        // Compounds the two rates so that one entry equals applying both in turn: 0.1 and 0.2 give
        // 0.1 + 0.2 * 1.1 = 0.32, the same as 1.1 * 1.2 - 1.
        default: m_value = m_value + other.m_value * (FP::One + m_value); break;
    }
}

std::unique_ptr<ActorAttrImpactData> ActorAttrImpactData::Clone() const {
    auto c = std::make_unique<ActorAttrImpactData>();
    c->m_addType = m_addType;
    c->m_dataType = m_dataType;
    c->m_value = m_value;
    c->m_priority = m_priority;
    return c;
}

void ActorAttrImpactMgr::AddAttrImpact(ActorAttrDataType dataType, ActorAttrAddType addType, FP val) {
    if (dataType == ActorAttrDataType::None) return;
    ActorAttrImpactData impact;
    impact.UpdateData(dataType, addType, val);
    MergeAttrImpactAct(impact);
}

void ActorAttrImpactMgr::AddAttrImpact(const ResAttrImpactData& resData, FP additiveVal) {
    // The zero test looks at the configured value alone, so additiveVal has no effect on an entry
    // whose own value is zero.
    if (resData.DataType == 0 || resData.Value == FP::Zero) return;
    AddAttrImpact(static_cast<ActorAttrDataType>(resData.DataType), static_cast<ActorAttrAddType>(resData.AddType),
                  resData.Value + additiveVal);
}

// Keeps the list ascending by priority. The search for a merge partner ends at the first higher
// priority, which is also the insertion point, so a new entry lands after those of equal priority.
// A clone is stored because callers may pass a temporary.
void ActorAttrImpactMgr::MergeAttrImpactAct(const ActorAttrImpactData& impactData) {
    size_t pos = 0;
    for (; pos < m_listEffect.size(); ++pos) {
        ActorAttrImpactData& e = *m_listEffect[pos];
        if (e.m_priority > impactData.m_priority) break;
        if (e.CanMerge(impactData)) {
            e.Merge(impactData);
            return;
        }
    }
    m_listEffect.insert(m_listEffect.begin() + static_cast<std::ptrdiff_t>(pos), impactData.Clone());
}

void ActorAttrImpactMgr::Merge(const ActorAttrImpactMgr& other) {
    for (size_t i = 0; i < other.m_listEffect.size(); ++i) MergeAttrImpactAct(*other.m_listEffect[i]);
}

namespace {

// The modifiers of a list by layer, each in list order; other add types are dropped.
template <typename Ptr>
std::array<std::vector<const ActorAttrImpactData*>, 4> Distribute(const std::vector<Ptr>& list) {
    std::array<std::vector<const ActorAttrImpactData*>, 4> layers;
    for (const auto& p : list) {
        // Gives a plain pointer for both raw and owning list elements. The layers own nothing, so
        // the list must outlive them.
        const ActorAttrImpactData* e = &*p;
        switch (e->m_addType) {
            case ActorAttrAddType::ABSOLUTE_VAL: layers[0].push_back(e); break;
            case ActorAttrAddType::SUM_PERCENT_VAL: layers[1].push_back(e); break;
            case ActorAttrAddType::MUL_PERCENT_VAL: layers[2].push_back(e); break;
            case ActorAttrAddType::SUM_OTHER_PERCENT_VAL: layers[3].push_back(e); break;
            default: break;
        }
    }
    return layers;
}

}  // namespace

// Finishing a layer before the next makes percentages act on the flat total: 100 with +50, a
// summed 20% and a multiplied 10% goes 150, 180, 198.
void ActorAttrImpactMgr::RefreshFinalAttr(ActorAttrData& attrData) const {
    const auto layers = Distribute(m_listEffect);
    for (const auto& layer : layers) {
        for (const ActorAttrImpactData* e : layer) attrData.CalImpact(*e);
    }
}

// The returned list belongs to resultMgr, so it changes when the same manager is passed in again.
// The source managers are left as they were, since merging copies their entries, and none of the
// pointers may be null.
const std::vector<std::unique_ptr<ActorAttrImpactData>>& ActorAttrImpactMgr::MergeAttrImpactList(
    const std::vector<ActorAttrImpactMgr*>& attrImpactList, std::unique_ptr<ActorAttrImpactMgr>& resultMgr) {
    if (resultMgr) {
        resultMgr->ClearImpact();
    } else {
        resultMgr = std::make_unique<ActorAttrImpactMgr>("inner_merge_list");
    }
    for (ActorAttrImpactMgr* m : attrImpactList) resultMgr->Merge(*m);
    return resultMgr->m_listEffect;
}

// Folds the whole list into one number whatever attribute each entry names, so callers pass
// entries that belong together. It starts from zero, so percentages count only on top of flat
// entries: 100 and 0.2 give 120, while 0.2 alone gives 0.
FP ActorAttrImpactMgr::RefreshGlobalFinalAttr(const std::vector<const ActorAttrImpactData*>& attrList) {
    const auto layers = Distribute(attrList);
    FP value = FP::Zero;
    FP add;
    for (const auto& layer : layers) {
        for (const ActorAttrImpactData* e : layer) value = e->CalAddVal(value, add);
    }
    return value;
}

FP ActorAttrImpactMgr::RefreshGlobalFinalAttr(const std::vector<std::unique_ptr<ActorAttrImpactData>>& attrList) {
    std::vector<const ActorAttrImpactData*> list;
    list.reserve(attrList.size());
    for (const auto& e : attrList) list.push_back(e.get());
    return RefreshGlobalFinalAttr(list);
}

// Matches by address, not by content, and does nothing if the entry is not in this list. Removal
// destroys the entry along with every value merged into it, so the caller's pointer is dead
// afterwards.
void ActorAttrImpactMgr::RmvAttrImpact(const ActorAttrImpactData* impact) {
    auto it = std::find_if(m_listEffect.begin(), m_listEffect.end(), [impact](const auto& p) { return p.get() == impact; });
    if (it != m_listEffect.end()) m_listEffect.erase(it);
}

void ActorAttrImpactMgr::MulitImpact(FP ratio) {
    for (auto& e : m_listEffect) e->m_value = e->m_value * ratio;
}

void ActorAttrImpactMgr::PrintDebug(ActorAttrDataType dataType) const {
    for (const auto& e : m_listEffect) {
        // None acts as a wildcard and prints every entry.
        if (dataType != ActorAttrDataType::None && e->m_dataType != dataType) continue;
        WukGame::BLogger::Info("[{0}] DataType[{1}] AddType[{2}] Val[{3}] ", m_name, static_cast<int32_t>(dataType),
                               static_cast<int32_t>(e->m_addType), e->m_value.ToString());
    }
}

}  // namespace BattleCore
