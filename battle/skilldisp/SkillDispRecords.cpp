/*
 * Copies display records from a source passed as their common base type, and decides whether a
 * level's switch bits meet a record's switch condition. A typical Clone gets the source as its own
 * kind from CloneSource, then hands both records to a shared copier: CloneOwnFields for plain
 * records, CloneElement for most element kinds. Bullet groups add a step that brings their
 * per-direction lists to one length. Sub-elements and bullet modifiers refuse to be copied and
 * throw, which also ends the copy of a bullet sub-element partway.
 */
#include <cstdint>
#include <initializer_list>
#include <utility>

#include "battle/skilldisp/SkillDispClone.h"
#include "battle/skilldisp/SkillDispData.h"

namespace BattleCore {

using DEditorUIRuntime::CloneNotSupported;
using DEditorUIRuntime::CloneSource;
using DEditorUIRuntime::DDataPropertyBase;

namespace {

// Switch n is bit (n - 1) mod 32 of the mask, as a shift by n - 1 of a 32-bit integer takes it.
bool SwitchOn(int32_t level, int32_t switchId) {
    // Unsigned arithmetic keeps every id defined: 1 gives bit 0, 32 gives bit 31, 33 wraps to bit
    // 0, and 0 becomes 4294967295 and gives bit 31.
    const uint32_t bit = (static_cast<uint32_t>(switchId) - 1u) & 31u;
    // The level is shifted as unsigned, so a negative one is read by its bits. Level 5 (binary
    // 101) has switches 1 and 3 on and switch 2 off.
    return ((static_cast<uint32_t>(level) >> bit) & 1u) != 0;
}

}  // namespace

// Collects one answer, whether the named switches are all on, and lets m_switchType take it as it
// is or inverted. With ids 1 and 3, level 5 gives true for Equation and level 1 gives false,
// because bit 2 is off.
bool SkillDispSwitchParam::CheckSwitchEnough(int32_t level) const {
    // The first id takes part even when it is 0, and then reads bit 31; only the other three can
    // be left unused.
    bool ok = SwitchOn(level, m_switchID);
    for (int32_t id : {m_switchID2, m_switchID3, m_switchID4}) {
        // Zero marks an unused slot. Without this test it would demand bit 31.
        if (id != 0) ok = ok && SwitchOn(level, id);
    }
    switch (m_switchType) {
        case SkillDispSwitchType::Equation:
            return ok;
        case SkillDispSwitchType::NotEquation:
            // The inverse of "all on" is "at least one off", not "all off": ids 1 and 3 at level 1
            // pass here although switch 1 is on.
            return !ok;
    }
    // Reached when m_switchType is neither enumerator, which a document can bring about, since
    // enumerations are read as any 32-bit value. Such a condition fails at every level.
    return false;
}

// Throws whatever the source is and before changing anything, so the target stays as it was.
void SkillSubElemData::Clone(const DDataPropertyBase& /*src*/) {
    throw CloneNotSupported("Clone: sub-elements are not copied");
}

// This is the throw that stops SkillSubElemBullet::Clone when it comes to its modifiers.
void DSubDataPropertyBase::Clone(const DDataPropertyBase& /*src*/) {
    throw CloneNotSupported("Clone: bullet modifiers are not copied");
}

// Copies only the fields that SkillElemData itself declares; those of the derived element are left
// alone. The source is already typed, so no CloneSource step is needed.
void SkillElemData::CloneElemBase(const SkillElemData& src) {
    CloneOwnFields<SkillElemData>(*this, src);
}

// The pattern for plain records. CloneSource is evaluated before the copier runs, so an exception
// from it would leave this record untouched. Its template argument has to name the class being
// cloned; check it when adding a kind by copying one of these.
void SkillDispSwitchParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillDispSwitchParam>(src));
}
void SkillTriggleParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillTriggleParam>(src));
}
void SkillRepeatTriggleParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillRepeatTriggleParam>(src));
}
void SkillTriggerConditionParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillTriggerConditionParam>(src));
}
void SkillDummyParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillDummyParam>(src));
}
void SkillShootTestParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootTestParam>(src));
}
void SkillShootCenterParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootCenterParam>(src));
}
void SkillAttackRange::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillAttackRange>(src));
}
void SkillAttackRect::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillAttackRect>(src));
}
void SkillAttackDynamicRay::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillAttackDynamicRay>(src));
}
void SkillShootNumParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootNumParam>(src));
}
void SkillImpactData::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillImpactData>(src));
}
void SkillImpactMoveData::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillImpactMoveData>(src));
}
void SkillImpactAudioData::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillImpactAudioData>(src));
}
void SkillEffectInfo::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillEffectInfo>(src));
}
void SkillEffectPosition::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillEffectPosition>(src));
}
void SkillBulletEffect::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillBulletEffect>(src));
}
void SkillBulletHitLayerMask::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillBulletHitLayerMask>(src));
}
void SkillShootPointFireCount::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootPointFireCount>(src));
}
void SkillAnimationTime::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillAnimationTime>(src));
}
void Skill1AnimTriggerInfo::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<Skill1AnimTriggerInfo>(src));
}
void Skill2AnimTriggerInfo::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<Skill2AnimTriggerInfo>(src));
}
void Skill3AnimTriggerInfo::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<Skill3AnimTriggerInfo>(src));
}
void SkillXuliAnimTriggerInfo::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillXuliAnimTriggerInfo>(src));
}
void SkillElemSoundConfig::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillElemSoundConfig>(src));
}
void SkillHideInfo::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillHideInfo>(src));
}
void SkillTranslateParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillTranslateParam>(src));
}
void SkillRotateCurveData::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillRotateCurveData>(src));
}
void SkillEnergyStorageInfo::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillEnergyStorageInfo>(src));
}
void SkillBulletData::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillBulletData>(src));
}
void SkillBulletPosition::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillBulletPosition>(src));
}
void SkillFlyBulletMoveMode::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillFlyBulletMoveMode>(src));
}
void SkillBulletTestParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillBulletTestParam>(src));
}
void SkillShootPointPosition::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootPointPosition>(src));
}
void SkillShootPointLife::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootPointLife>(src));
}
void SkillShootPointRotateParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootPointRotateParam>(src));
}
void SkillShootPointRotateExParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootPointRotateExParam>(src));
}
void SkillShootPointBacktrackParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootPointBacktrackParam>(src));
}
void SkillShootPointScaleParam::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillShootPointScaleParam>(src));
}
void SkillLightChainData::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillLightChainData>(src));
}
void SkillLightChainPosition::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillLightChainPosition>(src));
}
void SkillRuleEventTriggerShoot::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillRuleEventTriggerShoot>(src));
}
void SkillRuleEventHitRandomTriggerHit::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillRuleEventHitRandomTriggerHit>(src));
}
void SkillRuleEventSelectRandomEnemy::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillRuleEventSelectRandomEnemy>(src));
}
void SkillRuleEventSelfTrigger::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillRuleEventSelfTrigger>(src));
}
void SkillTriggerData::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillTriggerData>(src));
}
void SkillRuleEventTriggerHitScene::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillRuleEventTriggerHitScene>(src));
}

