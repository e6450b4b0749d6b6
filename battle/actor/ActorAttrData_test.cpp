/*
 * Pins down the arithmetic of attribute modifiers with small numbers that can be checked by hand.
 * The parameterised cases push modifiers through a list and compare the final attack, while the
 * other tests cover list order, clamping and flooring, skipped config rows, conversion rules and
 * merging of whole lists. Expected values are exact, since the battle maths is fixed point and a
 * change in rounding or layer order should show up as a failure.
 */
#include "battle/actor/ActorAttrData.h"

#include <gtest/gtest.h>

namespace BattleCore {
namespace {

using T = ActorAttrDataType;
using A = ActorAttrAddType;

// One is 2^32 in raw form, so 2^30 is exactly 0.25. Powers of two keep the expected products free
// of rounding.
constexpr FP Quarter = FP::FromRaw(1LL << 30);

struct Mod {
    A add;
    FP value;
    int32_t priority = 0;
};

// listSize is checked next to the final value because it shows whether modifiers were merged or
// merely applied one after the other.
struct LayerCase {
    const char* name;
    int32_t base;
    std::vector<Mod> mods;
    int32_t expected;
    size_t listSize;
};

class AttrLayers : public testing::TestWithParam<LayerCase> {};

TEST_P(AttrLayers, FinalAttackFromMergedLayers) {
    const LayerCase& c = GetParam();
    ActorAttrImpactMgr mgr("test");
    for (const Mod& m : c.mods) {
        ActorAttrImpactData d;
        d.UpdateData(T::Atk, m.add, m.value);
        // UpdateData does not touch the priority, so it is set on its own.
        d.m_priority = m.priority;
        mgr.MergeAttrImpactAct(d);
    }
    EXPECT_EQ(mgr.listEffect().size(), c.listSize);
    ActorAttrData data;
    // The base value is written straight into the record, which RefreshFinalAttr then changes in
    // place.
    data.Atk = c.base;
    mgr.RefreshFinalAttr(data);
    EXPECT_EQ(data.Atk, c.expected);
}

// Sum percents add first: 100 × (1 + 0.25 + 0.25) = 150. Multiplying percents merge as 0.5 + 0.5 ×
// 1.5 = 1.25, giving 225. With the absolute layer first, (100 + 50) × 1.5 = 225, where the order
// of adding would give 200. Two sum percents kept apart by priority apply in turn: 100 to 125,
// then 156.25, floored to 156.
INSTANTIATE_TEST_SUITE_P(
    Cases, AttrLayers,
    testing::Values(
        LayerCase{"two_sum_percents_add", 100, {{A::SUM_PERCENT_VAL, Quarter}, {A::SUM_PERCENT_VAL, Quarter}}, 150, 1},
        LayerCase{"two_mul_percents_compound", 100, {{A::MUL_PERCENT_VAL, FP::Half}, {A::MUL_PERCENT_VAL, FP::Half}}, 225, 1},
        LayerCase{"absolute_before_percent_whatever_the_order",
                  100,
                  {{A::SUM_PERCENT_VAL, FP::Half}, {A::ABSOLUTE_VAL, FP(50)}},
                  225,
                  2},
        // (10 + 1) × 1.5 = 16.5 → 16; × 1.5 = 24; × 1.25 = 30.
        LayerCase{"four_layers_floored_after_each",
                  10,
                  {{A::SUM_OTHER_PERCENT_VAL, Quarter},
                   {A::MUL_PERCENT_VAL, FP::Half},
                   {A::SUM_PERCENT_VAL, FP::Half},
                   {A::ABSOLUTE_VAL, FP(1)}},
                  30,
                  4},
        // The later, lower-priority one goes in front and is not merged with the first.
        LayerCase{"higher_priority_first_is_not_merged",
                  100,
                  {{A::SUM_PERCENT_VAL, Quarter, 5}, {A::SUM_PERCENT_VAL, Quarter, 1}},
                  156,
                  2},
        LayerCase{"unknown_add_type_dropped", 100, {{A::INVAL_VAL, FP(7)}}, 100, 1}),
    [](const testing::TestParamInfo<LayerCase>& i) { return std::string(i.param.name); });

// The four additions end as two entries: the one with priority 2 stays alone, although the last
// modifier is of the same kind and nearer to it in priority.
TEST(ActorAttrImpactMgr, PriorityOrderAndMergeWithinRun) {
    ActorAttrImpactMgr mgr("test");
    auto add = [&](A a, FP v, int32_t prio) {
        ActorAttrImpactData d;
        d.UpdateData(T::Atk, a, v);
        d.m_priority = prio;
        mgr.MergeAttrImpactAct(d);
    };
    add(A::ABSOLUTE_VAL, FP(1), 2);
    // Lower priority than the existing entry, so it is inserted in front.
    add(A::ABSOLUTE_VAL, FP(2), 0);
    add(A::ABSOLUTE_VAL, FP(4), 0);  // merges into the priority-0 entry met first
    // A higher priority merges into the first entry of its kind visited before the stop.
    add(A::ABSOLUTE_VAL, FP(8), 3);
    ASSERT_EQ(mgr.listEffect().size(), 2u);
    // 2 + 4 + 8; the merged entry keeps its own priority of 0, not that of the newcomer.
    EXPECT_EQ(mgr.listEffect()[0]->m_value, FP(14));
    EXPECT_EQ(mgr.listEffect()[0]->m_priority, 0);
    EXPECT_EQ(mgr.listEffect()[1]->m_value, FP(1));
    EXPECT_EQ(mgr.listEffect()[1]->m_priority, 2);
}

TEST(ActorAttrData, ClampedSpeedsAndFlooredIntegers) {
    ActorAttrData d;
    d.SetAttr(T::AtkSpeed, FP(-1));
    // Raw values are compared because 0.1 is not exact: it is held as 429496730, and eight times
    // that is 3435973840.
    EXPECT_EQ(d.AtkSpeed().RawValue(), -3435973840LL);
    // The stored value stays at -1; the clamp works on reading only.
    EXPECT_EQ(d.SourceAtkSpeed, FP(-1));
    d.SetAttr(T::AtkSpeed, FP(6));
    EXPECT_EQ(d.GetAttr(T::AtkSpeed), FP(5));
    d.SetAttr(T::MoveSpeedAdditiveRate, FP(-1));
    EXPECT_EQ(d.MoveSpeedAdditiveRate().RawValue(), -1288490190LL);

    d.SetAttr(T::MaxHP, FP(10) + FP(9) * FP::EN1);
    EXPECT_EQ(d.MaxHP, 10);
    // A negative fraction tells flooring from truncation, which would give 0.
    d.SetAttr(T::MaxHP, -FP::Half);
    EXPECT_EQ(d.MaxHP, -1);
    EXPECT_EQ(d.GetAttr(T::MaxHP), FP(-1));

    // This attribute has no field behind it, so the set is dropped and the modifier below must
    // leave the others alone.
    d.SetAttr(T::ExtraFeatherDropNum, FP(3));
    EXPECT_EQ(d.GetAttr(T::ExtraFeatherDropNum), FP::Zero);
    ActorAttrImpactData feather;
    feather.UpdateData(T::ExtraFeatherDropNum, A::ABSOLUTE_VAL, FP(3));
    ActorAttrData before;
    // The record cannot be copied, so Set takes the snapshot.
    before.Set(d);
    d.CalImpact(feather);
    for (T t : {T::Atk, T::MaxHP, T::AtkSpeed, T::Shield}) EXPECT_EQ(d.GetAttr(t), before.GetAttr(t));
}

TEST(ActorAttrImpactMgr, ConfigRecordsWithZeroValueOrTypeAreSkipped) {
    ActorAttrImpactMgr mgr("test");
    std::array<ResAttrImpactData, 3> rows;
    rows[0].DataType = 1;
    rows[0].AddType = 1;
    rows[0].Value = FP::Zero;  // skipped even with an additive value
    rows[1].DataType = 0;
    rows[1].AddType = 1;
    rows[1].Value = FP(5);
    rows[2].DataType = 2;
    rows[2].AddType = 1;
    rows[2].Value = FP(5);
    // The additive 10 goes to each row that is kept; only the third is, with 5 + 10 = 15.
    mgr.AddAttrImpact(std::span<const ResAttrImpactData>(rows), FP(10));
    ASSERT_EQ(mgr.listEffect().size(), 1u);
    EXPECT_EQ(mgr.listEffect()[0]->m_dataType, T::MaxHP);
    EXPECT_EQ(mgr.listEffect()[0]->m_value, FP(15));
}

// Steps are cut toward zero: 250 / 100 gives 2 steps of 0.01, and -250 gives -2, where flooring
// would give -3.
TEST(ActorAttrData, ConversionRules) {
    struct Case {
        int32_t addAtk;
        uint32_t addType;
        FP expectedCrit;
    };
    // Every 100 attack adds 0.01 crit ratio (absolute), or 0.5 of the crit ratio (percent).
    const Case cases[] = {
        {250, 1, FP(2) * FP::EN2},
        {99, 1, FP::Zero},
        {-250, 1, FP(-2) * FP::EN2},
        {200, 2, FP(1) + FP(1) * FP::Half * FP(2)},  // 1 + 1 × (2 × 0.5)
    };
    for (const Case& c : cases) {
        ActorAttrData d;
        // The percent case needs a non-zero start, since a share of zero would show nothing.
        d.CritAtkRatio = FP(1) * (c.addType == 2 ? FP::One : FP::Zero);
        // Attribute 1 is Atk and 12 is CritAtkRatio.
        d.AddAttrCharacteristic({1, FP(100), 12, c.addType, c.addType == 2 ? FP::Half : FP::EN2});
        ActorAttrImpactData atk;
        // Attack starts at zero, so the change seen by the rule equals addAtk.
        atk.UpdateData(T::Atk, A::ABSOLUTE_VAL, FP(c.addAtk));
        d.CalImpact(atk);
        EXPECT_EQ(d.Atk, c.addAtk);
        EXPECT_EQ(d.CritAtkRatio, c.expectedCrit) << c.addAtk;
    }
}

TEST(ActorAttrData, PercentConversionLeavesPendingAdditionForTheTarget) {
    ActorAttrData d;
    d.CritAtkRatio = FP(2);
    d.AddAttrCharacteristic({1, FP(100), 12, 2, FP::Half});
    ActorAttrImpactData atk;
    atk.UpdateData(T::Atk, A::ABSOLUTE_VAL, FP(100));
    d.CalImpact(atk);
    EXPECT_EQ(d.CritAtkRatio, FP(3));  // 2 + 2 × 0.5
    ASSERT_EQ(d.RemainMultiAddAttr().count(T::CritAtkRatio), 1u);
    // The share itself is stored, not the amount of 1 it has already added.
    EXPECT_EQ(d.RemainMultiAddAttr().at(T::CritAtkRatio), FP::Half);

    // A later change of the target first applies the pending share, then drops it.
    ActorAttrImpactData crit;
    crit.UpdateData(T::CritAtkRatio, A::ABSOLUTE_VAL, FP(1));
    d.CalImpact(crit);
    EXPECT_EQ(d.CritAtkRatio, FP(6));  // (3 + 1) × 1.5
    EXPECT_TRUE(d.RemainMultiAddAttr().empty());

    // Set copies values only: the rules stay.
    ActorAttrData base;
    // A fresh record holds zeros, so Set also resets the crit ratio.
    d.Set(base);
    EXPECT_EQ(d.CritAtkRatio, FP::Zero);
    ASSERT_NE(d.AttrCharacteristics(), nullptr);
    EXPECT_EQ(d.AttrCharacteristics()->size(), 1u);
}

TEST(ActorAttrImpactMgr, MergedListsAndGlobalEvaluation) {
    ActorAttrImpactMgr a("a"), b("b");
    a.AddAttrImpact(T::Atk, A::ABSOLUTE_VAL, FP(10));
    b.AddAttrImpact(T::Atk, A::ABSOLUTE_VAL, FP(5));
    b.AddAttrImpact(T::Atk, A::SUM_PERCENT_VAL, FP::Half);
    std::unique_ptr<ActorAttrImpactMgr> merged;
    const auto& list = ActorAttrImpactMgr::MergeAttrImpactList({&a, &b}, merged);
    // The two absolute values merge across the lists; the percent is another kind and keeps its
    // own entry.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(merged->Name(), "inner_merge_list");
    EXPECT_EQ(list[0]->m_value, FP(15));
    // The sources keep their own modifiers.
    EXPECT_EQ(a.listEffect()[0]->m_value, FP(10));

    // Plain pointers to modifiers owned elsewhere, used up before the next merge clears the
    // result.
    std::vector<const ActorAttrImpactData*> global;
    for (const auto& e : list) global.push_back(e.get());
    // 15 + 7.5 = 22.5, with no flooring in the global evaluation.
    EXPECT_EQ(ActorAttrImpactMgr::RefreshGlobalFinalAttr(global), FP(15) + FP(15) * FP::Half);

    // Reusing the result clears it first.
    ActorAttrImpactMgr* same = merged.get();
    ActorAttrImpactMgr::MergeAttrImpactList({&a}, merged);
    EXPECT_EQ(merged.get(), same);
    EXPECT_EQ(merged->listEffect().size(), 1u);

    int calls = 0;
    a.SetChanged([&] { ++calls; });
    a.SetDirty();
    EXPECT_EQ(calls, 1);
    // Removal goes by the object's address, not by equal content.
    a.RmvAttrImpact(a.listEffect()[0].get());
    EXPECT_TRUE(a.listEffect().empty());
}

}  // namespace
}  // namespace BattleCore
