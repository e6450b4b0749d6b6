/*
 * Turns base attribute values into final ones by running lists of modifiers over them. Modifiers
 * enter an ActorAttrImpactMgr, which orders and merges them; several lists can be merged into one,
 * and RefreshFinalAttr applies the result in place, so the record has to be reset to its base
 * values before each run. CalImpact applies a single modifier to a record and lets the conversion
 * rules carry the change on to other attributes. SetDirty runs the callback through which a list
 * tells its owner to recompute.
 */
#pragma once

// An actor's attribute records and the modifiers that build the final values from the base ones.
// Modifiers of one kind on one attribute merge; the merged ones apply in four fixed layers, and
// integer attributes are floored after every step.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/schema/ResCommon.h"

namespace BattleCore {

// The numbers are data: config rows and conversion rules carry them as plain integers, so an entry
// must keep its value. ExtraFeatherDropNum has no field in ActorAttrValues; setting it changes
// nothing and reading it gives zero.
enum class ActorAttrDataType : int32_t {
    None = 0,
    Atk = 1,
    MaxHP = 2,
    Armor = 3,
    ArmorPenetration = 4,
    AtkSpeed = 5,
    MoveSpeed = 6,
    HitRate = 7,
    DodgeRate = 8,
    DamageAdditiveRate = 9,
    DamageReduceRate = 10,
    MoveSpeedAdditiveRate = 11,
    CritAtkRatio = 12,
    CritAtkMulti = 13,
    Shield = 14,
    DamageRatio = 15,
    DamageReduce = 16,
    InitAtkSpeed = 17,
    PoFangRatio = 18,
    CritReduceRatio = 19,
    MagazinesNum = 50,
    ReloadTime = 51,
    ProfoundMeaningRate = 52,
    ProfoundMeaningDM = 53,
    Warpath = 54,
    ExtraFeatherDropNum = 55,
    CritAtkPoints = 56,
    CritAtkResistance = 57,
    RefreshSkillCnt = 58,
    AutoFight = 59,
};

// Layers run as ABSOLUTE, SUM_PERCENT, MUL_PERCENT, SUM_OTHER_PERCENT. An INVAL_VAL modifier may
// sit in a list but leaves the result unchanged.
enum class ActorAttrAddType : int32_t {
    INVAL_VAL = 0,
    ABSOLUTE_VAL = 1,
    SUM_PERCENT_VAL = 2,
    MUL_PERCENT_VAL = 3,
    SUM_OTHER_PERCENT_VAL = 4,
};

// The 55 value fields, in declaration order; copied whole by ActorAttrData::Set.
struct ActorAttrValues {
    int32_t Atk = 0;
    int32_t MaxHP = 0;
    // Number of HP bars; for an actor that is not a hero, the total is MaxHP times this.
    int32_t HpCount = 0;
    int32_t Armor = 0;
    int32_t ArmorPenetration = 0;
    // Kept as set, even outside the limits; AtkSpeed() clamps on reading.
    FP SourceAtkSpeed;
    FP MoveSpeed;
    FP HitRate;
    FP DodgeRate;
    FP DamageAdditiveRate;
    FP DamageReduceRate;
    // Unclamped like SourceAtkSpeed; MoveSpeedAdditiveRate() applies the lower limit.
    FP SourceMoveSpeedAddRate;
    FP CritAtkRatio;
    FP CritAtkMulti;
    int32_t Shield = 0;
    FP DamageRatio;
    FP DamageReduce;
    int32_t InitAtkSpeed = 0;
    FP PoFangRatio;
    FP CritReduceRatio;
    int32_t BrokeDamage = 0;
    int32_t PhysicalDamage = 0;
    int32_t VenomDamage = 0;
    int32_t WaterDamage = 0;
    int32_t FireDamage = 0;
    int32_t EarthDamage = 0;
    int32_t ElectricityDamage = 0;
    int32_t DarkDamage = 0;
    int32_t LightDamage = 0;
    FP PhysicalDamageAdditiveRate;
    FP VenomDamageAdditiveRate;
    FP WaterDamageAdditiveRate;
    FP FireDamageAdditiveRate;
    FP EarthDamageAdditiveRate;
    FP ElectricityDamageAdditiveRate;
    FP DarkDamageAdditiveRate;
    FP LightDamageAdditiveRate;
    FP PhysicalDamageReduceRate;
    FP VenomDamageReduceRate;
    FP WaterDamageReduceRate;
    FP FireDamageReduceRate;
    FP EarthDamageReduceRate;
    FP ElectricityDamageReduceRate;
    FP DarkDamageReduceRate;
    FP LightDamageReduceRate;
    FP ControlReduceRate;
    int32_t MagazinesNum = 0;
    FP ReloadTime;
    FP ProfoundMeaningRate;
    FP ProfoundMeaningDM;
    int32_t Warpath = 0;
    int32_t CritAtkPoints = 0;
    int32_t CritAtkResistance = 0;
    int32_t RefreshSkillCnt = 0;
    int32_t AutoFight = 0;
};

// A conversion rule: every AttrValue of a change of AttrID adds AddAttrValue to AddAttrID
// (AddAttrType 2: as a share of the target's value).
struct AttrChangeCharacteristic {
    uint32_t AttrID = 0;
    // Only whole steps count, cut toward zero: with a step of 100, a change of 250 gives 2 steps,
    // 99 gives none and -250 gives -2.
    FP AttrValue;
    uint32_t AddAttrID = 0;
    uint32_t AddAttrType = 0;
    FP AddAttrValue;
};

class ActorAttrImpactData;

// The value fields stay public, so a direct write skips the flooring that SetAttr does for integer
// attributes.
class ActorAttrData : public ActorAttrValues {
public:
    // -0.8 and -0.3, built from fixed-point constants so that no floating-point rounding enters
    // the battle values.
    static constexpr FP kAtkSpeedMin = FP(-8) * FP::EN1;
    static constexpr FP kMoveSpeedAddRateMin = FP(-3) * FP::EN1;

