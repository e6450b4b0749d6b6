/*
 * Builds a skill's working display tree and lets sub-skills change it. CloneSkillDisp makes the
 * copy and marks its elements as masters; MergeDispData then appends a sub-skill's added elements
 * and applies its bullet changes to the masters. The master flag ties the steps together: bullet
 * changes, the choice of a bullet to reflect and the cloning of its listeners all look at masters
 * only. Shoot ids are the other link, since repeat elements name the bullet they react to by its
 * id.
 */
#include "battle/skill/SkillDispMerge.h"

#include <algorithm>

#include "core/app/BLogger.h"

namespace BattleCore {

// ---- display trees ----------------------------------------------------------------------------

void SkillDispMerge::CloneSkillDisp(SkillDispData& d, const SkillDispData& s, const std::string& mainBulletPath,
                                    const std::string& mainHitPath) {
    // An empty source array arrives as an absent one, so code working on the copy must test the
    // optional before using it.
    d.m_allElemAnimation = CloneArray(s.m_allElemAnimation);
    d.m_allRuleEvent = CloneArray(s.m_allRuleEvent);
    d.m_allElemEffect = CloneArray(s.m_allElemEffect);
    d.m_allElemShootPoint = CloneArray(s.m_allElemShootPoint);
    d.m_allElemBullet = CloneArray(s.m_allElemBullet);
    d.m_allElemLineEffect = CloneArray(s.m_allElemLineEffect);
    d.m_allElemLightChain = CloneArray(s.m_allElemLightChain);
    d.m_allElemTranslate = CloneArray(s.m_allElemTranslate);
    d.m_allElemBuff = CloneArray(s.m_allElemBuff);
    d.m_allElemClear = CloneArray(s.m_allElemClear);
    d.m_allElemShakeCamera = CloneArray(s.m_allElemShakeCamera);
    d.m_allElemSound = CloneArray(s.m_allElemSound);
    d.m_allElemSummonNpc = CloneArray(s.m_allElemSummonNpc);
    d.m_allElemEnergyStorage = CloneArray(s.m_allElemEnergyStorage);
    // Set after the cloning, so the paths land on the copies and the source keeps its own. An
    // empty path means the cloned one stays.
    if (!mainBulletPath.empty()) SetBulletPath(d.m_allElemBullet, mainBulletPath);
    if (!mainHitPath.empty()) SetHitEffectPath(d.m_allElemEffect, mainHitPath);
}

void SkillDispMerge::MergeDispData(SkillDispData& dispData, const SubSkillAttrConfig& subAttr,
                                   const SkillDispData& subSkillDisp) {
    // Appending comes first, so an added bullet that carries the master flag also receives the
    // changes below; one without the flag stays as the sub-skill defined it.
    MergeSkillDisp(dispData, subSkillDisp);
    SkillBulletMerge::Merge(dispData, subSkillDisp, subAttr, subSkillDisp.m_allSubElemBullet);
}

// The arrays of `d` are moved through MergeArray and back, so `s` must be a different tree:
// merging a tree into itself would clone entries already moved from. Animations and energy storage
// are not merged and stay the skill's own.
void SkillDispMerge::MergeSkillDisp(SkillDispData& d, const SkillDispData& s) {
    d.m_allRuleEvent = MergeArray(s.m_allRuleEvent, std::move(d.m_allRuleEvent));
    d.m_allElemEffect = MergeArray(s.m_allElemEffect, std::move(d.m_allElemEffect));
    d.m_allElemShootPoint = MergeArray(s.m_allElemShootPoint, std::move(d.m_allElemShootPoint));
    d.m_allElemBullet = MergeArray(s.m_allElemBullet, std::move(d.m_allElemBullet));
    d.m_allElemLineEffect = MergeArray(s.m_allElemLineEffect, std::move(d.m_allElemLineEffect));
    d.m_allElemLightChain = MergeArray(s.m_allElemLightChain, std::move(d.m_allElemLightChain));
    d.m_allElemTranslate = MergeArray(s.m_allElemTranslate, std::move(d.m_allElemTranslate));
    d.m_allElemBuff = MergeArray(s.m_allElemBuff, std::move(d.m_allElemBuff));
    d.m_allElemClear = MergeArray(s.m_allElemClear, std::move(d.m_allElemClear));
    d.m_allElemShakeCamera = MergeArray(s.m_allElemShakeCamera, std::move(d.m_allElemShakeCamera));
    d.m_allElemSound = MergeArray(s.m_allElemSound, std::move(d.m_allElemSound));
    d.m_allElemSummonNpc = MergeArray(s.m_allElemSummonNpc, std::move(d.m_allElemSummonNpc));
}

void SkillDispMerge::SetBulletPath(std::optional<std::vector<SkillElemBullet>>& list, const std::string& path) {
    // Only the first effect slot of the first bullet changes; an absent or empty list is left
    // alone.
    if (list && !list->empty()) (*list)[0].m_bulletData.m_bulletEffect.m_templatePath = path;
}

// An empty path would blank every effect here, which is why CloneSkillDisp tests the path before
// calling.
void SkillDispMerge::SetHitEffectPath(std::optional<std::vector<SkillElemEffect>>& list, const std::string& path) {
    if (!list) return;
    for (SkillElemEffect& e : *list) e.m_effectInfo.m_templatePath = path;
}

// Clearing the flag takes the bullets out of reach of Merge and AddBulletForReflectActor; setting
// it puts them back.
void SkillDispMerge::SetElemBulletMasterFlag(std::optional<std::vector<SkillElemBullet>>& list, bool isMaster) {
    if (!list) return;
    for (SkillElemBullet& e : *list) e.m_isMasterElement = isMaster;
}

// ---- bullets ----------------------------------------------------------------------------------

void SkillBulletMerge::Merge(SkillDispData& dest, const SkillDispData& /*src*/, const SubSkillAttrConfig& subSkillAttr,
                             const std::optional<std::vector<SkillSubElemBullet>>& listSubBullet) {
    if (!listSubBullet || listSubBullet->empty() || !dest.m_allElemBullet || dest.m_allElemBullet->empty()) return;
    // Changes add up on the same element: two scaling changes under a row ratio of 0.5 leave 1 ×
    // 0.5 × 0.5 = 0.25 of the damage ratio.
    for (SkillElemBullet& elem : *dest.m_allElemBullet) {
        if (!elem.m_isMasterElement) continue;
        for (const SkillSubElemBullet& change : *listSubBullet) ChangeBullet(elem, subSkillAttr, change);
    }
}

void SkillBulletMerge::ChangeBullet(SkillElemBullet& elemBullet, const SubSkillAttrConfig& subAttr,
                                    const SkillSubElemBullet& changeData) {
    Change(elemBullet, &subAttr, changeData);
}

void SkillBulletMerge::ChangeBullet(SkillElemBullet& elemBullet, const SkillSubElemBullet& changeData) {
    Change(elemBullet, nullptr, changeData);
}

// Shared by both public forms. A null `subAttr` takes count and ratio from the modification,
// otherwise the row supplies them; the kind of change, the direction and the effect always come
// from the modification. For example, a row with AddCount 2 and DamageRatio 0.5 turns 0 scene
// reflections at ratio 1 into 2 at ratio 0.5.
void SkillBulletMerge::Change(SkillElemBullet& elem, const SubSkillAttrConfig* subAttr, const SkillSubElemBullet& change) {
    SkillBulletData& data = elem.m_bulletData;
    const FP ratio = subAttr ? subAttr->DamageRatio : change.m_damageRatio;
    switch (change.m_changeType) {
        case SkillBulletModifyType::AddBulletDir:
            AddBulletDir(data, change.m_addBulletDir.m_bulletDir, subAttr ? subAttr->AddCount : change.m_addBulletDir.m_addCount,
                         ratio);
            break;
        case SkillBulletModifyType::AddBulletHitScene:
            data.m_sceneReflectCount += subAttr ? subAttr->AddCount : change.m_sceneReflectCount;
            elem.m_impactData.m_damageRatio = elem.m_impactData.m_damageRatio * ratio;
            break;
        case SkillBulletModifyType::HitThrough:
            data.m_hitActorType = SkillBulletHitActorType::HitThrough;
            // With a row only the hit type switches and the count keeps its value; the row's
            // AddCount is not used for this kind.
            if (!subAttr) data.m_hitThroughCount += change.m_hitThroughCount;
            elem.m_impactData.m_damageRatio = elem.m_impactData.m_damageRatio * ratio;
            break;
        case SkillBulletModifyType::AddSeqBulletCount:
            AddSeqBulletCount(elem, subAttr ? subAttr->AddCount : change.m_seqTimeBulletNum);
            elem.m_impactData.m_damageRatio = elem.m_impactData.m_damageRatio * ratio;
            break;
        // Adds a visual only, so the damage ratio is left as it was.
        case SkillBulletModifyType::AddBulletEffect: AddBulletEffect(data, change.m_addBulletEffect); break;
        default: break;
    }
}

void SkillBulletMerge::AddBulletDir(SkillBulletData& bulletData, int32_t fixedDir, int32_t addCount, FP /*ratio*/) {
    SkillBulletGroup& g = bulletData.m_fireGroup;
    // An automatic group becomes a fixed one holding direction 0 with one bullet, so the original
    // shot survives the change. Adding 2 bullets at 90 then gives directions {0, 90} with counts
    // {1, 2}; without the seed only 90 would fire.
    if (g.m_groupType == SkillBulletFireGroupType::DirAuto) {
        g.m_groupType = SkillBulletFireGroupType::DirFixed;
        g.m_fixedDir = std::vector<int32_t>{0};
        g.m_fixDirParallelBulletNum = std::vector<int32_t>{1};
    }
    // Both lists must exist before the references below are bound to them.
    if (!g.m_fixedDir) g.m_fixedDir.emplace();
    if (!g.m_fixDirParallelBulletNum) g.m_fixDirParallelBulletNum.emplace();
    std::vector<int32_t>& dirs = *g.m_fixedDir;
    std::vector<int32_t>& nums = *g.m_fixDirParallelBulletNum;
    // A direction the count list lacks fires one bullet; the list is filled out to match, so the
    // added count lands on its own direction.
    if (nums.size() < dirs.size()) nums.resize(dirs.size(), 1);
    // The two lists run in parallel, so the index found in one is used in the other. If a
    // direction is listed twice, the first entry takes the added count.
    auto it = std::find(dirs.begin(), dirs.end(), fixedDir);
    if (it != dirs.end()) {
        nums[static_cast<size_t>(it - dirs.begin())] += addCount;
        return;
    }
    dirs.push_back(fixedDir);
    // Cuts counts that have no direction, so the new count lands at the new direction's index:
    // directions {0} with counts {1, 5} plus 2 bullets at 90 become {0, 90} and {1, 2}.
    nums.resize(dirs.size() - 1);
    nums.push_back(addCount);
}

// An empty template path marks a free slot, and the lowest free one wins even if a later slot is
// taken. The result points into `d` and is null when all four are in use.
SkillBulletEffect* SkillBulletMerge::FindFreeEffectData(SkillBulletData& d) {
    for (SkillBulletEffect* e : {&d.m_bulletEffect, &d.m_bulletEffect2, &d.m_bulletEffect3, &d.m_bulletEffect4}) {
        if (e->m_templatePath.empty()) return e;
    }
    return nullptr;
}

void SkillBulletMerge::AddBulletEffect(SkillBulletData& bulletData, const SkillModifyAddBulletEffect& addEffect) {
    SkillBulletEffect* slot = FindFreeEffectData(bulletData);
    // With no slot left the bullet stays unchanged and the effect is dropped with a warning.
    if (!slot) {
        WukGame::BLogger::Warning("no free bullet effect slot for {0}", addEffect.m_templatePath);
        return;
    }
    // Writing the path is also what marks the slot as taken for the next call.
    slot->m_templatePath = addEffect.m_templatePath;
    slot->m_scale = addEffect.m_scale;
}

void SkillBulletMerge::AddSeqBulletCount(SkillElemBullet& elem, int32_t addCount) {
    SkillBulletData& d = elem.m_bulletData;
    d.m_seqTimeBulletNum += addCount;
    // Only a range element has its stop moved; the others just gain the count.
    if (elem.m_triggerType != SkillElemTriggerType::TriggerTypeRange) return;
    // A start that is not a time event has no usable time, so the span is counted from zero.
    const FP start =
        elem.m_triggleStart.m_eventType == SkillTriggleEvent::TimeEvent ? elem.m_triggleStart.m_eventTime : FP::Zero;
    elem.m_triggleStop.m_eventType = SkillTriggleEvent::TimeEvent;
    // Uses the new total, not the added count, so the old stop does not matter and repeated calls
    // do not drift. With start 0.2, 1 + 3 shots and interval 0.1, the stop is 0.2 + 0.4 + 0.05 =
    // 0.65.
    elem.m_triggleStop.m_eventTime = start + (FP(d.m_seqTimeBulletNum) * d.m_seqTimeBulletInterval + FP(5) * FP::EN2);
}

// Counts masters and others alike; an absent list, or one with only negative ids, gives 0.
int32_t SkillBulletMerge::GetBulletMaxShootId(const std::optional<std::vector<SkillElemBullet>>& list) {
    int32_t best = 0;
    if (!list) return best;
    for (const SkillElemBullet& e : *list) best = std::max(best, e.m_impactData.m_shootId);
    return best;
}

void SkillBulletMerge::AddBulletForReflectActor(SkillDispData& dest, const SkillDispData& /*src*/, int32_t addReflectCount,
                                                FP reflectDistance) {
    // One above the largest id in use, but at least 101: a largest id of 7 gives 101, and 150
    // gives 151.
    const int32_t newShootId = std::max(GetBulletMaxShootId(dest.m_allElemBullet) + 1, 101);
    if (!dest.m_allElemBullet) return;
    const SkillElemBullet* chosen = nullptr;
    for (const SkillElemBullet& e : *dest.m_allElemBullet) {
        // Repeat bullets are passed over because they fire in answer to another event; the first
        // other master wins.
        if (e.m_isMasterElement && e.m_triggerType != SkillElemTriggerType::TriggerTypeRepeat) {
            chosen = &e;
            break;
        }
    }
    if (!chosen) return;
    // Copied out now, because the push_back below may move the array and leave `chosen` dangling.
    const int32_t sourceShootId = chosen->m_impactData.m_shootId;
    SkillElemBullet clone;
    clone.Clone(*chosen);
    // The clone is a repeat on the source's shoot id, so as a master it would match the listener
    // cloning at the end and be duplicated. Without the flag it also escapes later sub-skill
    // changes.
    clone.m_isMasterElement = false;
    clone.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    clone.m_triggleRepeat.m_eventType = SkillRepeatTriggleEvent::ShootEvent;
    clone.m_triggleRepeat.m_shootId = sourceShootId;
    clone.m_impactData.m_shootId = newShootId;
    SkillBulletData& d = clone.m_bulletData;
    // Clears the return flight that the clone may have inherited from its source.
    d.m_flyBack = false;
    d.m_flyBackType = FlyBackType::None;
    d.m_hitActorType = SkillBulletHitActorType::HitReflect;
    d.m_reflectEnemyCount = addReflectCount;
    d.m_reflectEnemyDistance = reflectDistance;
    d.m_position.m_type = SkillElemPositionType::FromTarget;
    d.m_position.m_shootPoint = SkillCoreDummyPoint::DM_ACTOR_CENTER;
    d.m_position.m_fireDir = SkillBulletFireDir::FireAsNearEnemy;
    // The same distance limits both the reflection and the search for the nearby enemy to fire at.
    d.m_position.m_distanceEnemy = reflectDistance;
    dest.m_allElemBullet->push_back(std::move(clone));
    CloneHitReleateElement(dest, sourceShootId, newShootId);
}

// Listeners are copied, not moved, so the first bullet's hits keep their reactions and the new
// bullet's hits get the same. Animation, npc summon and energy storage elements are left out.
void SkillBulletMerge::CloneHitReleateElement(SkillDispData& d, int32_t shootId, int32_t newShootId) {
    CloneArrayElemnet(d.m_allRuleEvent, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemEffect, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemShootPoint, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemBullet, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemTranslate, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemBuff, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemClear, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemShakeCamera, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemSound, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemLineEffect, shootId, newShootId);
    CloneArrayElemnet(d.m_allElemLightChain, shootId, newShootId);
}

}  // namespace BattleCore
