/*
 * Checks key building, duplicate keys, early exits and first-match scans of the head tables. Each
 * test puts its rows in before it builds the manager, then compares what the getters return with
 * the number of logged errors. The load counter shows whether a getter touched its table.
 */
#include "config/mgr/HeadConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

using HeadConfigMgrTest = testing::ConfigMgrTest;

TEST_F(HeadConfigMgrTest, OwnHeadsAreKeyedByIdAndSex) {
    // Sex 2 comes first, so the look-up by id alone further down can tell "first row wins" from
    // "lowest sex wins".
    Put<HeadConfig>({[](auto& r) {
                         r.HeadID = 1001;
                         r.Sex = 2;
                         r.Icon = "h2";
                     },
                     [](auto& r) {
                         r.HeadID = 1001;
                         r.Sex = 1;
                         r.Icon = "h1";
                     }});
    HeadConfigMgr mgr;
    EXPECT_EQ(mgr.GetHeadCfg(1001ull * 4294967296ull + 2)->Icon, "h2");
    EXPECT_EQ(mgr.GetHeadCfg(1001ull * 4294967296ull + 1)->Icon, "h1");
    EXPECT_EQ(mgr.GetHeadCfg(1001ull * 4294967296ull + 3), nullptr);
    // 4299262263299 is 1001 * 4294967296 + 3, the packed key that was just missed.
    EXPECT_EQ(Errors("get config ResDef.HeadConfig failed, key: 4299262263299!"), 1);
    // By id alone the two sexes share a key: the first row keeps it.
    EXPECT_EQ(mgr.GetHeadRankCfg(1001)->Icon, "h2");
    // The message counts rows from 1, so row 2 is the sex 1 entry that lost its key.
    EXPECT_EQ(Errors("配置表: HeadConfig 第2行 有重复键值: 1001 "), 1);
    // The duplicate is missing from the raw list too, not just from the index.
    EXPECT_EQ(mgr.DicRankHeadCfg().RawList().size(), 1u);
    EXPECT_EQ(mgr.DicHeadCfg().RawList().size(), 2u);
}

TEST_F(HeadConfigMgrTest, FramesBelowOneAreNullWithoutALookUp) {
    Put<HeadFrameConfig>({[](auto& r) { r.HeadFrameID = 1; }});
    HeadConfigMgr mgr;
    EXPECT_EQ(mgr.GetHeadFrameCfg(0), nullptr);
    EXPECT_EQ(mgr.GetHeadFrameCfg(-5), nullptr);
    // Zero loads also shows that building the manager does not read the table.
    EXPECT_EQ(loader.loads["HeadFrameConfig"], 0);
    EXPECT_EQ(Errors(), 0);
    EXPECT_NE(mgr.GetHeadFrameCfg(1), nullptr);
    EXPECT_EQ(mgr.GetHeadFrameCfg(2), nullptr);
    // The one error belongs to id 2.
    EXPECT_EQ(Errors(), 1);
}

TEST_F(HeadConfigMgrTest, DefaultChatFrameAndTitleByItem) {
    Put<ChatFrameConfig>({[](auto& r) {
                              r.ChatFrameID = 1;
                              r.ActiveType = 1;
                          },
                          [](auto& r) {
                              r.ChatFrameID = 2;
                              r.ActiveType = 2;
                          },
                          [](auto& r) {
                              r.ChatFrameID = 3;
                              // Rows 3 and 4 both qualify, so the result 3 shows that file order
                              // decides.
                              r.ActiveType = 0;
                          },
                          [](auto& r) {
                              r.ChatFrameID = 4;
                              r.ActiveType = 0;
                          }});
    Put<TitleConfig>({[](auto& r) {
                          r.TitleID = 1;
                          // Has the item number 50 but another ActiveType, so the search for item
                          // 50 must pass over it.
                          r.ActiveType = 2;
                          r.ActiveParam = {50, 1, 0, 0};
                      },
                      [](auto& r) {
                          r.TitleID = 2;
                          r.ActiveType = 1;
                          r.ActiveParam = {50, 1, 0, 0};
                      },
                      [](auto& r) {
                          r.TitleID = 3;
                          r.ActiveType = 1;
                          r.ActiveParam = {50, 2, 0, 0};
                      }});
    HeadConfigMgr mgr;
    EXPECT_EQ(mgr.GetChatSelfDefaultFrameCfg(true)->ChatFrameID, 3);
    EXPECT_EQ(mgr.GetChatSelfDefaultFrameCfg(false)->ChatFrameID, 3);
    EXPECT_EQ(mgr.GetTitleConfigByActiveId(50)->TitleID, 2u);
    EXPECT_EQ(mgr.GetTitleConfigByActiveId(51), nullptr);
    EXPECT_EQ(mgr.GetTitleFrameCfg(3)->ActiveParam[1], 2);
    EXPECT_EQ(mgr.GetChatFrameCfg(2)->ActiveType, 2);
    // The failed search for item 51 is included here: a scan without a match logs nothing.
    EXPECT_EQ(Errors(), 0);

    loader.files.clear();
    // Built after the files are cleared, this manager finds no rows, so both scans end in null.
    HeadConfigMgr empty;
    EXPECT_EQ(empty.GetChatSelfDefaultFrameCfg(true), nullptr);
    EXPECT_EQ(empty.GetTitleConfigByActiveId(50), nullptr);
}

}  // namespace
}  // namespace KyvGame
