// Clone: every field of every kind is copied into the receiver's own records, except the fields some
// kinds share, the fields some kinds leave alone, and the kinds that cannot be copied.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <utility>

#include "battle/skilldisp/SkillDispData.h"
#include "battle/skilldisp/SkillDispTestUtil.h"

namespace BattleCore {
namespace {

using DEditorUIRuntime::CloneNotSupported;
using DEditorUIRuntime::DDataPropertyBase;
using namespace testing;

// Written out apart from the field lists, so that a wrong mark there shows.
const std::set<std::pair<std::string, std::string>> kNotCopied = {
    {"SkillRepeatTriggleParam", "m_energyStorageId"},
    {"SkillBulletData", "m_reloadBack"},
    {"SkillBulletData", "m_randomReboundCount"},
    {"SkillImpactData", "m_impcatMinInteravl"},
    {"SkillShootPointPosition", "m_dirType"},
    {"SkillShootPointPosition", "m_worldPos"},
    {"SkillElemRuleEvent", "m_triggerHitScene"},
    {"SkillRuleEventTriggerHitScene", "m_isfollowDir"},
    {"SkillRuleEventSelfTrigger", "m_hpType"},
    {"SkillRuleEventSelfTrigger", "m_triggerHP"},
};
// Pairs of record kind and field name for which the clone must hold the very object the source
// holds. The flag looked up here matters only to the shared_ptr overload of Value, which fails on
// a shared field that is missing from the list, so a new shared field needs an entry.
const std::set<std::pair<std::string, std::string>> kShared = {
    {"SkillElemAnimation", "m_animatorTime"},
    {"SkillEffectPosition", "m_dummyParam"},
    {"SkillElemLineEffect", "m_raycastMask"},
};
// Kinds whose element base fields keep the receiver's values.
const std::set<std::string> kOwnFieldsOnly = {"SkillElemSeckill", "SkillElemSummonNpc", "SkillElemTransferBuff"};

// Compares a clone with its source (every field changed from its default) field by field, recursing
// into nested records; a receiver that was new must still hold the defaults where Clone leaves it.
class CloneChecker {
public:
    // Recursion runs Check, VisitSkillDispFields, FieldChecker, Value and back to Check for a
    // nested record. The path grows on the way down, so a failure deep inside a record names its
    // whole route from the outermost kind.
    template <class T>
    void Check(const T& src, const T& dst, const std::string& path) {
        // Stands for the untouched receiver: a field that Clone leaves alone must still equal its
        // value here. This holds because ExpectCloneCopies clones into a newly built receiver;
        // with a reused one the comparison would mean nothing.
        const T fresh{};
        FieldChecker<T> checker{*this, src, dst, fresh, path};
        VisitSkillDispFields<T>(checker);
    }

    // Both counters grow across all kinds checked with one checker. The test requires them to be
    // above zero at the end, which proves that the shared and the kept branches were really
    // reached.
    size_t sharedSeen = 0;
    size_t keptSeen = 0;

private:
    template <class T>
    struct FieldChecker {
        CloneChecker& c;
        const T& src;
        const T& dst;
        const T& fresh;
        const std::string& path;

        // Has the same parameter shape as FieldCloner's operator, but ignores the annotations on
        // purpose: what to expect comes from the tables above, so a wrong mark in a field list
        // makes the two disagree.
        template <class C, class M, class... A>
        void operator()(M C::*field, const char* name, const char* /*label*/, const A&... /*annotations*/) {
            const std::string at = path + "." + name;
            // C is the class the member pointer belongs to, while T is the record being visited.
            // An element's inherited field arrives with C as SkillElemData, which tells base
            // fields from the kind's own.
            const bool baseField = std::is_same_v<C, SkillElemData> && kIsSkillElemKind<T>;
            // The lookup uses the visited kind's name, even for an inherited field. For example,
            // m_elemIndex of SkillElemSeckill is kept through the second condition, while the same
            // field of SkillElemBuff fails both and must be copied.
            const bool kept = kNotCopied.count({T::kTypeName, name}) != 0 ||
                              (baseField && kOwnFieldsOnly.count(T::kTypeName) != 0);
            if (kept) {
                ++c.keptSeen;
                EXPECT_EQ(SkillDispJsonWriter::Value(dst.*field), SkillDispJsonWriter::Value(fresh.*field)) << at;
                // Without this, a field whose source value equals the default would pass the check
                // above whether or not Clone had copied it.
                EXPECT_NE(SkillDispJsonWriter::Value(dst.*field), SkillDispJsonWriter::Value(src.*field)) << at;
                return;
            }
            // The overload is picked by how the field is held: unique_ptr, shared_ptr and optional
            // vector have their own, and the rest falls to the general template.
            c.Value(src.*field, dst.*field, at, kShared.count({T::kTypeName, name}) != 0);
        }
    };

