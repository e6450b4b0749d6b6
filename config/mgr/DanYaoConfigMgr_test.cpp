/*
 * Checks the pill manager's use limits, bonus records, copies and type filter. The fixture's two
 * helpers turn short number lists into table bytes in the loader, and a test calls them before it
 * makes its manager. The band and bonus cases sit on and beside the limits, where an off-by-one
 * would show. The last test joins a pill with its bonus record to check that attributes and rates
 * line up by position.
 */
#include "config/mgr/DanYaoConfigMgr.h"

#include <algorithm>

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class DanYaoConfigMgrTest : public testing::ConfigMgrTest {
protected:
    // Each row reads pill, lowest level, highest level, use limit, and the order given is the
    // order on file, which decides between overlapping bands.
    void Bands(std::initializer_list<std::array<uint32_t, 4>> rows) {
        // The rows live in `owned` just until the table bytes are made; `list` merely points at
        // them.
        std::vector<std::unique_ptr<DanYaoMaxUseCntConfig>> owned;
        std::vector<const DanYaoMaxUseCntConfig*> list;
        for (const auto& r : rows) {
            owned.push_back(std::make_unique<DanYaoMaxUseCntConfig>());
            owned.back()->DanYaoItemID = r[0];
            owned.back()->MinLv = r[1];
            owned.back()->MaxLv = r[2];
            owned.back()->MaxUseCnt = r[3];
            list.push_back(owned.back().get());
        }
        loader.files["DanYaoMaxUseCntConfig"] = testing::TableBytes<DanYaoMaxUseCntConfig>(list);
    }
    // Records are written in the order of the thresholds given, so a test must pass them ascending
    // for the manager's walk to work.
    void Bonuses(uint32_t pill, std::initializer_list<uint32_t> thresholds) {
        std::vector<std::unique_ptr<SameDanYaoAttrAddConfig>> owned;
        std::vector<const SameDanYaoAttrAddConfig*> list;
        for (uint32_t t : thresholds) {
            owned.push_back(std::make_unique<SameDanYaoAttrAddConfig>());
            owned.back()->DanYaoItemID = pill;
            owned.back()->UseCnt = t;
            // The rates are the same in each record, so tests tell records apart by threshold. The
            // three values differ, which makes a rate read from the wrong position visible.
            owned.back()->AddRate = {0.5f, 0.0f, 0.25f};
            list.push_back(owned.back().get());
        }
        loader.files["SameDanYaoAttrAddConfig"] = testing::TableBytes<SameDanYaoAttrAddConfig>(list);
    }
    // -1 marks a null result; an unsigned threshold widened to 64 bits cannot take that value.
    static int64_t Threshold(const SameDanYaoAttrAddConfig* r) { return r ? static_cast<int64_t>(r->UseCnt) : -1; }
};

TEST_F(DanYaoConfigMgrTest, UseLimitOfTheFirstBandHoldingTheLevel) {
    // The third band overlaps the first two and is filed after them, so its 99 must never appear:
    // level 15 gives 5. Levels 20 and 21 test the inclusive ends where two bands meet.
    Bands({{7, 1, 20, 5}, {7, 21, 40, 10}, {7, 15, 30, 99}, {8, 0, 100, 3}});
    DanYaoConfigMgr mgr;
    struct Case {
        uint32_t pill;
        int32_t level;
        uint32_t limit;
    };
    // Level 0 lies below pill 7's first band but inside pill 8's, which starts at 0. Level -1
    // would look like a huge level if it were made unsigned. Pill 9 has no bands at all.
    for (const Case& c : {Case{7, 20, 5}, Case{7, 21, 10}, Case{7, 41, 0}, Case{7, 15, 5}, Case{7, 0, 0},
                          Case{7, -1, 0}, Case{8, 0, 3}, Case{9, 10, 0}}) {
        EXPECT_EQ(mgr.GetDanYaoItemLimitCnt(c.pill, c.level), c.limit) << c.pill << " " << c.level;
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(DanYaoConfigMgrTest, BonusRecordOfTheGreatestThresholdNotAboveTheUseCount) {
    Bonuses(7, {10, 20, 30});
    DanYaoConfigMgr mgr;
    struct Case {
        uint32_t uses;
        int64_t threshold;
    };
    // Each threshold is tried exactly and one use below it: 19 still gives 10, and 20 moves on to
    // 20. Nothing applies below 10, and 1000 stays with the last record.
    for (const Case& c : {Case{0, -1}, Case{9, -1}, Case{10, 10}, Case{19, 10}, Case{20, 20}, Case{29, 20},
                          Case{30, 30}, Case{1000, 30}}) {
        EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfg(7, c.uses)), c.threshold) << c.uses;
    }
    EXPECT_EQ(mgr.GetSameDanYaoAttrAddCfg(8, 10), nullptr);
}

