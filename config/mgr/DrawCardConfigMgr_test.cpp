/*
 * Checks the pool look-ups against rows put in by hand, with a hook playing the server's list of
 * open pools and a local ParamConfigMgr naming the paid one.
 */
#include "config/mgr/DrawCardConfigMgr.h"

#include <set>

#include "config/mgr/MgrTestUtil.h"
#include "config/mgr/ParamConfigMgr.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class DrawCardConfigMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // Pools 1, 3 and 4 share tab 5 and pool 2 sits alone on tab 6.
        Put<BootyPoolConfig>({[](auto& r) {
                                  r.BootyPoolID = 1;
                                  r.TabID = 5;
                              },
                              [](auto& r) {
                                  r.BootyPoolID = 2;
                                  r.TabID = 6;
                              },
                              [](auto& r) {
                                  r.BootyPoolID = 3;
                                  r.TabID = 5;
                              },
                              [](auto& r) {
                                  r.BootyPoolID = 4;
                                  r.TabID = 5;
                              }});
        Put<FuncParamConfig>({[](auto& r) {
            r.FuncID = static_cast<int32_t>(FuncIdDef::PayDrawCardPoolID);
            r.FuncVal = 2;
        }});
    }
};

TEST_F(DrawCardConfigMgrTest, SameTabListsTheOpenPoolsOfTheTab) {
    // Pool 2 is open but on the wrong tab, and pool 4 is on the tab but closed, so each half of
    // the filter has a row that fails it alone.
    std::set<uint32_t> open = {1, 3, 2};
    // The hook holds the local set by reference, so it may be called only while this test body
    // runs.
    ConfigHooks::IsBootyPoolOpen = [&](uint32_t id) { return open.contains(id); };
    ParamConfigMgr params;
    DrawCardConfigMgr mgr(&params);
    std::vector<const BootyPoolConfig*> tab = mgr.GetSameTabBootyPoolConfigList(4);
    ASSERT_EQ(tab.size(), 2u);
    EXPECT_EQ(tab[0]->BootyPoolID, 1u);
    EXPECT_EQ(tab[1]->BootyPoolID, 3u);
    // Pool 9 has no record, so the tab is unknown; the one logged line comes from looking up the
    // pool itself.
    EXPECT_TRUE(mgr.GetSameTabBootyPoolConfigList(9).empty());
    EXPECT_EQ(Errors("get config ResDef.BootyPoolConfig failed, key: 9!"), 1);
    EXPECT_EQ(mgr.GetPayDrawCardConfig()->BootyPoolID, 2u);
}

TEST_F(DrawCardConfigMgrTest, PreviewsAndAccumulatedRewards) {
    // Group 2 is put in before group 1, which shows that the preview list keeps file order and is
    // not sorted.
    Put<ChouKaPreviewRewardConfig>({[](auto& r) {
                                        r.CardPoolID = 1;
                                        r.CardGroupID = 2;
                                    },
                                    [](auto& r) {
                                        r.CardPoolID = 1;
                                        r.CardGroupID = 1;
                                    }});
    Put<ChouKaAccumulativeAwardConfig>({[](auto& r) {
        r.DrawCardPoolID = 1;
        r.AccumulativeCnt = 50;
    }});
    ParamConfigMgr params;
    DrawCardConfigMgr mgr(&params);
    ASSERT_NE(mgr.GetChouKaPreviewRewardLst(1), nullptr);
    EXPECT_EQ((*mgr.GetChouKaPreviewRewardLst(1))[0]->CardGroupID, 2u);
    EXPECT_EQ(mgr.GetChouKaPreviewRewardLst(2), nullptr);
    EXPECT_EQ(mgr.GetAccumulativeAwardCfg(1)->AccumulativeCnt, 50u);
    // The missing preview list of pool 2 logged nothing, whereas the missing award record below
    // logs one line.
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(mgr.GetAccumulativeAwardCfg(2), nullptr);
    EXPECT_EQ(Errors(), 1);
}

}  // namespace
}  // namespace KyvGame