    ActorAttrData() = default;
    ActorAttrData(const ActorAttrData&) = delete;
    ActorAttrData& operator=(const ActorAttrData&) = delete;

    // The value fields only; the conversion rules and pending additions stay.
    void Set(const ActorAttrData& src) { static_cast<ActorAttrValues&>(*this) = src; }

    // Clamping on read keeps the full sum of the modifiers: a stored -1 reads as -0.8, and a
    // stored 6 reads as 5.
    FP AtkSpeed() const;
    void SetAtkSpeed(FP v) { SourceAtkSpeed = v; }
    FP MoveSpeedAdditiveRate() const;
    void SetMoveSpeedAdditiveRate(FP v) { SourceMoveSpeedAddRate = v; }

    FP GetAttr(ActorAttrDataType type) const;
    // Integer attributes are floored, not truncated: 10.9 becomes 10 and -0.5 becomes -1.
    void SetAttr(ActorAttrDataType type, FP val);

    // Also settles a pending share of the changed attribute: with a value of 3, a pending 0.5 and
    // an absolute 1, the result is (3 + 1) × 1.5 = 6.
    void CalImpact(const ActorAttrImpactData& impact);
    void AddAttrCharacteristic(const AttrChangeCharacteristic& rule);
    void CheckAddImpactValue(ActorAttrDataType attrType, FP addValue) { CheckAddAttrCharacteristic(attrType, addValue); }

    // Null as long as no rule list has been allocated, so check before use.
    const std::vector<AttrChangeCharacteristic>* AttrCharacteristics() const { return m_attrCharacteristicsList.get(); }
    const std::map<ActorAttrDataType, FP>& RemainMultiAddAttr() const { return m_remainMultiAddAttrDic; }

private:
    void CheckAddAttrCharacteristic(ActorAttrDataType attrType, FP addValue);

    std::unique_ptr<std::vector<AttrChangeCharacteristic>> m_attrCharacteristicsList;
    // Percent shares left by conversion rules, keyed by the target attribute, until the next
    // change of that target uses them up.
    std::map<ActorAttrDataType, FP> m_remainMultiAddAttrDic;
};

class ActorAttrImpactData {
public:
    // An untyped pointer that is not owned here; Clone leaves it out.
    const void* m_producer = nullptr;
    ActorAttrAddType m_addType = ActorAttrAddType::INVAL_VAL;
    ActorAttrDataType m_dataType = ActorAttrDataType::None;
    FP m_value;
    // Lower values come first in a list.
    int32_t m_priority = 0;

