#pragma once

// Sub-skills change a skill by merging their display trees into a working copy of the skill's: they
// add elements and modify the master bullet elements. Element records are deep-copied with their
// own Clone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/schema/Skill.h"
#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

class SkillDispMerge {
public:
    // Clones the listed arrays of `src` into `dispData`, every clone a master element; then the first
    // bullet takes `mainBulletPath` and every effect `mainHitPath` (when given).
    static void CloneSkillDisp(SkillDispData& dispData, const SkillDispData& src, const std::string& mainBulletPath,
                               const std::string& mainHitPath);
    static void MergeDispData(SkillDispData& dispData, const SubSkillAttrConfig& subAttr, const SkillDispData& subSkillDisp);
    static void MergeDispData(SkillDispData& /*dispData*/, uint32_t /*subSkillId*/, int32_t /*stackNum*/,
                              const SkillDispData& /*subSkillDisp*/) {}
    // Appends to each listed array of `dispData` a clone of every element of `src` whose index is
    // negative.
    static void MergeSkillDisp(SkillDispData& dispData, const SkillDispData& src);
    static void SetBulletPath(std::optional<std::vector<SkillElemBullet>>& list, const std::string& path);
    static void SetHitEffectPath(std::optional<std::vector<SkillElemEffect>>& list, const std::string& path);
    static void SetElemBulletMasterFlag(std::optional<std::vector<SkillElemBullet>>& list, bool isMaster);

    // None for an absent or empty array; else clones, each marked master.
    template <class T>
    static std::optional<std::vector<T>> CloneArray(const std::optional<std::vector<T>>& src);
    // `dest`'s entries, then clones of `src`'s entries with a negative index (their master flag kept).
    template <class T>
    static std::optional<std::vector<T>> MergeArray(const std::optional<std::vector<T>>& src,
                                                    std::optional<std::vector<T>>&& dest);
};

class SkillBulletMerge {
public:
    // Applies every modification to every master bullet element of `dest`, amounts from the row.
    static void Merge(SkillDispData& dest, const SkillDispData& src, const SubSkillAttrConfig& subSkillAttr,
                      const std::optional<std::vector<SkillSubElemBullet>>& listSubBullet);
    static void ChangeBullet(SkillElemBullet& elemBullet, const SubSkillAttrConfig& subAttr,
                             const SkillSubElemBullet& changeData);
    static void ChangeBullet(SkillDispData& /*dest*/, const SkillDispData& /*src*/, SkillElemBullet& elemBullet,
                             const SubSkillAttrConfig& subAttr, const SkillSubElemBullet& changeData) {
        ChangeBullet(elemBullet, subAttr, changeData);
    }
    // Amounts from the modification itself.
    static void ChangeBullet(SkillElemBullet& elemBullet, const SkillSubElemBullet& changeData);

    static void AddBulletDir(SkillBulletData& bulletData, int32_t fixedDir, int32_t addCount, FP ratio);
    static void AddBulletEffect(SkillBulletData& bulletData, const SkillModifyAddBulletEffect& addEffect);
    static void AddSeqBulletCount(SkillElemBullet& elem, int32_t addCount);
    static SkillBulletEffect* FindFreeEffectData(SkillBulletData& bulletData);
    static int32_t GetBulletMaxShootId(const std::optional<std::vector<SkillElemBullet>>& list);
    // Derives from the first master range bullet a repeat bullet that reflects to nearby enemies
    // when the first one hits, with a new shoot id, and clones what reacts to the first one's hits.
    static void AddBulletForReflectActor(SkillDispData& dest, const SkillDispData& src, int32_t addReflectCount,
                                         FP reflectDistance);
    static void CloneHitReleateElement(SkillDispData& dest, int32_t shootId, int32_t newShootId);
    template <class T>
    static void CloneArrayElemnet(std::optional<std::vector<T>>& array, int32_t shootId, int32_t newShootId);

private:
    static void Change(SkillElemBullet& elemBullet, const SubSkillAttrConfig* subAttr, const SkillSubElemBullet& changeData);
};

template <class T>
std::optional<std::vector<T>> SkillDispMerge::CloneArray(const std::optional<std::vector<T>>& src) {
    if (!src || src->empty()) return std::nullopt;
    std::vector<T> out(src->size());
    for (size_t i = 0; i < out.size(); ++i) {
        out[i].Clone((*src)[i]);
        out[i].m_isMasterElement = true;
    }
    return out;
}

template <class T>
std::optional<std::vector<T>> SkillDispMerge::MergeArray(const std::optional<std::vector<T>>& src,
                                                         std::optional<std::vector<T>>&& dest) {
    if (!src || src->empty()) return std::move(dest);
    std::vector<T> out;
    if (dest) {
        for (T& e : *dest) out.push_back(std::move(e));
    }
    for (const T& e : *src) {
        if (e.m_elemIndex >= 0) continue;
        T copy;
        copy.Clone(e);
        out.push_back(std::move(copy));
    }
    return out;
}

template <class T>
void SkillBulletMerge::CloneArrayElemnet(std::optional<std::vector<T>>& array, int32_t shootId, int32_t newShootId) {
    if (!array || array->empty()) return;
    const size_t n = array->size();
    for (size_t i = 0; i < n; ++i) {
        const T& e = (*array)[i];
        const SkillRepeatTriggleEvent ev = e.m_triggleRepeat.m_eventType;
        if (!e.m_isMasterElement || e.m_triggerType != SkillElemTriggerType::TriggerTypeRepeat) continue;
        if (ev != SkillRepeatTriggleEvent::ShootEvent && ev != SkillRepeatTriggleEvent::KillTarget) continue;
        if (e.m_triggleRepeat.m_shootId != shootId) continue;
        T copy;
        copy.Clone(e);
        copy.m_isMasterElement = false;
        copy.m_triggleRepeat.m_shootId = newShootId;
        array->push_back(std::move(copy));
    }
}

}  // namespace BattleCore