// From here on the records are elements, which have the SkillElemData fields besides their own,
// hence a different copier from the plain records above.
void SkillElemAnimation::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemAnimation>(src));
}
void SkillElemEffect::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemEffect>(src));
}
void SkillElemLineEffect::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemLineEffect>(src));
}
void SkillElemSound::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemSound>(src));
}
void SkillElemShakeCamera::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemShakeCamera>(src));
}
void SkillElemHideObj::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemHideObj>(src));
}
void SkillElemTranslate::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemTranslate>(src));
}
void SkillElemRotate::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemRotate>(src));
}
void SkillElemClear::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemClear>(src));
}
void SkillElemEnergyStorage::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemEnergyStorage>(src));
}
void SkillElemBuff::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemBuff>(src));
}
void SkillElemChooseTargetEvent::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemChooseTargetEvent>(src));
}
void SkillElemBullet::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemBullet>(src));
}
void SkillElemShootPoint::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemShootPoint>(src));
}
void SkillElemLightChain::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemLightChain>(src));
}
void SkillElemRuleEvent::Clone(const DDataPropertyBase& src) {
    CloneElement(*this, CloneSource<SkillElemRuleEvent>(src));
}

// This kind and the two after it use the plain-record copier although they are elements, so a
// change to CloneElement does not reach them.
void SkillElemSeckill::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillElemSeckill>(src));
}
void SkillElemSummonNpc::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillElemSummonNpc>(src));
}
void SkillElemTransferBuff::Clone(const DDataPropertyBase& src) {
    CloneOwnFields(*this, CloneSource<SkillElemTransferBuff>(src));
}

