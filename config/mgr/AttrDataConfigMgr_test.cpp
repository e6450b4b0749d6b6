/*
 * Checks the attribute look-ups, the two filtered lists, the sorted combine list and the handling
 * of duplicate ids. The fixture puts four attribute rows whose ids are out of order and whose
 * icons and panel types differ, so that each filter and each ordering gives a different result.
 * Tests that need other rows put their own before they create the manager.
 */
#include "config/mgr/AttrDataConfigMgr.h"

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class AttrDataConfigMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // id, small icon, panel type, in file order
        Put<AttrDataConfig>({[](auto& r) {
                                 r.AttrID = 5;
                                 r.AttrName = "speed";
                                 r.AttrPanelShowType = 1;
                             },
                             [](auto& r) {
                                 r.AttrID = 1;
                                 r.AttrName = "power";
                                 r.smallIcon = "p1";
                             },
                             [](auto& r) {
                                 r.AttrID = 2;
                                 r.AttrPanelShowType = 1;
                                 // An icon that is set but empty must count as no icon, just like
                                 // the unset one of row 5.
                                 r.smallIcon = "";
                             },
                             [](auto& r) {
                                 r.AttrID = 3;
                                 r.AttrPanelShowType = 3;
                                 r.smallIcon = "p3";
                             }});
    }
    static std::vector<int32_t> Ids(const std::vector<const AttrDataConfig*>& list) {
        std::vector<int32_t> ids;
        for (const AttrDataConfig* r : list) ids.push_back(r->AttrID);
        return ids;
    }
};

TEST_F(AttrDataConfigMgrTest, NamesAndTheManagersOwnMissLine) {
    AttrDataConfigMgr mgr;
    EXPECT_EQ(mgr.GetAttributeNameByAttrId(5), "speed");
    // The enum overload casts to the id, and Atk reaches row 1.
    EXPECT_EQ(mgr.GetAttrDataConfigByAttrID(ActorAttrDataType::Atk)->AttrName, "power");
    EXPECT_EQ(mgr.GetAttributeNameByAttrId(9), "");
    EXPECT_EQ(Errors("get config ResDef.AttrDataConfig fail id 9!"), 1);
    // The total is also 1, so the miss didn't log the table's usual line on top of the manager's
    // own.
    EXPECT_EQ(Errors(), 1);
}

TEST_F(AttrDataConfigMgrTest, TabsKeepFileOrderAndPanelsSortById) {
    AttrDataConfigMgr mgr;
    // Rows 5 and 2 drop out for lack of an icon; row 1 stays although its panel type was never
    // set.
    EXPECT_EQ(Ids(mgr.GetShowAttrCfg()), (std::vector<int32_t>{1, 3}));
    // The file order of the rows with a panel type is 5, 2, 3, so this result needs the sort.
    EXPECT_EQ(Ids(mgr.GetAllShowAttrCfg()), (std::vector<int32_t>{2, 3, 5}));
    EXPECT_NE(&mgr.GetAttrCombineShowCfgLst(), nullptr);
}

TEST_F(AttrDataConfigMgrTest, CombineListIsSortedOnceAndHandedOutItself) {
    Put<AttrCombineShowCfg>({[](auto& r) {
                                 r.CombineID = 3;
                                 r.FixedValueAtrrID = 1;
                             },
                             [](auto& r) {
                                 r.CombineID = 1;
                                 r.FixedValueAtrrID = 2;
                             },
                             [](auto& r) {
                                 r.CombineID = 2;
                                 r.FixedValueAtrrID = 3;
                             }});
    AttrDataConfigMgr mgr;
    const auto& list = mgr.GetAttrCombineShowCfgLst();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0]->CombineID, 1);
    EXPECT_EQ(list[2]->CombineID, 3);
    // Equal addresses show that the second call returns the same list, not a sorted copy.
    EXPECT_EQ(&mgr.GetAttrCombineShowCfgLst(), &list);
}

TEST_F(AttrDataConfigMgrTest, ShowChangeRowsHoldTenEntriesOnFile) {
    auto row = std::make_unique<AttrShowChangeConfig>();
    row->AttrID = 4;
    // Index 9 is the last of the ten entries, so finding it again after the round trip shows that
    // the whole array was read.
    row->ChangeInfo[9].HeroID = 77;
    row->ChangeInfo[9].ShowAttrID = 8;
    // 4 bytes for AttrID and ten entries of 8 bytes, a HeroID and a ShowAttrID each, make 4 + 10 *
    // 8 = 84.
    EXPECT_EQ(testing::RecordBytes(*row).size(), 84u);
    loader.files["AttrShowChangeConfig"] = testing::TableBytes<AttrShowChangeConfig>({row.get()});
    AttrDataConfigMgr mgr;
    ASSERT_NE(mgr.GetAttrShowChangeCfg(4), nullptr);
    EXPECT_EQ(mgr.GetAttrShowChangeCfg(4)->ChangeInfo[9].HeroID, 77u);
    EXPECT_EQ(mgr.GetAttrShowChangeCfg(5), nullptr);
    EXPECT_EQ(Errors("get config ResDef.AttrShowChangeConfig failed, key: 5!"), 1);
}

TEST_F(AttrDataConfigMgrTest, ADuplicateIdKeepsTheFirstRowInBothViews) {
    // These rows take the place of the fixture's; otherwise id 3 would appear in the panel list
    // below.
    Put<AttrDataConfig>({[](auto& r) {
                             r.AttrID = 5;
                             r.AttrName = "first";
                             r.AttrPanelShowType = 1;
                         },
                         [](auto& r) {
                             r.AttrID = 5;
                             r.AttrName = "second";
                             r.AttrPanelShowType = 1;
                         },
                         [](auto& r) {
                             r.AttrID = 2;
                             r.AttrPanelShowType = 1;
                         }});
    AttrDataConfigMgr mgr;
    EXPECT_EQ(mgr.GetAttributeNameByAttrId(5), "first");
    // The list is built from RawList, not from the keyed view, so this shows that the second row
    // with id 5 was dropped there too.
    EXPECT_EQ(Ids(mgr.GetAllShowAttrCfg()), (std::vector<int32_t>{2, 5}));
    // The line names row 2, the place of the duplicate counted from 1, and its key 5.
    EXPECT_EQ(Errors("配置表: AttrDataConfig 第2行 有重复键值: 5 "), 1);
}

}  // namespace
}  // namespace KyvGame
