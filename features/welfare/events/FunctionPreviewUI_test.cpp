// The function preview window over the sample function table: previewed rows in order, the
// under-construction mark, the unlock condition of a closed function, the claim of an open one, and
// rows whose reward is taken sorted last.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "features/guide/FuncOpenMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/events/FunctionPreviewUI.h"
#include "config/schema/Param.h"

namespace KyvGame::WelfareTest {
namespace {

class FunctionPreviewTest : public WelfareFixture {
protected:
    FunctionPreviewUI* Open() {
        Mgr().ShowWindowAsync<FunctionPreviewUI>();
        Frame();
        Frame();
        return Window<FunctionPreviewUI>();
    }
};

TEST_F(FunctionPreviewTest, RowsShowTheirStateAndOnlyAnOpenBuiltOneOffersItsReward) {
    struct Case {
        const char* name;
        bool ladderOpen;
        bool get, openTip, award;
    };
    for (const Case& c : {Case{"ladder closed", false, false, true, true}, Case{"ladder open", true, true, false, true}}) {
        closedFuncs.clear();
        if (!c.ladderOpen) closedFuncs.insert(901);
        FunctionPreviewUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        ASSERT_EQ(ui->Items().size(), 2u);
        // By preview order: the guild (1) before the ladder (2).
        FunctionPreviewItem* guild = ui->Items()[0];
        FunctionPreviewItem* ladder = ui->Items()[1];
        ASSERT_EQ(guild->Cfg()->FuncID, 902u);
        EXPECT_TRUE(Shown(guild->m_goDeveloping.get())) << c.name;
        EXPECT_FALSE(Shown(guild->m_goAward.get()));
        EXPECT_FALSE(Shown(guild->m_btnGet.get())) << "under construction, open or not";
        EXPECT_FALSE(Shown(guild->m_textOpenTip.get()));
        EXPECT_EQ(Shown(ladder->m_btnGet.get()), c.get) << c.name;
        EXPECT_EQ(Shown(ladder->m_textOpenTip.get()), c.openTip) << c.name;
        EXPECT_EQ(Shown(ladder->m_goAward.get()), c.award) << c.name;
        EXPECT_FALSE(Shown(ladder->m_goReceived.get()));
        EXPECT_EQ(TextOf(ladder->m_textTitle.get()), "天梯争霸");
        ui->Close();
        Frame();
    }
}

TEST_F(FunctionPreviewTest, ARowWhoseRewardIsTakenSortsAfterTheOthersAndShowsItReceived) {
    FuncOpenMgr& funcs = FuncOpenMgr::Instance();
    funcs.OnRoleLogout();
    FunctionPreviewUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    auto opened = [&funcs](std::vector<int32_t> taken) {
        auto res = std::make_unique<net::CSGuideFuncOpenedRes>();
        for (int32_t id : taken) {
            net::CSFuncOpenEntry& e = res->FuncOpenedList[static_cast<size_t>(res->FuncOpenedCnt++)];
            e.FuncOpenID = id;
            e.AwardTime = 5;
        }
        funcs.CheckOpenList(*res);
    };
    auto order = [ui] {
        std::vector<uint32_t> ids;
        for (FunctionPreviewItem* item : ui->Items()) ids.push_back(item->Cfg()->FuncID);
        return ids;
    };
    ASSERT_EQ(order(), (std::vector<uint32_t>{902, 901}));
    // The guild's reward taken: it goes after the ladder, whose reward is not.
    opened({902});
    EXPECT_EQ(order(), (std::vector<uint32_t>{901, 902}));
    EXPECT_TRUE(Shown(ui->Items()[0]->m_btnGet.get()));
    EXPECT_FALSE(Shown(ui->Items()[1]->m_goReceived.get())) << "still under construction";
    // Both taken: back to the preview order; the ladder shows it received, with no get button.
    opened({902, 901});
    ASSERT_EQ(order(), (std::vector<uint32_t>{902, 901}));
    EXPECT_TRUE(Shown(ui->Items()[1]->m_goReceived.get()));
    EXPECT_FALSE(Shown(ui->Items()[1]->m_btnGet.get()));
    ui->Close();
    Frame();
    funcs.OnRoleLogout();
}

}  // namespace
}  // namespace KyvGame::WelfareTest