// Copies the group and then rebuilds its lists so that each fixed direction has a ratio and a
// parallel count at the same index. Directions {0, 5, 14} with ratios {1, 0.5} and no counts
// become ratios {1, 0.5, 1} and counts {0, 0, 0}. The copy can thus differ from its source.
void SkillBulletGroup::Clone(const DDataPropertyBase& srcBase) {
    const SkillBulletGroup& src = CloneSource<SkillBulletGroup>(srcBase);
    // Must come first: run after the rebuilding below, it could overwrite the adjusted lists with
    // the source's.
    CloneOwnFields(*this, src);
    // A missing and an empty direction list are treated alike: the copy has no directions and no
    // ratios, even if the source had ratios. m_fixDirParallelBulletNum stays as the field copy
    // left it.
    if (!src.m_fixedDir || src.m_fixedDir->empty()) {
        m_fixedDir.reset();
        m_fixDirDamageRatio.reset();
        return;
    }
    const std::vector<int32_t>& dirs = *src.m_fixedDir;
    // Both lists start at full length with the values for missing entries: a ratio of 1 and a
    // parallel count of 0.
    std::vector<FP> ratios(dirs.size(), FP::One);
    std::vector<int32_t> parallel(dirs.size(), 0);
    for (size_t i = 0; i < dirs.size(); ++i) {
        // The source lists may be absent, shorter or longer than the directions. Short ones keep
        // the filler at their end, and entries past the last direction are dropped.
        if (src.m_fixDirDamageRatio && i < src.m_fixDirDamageRatio->size()) ratios[i] = (*src.m_fixDirDamageRatio)[i];
        if (src.m_fixDirParallelBulletNum && i < src.m_fixDirParallelBulletNum->size()) {
            parallel[i] = (*src.m_fixDirParallelBulletNum)[i];
        }
    }
    m_fixedDir = std::vector<int32_t>(dirs);
    m_fixDirDamageRatio = std::move(ratios);
    m_fixDirParallelBulletNum = std::move(parallel);
}

// Copies the switch condition and the plain values, then throws at the modifiers. What was
// assigned by then is not rolled back, so a caller that catches the exception holds a mix of old
// and new values.
void SkillSubElemBullet::Clone(const DDataPropertyBase& srcBase) {
    const SkillSubElemBullet& src = CloneSource<SkillSubElemBullet>(srcBase);
    m_isUseSwitchLevel = src.m_isUseSwitchLevel;
    m_switchParam.Clone(src.m_switchParam);
    m_changeType = src.m_changeType;
    m_damageRatio = src.m_damageRatio;
    m_sceneReflectCount = src.m_sceneReflectCount;
    m_seqTimeBulletNum = src.m_seqTimeBulletNum;
    m_hitThroughCount = src.m_hitThroughCount;
    // The modifiers raise: a sub-element is never copied whole.
    m_addBulletDir.Clone(src.m_addBulletDir);
    m_addBulletEffect.Clone(src.m_addBulletEffect);
}

}  // namespace BattleCore
