// The function preview window over the sample function table: previewed rows in order, the
// under-construction mark, the unlock condition of a closed function and the claim of an open one.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace KyvGame::WelfareTest
