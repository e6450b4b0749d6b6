/*
 * Checks the signed resource keys of ActivityExtraCfgMgr and the row groups of BubbleConfigMgr.
 * Each test fills its tables through Put, creates the manager and then compares both the rows
 * found and the number of error lines, so it pins which misses are logged and which stay silent.
 */
#include "config/mgr/ActivityExtraCfgMgr.h"

#include "config/mgr/BubbleConfigMgr.h"
#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

using ActivityExtraCfgMgrTest = testing::ConfigMgrTest;

TEST_F(ActivityExtraCfgMgrTest, ResourceIdsAreSignedKeysWithTheSameBits) {
    Put<LoginActResConfig>({[](auto& r) {
                                r.ActResID = -2;
                                r.TabName = "login";
                            },
                            [](auto& r) { r.ActResID = 3; }});
    Put<LianXuChargeResConfig>({[](auto& r) {
        r.ActResID = 3;
        r.RechargeMoney = 98;
    }});
    Put<StarUpRewardResConfig>({[](auto& r) {
        r.ActResID = 3;
        r.HeroID = 7;
    }});
    Put<SaleGiftResConfig>({[](auto& r) {
        r.ActResID = 3;
        r.ShopBg = "bg";
    }});
    Put<UpActivityResConfig>({[](auto& r) {
        r.ActivityID = 30;
        r.TitleImage = "title";
    }});
    ActivityExtraCfgMgr mgr;
    // 4294967294 is 2^32 - 2, the unsigned form of the -2 stored above.
    EXPECT_EQ(mgr.GetLoginActResCfg(4294967294u)->TabName, "login");
    EXPECT_EQ(mgr.GetLianXuActResCfg(3)->RechargeMoney, 98);
    EXPECT_EQ(mgr.GetStarUpRewardActResCfg(3)->HeroID, 7u);
    EXPECT_EQ(mgr.GetSaleGiftActResCfg(3)->ShopBg, "bg");
    EXPECT_EQ(mgr.GetUpActivityResConfig(30)->TitleImage, "title");
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(mgr.GetLoginActResCfg(5), nullptr);
    // The miss is repeated on purpose: the count of 2 below shows that every call logs it, not
    // just the first.
    EXPECT_EQ(mgr.GetLoginActResCfg(5), nullptr);
    EXPECT_EQ(Errors("get config ResDef.LoginActResConfig failed, key: 5!"), 2);
    EXPECT_EQ(mgr.GetSaleGiftActResCfg(4294967295u), nullptr);
    // The line prints the key after the cast, so 4294967295 shows up as -1.
    EXPECT_EQ(Errors("get config ResDef.SaleGiftResConfig failed, key: -1!"), 1);
}

TEST_F(ActivityExtraCfgMgrTest, BubbleGroupsKeepFileOrder) {
    // A row of group 2 sits between those of group 1, so the expected 5, 6, 7 shows that a group
    // gathers rows that aren't adjacent.
    Put<BubbleWeightConfig>({[](auto& r) {
                                 r.TalkGroupID = 1;
                                 r.TalkID = 5;
                             },
                             [](auto& r) {
                                 r.TalkGroupID = 2;
                                 r.TalkID = 9;
                             },
                             [](auto& r) {
                                 r.TalkGroupID = 1;
                                 r.TalkID = 6;
                             },
                             [](auto& r) {
                                 r.TalkGroupID = 1;
                                 r.TalkID = 7;
                             }});
    Put<BubbleTriggerConfig>({[](auto& r) {
        r.TriggerID = 4;
        r.TalkGroupID = 1;
        r.DelayTime = 2;
    }});
    Put<BubbleTalkConfig>({[](auto& r) {
        r.TalkID = 5;
        r.TalkContent = "hello";
        r.IsRotate = 1;
    }});
    BubbleConfigMgr mgr;
    const auto* group = mgr.GetBubbleWeightConfigsById(1);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->size(), 3u);
    EXPECT_EQ((*group)[0]->TalkID, 5);
    EXPECT_EQ((*group)[1]->TalkID, 6);
    EXPECT_EQ((*group)[2]->TalkID, 7);
    // A group without rows is a silent null, unlike the missing talk at the end of this test.
    EXPECT_EQ(mgr.GetBubbleWeightConfigsById(3), nullptr);
    EXPECT_EQ(Errors(), 0);
    EXPECT_EQ(mgr.GetTriggerCfgById(4)->DelayTime, 2);
    EXPECT_EQ(mgr.GetTalkCfgById(5)->TalkContent, "hello");
    // Talk 6 is listed in group 1 but has no talk row; the group keeps it all the same, so callers
    // can meet this null.
    EXPECT_EQ(mgr.GetTalkCfgById(6), nullptr);
    EXPECT_EQ(Errors("get config ResDef.BubbleTalkConfig failed, key: 6!"), 1);
}

}  // namespace
}  // namespace KyvGame
