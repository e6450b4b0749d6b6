// The login reward window over the login-reward data: only configured days are shown, the big day is
// the last one, claimed days are marked, and the button with nothing to claim only tips.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "features/shop/LoginRewardDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/signin/LoginRewardUI.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame::WelfareTest {
namespace {

class LoginRewardWindowTest : public WelfareFixture {
protected:
    void TearDown() override {
        LoginRewardDataMgr::Instance().OnRoleLogout();
        WelfareFixture::TearDown();
    }
    // `days` configured days; `states` (day, state) of the data.
    static void Push(uint32_t days, const std::vector<std::pair<uint32_t, uint8_t>>& states) {
        auto cfg = std::make_unique<net::CSLoginAwardCfg>();
        for (uint32_t d = 1; d <= days; ++d) {
            net::CSLoginAwardCfgEntry& e = cfg->CfgList[cfg->CfgNum++];
            e.Day = d;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = 2;
            e.BootyAwardList.AwardItem[0].AwardItemCnt = 100 * d;
        }
        LoginRewardDataMgr::Instance().SaveServerCfg(cfg.get());
        auto data = std::make_unique<net::CSLoginAwardData>();
        for (auto [day, st] : states) {
            data->DataList[data->Num].Day = day;
            data->DataList[data->Num++].State = st;
        }
        LoginRewardDataMgr::Instance().SaveServerData(data.get());
    }
    LoginRewardUI* Open() {
        LoginRewardUIController::ShowLoginRewardUI();
        Frame();
        Frame();
        return Window<LoginRewardUI>();
    }
    static bool ColourIs(const Engine::Text* t, const char* hex) {
        const Engine::Color want = UICommonCfg::ParseColor(hex);
        return t && t->color().r == want.r && t->color().g == want.g && t->color().b == want.b;
    }
};

TEST_F(LoginRewardWindowTest, ShowsTheConfiguredDaysWithTheLastOneBig) {
    Push(5, {{1, 1}, {2, 0}});
    LoginRewardUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->TopItems().size(), 4u);
    EXPECT_TRUE(ui->BottomItems().empty()) << "the fifth day is the big one";
    EXPECT_TRUE(Shown(ui->m_goLastItem.get()));
    struct Case {
        size_t index;
        bool received;
        const char* colour;
    };
    for (const Case& c : {Case{0, true, "8027ae"}, Case{1, false, "a45500"}, Case{2, false, "a45500"}}) {
        LoginRewardItem* item = ui->TopItems()[c.index];
        EXPECT_EQ(Shown(item->c.m_imgRecv.get()), c.received) << c.index;
        EXPECT_TRUE(ColourIs(item->c.m_textDay.get(), c.colour)) << c.index;
        EXPECT_EQ(TextOf(item->c.m_textDayNum.get()), std::to_string(c.index + 1));
    }
}

TEST_F(LoginRewardWindowTest, NothingToClaimOnlyTipsAndNoConfigurationHidesTheBigDay) {
    Push(0, {});
    LoginRewardUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->TopItems().empty());
    EXPECT_FALSE(Shown(ui->m_goLastItem.get()));
    Press(ui->m_btnRecv.get());
    Frame();
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), "暂无可领取的奖励");
}

}  // namespace
}  // namespace KyvGame::WelfareTest
