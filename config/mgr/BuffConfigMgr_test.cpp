/*
 * Checks how buff bundles are assembled, when the files are read and how many bytes the records
 * take. The tables must be in the loader before a manager is constructed, because the constructor
 * reads them and builds the bundles. Look-ups afterwards show what the constructor kept or left
 * out.
 */
#include "config/mgr/BuffConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class BuffConfigMgrTest : public testing::ConfigMgrTest {
protected:
    // Writes the stack table from pairs of buff id and stack count. A second call replaces the
    // whole table, so one call must list all the pairs a test needs.
    void Stacks(std::initializer_list<std::pair<int32_t, int32_t>> buffAndStack) {
        std::vector<std::unique_ptr<BuffAttrConfig>> owned;
        std::vector<const BuffAttrConfig*> list;
        for (const auto& [buff, stack] : buffAndStack) {
            owned.push_back(std::make_unique<BuffAttrConfig>());
            owned.back()->BuffID = buff;
            owned.back()->StackNum = stack;
            owned.back()->DurTime = static_cast<float>(stack);
            list.push_back(owned.back().get());
        }
        loader.files["BuffAttrConfig"] = testing::TableBytes<BuffAttrConfig>(list);
    }
};

TEST_F(BuffConfigMgrTest, StackRowsRunFromOneUpToTheFirstGap) {
    Put<BuffConfig>({[](auto& r) {
                         r.BuffID = 1;
                         r.BuffVisualID = 70;
                     },
                     [](auto& r) { r.BuffID = 2; },
                     [](auto& r) {
                         r.BuffID = 3;
                         r.BuffVisualID = 71;
                     }});
    // Buff 1 lacks stack 3, so its row for 4 is never reached; buff 2 lacks stack 1, so it gets no
    // rows at all; buff 3 has exactly one.
    Stacks({{1, 1}, {1, 2}, {1, 4}, {2, 2}, {2, 3}, {3, 1}});
    Put<BuffVisualConfig>({[](auto& r) {
        r.BuffVisualID = 70;
        r.EndEffect.Effect = "end";
    }});
    BuffConfigMgr mgr;
    const BuffConfigClient* buff = mgr.GetBuffConfig(1);
    ASSERT_NE(buff, nullptr);
    ASSERT_EQ(buff->listAttrConfig.size(), 2u);
    struct Case {
        int32_t stacks, row;
    };
    // Counts past the gap stay on row 2, even 4, which has a row in the file; 0 and -3 fall back
    // to row 1.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{3, 2}, Case{4, 2}, Case{100, 2}, Case{0, 1}, Case{-3, 1}}) {
        EXPECT_EQ(buff->FindAttr(c.stacks)->StackNum, c.row) << c.stacks;
    }
    EXPECT_EQ(mgr.GetBuffVisualConfig(1)->EndEffect.Effect, "end");
    // A buff whose rows start at stack 2 is left out.
    EXPECT_EQ(mgr.GetBuffConfig(2), nullptr);
    EXPECT_EQ(Errors("Inalid buff config, no attr config, BuffID[2]"), 1);
    // A visual id without a row leaves the bundle without a visual.
    ASSERT_NE(mgr.GetBuffConfig(3), nullptr);
    EXPECT_EQ(mgr.GetBuffVisualConfig(3), nullptr);
    // An unknown buff gives the same null as a bundle without a visual, so callers cannot tell the
    // two apart by this getter.
    EXPECT_EQ(mgr.GetBuffVisualConfig(9), nullptr);
}

TEST_F(BuffConfigMgrTest, EveryFileIsReadWhenTheManagerIsCreated) {
    // One buff with a stack-1 row is enough to take the constructor's loop through a complete
    // bundle.
    Put<BuffConfig>({[](auto& r) { r.BuffID = 1; }});
    Stacks({{1, 1}});
    Put<BuffStateForbidRule>({[](auto& r) {
        r.StateID = 5;
        r.MoveForbid = 1;
    }});
    BuffConfigMgr mgr;
    // Counted before any getter is called, so the loads can only come from the constructor;
    // exactly 1 also rules out a second read.
    for (const char* file : {"BuffConfig", "BuffAttrConfig", "BuffStateForbidRule", "BuffVisualConfig"}) {
        EXPECT_EQ(loader.loads[file], 1) << file;
    }
    EXPECT_EQ(mgr.GetBuffForbidRule(5)->MoveForbid, 1);
    EXPECT_EQ(mgr.GetBuffForbidRule(6), nullptr);
}

TEST_F(BuffConfigMgrTest, RecordsHoldTheirFixedArraysOnFile) {
    // A default record is enough, since the fixed arrays take their full space even when nothing
    // is set: the four attributes alone make 4 * 7 = 28 bytes.
    auto attr = std::make_unique<BuffAttrConfig>();
    // BuffID, StackNum, DurTime, RemoveWhenDie, damage data (i32, 3 floats), tick (float, u8),
    // 4 attributes of 7 bytes, function (i32, 8 floats), 2 global ids.
    EXPECT_EQ(testing::RecordBytes(*attr).size(), 4u + 4 + 4 + 1 + 16 + 5 + 28 + 36 + 8);
    auto visual = std::make_unique<BuffVisualConfig>();
    // Id, two effects and the end effect (empty path, 3 offsets, a byte, duration, layer, scale), the
    // death rule.
    EXPECT_EQ(testing::RecordBytes(*visual).size(), 4u + 3 * (5 + 12 + 1 + 4 + 4 + 4) + 4);
    // The sizes add up to 106 bytes for the stack row, 4 + 3 * 30 + 4 = 98 for the visual with its
    // paths empty, and 27 for this one.
    auto global = std::make_unique<BuffGlobalAttrConfig>();
    EXPECT_EQ(testing::RecordBytes(*global).size(), 4u + 7 + 16);
}

}  // namespace
}  // namespace KyvGame