    template <class V>
    void Value(const V& src, const V& dst, const std::string& at, bool /*shared*/) {
        // A record held by value is descended into, so its own kept and shared fields follow their
        // own rules. Comparing it whole as JSON would report those kept fields as differences.
        if constexpr (std::is_base_of_v<DDataPropertyBase, V>) {
            Check(src, dst, at);
        } else {
            EXPECT_EQ(SkillDispJsonWriter::Value(dst), SkillDispJsonWriter::Value(src)) << at;
        }
    }
    template <class R>
    void Value(const std::unique_ptr<R>& src, const std::unique_ptr<R>& dst, const std::string& at, bool /*shared*/) {
        // ASSERT leaves just this function on failure, so the pointers are not dereferenced below
        // and the visit goes on with the next field. An absent source record also fails, since
        // nothing would then be compared.
        ASSERT_TRUE(src && dst) << at;
        EXPECT_NE(src.get(), dst.get()) << at;
        Check(*src, *dst, at);
    }
    template <class R>
    void Value(const std::shared_ptr<const R>& src, const std::shared_ptr<const R>& dst, const std::string& at,
               bool shared) {
        EXPECT_TRUE(shared) << at << " is held shared but not listed";
        ++sharedSeen;
        // Two null pointers would compare equal below and prove nothing about sharing, so the
        // source has to hold an object.
        ASSERT_TRUE(src) << at;
        EXPECT_EQ(dst.get(), src.get()) << at;
    }
    template <class E>
    void Value(const std::optional<std::vector<E>>& src, const std::optional<std::vector<E>>& dst,
               const std::string& at, bool /*shared*/) {
        ASSERT_TRUE(src && dst) << at;
        // Equal sizes are needed before the loop, which indexes both vectors by the source's size.
        ASSERT_EQ(src->size(), dst->size()) << at;
        // Entries go back through Value, so an entry that is a record is checked field by field
        // under a path such as "Kind.m_list[1]".
        for (size_t i = 0; i < src->size(); ++i) Value((*src)[i], (*dst)[i], at + "[" + std::to_string(i) + "]", false);
    }
};

// The source is filled before cloning and the receiver stays at its defaults, the two conditions
// that Check relies on to tell copied fields from kept ones.
template <class T>
void ExpectCloneCopies(CloneChecker& checker) {
    T src;
    SkillDispPerturber().Record(src);
    T dst;
    // Cloning through the base reference takes the route of a caller that doesn't know the
    // concrete kind, so the kind's own override has to be reached from there.
    DDataPropertyBase& receiver = dst;
    receiver.Clone(src);
    checker.Check(src, dst, T::kTypeName);
}

// The list argument carries no data; it is there so that the compiler can deduce the kinds, which
// the fold then checks from left to right.
template <class... T>
void ExpectClonesCopy(CloneChecker& checker, SkillDispTypeList<T...> /*kinds*/) {
    (ExpectCloneCopies<T>(checker), ...);
}

TEST(SkillDispClone, CopiesEveryFieldOfEveryKindSaveTheExceptions) {
    CloneChecker checker;
    ExpectClonesCopy(checker, SkillDispRecordKinds());
    EXPECT_GT(checker.sharedSeen, 0u);
    EXPECT_GT(checker.keptSeen, 0u);
}

TEST(SkillDispClone, KeepsTheCountsOfARepeatTriggerButNotItsEnergyStorageId) {
    SkillRepeatTriggleParam src;
    src.m_triggersNumber = 3;
    src.m_buffStateIdTrigger = 7;
    src.m_energyStorageId = 12;
    SkillRepeatTriggleParam dst;
    dst.Clone(src);
    EXPECT_EQ(dst.m_triggersNumber, 3);
    EXPECT_EQ(dst.m_buffStateIdTrigger, 7);
    EXPECT_EQ(dst.m_energyStorageId, 0);
}

// An empty optional means an absent array, both in the input and in the wanted result, and differs
// from an array that is present with no entries.
struct GroupCase {
    const char* name;
    std::optional<std::vector<int32_t>> dirs;
    std::optional<std::vector<FP>> ratios;
    std::optional<std::vector<int32_t>> parallel;
    std::optional<std::vector<int32_t>> wantDirs;
    std::optional<std::vector<FP>> wantRatios;
    std::optional<std::vector<int32_t>> wantParallel;
};

// The directions set the length of the other two arrays. Three directions with ratios {r1, r2}
// give {r1, r2, 1}, and parallel counts {4} give {4, 0, 0}; longer extras are cut. With absent or
// empty directions, directions and ratios end up absent, while the parallel counts keep what the
// receiver had.
TEST(SkillDispClone, FillsTheFixedDirectionArraysOfABulletGroupToTheDirections) {
    // Both ratios differ from one, the value used for filling, so a filled entry can't be mistaken
    // for a copied one.
    const FP r1 = FP::Half, r2 = FP(2);
    const std::vector<int32_t> receiverParallel{9, 9, 9, 9};
    const GroupCase cases[] = {
        {"short ratios", std::vector<int32_t>{0, 5, 14}, std::vector<FP>{r1, r2}, std::vector<int32_t>{4},
         std::vector<int32_t>{0, 5, 14}, std::vector<FP>{r1, r2, FP::One}, std::vector<int32_t>{4, 0, 0}},
        {"absent extras", std::vector<int32_t>{1, 2}, std::nullopt, std::nullopt, std::vector<int32_t>{1, 2},
         std::vector<FP>{FP::One, FP::One}, std::vector<int32_t>{0, 0}},
        {"long extras", std::vector<int32_t>{3}, std::vector<FP>{r1, r2}, std::vector<int32_t>{5, 6},
         std::vector<int32_t>{3}, std::vector<FP>{r1}, std::vector<int32_t>{5}},
        {"no directions", std::nullopt, std::vector<FP>{r1}, std::vector<int32_t>{1}, std::nullopt, std::nullopt,
         receiverParallel},
        {"empty directions", std::vector<int32_t>{}, std::vector<FP>{r1}, std::vector<int32_t>{1}, std::nullopt,
         std::nullopt, receiverParallel},
    };
    for (const GroupCase& c : cases) {
        SkillBulletGroup src;
        src.m_groupType = SkillBulletFireGroupType::DirFixed;
        src.m_fixedDir = c.dirs;
        src.m_fixDirDamageRatio = c.ratios;
        src.m_fixDirParallelBulletNum = c.parallel;
        SkillBulletGroup dst;
        // The receiver starts with four entries in each array, longer than any source here, so
        // leftovers from an incomplete replacement would show.
        dst.m_fixedDir = std::vector<int32_t>{7, 7, 7, 7};
        dst.m_fixDirDamageRatio = std::vector<FP>{r2, r2, r2, r2};
        dst.m_fixDirParallelBulletNum = receiverParallel;
        dst.Clone(src);
        EXPECT_EQ(dst.m_groupType, SkillBulletFireGroupType::DirFixed) << c.name;
        EXPECT_EQ(dst.m_fixedDir, c.wantDirs) << c.name;
        EXPECT_EQ(dst.m_fixDirDamageRatio, c.wantRatios) << c.name;
        EXPECT_EQ(dst.m_fixDirParallelBulletNum, c.wantParallel) << c.name;
    }
}

TEST(SkillDispClone, LookAlikeFieldsFollowTheirOwnRecordsRules) {
    // A dummy parameter: shared by an effect position, copied by a line effect.
    SkillEffectPosition pos;
    auto dummy = std::make_shared<SkillDummyParam>();
    dummy->m_pos = DummyPoint::DM_FIRE;
    pos.m_dummyParam = dummy;
    pos.m_dirType = SkillEffectDir::DIR_AS_CASTER;
    SkillEffectPosition posCopy;
    posCopy.Clone(pos);
    // Compares addresses, not contents: an equal copy of the dummy parameter would fail.
    EXPECT_EQ(posCopy.m_dummyParam.get(), dummy.get());
    EXPECT_EQ(posCopy.m_dirType, SkillEffectDir::DIR_AS_CASTER);

    SkillElemLineEffect line;
    line.m_dummyParam.m_pos = DummyPoint::DM_FIRE;
    auto mask = std::make_shared<SkillBulletHitLayerMask>();
    mask->m_maskWall = false;
    line.m_raycastMask = mask;
    SkillElemLineEffect lineCopy;
    lineCopy.Clone(line);
    EXPECT_EQ(lineCopy.m_dummyParam.m_pos, DummyPoint::DM_FIRE);
    EXPECT_NE(&lineCopy.m_dummyParam, &line.m_dummyParam);
    EXPECT_EQ(lineCopy.m_raycastMask.get(), mask.get());

    // A facing rule: copied by an effect position (above), not by a damage point position.
    SkillShootPointPosition shootPos;
    // The source values for direction and world position differ from the defaults expected below,
    // so a copy would be noticed. The offset is the contrast, as it must come across.
    shootPos.m_dirType = SkillShootPointDirType::AtkDir;
    shootPos.m_worldPos = TSVector(1, 2, 3);
    shootPos.m_posOffset = TSVector(4, 5, 6);
    SkillShootPointPosition shootCopy;
    shootCopy.Clone(shootPos);
    EXPECT_EQ(shootCopy.m_dirType, SkillShootPointDirType::WorldStatic);
    EXPECT_EQ(shootCopy.m_worldPos, TSVector::zero);
    EXPECT_EQ(shootCopy.m_posOffset, TSVector(4, 5, 6));

    // A health condition: copied by a random hit, not by a self trigger.
    SkillRuleEventHitRandomTriggerHit hit;
    hit.m_hpType = SkillElemRuleHPTriggerType::Below;
    hit.m_triggerHP = FP::Half;
    SkillRuleEventHitRandomTriggerHit hitCopy;
    hitCopy.Clone(hit);
    EXPECT_EQ(hitCopy.m_hpType, SkillElemRuleHPTriggerType::Below);
    EXPECT_EQ(hitCopy.m_triggerHP, FP::Half);
    SkillRuleEventSelfTrigger self;
    self.m_hpType = SkillElemRuleHPTriggerType::Below;
    self.m_triggerHP = FP::Half;
    self.m_intervalTime = FP(3);
    SkillRuleEventSelfTrigger selfCopy;
    selfCopy.Clone(self);
    EXPECT_EQ(selfCopy.m_hpType, SkillElemRuleHPTriggerType::None);
    // 0.1 is the receiver's own default; the source's half must not arrive.
    EXPECT_EQ(selfCopy.m_triggerHP, FP::FromFloat(0.1f));
    EXPECT_EQ(selfCopy.m_intervalTime, FP(3));
}

TEST(SkillDispClone, MakesANewWeightedListOfClonedEntries) {
    SkillRuleEventSelfTrigger src;
    src.m_skillTriggerDataList.emplace(2);
    (*src.m_skillTriggerDataList)[0].m_triggerProbability = 70;
    (*src.m_skillTriggerDataList)[1].m_triggerId = 6;
    (*src.m_skillTriggerDataList)[1].m_triggerProfoundMeaning = true;
    SkillRuleEventSelfTrigger dst;
    // Five entries against the source's two: a size of two afterwards shows that the list was
    // replaced, not appended to or overwritten in part.
    dst.m_skillTriggerDataList.emplace(5);
    dst.Clone(src);
    ASSERT_TRUE(dst.m_skillTriggerDataList);
    ASSERT_EQ(dst.m_skillTriggerDataList->size(), 2u);
    EXPECT_EQ((*dst.m_skillTriggerDataList)[0].m_triggerProbability, 70);
    EXPECT_EQ((*dst.m_skillTriggerDataList)[1].m_triggerId, 6);
    EXPECT_TRUE((*dst.m_skillTriggerDataList)[1].m_triggerProfoundMeaning);

    // An absent list in the source makes the receiver's absent.
    SkillRuleEventSelfTrigger none;
    dst.Clone(none);
    EXPECT_FALSE(dst.m_skillTriggerDataList);
}

TEST(SkillDispClone, AnAbsentConditionClonesToAbsentAndAPresentOneIntoTheReceiversOwn) {
    SkillElemBuff src;
    src.m_buffId = 101;
    SkillElemBuff dst;
    // The receiver owns a condition that the source lacks, so Clone has to drop it and not merely
    // skip the field.
    dst.m_conditionParam = std::make_unique<SkillTriggerConditionParam>();
    dst.Clone(src);
    EXPECT_FALSE(dst.m_conditionParam);
    EXPECT_EQ(dst.m_buffId, 101);

    src.m_conditionParam = std::make_unique<SkillTriggerConditionParam>();
    src.m_conditionParam->m_buffType = 4;
    dst.Clone(src);
    ASSERT_TRUE(dst.m_conditionParam);
    EXPECT_NE(dst.m_conditionParam.get(), src.m_conditionParam.get());
    EXPECT_EQ(dst.m_conditionParam->m_buffType, 4);
    // Remembers the instance made by the previous Clone. The next one must write 5 into this same
    // object, because the receiver creates a nested record only when it has none.
    const SkillTriggerConditionParam* own = dst.m_conditionParam.get();
    src.m_conditionParam->m_buffType = 5;
    dst.Clone(src);
    EXPECT_EQ(dst.m_conditionParam.get(), own);
    EXPECT_EQ(dst.m_conditionParam->m_buffType, 5);
}

TEST(SkillDispClone, ThreeKindsKeepTheReceiversElementBase) {
    SkillElemSeckill src;
    src.m_elemIndex = 4;
    src.m_triggerType = SkillElemTriggerType::TriggerTypeRepeat;
    src.m_randomRate = FP::Half;
    SkillElemSeckill dst;
    dst.m_elemIndex = 9;
    dst.Clone(src);
    EXPECT_EQ(dst.m_elemIndex, 9);
    // The receiver's trigger type was not set, so this is its default and not the source's repeat
    // type. The random rate is copied all the same, being outside the kept base fields.
    EXPECT_EQ(dst.m_triggerType, SkillElemTriggerType::TriggerTypeRange);
    EXPECT_EQ(dst.m_randomRate, FP::Half);

    SkillElemBuff buff;
    buff.m_elemIndex = 4;
    SkillElemBuff buffCopy;
    buffCopy.Clone(buff);
    EXPECT_EQ(buffCopy.m_elemIndex, 4);
}

TEST(SkillDispClone, ACopyOfALoadedElementLeavesTheSharedTreeAlone) {
    testing::FolderSkillDispLoader folder(GC_SKILLDISP_DOC_DIR);
    std::shared_ptr<const SkillDispData> tree = folder.LoadSkillDispData("SkillDisp/11001");
    ASSERT_TRUE(tree && tree->m_allElemBullet);
    const SkillElemBullet& shared = tree->m_allElemBullet->front();
    // A JSON snapshot of the whole tree, taken before the copy is changed, so a write reaching any
    // serialized part of the shared data shows up in the final comparison.
    const nlohmann::json before = SkillDispJsonWriter::Record(*tree);
    auto copy = std::make_unique<SkillElemBullet>();
    copy->Clone(shared);
    copy->m_bulletData.m_seqTimeBulletNum += 2;
    // Edits an array two records deep, where a shallow copy would show. The optional is
    // dereferenced directly, so the first bullet of this document must have fixed directions.
    copy->m_bulletData.m_fireGroup.m_fixedDir->push_back(3);
    copy->m_impactData.m_shootId = 9;
    EXPECT_EQ(SkillDispJsonWriter::Record(*tree), before);
}

// Source and receiver are of the same kind and at their defaults, so the refusal comes from the
// kind itself and not from mismatched types or particular contents.
template <class T>
void ExpectCloneRefused() {
    T src;
    T dst;
    EXPECT_THROW(dst.Clone(src), CloneNotSupported) << T::kTypeName;
}

template <class... T>
void ExpectClonesRefused(SkillDispTypeList<T...> /*kinds*/) {
    (ExpectCloneRefused<T>(), ...);
}

TEST(SkillDispClone, SubElementsAndModifiersAreNeverCopied) {
    ExpectClonesRefused(SkillDispUncopiedKinds());

    // A sub-element copies its own plain fields before its modifiers refuse.
    SkillSubElemBullet src;
    src.m_changeType = SkillBulletModifyType::HitThrough;
    src.m_hitThroughCount = 2;
    SkillSubElemBullet dst;
    // The exception does not roll anything back: fields copied before the throw stay in the
    // receiver, as the two checks below show.
    EXPECT_THROW(dst.Clone(src), CloneNotSupported);
    EXPECT_EQ(dst.m_changeType, SkillBulletModifyType::HitThrough);
    EXPECT_EQ(dst.m_hitThroughCount, 2);
}

TEST(SkillDispClone, RefusesASourceOfAnotherKind) {
    SkillAttackRange range;
    SkillAttackRect rect;
    // The base reference lets a source of another kind be passed, so the mismatch is found at run
    // time. The second pair are both elements, showing that being elements alike is not enough.
    DDataPropertyBase& receiver = range;
    EXPECT_THROW(receiver.Clone(rect), CloneNotSupported);
    SkillElemBullet bullet;
    SkillElemEffect effect;
    DDataPropertyBase& element = bullet;
    EXPECT_THROW(element.Clone(effect), CloneNotSupported);
}

}  // namespace
}  // namespace BattleCore