// With one record, 1 and 9 uses already get the bonus of threshold 10, whereas 9 uses give null
// when a pill has several. Only 0 uses give none, because that test comes first.
TEST_F(DanYaoConfigMgrTest, ASingleBonusRecordAppliesFromTheFirstUse) {
    Bonuses(7, {10});
    DanYaoConfigMgr mgr;
    EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfg(7, 0)), -1);
    EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfg(7, 1)), 10);
    EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfg(7, 9)), 10);
    EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfg(7, 10)), 10);
    EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfg(7, 500)), 10);
}

TEST_F(DanYaoConfigMgrTest, CopiesMayBeReorderedWithoutTouchingTheTable) {
    Bonuses(7, {10, 20, 30});
    Bands({{7, 1, 2, 3}});
    DanYaoConfigMgr mgr;
    std::optional<std::vector<const SameDanYaoAttrAddConfig*>> copy = mgr.GetSameDanYaoAttrAddCfgs(7);
    ASSERT_TRUE(copy);
    // If this reached the table, the walk for 25 uses would meet threshold 30 first and return
    // null rather than the record of 20.
    std::reverse(copy->begin(), copy->end());
    EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfg(7, 25)), 20);
    // A second call makes a new copy, again in file order.
    EXPECT_EQ(Threshold(mgr.GetSameDanYaoAttrAddCfgs(7)->front()), 10);
    EXPECT_FALSE(mgr.GetSameDanYaoAttrAddCfgs(8));
    EXPECT_EQ(mgr.GetDanYaoMaxItemCntCfgs(7)->size(), 1u);
    EXPECT_FALSE(mgr.GetDanYaoMaxItemCntCfgs(8));
}

TEST_F(DanYaoConfigMgrTest, PillsByIdAndType) {
    Put<DanYaoConfig>({[](auto& r) {
                           r.DanYaoItemID = 7;
                           r.Type = 1;
                           r.AttrList[0].DataType = 1;
                           r.AttrList[0].Value = 5.0f;
                           r.AttrList[1].DataType = 1;
                           r.AttrList[1].Value = 3.0f;
                       },
                       [](auto& r) {
                           r.DanYaoItemID = 8;
                           r.Type = 2;
                       },
                       [](auto& r) {
                           r.DanYaoItemID = 9;
                           r.Type = 1;
                       }});
    Bonuses(7, {4});
    DanYaoConfigMgr mgr;
    EXPECT_EQ(mgr.GetDanYaoCfgList().size(), 3u);
    std::vector<const DanYaoConfig*> type1 = mgr.GetDanYaoCfgListByType(1);
    ASSERT_EQ(type1.size(), 2u);
    // Pills 7 and 9 have type 1, so the second entry being 9 shows that pill 8 is skipped and file
    // order kept.
    EXPECT_EQ(type1[1]->DanYaoItemID, 9u);
    EXPECT_TRUE(mgr.GetDanYaoCfgListByType(3).empty());
    // No type equals -1, and a negative argument must give an empty list rather than match by
    // wrapping.
    EXPECT_TRUE(mgr.GetDanYaoCfgListByType(-1).empty());
    EXPECT_EQ(mgr.GetDanYaoCfg(10), nullptr);
    EXPECT_EQ(Errors("get config ResDef.DanYaoConfig failed, key: 10!"), 1);

    // The pill data module's sum for one attribute: value x uses x (1 + the bonus rate at its position).
    const DanYaoConfig* pill = mgr.GetDanYaoCfg(7);
    // Pill 7 has a single record, so it would apply from the first use; 4 is also its own
    // threshold.
    const SameDanYaoAttrAddConfig* bonus = mgr.GetSameDanYaoAttrAddCfg(7, 4);
    ASSERT_NE(bonus, nullptr);
    float sum = 0;
    // The same index picks the attribute and its rate. The first gives 5 * 4 * 1.5 = 30 and the
    // second 3 * 4 * 1 = 12, which makes 42.
    for (size_t i = 0; i < pill->AttrList.size(); ++i) {
        if (pill->AttrList[i].DataType == 1) sum += pill->AttrList[i].Value * 4 * (1 + bonus->AddRate[i]);
    }
    // An exact float comparison works here because these values and their products are represented
    // without rounding.
    EXPECT_EQ(sum, 42.0f);
}

}  // namespace
}  // namespace KyvGame
