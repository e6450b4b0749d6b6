// The skill display records: defaults of new records, their JSON form (every field read back as
// written, left-out fields keeping their defaults), a sample tree, and the editor annotations.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "battle/skilldisp/SkillDispData.h"
#include "battle/skilldisp/SkillDispEditorInfo.h"
#include "battle/skilldisp/SkillDispJson.h"
#include "battle/skilldisp/SkillDispTestUtil.h"

namespace BattleCore {
namespace {

using namespace testing;

// In raw units 0.1 is 429496729.6. The float 0.1f lies slightly above 0.1 and converts to
// 429496736, while the library's own constant is the rounded 429496730. The gap of 6 units is
// tiny, but fixed-point results must agree bit for bit, so each default has to keep its form.
TEST(SkillDispRecords, TenthsFollowTheirTwoForms) {
    // A plain 0.1 is the float 0.1 converted; n x 0.1 is n times the library's 0.1.
    EXPECT_EQ(SkillImpactData().m_impcatMinInteravl.RawValue(), 429496736);
    EXPECT_EQ(SkillElemChooseTargetEvent().m_seqInterval.RawValue(), 429496736);
    EXPECT_EQ(SkillBulletTestParam().m_radius.RawValue(), 429496736);
    EXPECT_EQ(SkillRuleEventSelfTrigger().m_triggerHP.RawValue(), 429496736);
    EXPECT_EQ(SkillImpactData().m_backInternalTime.RawValue(), 429496730);
    // Twice the rounded constant: 2 x 429496730. Converting 0.2 directly would give 858993459.
    EXPECT_EQ(SkillImpactData().m_backOffTime.RawValue(), 858993460);
    EXPECT_EQ(SkillImpactMoveData().m_moveTime.RawValue(), 858993460);
    // Five times the constant, which is 2 units above an exact half (2147483648). Replacing it
    // with FP::Half would change the value.
    EXPECT_EQ(SkillShootPointFireCount().m_minTargetImpactDurTime.RawValue(), 2147483650);
    EXPECT_EQ(SkillBulletData().m_parallelBulletDist.RawValue(), 858993460);
}

TEST(SkillDispRecords, NewRecordsHoldTheirDefaults) {
    // Records that start without a nested record: code that builds them must create it.
    EXPECT_FALSE(SkillElemBuff().m_conditionParam);
    EXPECT_FALSE(SkillElemRuleEvent().m_conditionParam);
    EXPECT_FALSE(SkillElemAnimation().m_animatorTime);
    EXPECT_FALSE(SkillEffectPosition().m_dummyParam);
    // Unlike the four above, this nested record exists from the start.
    EXPECT_TRUE(SkillElemLineEffect().m_raycastMask);

    EXPECT_EQ(SkillAttackRange().m_radiusOut, FP(3));
    EXPECT_EQ(SkillAttackRange().m_angle, FP(120));
    EXPECT_EQ(SkillAttackRect().m_length, FP(2));
    EXPECT_EQ(SkillAttackRect().m_width, FP(2));
    EXPECT_EQ(SkillImpactAudioData().m_customAudioMatId, 10);

    SkillElemBullet bullet;
    EXPECT_TRUE(bullet.m_layerMask.m_maskWall && bullet.m_layerMask.m_maskGround && bullet.m_layerMask.m_maskItem &&
                bullet.m_layerMask.m_maskActor);
    EXPECT_EQ(bullet.m_bulletData.m_initMoveSpeed, FP(10));
    EXPECT_EQ(bullet.m_bulletData.m_hitSceneDamageRatio, FP(1));
    EXPECT_EQ(bullet.m_bulletData.m_hitActorDamageRatio, FP(1));
    EXPECT_EQ(bullet.m_bulletData.m_reflectEnemyDistance, FP(-1));
    EXPECT_EQ(bullet.m_bulletTestParam.m_type, SkillBulletTestType::LineRay);
    // Compared with the converted float, not with the library's 0.1, which is 6 raw units smaller.
    EXPECT_EQ(bullet.m_bulletTestParam.m_radius, FP::FromFloat(0.1f));
    EXPECT_EQ(bullet.m_bulletTestParam.m_shootFireCount.m_fireCount, 1);
    EXPECT_EQ(bullet.m_impactData.m_ImpactType, SkillImpactType::HIT_RECOVERY);
    EXPECT_EQ(bullet.m_impactData.m_backDir, HitBackDir::HIT_BACK_IMPACT_POINT);
    EXPECT_EQ(bullet.m_elemIndex, -1);
    EXPECT_EQ(bullet.m_triggerType, SkillElemTriggerType::TriggerTypeRange);
    EXPECT_TRUE(bullet.m_triggleRepeat.m_isMissTriggle);
    EXPECT_EQ(bullet.m_triggleRepeat.m_startBattleDurTime, FP(1));

    const SkillBulletGroup& group = bullet.m_bulletData.m_fireGroup;
    EXPECT_EQ(group.m_groupType, SkillBulletFireGroupType::DirAuto);
    EXPECT_EQ(group.m_autoDegreeCount, 1);
    EXPECT_EQ(group.m_autoParallelBulletCount, 1);
    // The lists start absent rather than empty, and the JSON form keeps the two apart.
    EXPECT_FALSE(group.m_fixedDir);
    EXPECT_FALSE(group.m_fixDirDamageRatio);
    EXPECT_FALSE(group.m_fixDirParallelBulletNum);

    SkillLightChainPosition chain;
    EXPECT_EQ(chain.m_type, SkillElemPositionType::FromCaster);
    EXPECT_EQ(chain.m_shootPoint, SkillCoreDummyPoint::DM_ACTOR_CENTER);
    EXPECT_EQ(chain.m_maxSelectTargetCount, -1);
    EXPECT_EQ(chain.m_chainFirstSelectDist, FP(-1));
    EXPECT_EQ(chain.m_chainReflectDistance, FP(-1));

    SkillRuleEventSelfTrigger self;
    EXPECT_EQ(self.m_tickCount, -1);
    EXPECT_EQ(self.m_intervalTime, FP(1));
    EXPECT_EQ(self.m_miniIntervalTime, FP(-1));
    EXPECT_EQ(self.m_randomRate, FP(1));
    EXPECT_FALSE(self.m_skillTriggerDataList);

    EXPECT_EQ(Skill1AnimTriggerInfo().m_skillName, "skill1");
    EXPECT_EQ(SkillXuliAnimTriggerInfo().m_skillName, "skill_xuli");
    EXPECT_EQ(SkillXuliAnimTriggerInfo().m_triggerId, -1);
    EXPECT_EQ(SkillEffectPosition().m_posMode, SkillEffectPosMode::SKILL_EFFECT_CASTER_POS);
    EXPECT_EQ(SkillDummyParam().m_pos, DummyPoint::DM_ACTOR_CENTER);
    EXPECT_EQ(SkillHideInfo().m_hideType, HideObjType::HIDE_OBJ_FABAO);
    EXPECT_EQ(SkillTranslateParam().m_actorType, SkillMoveActorType::SKILL_MOVE_CASTER);
    EXPECT_EQ(SkillTranslateParam().m_gravity, FP(100));
    EXPECT_EQ(SkillElemRotate().m_rotateAimSpeed, FP(-1));
    EXPECT_EQ(SkillFlyBulletMoveMode().m_degreeChangeSpeed, FP(180));
    EXPECT_EQ(SkillShootPointRotateParam().m_moveRotateSpeed, FP(180));
    EXPECT_EQ(SkillModifyAddBulletReflectTarget().m_reflectDistance, FP(-1));

    SkillDispData tree;
    // A new tree has no element arrays at all, so code that adds elements has to create the array
    // first.
    EXPECT_FALSE(tree.m_allElemAnimation);
    EXPECT_FALSE(tree.m_allElemBullet);
    EXPECT_FALSE(tree.m_allSubElemBullet);
}

// Every field of a kind, written with a value other than its default, reads back as written; an empty
// object reads as a new record.
template <class T>
void ExpectJsonForm(size_t& fieldCount) {
    T changed;
    // Moves the fields off their defaults, so that one the reader forgets shows up as a difference
    // further down.
    SkillDispPerturber().Record(changed);
    const nlohmann::json written = SkillDispJsonWriter::Record(changed);
    const nlohmann::json defaults = SkillDispJsonWriter::Record(T());
    // Guards the test itself: a field still at its default would read back correctly even if the
    // reader ignored it. The lookup is on a const object, where the key must exist, so the writer
    // has to write fields that are at their defaults too.
    for (const auto& [name, value] : written.items()) EXPECT_NE(value, defaults[name]) << T::kTypeName << "." << name;
    // Counts only the record's own keys. A nested record adds one here, and its fields count when
    // its own kind has its turn.
    fieldCount += written.size();

    T read;
    SkillDispJsonReader reader;
    // A failed ASSERT leaves only this helper; the kinds after it are still checked.
    ASSERT_TRUE(reader.ReadRecord(written, read)) << T::kTypeName << ": " << reader.Error();
    // Comparing the written forms avoids needing equality on the records. A field missing from
    // both writer and reader would go unnoticed here, which is what the total field count is for.
    EXPECT_EQ(SkillDispJsonWriter::Record(read), written) << T::kTypeName;

    T empty;
    ASSERT_TRUE(SkillDispJsonReader().ReadRecord(nlohmann::json::object(), empty));
    EXPECT_EQ(SkillDispJsonWriter::Record(empty), defaults) << T::kTypeName;
}

// The list parameter only carries the types. The fold over the comma operator checks them one
// after another in list order.
template <class... T>
void ExpectJsonForms(size_t& fieldCount, SkillDispTypeList<T...> /*kinds*/) {
    (ExpectJsonForm<T>(fieldCount), ...);
}

TEST(SkillDispRecords, EveryFieldOfEveryKindReadsBackAsWritten) {
    size_t fieldCount = 0;
    ExpectJsonForms(fieldCount, SkillDispRecordKinds());
    ExpectJsonForms(fieldCount, SkillDispUncopiedKinds());
    // The tree kind is passed on its own because neither of the two lists above contributes it to
    // the expected total.
    ExpectJsonForms(fieldCount, SkillDispTypeList<SkillDispData>());
    // The element base fields count once per element kind here.
    const size_t elementKinds = 19;
    // 482 counts the 8 fields of the element base once. Here they are written with each of the 19
    // element kinds instead: 482 - 8 + 152 = 626. A new field changes the 482 here and in the
    // annotation test; a new element kind changes elementKinds as well.
    EXPECT_EQ(fieldCount, 482u - 8u + elementKinds * 8u);
}

TEST(SkillDispRecords, ASampleTreeReadsWithDefaultsForWhatItLeavesOut) {
    // The folder comes from a macro that has to be defined when the test is compiled.
    testing::FolderSkillDispLoader folder(GC_SKILLDISP_DOC_DIR);
    std::shared_ptr<const SkillDispData> tree = folder.LoadSkillDispData("SkillDisp/11001");
    ASSERT_TRUE(tree);
    ASSERT_TRUE(tree->m_allElemBullet);
    ASSERT_EQ(tree->m_allElemBullet->size(), 1u);
    const SkillElemBullet& bullet = tree->m_allElemBullet->front();
    EXPECT_TRUE(bullet.m_isMasterElement);
    EXPECT_EQ(bullet.m_triggleStart.m_eventType, SkillTriggleEvent::TimeEvent);
    // 0.3 x 2^32 is 1288490188.8, rounded to the nearest unit. Three times the library's 0.1 would
    // be 1288490190, so this value was converted directly.
    EXPECT_EQ(bullet.m_triggleStart.m_eventTime.RawValue(), 1288490189);  // 0.3
    EXPECT_EQ(bullet.m_bulletData.m_initMoveSpeed, FP(15));
    EXPECT_EQ(bullet.m_bulletData.m_position.m_shootPoint, SkillCoreDummyPoint::DM_FIRE);
    EXPECT_EQ(bullet.m_bulletData.m_fireGroup.m_fixedDir, (std::vector<int32_t>{0, 5, 14}));
    // Three directions but only two ratios: reading keeps the lists as the document has them. They
    // are brought to equal length only when SkillBulletGroup::Clone copies the group.
    EXPECT_EQ(bullet.m_bulletData.m_fireGroup.m_fixDirDamageRatio, (std::vector<FP>{FP(1), FP::Half}));
    EXPECT_FALSE(bullet.m_bulletData.m_fireGroup.m_fixDirParallelBulletNum);
    EXPECT_EQ(bullet.m_bulletTestParam.m_type, SkillBulletTestType::SphereRay);
    EXPECT_EQ(bullet.m_impactData.m_ImpactType, SkillImpactType::HIT_BACKOFF);
    // Left out: the defaults.
    EXPECT_TRUE(bullet.m_layerMask.m_maskActor);
    EXPECT_EQ(bullet.m_bulletData.m_hitActorDamageRatio, FP(1));
    EXPECT_EQ(bullet.m_bulletData.m_bulletEffect.m_scale, FP(1));
    EXPECT_EQ(bullet.m_bulletData.m_bulletEffect2.m_templatePath, "");
    EXPECT_EQ(bullet.m_impactData.m_backOffTime.RawValue(), 858993460);
    EXPECT_EQ(bullet.m_elemIndex, -1);
    EXPECT_EQ(bullet.m_bulletTestParam.m_shootFireCount.m_fireCount, 1);

    const SkillElemAnimation& anim = tree->m_allElemAnimation->front();
    // m_animatorTime is absent in a new record, so its presence is tested before it is
    // dereferenced.
    ASSERT_TRUE(anim.m_animatorTime);
    EXPECT_EQ(anim.m_animatorTime->m_animationClipPath, "Anim/Hero/attack01");
    EXPECT_TRUE(anim.m_skill1AnimInfo.m_isSelect);
    EXPECT_EQ(anim.m_skill1AnimInfo.m_skillName, "skill1");
    const SkillEffectPosition& pos = tree->m_allElemEffect->front().m_position;
    ASSERT_TRUE(pos.m_dummyParam);
    EXPECT_EQ(pos.m_dummyParam->m_pos, DummyPoint::DM_FIRE);
    // The half is exact in fixed point, unlike the tenths, so no rounding comes into this
    // comparison.
    EXPECT_EQ(pos.m_dummyParam->m_posOffset, TSVector(FP(0), FP::Half, FP(0)));
    EXPECT_FALSE(tree->m_allElemShootPoint);
    EXPECT_EQ(tree->m_allElemSound->front().m_audioConfig.m_soundResId, 2001);
}

// Compares totals first, to catch a kind or annotation that was added or lost, and then picks out
// single annotations with unusual content.
TEST(SkillDispEditorInfo, ListsEveryKindWithItsAnnotations) {
    const std::vector<SkillDispRecordInfo>& infos = SkillDispRecordInfos();
    EXPECT_EQ(infos.size(), 74u);
    size_t fields = 0, filteredFields = 0, bindings = 0;
    std::set<std::string> boundFilters;
    for (const SkillDispRecordInfo& info : infos) {
        fields += info.fields.size();
        for (const SkillDispFieldInfo& f : info.fields) {
            // Adds 1 for a field with at least one filter, however many it has; the next line
            // counts the filters themselves.
            filteredFields += !f.enumFilters.empty();
            bindings += f.enumFilters.size();
            for (const SkillDispEnumFilterBinding& b : f.enumFilters) {
                boundFilters.insert(b.filterName);
                // Each filter name bound to a field has to resolve to a registered filter, and
                // that filter has to be for the same enumeration as the binding.
                const SkillDispEnumFilterEntry* entry = FindSkillDispEnumFilter(b.filterName);
                ASSERT_NE(entry, nullptr) << b.filterName;
                EXPECT_EQ(entry->filterEnum, b.filterEnum);
            }
        }
    }
    // The element base is listed as a record of its own here, so its 8 fields count once and the
    // total needs no correction.
    EXPECT_EQ(fields, 482u);
    // 24 rows of bindings; m_flyBackType and m_flyBackDelay share one.
    EXPECT_EQ(filteredFields, 25u);
    EXPECT_EQ(bindings, 40u);
    // Fewer than the 40 bindings, because some filters are bound to more than one field.
    EXPECT_EQ(boundFilters.size(), 38u);
    // No field binds this filter name; the annotation on m_posType below uses the repeat-event
    // filter instead.
    EXPECT_EQ(boundFilters.count("SkillSoundPosTypeFilterByTriggerType"), 0u);

    // Finds a field by record and name. The record has to be listed, since the loop goes straight
    // on to its fields. An unknown field name is reported as a failure, and the record's first
    // field is returned so that the remaining checks can run.
    auto field = [](const char* record, std::string_view name) -> const SkillDispFieldInfo& {
        const SkillDispRecordInfo* info = FindSkillDispRecordInfo(record);
        EXPECT_NE(info, nullptr) << record;
        for (const SkillDispFieldInfo& f : info->fields) {
            if (name == f.name) return f;
        }
        ADD_FAILURE() << record << "." << name;
        return info->fields.front();
    };
    EXPECT_STREQ(FindSkillDispRecordInfo("SkillElemBullet")->displayName, "子弹");
    EXPECT_STREQ(FindSkillDispRecordInfo("SkillElemBullet")->baseName, "SkillElemData");
    // A record without a display name has a null pointer here, not an empty string, so it must be
    // tested before use as text.
    EXPECT_EQ(FindSkillDispRecordInfo("SkillBulletData")->displayName, nullptr);
    EXPECT_STREQ(field("SkillDispData", "m_allElemBullet").label, "子弹");
    ASSERT_TRUE(field("SkillDispData", "m_allElemAnimation").arrayLenLimit);
    EXPECT_EQ(field("SkillDispData", "m_allElemAnimation").arrayLenLimit->minLen, 1);
    EXPECT_EQ(field("SkillDispData", "m_allElemAnimation").arrayLenLimit->maxLen, 0);
    EXPECT_EQ(field("SkillEffectInfo", "m_templatePath").selectFile, DEditorUIRuntime::FileType::FILE_EFFECT);
    EXPECT_EQ(field("SkillRotateCurveData", "m_curve").selectFile, DEditorUIRuntime::FileType::FILE_CURVE);
    // An annotation with an empty label, as distinct from one that is missing.
    EXPECT_STREQ(field("SkillAnimationTime", "m_animationClipPath").label, "");

    const SkillDispFieldInfo& start = field("SkillElemData", "m_triggleStart");
    // The conditions are compared by index from here on, so their order in the annotation matters.
    ASSERT_EQ(start.showSelects.size(), 2u);
    EXPECT_EQ(start.showSelects[0].selectPropertyName(), "m_triggerType");
    EXPECT_EQ(start.showSelects[0].checkValue(), 0);
    EXPECT_FALSE(start.showSelects[0].isEsentialCond());
    // The second condition names a tag constant where the first names a field, and only this one
    // is marked essential.
    EXPECT_EQ(start.showSelects[1].selectPropertyName(), SkillUITag::ActiveSkill);
    EXPECT_TRUE(start.showSelects[1].isEsentialCond());
    const SkillDispFieldInfo& shootId = field("SkillRepeatTriggleParam", "m_shootId");
    ASSERT_EQ(shootId.showSelects.size(), 5u);
    EXPECT_EQ(shootId.showSelects[3].checkValue(), 14);
    // A selector may also begin with "#" instead of being a plain field name.
    EXPECT_EQ(shootId.showSelects[4].selectPropertyName(), "#TriggleType");

    // Two annotations name selectors the records do not carry as the filter's kind suggests; they stay.
    const SkillDispFieldInfo& posType = field("SkillElemSoundConfig", "m_posType");
    ASSERT_EQ(posType.enumFilters.size(), 1u);
    EXPECT_STREQ(posType.enumFilters[0].selector, "m_soundResId");
    EXPECT_STREQ(posType.enumFilters[0].filterName, "SkillSoundPosTypeFilterByRepeatEvent");
    const SkillDispFieldInfo& distance = field("SkillRuleEventSelectRandomEnemy", "m_distance");
    ASSERT_EQ(distance.showSelects.size(), 1u);
    EXPECT_EQ(distance.showSelects[0].selectPropertyName(), "m_selectRangeType");

    const SkillDispFieldInfo& fireDir = field("SkillBulletPosition", "m_fireDir");
    // Several filters can apply to one field, each with its own selector; their order is kept.
    ASSERT_EQ(fireDir.enumFilters.size(), 3u);
    EXPECT_STREQ(fireDir.enumFilters[1].selector, "m_type");
    EXPECT_STREQ(fireDir.enumFilters[2].filterName, "SkillBulletFireDirFilterByRepeatTriggerEvent");
}

}  // namespace
}  // namespace BattleCore
