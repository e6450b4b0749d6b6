/*
 * Runs the parameter manager against tables built in memory. The fixture turns rows into table
 * bytes and hands them to its loader, so each test fills the tables first and constructs its
 * manager afterwards. The float parameters and the battle options come from separate tables, and
 * the tests check both the values read and the error lines logged on the way.
 */
#include "config/mgr/ParamConfigMgr.h"

#include <cmath>
#include <limits>

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using ResDef::BattleParamConfig;
using ResDef::FuncParamConfig;

class ParamConfigMgrTest : public testing::ConfigMgrTest {
protected:
    // TableBytes gets raw pointers, so `owned` has to keep the rows alive until it returns. The
    // rows sit on the heap, so their addresses hold while the vector grows.
    void Params(std::initializer_list<std::pair<int32_t, float>> rows) {
        std::vector<std::unique_ptr<FuncParamConfig>> owned;
        std::vector<const FuncParamConfig*> list;
        for (const auto& [id, val] : rows) {
            owned.push_back(std::make_unique<FuncParamConfig>());
            owned.back()->FuncID = id;
            owned.back()->FuncVal = val;
            list.push_back(owned.back().get());
        }
        loader.files["FuncParamConfig"] = testing::TableBytes<FuncParamConfig>(list);
    }
};

TEST_F(ParamConfigMgrTest, IntegerFormTruncatesTowardZeroAndClamps) {
    Params({{1, 2.9f}, {2, -2.9f}, {3, 0.99f}, {4, 7.0f}, {5, 3e9f}, {6, -3e9f}, {7, std::nanf("")}});
    ParamConfigMgr mgr;
    struct Case {
        int32_t id;
        int32_t expected;
    };
    // Truncation and flooring part ways at -2.9, which gives -2 and not -3. 3e9 lies above the
    // int32 maximum of 2147483647 and so stops there, and NaN reads as 0.
    for (const Case& c : {Case{1, 2}, Case{2, -2}, Case{3, 0}, Case{4, 7}, Case{5, std::numeric_limits<int32_t>::max()},
                          Case{6, std::numeric_limits<int32_t>::min()}, Case{7, 0}}) {
        EXPECT_EQ(mgr.GetIntParam(c.id), c.expected) << c.id;
    }
    EXPECT_EQ(mgr.GetFloatParam(1), 2.9f);
    // The float form is not clamped: this is row 5, whose integer form stops at the int32 maximum.
    EXPECT_EQ(mgr.GetFloatParam(ResDef::FuncIdDef::SelectSvrGroupSpan), 3e9f);
    EXPECT_EQ(mgr.GetFloatParam(ResDef::FuncIdDef::FirstGuideLevelID), 0.0f);
}

TEST_F(ParamConfigMgrTest, AnIdWithoutARowReadsAsZeroOrNullSilently) {
    Params({{1, 5.0f}});
    ParamConfigMgr mgr;
    EXPECT_EQ(mgr.GetIntParam(999), 0);
    EXPECT_EQ(mgr.GetFloatParam(999), 0.0f);
    EXPECT_EQ(mgr.GetBattleParam(999), nullptr);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ParamConfigMgrTest, TheLaterRowOfAnIdReplacesTheEarlier) {
    // The row of 239 stands between the two rows of 238, so the replacement does not depend on the
    // repeated rows being neighbours.
    Params({{238, 10.0f}, {239, 1.0f}, {238, 30.0f}});
    Put<BattleParamConfig>({[](auto& r) {
                                r.FuncID = 1;
                                r.TotalCnt = 3;
                            },
                            [](auto& r) {
                                r.FuncID = 1;
                                r.TotalCnt = 5;
                            }});
    ParamConfigMgr mgr;
    EXPECT_EQ(mgr.GetIntParam(ResDef::FuncIdDef::HeroMaxLevel), 30);
    ASSERT_NE(mgr.GetBattleParam(ResDef::BattleParamFuncIdDef::VIPReRandSkillCnt), nullptr);
    EXPECT_EQ(mgr.GetBattleParam(1)->TotalCnt, 5);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ParamConfigMgrTest, BattleOptionsLoadWithoutTheParameterFile) {
    Put<BattleParamConfig>({[](auto& r) {
        r.FuncID = 7;
        r.TotalCnt = 2;
        r.Func.ArrFuncParam = {4, 5, 6};
    }});
    ParamConfigMgr mgr;
    EXPECT_EQ(mgr.GetIntParam(1), 0);
    const BattleParamConfig* row = mgr.GetBattleParam(ResDef::BattleParamFuncIdDef::AddStepCnt);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->TotalCnt, 2);
    EXPECT_EQ(row->Func.ArrFuncParam[2], 6);
}

TEST_F(ParamConfigMgrTest, AnUnreadableFileLeavesItsMapEmptyAndNothingIsThrown) {
    Params({{1, 5.0f}});
    std::vector<uint8_t>& file = loader.files["FuncParamConfig"];
    file[15] = 3;  // the head announces three rows; the file holds one
    // The second table is intact, which shows that the failure stays within the map of the broken
    // one.
    Put<BattleParamConfig>({[](auto& r) { r.FuncID = 2; }});
    ParamConfigMgr mgr;
    // Row 1 is complete in the file, yet it reads as 0: a table that fails part way contributes
    // none of its rows.
    EXPECT_EQ(mgr.GetIntParam(1), 0);
    EXPECT_NE(mgr.GetBattleParam(2), nullptr);
    // The reader's own line, then the one that says what is wrong with the file.
    EXPECT_EQ(Errors("FuncParamConfig"), 2);
    EXPECT_EQ(Errors("解析资源容器失败: FuncParamConfig, 类型:FuncParamConfig, Ret:PB_ERR_READ_BUFF_INSUFFIX"), 1);
    // The file holds one row, so row 2 is the first that cannot be read.
    EXPECT_EQ(Errors("ends inside row 2 of 3"), 1);
}

}  // namespace
}  // namespace KyvGame
