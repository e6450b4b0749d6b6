/*
 * Checks the cloning and merging of display trees and each kind of bullet change on small
 * hand-built records. BulletElem and Change make the inputs, and every other field keeps its
 * default, so an expectation of 0 or ratio 1 means the field was not touched. Most tests place an
 * element that must change beside one that must not, or give each possible source of an amount its
 * own number, so that a wrong choice shows in the result.
 */
#include "battle/skill/SkillDispMerge.h"

#include <gtest/gtest.h>

namespace BattleCore {
namespace {

// The default index of 0 makes an element that a merge leaves out; a negative index makes one that
// it takes.
SkillElemBullet BulletElem(int32_t shootId, bool master, int32_t elemIndex = 0) {
    SkillElemBullet b;
    b.m_impactData.m_shootId = shootId;
    b.m_isMasterElement = master;
    b.m_elemIndex = elemIndex;
    return b;
}

SkillSubElemBullet Change(SkillBulletModifyType type) {
    SkillSubElemBullet c;
    c.m_changeType = type;
    return c;
}

// The source bullets start without the master flag, so finding it set on the copies shows that the
// cloning put it there.
TEST(SkillDispMerge, CloneMarksMastersAndSetsPaths) {
    SkillDispData src;
    src.m_allElemBullet.emplace();
    src.m_allElemBullet->push_back(BulletElem(3, false));
    src.m_allElemBullet->push_back(BulletElem(4, false));
    src.m_allElemEffect.emplace(2);
    src.m_allElemSound.emplace();  // empty: becomes absent

    SkillDispData d;
    SkillDispMerge::CloneSkillDisp(d, src, "bullet/main", "hit/main");
    ASSERT_TRUE(d.m_allElemBullet);
    ASSERT_EQ(d.m_allElemBullet->size(), 2u);
    EXPECT_TRUE((*d.m_allElemBullet)[0].m_isMasterElement);
    EXPECT_TRUE((*d.m_allElemBullet)[1].m_isMasterElement);
    EXPECT_EQ((*d.m_allElemBullet)[1].m_impactData.m_shootId, 4);
    EXPECT_EQ((*d.m_allElemBullet)[0].m_bulletData.m_bulletEffect.m_templatePath, "bullet/main");
    // The second bullet keeps its own empty path, whereas each effect in the loop below takes the
    // hit path.
    EXPECT_EQ((*d.m_allElemBullet)[1].m_bulletData.m_bulletEffect.m_templatePath, "");
    for (const SkillElemEffect& e : *d.m_allElemEffect) EXPECT_EQ(e.m_effectInfo.m_templatePath, "hit/main");
    EXPECT_FALSE(d.m_allElemSound);
    // The source is untouched.
    EXPECT_FALSE((*src.m_allElemBullet)[0].m_isMasterElement);
}

TEST(SkillDispMerge, MergeTakesOnlyAddedElementsAndAppliesBulletChanges) {
    SkillDispData d;
    d.m_allElemBullet.emplace();
    d.m_allElemBullet->push_back(BulletElem(1, true));
    // A bullet without the master flag, kept as the control for the change applied further down.
    d.m_allElemBullet->push_back(BulletElem(2, false));

    SkillDispData sub;
    sub.m_allElemBullet.emplace();
    sub.m_allElemBullet->push_back(BulletElem(7, false, -1));  // added by the merge, flag kept
    sub.m_allElemBullet->push_back(BulletElem(8, true, 0));    // part of the skill: not taken
    sub.m_allElemBuff.emplace();
    sub.m_allElemBuff->emplace_back().m_elemIndex = 3;     // not taken either
    sub.m_allSubElemBullet.emplace();
    sub.m_allSubElemBullet->push_back(Change(SkillBulletModifyType::AddBulletHitScene));

    SubSkillAttrConfig row;
    row.AddCount = 2;
    row.DamageRatio = FP::Half;
    SkillDispMerge::MergeDispData(d, row, sub);

    // Two old bullets plus the one with index −1. Old entries come first, so the added one is at
    // position 2.
    ASSERT_EQ(d.m_allElemBullet->size(), 3u);
    EXPECT_EQ((*d.m_allElemBullet)[2].m_impactData.m_shootId, 7);
    EXPECT_FALSE((*d.m_allElemBullet)[2].m_isMasterElement);
    // The target had no buff array at all. Once the sub-skill's array has entries the merge builds
    // a list, even if it takes none of them, so the result is present but empty.
    ASSERT_TRUE(d.m_allElemBuff);
    EXPECT_TRUE(d.m_allElemBuff->empty());
    // Only the master bullet was changed.
    EXPECT_EQ((*d.m_allElemBullet)[0].m_bulletData.m_sceneReflectCount, 2);
    // The default ratio of 1 times the row's 0.5.
    EXPECT_EQ((*d.m_allElemBullet)[0].m_impactData.m_damageRatio, FP::Half);
    EXPECT_EQ((*d.m_allElemBullet)[1].m_bulletData.m_sceneReflectCount, 0);
    EXPECT_EQ((*d.m_allElemBullet)[1].m_impactData.m_damageRatio, FP(1));
}

// Each possible source has its own number: the row gives count 3 and ratio 2, the modification
// gives 4, 5 or 6 and ratio 3. The expected value therefore tells which one was used.
TEST(SkillDispMerge, ChangesByTypeWithAndWithoutARow) {
    SubSkillAttrConfig row;
    row.AddCount = 3;
    row.DamageRatio = FP(2);
    struct Case {
        SkillBulletModifyType type;
        bool withRow;
        int32_t sceneReflect, seq, through;
        SkillBulletHitActorType hit;
        FP ratio;
    };
    const FP own = FP(3);  // the modification's own ratio
    // HitThrough with a row expects a count of 0, neither the row's 3 nor the modification's 6,
    // since only the hit type and the ratio change. AddBulletEffect keeps ratio 1 although the row
    // says 2.
    const Case cases[] = {
        {SkillBulletModifyType::AddBulletHitScene, true, 3, 0, 0, SkillBulletHitActorType::HitNormal, FP(2)},
        {SkillBulletModifyType::AddBulletHitScene, false, 4, 0, 0, SkillBulletHitActorType::HitNormal, own},
        {SkillBulletModifyType::HitThrough, true, 0, 0, 0, SkillBulletHitActorType::HitThrough, FP(2)},
        {SkillBulletModifyType::HitThrough, false, 0, 0, 6, SkillBulletHitActorType::HitThrough, own},
        {SkillBulletModifyType::AddSeqBulletCount, true, 0, 3, 0, SkillBulletHitActorType::HitNormal, FP(2)},
        {SkillBulletModifyType::AddSeqBulletCount, false, 0, 5, 0, SkillBulletHitActorType::HitNormal, own},
        {SkillBulletModifyType::AddBulletEffect, true, 0, 0, 0, SkillBulletHitActorType::HitNormal, FP(1)},
    };
    for (const Case& c : cases) {
        SkillElemBullet b = BulletElem(1, true);
        SkillSubElemBullet change = Change(c.type);
        change.m_damageRatio = own;
        change.m_sceneReflectCount = 4;
        change.m_seqTimeBulletNum = 5;
        change.m_hitThroughCount = 6;
        if (c.withRow) {
            SkillBulletMerge::ChangeBullet(b, row, change);
        } else {
            SkillBulletMerge::ChangeBullet(b, change);
        }
        // Puts the type and the row flag into one number, the last digit being 1 when a row was
        // used.
        SCOPED_TRACE(static_cast<int>(c.type) * 10 + c.withRow);
        EXPECT_EQ(b.m_bulletData.m_sceneReflectCount, c.sceneReflect);
        EXPECT_EQ(b.m_bulletData.m_seqTimeBulletNum, c.seq);
        EXPECT_EQ(b.m_bulletData.m_hitThroughCount, c.through);
        EXPECT_EQ(b.m_bulletData.m_hitActorType, c.hit);
        EXPECT_EQ(b.m_impactData.m_damageRatio, c.ratio);
    }
}

TEST(SkillDispMerge, AddBulletDirOnAnAutoGroup) {
    struct Case {
        int32_t dir;
        std::vector<int32_t> dirs, nums;
    };
    // A fresh record starts as an automatic group, which turns into direction 0 with one bullet.
    // Adding 2 at direction 0 joins it and gives 1 + 2 = 3; adding 2 at 90 makes a second entry
    // beside it.
    for (const Case& c : {Case{0, {0}, {3}}, Case{90, {0, 90}, {1, 2}}}) {
        SkillBulletData d;
        SkillBulletMerge::AddBulletDir(d, c.dir, 2, FP(5));
        EXPECT_EQ(d.m_fireGroup.m_groupType, SkillBulletFireGroupType::DirFixed);
        EXPECT_EQ(*d.m_fireGroup.m_fixedDir, c.dirs);
        EXPECT_EQ(*d.m_fireGroup.m_fixDirParallelBulletNum, c.nums);
        // The ratio of 5 passed above creates no list of damage ratios per direction.
        EXPECT_FALSE(d.m_fireGroup.m_fixDirDamageRatio);
    }
}

TEST(SkillDispMerge, AddBulletDirOnAShortCountList) {
    // Directions 0 and 90 with no counts fire one bullet each; the added count joins its direction.
    struct Case {
        int32_t dir;
        std::vector<int32_t> dirs, nums;
    };
    // The empty count list is first filled to {1, 1}. Adding 2 at 90 then gives {1, 3}, and at the
    // new direction 180 it gives {1, 1, 2}; without the filling, the count would not line up with
    // its direction.
    for (const Case& c : {Case{90, {0, 90}, {1, 3}}, Case{180, {0, 90, 180}, {1, 1, 2}}}) {
        SkillBulletData d;
        d.m_fireGroup.m_groupType = SkillBulletFireGroupType::DirFixed;
        d.m_fireGroup.m_fixedDir = std::vector<int32_t>{0, 90};
        d.m_fireGroup.m_fixDirParallelBulletNum = std::vector<int32_t>{};
        SkillBulletMerge::AddBulletDir(d, c.dir, 2, FP(1));
        EXPECT_EQ(*d.m_fireGroup.m_fixedDir, c.dirs);
        EXPECT_EQ(*d.m_fireGroup.m_fixDirParallelBulletNum, c.nums);
    }
}

// The new stop is the start plus one interval per shot plus a margin: 0.2 + (1 + 3) × 0.1 + 0.05 =
// 0.65.
TEST(SkillDispMerge, SequenceCountMovesTheStop) {
    SkillElemBullet b = BulletElem(1, true);
    b.m_triggleStart.m_eventType = SkillTriggleEvent::TimeEvent;
    b.m_triggleStart.m_eventTime = FP(2) * FP::EN1;
    b.m_bulletData.m_seqTimeBulletNum = 1;
    b.m_bulletData.m_seqTimeBulletInterval = FP::EN1;
    SkillBulletMerge::AddSeqBulletCount(b, 3);
    EXPECT_EQ(b.m_bulletData.m_seqTimeBulletNum, 4);
    EXPECT_EQ(b.m_triggleStop.m_eventType, SkillTriggleEvent::TimeEvent);
    // Written with the same fixed-point operations as the code, so the comparison can be exact
    // although 0.1 has no exact binary form.
    EXPECT_EQ(b.m_triggleStop.m_eventTime, FP(2) * FP::EN1 + (FP(4) * FP::EN1 + FP(5) * FP::EN2));

    // A repeat element keeps its stop.
    SkillElemBullet r = BulletElem(1, true);
    r.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    SkillBulletMerge::AddSeqBulletCount(r, 3);
    // The stop was never set on this element, so NoneEvent shows that the call left it alone.
    EXPECT_EQ(r.m_triggleStop.m_eventType, SkillTriggleEvent::NoneEvent);
}

TEST(SkillDispMerge, BulletEffectTakesTheFirstFreeSlot) {
    SkillModifyAddBulletEffect add;
    add.m_templatePath = "fx/extra";
    add.m_scale = FP(2);
    SkillBulletData d;
    // Two slots are filled, so the third is the first free one and the fourth must stay empty.
    d.m_bulletEffect.m_templatePath = "a";
    d.m_bulletEffect2.m_templatePath = "b";
    SkillBulletMerge::AddBulletEffect(d, add);
    EXPECT_EQ(d.m_bulletEffect3.m_templatePath, "fx/extra");
    EXPECT_EQ(d.m_bulletEffect3.m_scale, FP(2));
    EXPECT_EQ(d.m_bulletEffect4.m_templatePath, "");

    d.m_bulletEffect4.m_templatePath = "d";
    // A different path from the first one, so overwriting a slot would be visible in the checks
    // below.
    add.m_templatePath = "fx/none";
    SkillBulletMerge::AddBulletEffect(d, add);
    EXPECT_EQ(d.m_bulletEffect.m_templatePath, "a");
    EXPECT_EQ(d.m_bulletEffect3.m_templatePath, "fx/extra");
    EXPECT_EQ(d.m_bulletEffect4.m_templatePath, "d");
}

TEST(SkillDispMerge, ReflectBulletGetsTheNextShootIdAndItsHitElements) {
    // The first number is the id of a bullet without the master flag: it counts towards the
    // largest id but cannot be chosen as the source. 7 + 1 = 8 is raised to 101, while 150 + 1 is
    // used as it is.
    for (const auto& [largest, expected] : {std::pair{7, 101}, std::pair{150, 151}}) {
        SkillDispData d;
        d.m_allElemBullet.emplace();
        d.m_allElemBullet->push_back(BulletElem(largest, false));
        // The only master, so the reflecting bullet must derive from shoot id 5 even though it is
        // second in the list.
        d.m_allElemBullet->push_back(BulletElem(5, true));
        SkillElemBuff onHit;
        onHit.m_isMasterElement = true;
        onHit.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
        // A kill trigger is accepted as a listener just as a shoot event is.
        onHit.m_triggleRepeat.m_eventType = SkillRepeatTriggleEvent::KillTarget;
        onHit.m_triggleRepeat.m_shootId = 5;
        SkillElemBuff other;
        other.m_isMasterElement = true;
        other.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
        // Differs from the first buff only in its event type, so the event type alone must keep it
        // from being cloned.
        other.m_triggleRepeat.m_eventType = SkillRepeatTriggleEvent::TriggerSelf;
        other.m_triggleRepeat.m_shootId = 5;
        d.m_allElemBuff.emplace();
        d.m_allElemBuff->push_back(std::move(onHit));
        d.m_allElemBuff->push_back(std::move(other));

        SkillBulletMerge::AddBulletForReflectActor(d, d, 2, FP(3));
        // Exactly one bullet more. The new one is itself a repeat on shoot id 5, so this also
        // shows that the cloning of listeners did not pick it up again.
        ASSERT_EQ(d.m_allElemBullet->size(), 3u);
        const SkillElemBullet& r = d.m_allElemBullet->back();
        EXPECT_EQ(r.m_impactData.m_shootId, expected);
        // Without the master flag, later sub-skill changes to bullets pass it by.
        EXPECT_FALSE(r.m_isMasterElement);
        EXPECT_EQ(r.m_triggerType, SkillElemTriggerType::TriggerTypeRepeat);
        EXPECT_EQ(r.m_triggleRepeat.m_eventType, SkillRepeatTriggleEvent::ShootEvent);
        EXPECT_EQ(r.m_triggleRepeat.m_shootId, 5);
        EXPECT_EQ(r.m_bulletData.m_hitActorType, SkillBulletHitActorType::HitReflect);
        EXPECT_EQ(r.m_bulletData.m_reflectEnemyCount, 2);
        EXPECT_EQ(r.m_bulletData.m_position.m_fireDir, SkillBulletFireDir::FireAsNearEnemy);
        EXPECT_EQ(r.m_bulletData.m_position.m_distanceEnemy, FP(3));
        // The kill listener of shoot id 5 was cloned for the new id; the self trigger was not.
        ASSERT_EQ(d.m_allElemBuff->size(), 3u);
        EXPECT_EQ(d.m_allElemBuff->back().m_triggleRepeat.m_shootId, expected);
        // The cloned listener loses the flag as well, so another round of cloning copies only the
        // original.
        EXPECT_FALSE(d.m_allElemBuff->back().m_isMasterElement);
    }
}

}  // namespace
}  // namespace BattleCore
