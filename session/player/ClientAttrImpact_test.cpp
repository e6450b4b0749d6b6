/*
 * Pins down the numbers of the impact collector and both attribute records: how impacts merge,
 * which rows are dropped, in what order layers apply and which ids each record holds. Most cases
 * feed a fresh manager and look at its list or at a record it refreshed; the role record is also
 * driven directly through its setters.
 */
#include "session/player/ClientAttrImpact.h"

#include <gtest/gtest.h>

#include <array>

#include "config/schema/ResCommon.h"
#include "protocol/schema/ActorAttr.h"

namespace KyvGame {
namespace {

using DT = ActorAttrDataType;
using AT = ActorAttrAddType;

// Fills the three fields the collector reads, with raw ids as a table row carries them; add type 1
// is the absolute one.
void SetRow(ResDef::ResAttrImpactData& r, int16_t type, uint8_t add, float value) {
    r.DataType = type;
    r.AddType = add;
    r.Value = value;
}

// The compound pair gives 0.1 + 1.1 × 0.2 = 0.32 and the summed pair 0.3. The two kinds stay
// separate entries in order of first arrival, and the impact without a data type leaves no third
// one.
TEST(ClientAttrImpactTest, KindsMergeAsTheyArrive) {
    ActorAttrImpactMgr mgr("merge");
    mgr.AddAttrImpact(DT::Atk, AT::MUL_PERCENT_VAL, 0.1f);
    mgr.AddAttrImpact(DT::Atk, AT::MUL_PERCENT_VAL, 0.2f);
    mgr.AddAttrImpact(DT::Atk, AT::SUM_PERCENT_VAL, 0.1f);
    mgr.AddAttrImpact(DT::Atk, AT::SUM_PERCENT_VAL, 0.2f);
    mgr.AddAttrImpact(DT::None, AT::ABSOLUTE_VAL, 5.0f);
    ASSERT_EQ(mgr.listEffect().size(), 2u);
    EXPECT_FLOAT_EQ(mgr.listEffect()[0].m_value, 0.32f);
    EXPECT_FLOAT_EQ(mgr.listEffect()[1].m_value, 0.3f);
}

// The first two cases both reach 150 + 15 = 165, whichever kind arrived first. In the third, the
// two 0.1 merge to 0.21 and 165 × 1.21 = 199.65 truncates to 199. The last goes 100, 150, 225.
TEST(ClientAttrImpactTest, LayersApplyInFixedOrderWithIntegersTruncated) {
    struct Case {
        const char* name;
        std::vector<std::tuple<AT, float>> impacts;
        int32_t atk;
    };
    const std::vector<Case> cases = {
        {"absolute then relative", {{AT::ABSOLUTE_VAL, 100}, {AT::ABSOLUTE_VAL, 50}, {AT::SUM_PERCENT_VAL, 0.1f}}, 165},
        {"relative first", {{AT::SUM_PERCENT_VAL, 0.1f}, {AT::ABSOLUTE_VAL, 150}}, 165},
        {"two multiplied", {{AT::ABSOLUTE_VAL, 150}, {AT::SUM_PERCENT_VAL, 0.1f}, {AT::MUL_PERCENT_VAL, 0.1f},
                            {AT::MUL_PERCENT_VAL, 0.1f}}, 199},
        {"other percent between", {{AT::ABSOLUTE_VAL, 100}, {AT::SUM_OTHER_PERCENT_VAL, 0.5f},
                                   {AT::SUM_PERCENT_VAL, 0.5f}}, 225},
    };
    for (const Case& c : cases) {
        ActorAttrImpactMgr mgr(c.name);
        for (const auto& [add, v] : c.impacts) mgr.AddAttrImpact(DT::Atk, add, v);
        // A new record per case, since a refresh adds to whatever the record already holds.
        HeroActorAttrData attr;
        mgr.RefreshFinalAttr(attr);
        EXPECT_EQ(attr.Atk, c.atk) << c.name;
    }
}

TEST(ClientAttrImpactTest, RecordsBelowTheThresholdAndTheMinusFlag) {
    std::array<ResDef::ResAttrImpactData, 3> rows;
    // Dropped although the ratio of 2 would lift it to 0.0018: the raw value is what counts. The
    // next row sits exactly on the threshold and stays, and the third has no data type.
    SetRow(rows[0], 1, 1, 0.0009f);
    SetRow(rows[1], 2, 1, 0.001f);
    SetRow(rows[2], 0, 1, 9.0f);
    ActorAttrImpactMgr mgr("rows");
    mgr.AddAttrImpact(rows, 2.0f);
    ASSERT_EQ(mgr.listEffect().size(), 1u);
    EXPECT_EQ(mgr.listEffect()[0].m_dataType, DT::MaxHP);
    EXPECT_FLOAT_EQ(mgr.listEffect()[0].m_value, 0.002f);

    // Same value and flag for both rows, so the differing signs show that only attack speed is
    // negated.
    ResDef::ResAttrImpactData speed, atk;
    SetRow(speed, 5, 1, 0.2f);
    SetRow(atk, 1, 1, 0.2f);
    ActorAttrImpactMgr minus("minus");
    minus.AddAttrImpact(speed, true);
    minus.AddAttrImpact(atk, true);
    EXPECT_FLOAT_EQ(minus.GetOneTypeData(DT::AtkSpeed)->m_value, -0.2f);
    EXPECT_FLOAT_EQ(minus.GetOneTypeData(DT::Atk)->m_value, 0.2f);
}

// The second impact is folded into the first, so its own address is not in the list and removing
// it leaves the merged entry. Only the address of the listed element takes it out.
TEST(ClientAttrImpactTest, RemovingAnAbsorbedImpactRemovesNothing) {
    ActorAttrImpactMgr mgr("rmv");
    mgr.AddAttrImpact(DT::Atk, AT::ABSOLUTE_VAL, 1);
    ActorAttrImpactData absorbed;
    absorbed.UpdateData(DT::Atk, AT::ABSOLUTE_VAL, 2);
    mgr.MergeAttrImpact(absorbed);
    mgr.RmvAttrImpact(&absorbed);
    ASSERT_EQ(mgr.listEffect().size(), 1u);
    mgr.RmvAttrImpact(&mgr.listEffect()[0]);
    EXPECT_TRUE(mgr.listEffect().empty());
}

TEST(ClientAttrImpactTest, RoleAttributesKeepTheirSourcesAndClampTheSpeeds) {
    GameActorAttrData attr;
    attr.SetAttr(1, 99.9f);
    // Neither id is one that SetAttr accepts: 14 has no field, and 50 has one but is closed to
    // this setter.
    attr.SetAttr(14, 5);
    attr.SetAttr(50, 5);
    attr.SetAttr(5, 7.5f);
    EXPECT_EQ(attr.Atk, 99);
    EXPECT_EQ(attr.GetValueByKey(14), 0);
    EXPECT_EQ(attr.MagazinesNum, 0);
    EXPECT_FLOAT_EQ(attr.AtkSpeed(), 5.0f);
    EXPECT_FLOAT_EQ(attr.GetValueByKey(5), 7.5f);
    // Covers the lower bound; this raw -3 is also what must survive the full record set below.
    attr.SetAttr(5, -3);
    EXPECT_FLOAT_EQ(attr.AtkSpeed(), -0.001f);

    net::CSActorAttrData record;
    record.Atk = 10;
    record.MaxHp = 20;
    record.AtkSpeed = 1.5f;
    record.MoveSpeed = 3;
    attr.Set(record);
    EXPECT_EQ(attr.MaxHP, 20);
    EXPECT_FLOAT_EQ(attr.MoveSpeed, 3.0f);
    // The full record leaves the speed of the last key-value update.
    EXPECT_FLOAT_EQ(attr.SourceAtkSpeed, -3.0f);
}

// One absolute 2.5 per id tells the field types apart: integer fields read back 2, float fields
// 2.5, and ids 14 and 58, which have no field, read 0.
TEST(ClientAttrImpactTest, HeroRecordReadsEveryHeldType) {
    HeroActorAttrData attr;
    ActorAttrImpactMgr mgr("types");
    for (int32_t t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 50, 51, 52, 53, 54, 55, 56, 57, 58})
        mgr.AddAttrImpact(static_cast<DT>(t), AT::ABSOLUTE_VAL, 2.5f);
    mgr.RefreshFinalAttr(attr);
    EXPECT_EQ(attr.GetValueByAttrID(1), 2.0f);
    EXPECT_EQ(attr.GetValueByAttrID(55), 2.0f);
    EXPECT_EQ(attr.GetValueByAttrID(57), 2.5f);
    EXPECT_EQ(attr.GetValueByAttrID(14), 0.0f);
    EXPECT_EQ(attr.GetValueByAttrID(58), 0.0f);
}

}  // namespace
}  // namespace KyvGame
