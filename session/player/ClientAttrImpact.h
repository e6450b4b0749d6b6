#pragma once

// The client's float attribute records and the impact collector that fills them, for what screens
// show (a hero's attributes at a level and star, the role's own attributes, global bonuses). The
// battle keeps its own fixed-point twin; these never reach a battle.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "config/schema/Attribute.h"

namespace ResDef {
class ResAttrImpactData;
}

namespace net {
class CSActorAttrData;
}

namespace KyvGame {

using ResDef::ActorAttrAddType;
using ResDef::ActorAttrDataType;

class ActorAttrImpactData {
public:
    ActorAttrAddType m_addType = ActorAttrAddType::INVAL_VAL;
    ActorAttrDataType m_dataType = ActorAttrDataType::None;
    float m_value = 0;
    int32_t m_priority = 0;

    void UpdateData(ActorAttrDataType dataType, ActorAttrAddType addType, float value) {
        m_dataType = dataType;
        m_addType = addType;
        m_value = value;
    }
    // Add types 2 to 4: base + value × base; 1: base + value; others leave the base.
    float CalAddVal(float baseVal) const;
    // The float form, truncated toward zero.
    int32_t CalAddVal(int32_t baseVal) const;
    bool CanMerge(const ActorAttrImpactData& other) const {
        return m_addType == other.m_addType && m_dataType == other.m_dataType;
    }
    // Add types 1, 2 and 4 sum; 3 (and 0) compound: v + (v + 1) × w.
    void Merge(const ActorAttrImpactData& other);
    void Add(const ActorAttrImpactData& other) {
        if (other.m_dataType == m_dataType) m_value += other.m_value;
    }
    void Init() {
        m_value = 0;
        m_priority = 0;
    }
};

class HeroActorAttrData;
class GameActorAttrData;

// A named list of impacts; impacts of one kind merge as they arrive, and the list applies to an
// attribute record in the fixed order absolute, relative, second relative, multiplicative.
class ActorAttrImpactMgr {
public:
    explicit ActorAttrImpactMgr(std::string name) : m_name(std::move(name)) {}
    ActorAttrImpactMgr(const ActorAttrImpactMgr&) = delete;
    ActorAttrImpactMgr& operator=(const ActorAttrImpactMgr&) = delete;

    // Data type 0 adds nothing. The flag is not used.
    void AddAttrImpact(ActorAttrDataType dataType, ActorAttrAddType addType, float val, bool calOther = false);
    // Each record with a data type and a value of at least 0.001 in magnitude, its value × ratio.
    void AddAttrImpact(std::span<const ResDef::ResAttrImpactData> attrData, float ratio, bool calOther = false);
    // A record of data type 0 or below 0.001 in magnitude is ignored; with `minus` an attack-speed
    // record is added negated.
    void AddAttrImpact(const ResDef::ResAttrImpactData& resData, bool minus = false);
    void MergeAttrImpact(const ActorAttrImpactData& impact, bool calOther = false);
    void Merge(const ActorAttrImpactMgr& other);
    // Removes that very impact (an absorbed one is no longer in the list).
    void RmvAttrImpact(const ActorAttrImpactData* impact);
    void ClearImpact() { m_listEffect.clear(); }
    const ActorAttrImpactData* GetOneTypeData(ActorAttrDataType dataType) const;
    ActorAttrImpactData* GetOneTypeData(ActorAttrDataType dataType);
    void ChangeAttrImpact(ActorAttrDataType dataType, float value);
    void MulitImpact(float ratio, bool calOther = false);
    void SetDirty() {
        if (m_changed) m_changed();
    }
    void SetChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    static bool ExceptOtherAtkAttr(ActorAttrDataType) { return true; }

    void RefreshFinalAttr(HeroActorAttrData& attrData) const;
    void RefreshFinalAttr(GameActorAttrData& attrData) const;
    // Absolute first; equal add types by data type ascending.
    static int CompareTo(const ActorAttrImpactData& a, const ActorAttrImpactData& b);

    const std::vector<ActorAttrImpactData>& listEffect() const { return m_listEffect; }
    const std::string& Name() const { return m_name; }

private:
    template <class Attr>
    void Apply(Attr& attrData) const;

    std::function<void()> m_changed;
    std::vector<ActorAttrImpactData> m_listEffect;
    std::string m_name;
};

// Fields in the order of the attribute views; the element values have no attribute type and are
// only carried.
struct ActorAttrViewFields {
    int32_t Atk = 0;
    int32_t MaxHP = 0;
    int32_t Armor = 0;
    float ArmorPenetration = 0;
    float MoveSpeed = 0;
    float HitRate = 0;
    float DodgeRate = 0;
    float DamageAdditiveRate = 0;
    float DamageReduceRate = 0;
    float CritAtkRatio = 0;
    float CritAtkMulti = 0;
    int32_t BrokeDamage = 0, PhysicalDamage = 0, VenomDamage = 0, WaterDamage = 0, FireDamage = 0, EarthDamage = 0,
            ElectricityDamage = 0, DarkDamage = 0, LightDamage = 0;
    float PhysicalDamageAdditiveRate = 0, VenomDamageAdditiveRate = 0, WaterDamageAdditiveRate = 0,
          FireDamageAdditiveRate = 0, EarthDamageAdditiveRate = 0, ElectricityDamageAdditiveRate = 0,
          DarkDamageAdditiveRate = 0, LightDamageAdditiveRate = 0;
    float PhysicalDamageReduceRate = 0, VenomDamageReduceRate = 0, WaterDamageReduceRate = 0,
          FireDamageReduceRate = 0, EarthDamageReduceRate = 0, ElectricityDamageReduceRate = 0,
          DarkDamageReduceRate = 0, LightDamageReduceRate = 0;
    float ControlReduceRate = 0;
    int32_t MagazinesNum = 0;
    float ReloadTime = 0;
    float ProfoundMeaningRate = 0;
    float ProfoundMeaningDM = 0;
    int32_t Warpath = 0;
};

// A hero's attributes as screens show them.
class HeroActorAttrData : public ActorAttrViewFields {
public:
    float AtkSpeed = 0;
    float MoveSpeedAdditiveRate = 0;
    int32_t ExtraFeatherDropNum = 0;
    float CritAtkPoints = 0;
    float CritAtkResistance = 0;
    float PoFangRatio = 0;
    float CritReduceRatio = 0;

    // Types 1 to 13, 18, 19 and 50 to 57; others are ignored.
    void CalImpact(const ActorAttrImpactData& impact);
    // 0 for a type the record does not hold.
    float GetValueByAttrID(int32_t type) const;
    void Set(const HeroActorAttrData& src) { *this = src; }
};

// The logged-in role's own attributes.
class GameActorAttrData : public ActorAttrViewFields {
public:
    float SourceAtkSpeed = 0;
    float SourceMoveSpeedAddRate = 0;

    // Clamped to [-0.001, 5].
    float AtkSpeed() const;
    float MoveSpeedAdditiveRate() const;
    // The role record's attack, health, armour, penetration, move speed and the five rates; the
    // speeds and later fields keep their values.
    void Set(const net::CSActorAttrData& src);
    // Types 1 to 13 (1 to 3 truncated); others are ignored.
    void SetAttr(int32_t type, float val);
    // Types 1 to 13 (5 and 11 the unclamped sources); 0 otherwise.
    float GetValueByKey(int32_t type) const;
    // Types 1 to 13 and 50 to 54.
    void CalImpact(const ActorAttrImpactData& impact);
};

}  // namespace KyvGame