    FP CalAddVal(FP baseVal, FP& addValue) const;
    void Merge(const ActorAttrImpactData& other);
    // Leaves priority and producer as they were, so a reused object needs those set separately.
    void UpdateData(ActorAttrDataType dataType, ActorAttrAddType addType, FP value) {
        m_dataType = dataType;
        m_addType = addType;
        m_value = value;
    }
    // Everything but the producer.
    std::unique_ptr<ActorAttrImpactData> Clone() const;
    // A plain sum that checks the attribute but not the add type; two values of 0.5 give 1, with
    // no compounding. Another attribute's modifier is ignored.
    void Add(const ActorAttrImpactData& other) {
        if (other.m_dataType == m_dataType) m_value = m_value + other.m_value;
    }
    // Priority is not compared, because the list's order decides which entry a modifier meets
    // first.
    bool CanMerge(const ActorAttrImpactData& other) const {
        return m_addType == other.m_addType && m_dataType == other.m_dataType;
    }
    // Resets priority and value only; the types and the producer stay.
    void Init() {
        m_priority = 0;
        m_value = FP::Zero;
    }
    void InitFromPool() {}
    void Destroy() {}
};

// One named list of modifiers, kept in priority order with at most one modifier per kind in a
// run of equal priority.
class ActorAttrImpactMgr {
public:
    explicit ActorAttrImpactMgr(std::string name) : m_name(std::move(name)) {}
    // Not copyable: it owns its modifiers, and actors hold plain pointers to registered lists.
    ActorAttrImpactMgr(const ActorAttrImpactMgr&) = delete;
    ActorAttrImpactMgr& operator=(const ActorAttrImpactMgr&) = delete;

    void AddAttrImpact(ActorAttrDataType dataType, ActorAttrAddType addType, FP val);
    // A row whose type or value is zero is skipped before additiveVal counts; otherwise the two
    // are added, so 5 with an additive 10 enters as 15.
    void AddAttrImpact(const ResAttrImpactData& resData, FP additiveVal = FP::Zero);
    void AddAttrImpact(std::span<const ResAttrImpactData> attrData, FP additiveVal = FP::Zero) {
        for (const auto& r : attrData) AddAttrImpact(r, additiveVal);
    }

    void MergeAttrImpactAct(const ActorAttrImpactData& impactData);
    void MergeAttrImpact(const ActorAttrImpactData& impactData) { MergeAttrImpactAct(impactData); }
    void Merge(const ActorAttrImpactMgr& other);
    // Does not run the change callback; call SetDirty afterwards if an owner has to recompute.
    void ClearImpact() { m_listEffect.clear(); }
    void SetDirty() {
        if (m_changed) m_changed();
    }
    // Holds one callback: a new one replaces the old, and nullptr detaches the owner.
    void SetChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    bool HasChanged() const { return static_cast<bool>(m_changed); }

    void RefreshFinalAttr(ActorAttrData& attrData) const;
    // Creates resultMgr when it is null, otherwise clears and reuses it. The source lists keep
    // their own modifiers.
    static const std::vector<std::unique_ptr<ActorAttrImpactData>>& MergeAttrImpactList(
        const std::vector<ActorAttrImpactMgr*>& attrImpactList, std::unique_ptr<ActorAttrImpactMgr>& resultMgr);
    // Starts from zero instead of an attribute's value and does not floor: an absolute 15 with a
    // 0.5 percent gives 22.5.
    static FP RefreshGlobalFinalAttr(const std::vector<const ActorAttrImpactData*>& attrList);
    static FP RefreshGlobalFinalAttr(const std::vector<std::unique_ptr<ActorAttrImpactData>>& attrList);

    // Removes that very modifier object.
    void RmvAttrImpact(const ActorAttrImpactData* impact);
    void MulitImpact(FP ratio);
    void PrintDebug(ActorAttrDataType dataType) const;

    const std::vector<std::unique_ptr<ActorAttrImpactData>>& listEffect() const { return m_listEffect; }
    const std::string& Name() const { return m_name; }

private:
    std::function<void()> m_changed;
    // Held by pointer so that a modifier keeps its address while the list grows, which removal by
    // address relies on.
    std::vector<std::unique_ptr<ActorAttrImpactData>> m_listEffect;
    std::string m_name;
};

}  // namespace BattleCore
