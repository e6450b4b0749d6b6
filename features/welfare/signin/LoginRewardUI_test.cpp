// The login reward window over the login-reward data: only configured days are shown, the big day is
// the last one, claimed days are marked, the button with nothing to claim only tips, opening notes the
// time, and a Taiwan claim of day two tells the platform before the claim goes.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "core/services/BaseConfigInfo.h"
#include "core/services/UIUtil.h"
#include "engine/ui/Graphic.h"
#include "features/shop/LoginRewardDataMgr.h"
#include "features/shop/ShopTestFakes.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/signin/LoginRewardUI.h"
#include "platform/SDKLib.h"
#include "platform/WukLibNative.h"
#include "platform/bridge/JavaBridge.h"
#include "platform/standin/StandinJavaBridge.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/datacenter/RoleLogoutTestUtil.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"
#include "ui/common/UICommonCfg.h"
#include "ui/framework/kit/TextEffects.h"
#include "ui/framework/kit/UIUtilImp.h"

namespace KyvGame::WelfareTest {
namespace {

// Drives the real window through the data manager's singleton. That singleton outlives each test,
// so TearDown empties it before the base fixture goes down.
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
            // CfgNum serves as write position and count at once: day 1 goes into slot 0 and leaves
            // CfgNum at 1.
            net::CSLoginAwardCfgEntry& e = cfg->CfgList[cfg->CfgNum++];
            e.Day = d;
            e.BootyAwardList.AwardItemCnt = 1;
            e.BootyAwardList.AwardItem[0].AwardItemType = 2;
            // Gives each day its own amount, so day 3 awards 300.
            e.BootyAwardList.AwardItem[0].AwardItemCnt = 100 * d;
        }
        LoginRewardDataMgr::Instance().SaveServerCfg(cfg.get());
        auto data = std::make_unique<net::CSLoginAwardData>();
        for (auto [day, st] : states) {
            // Both lines write the same slot; Num moves on only with the second.
            data->DataList[data->Num].Day = day;
            data->DataList[data->Num++].State = st;
        }
        LoginRewardDataMgr::Instance().SaveServerData(data.get());
    }
    // Showing is asynchronous, so two frames run before the window is looked up. The tests assert
    // that the result is not null before using it.
    LoginRewardUI* Open() {
        LoginRewardUIController::ShowLoginRewardUI();
        Frame();
        Frame();
        return Window<LoginRewardUI>();
    }
    static bool ColourIs(const Engine::Text* t, const char* hex) { return t && ColourIs(t->color(), hex); }
    // Compares red, green and blue and leaves alpha out. The expected value comes from the same
    // ParseColor the window uses, so exact equality holds.
    static bool ColourIs(Engine::Color c, const char* hex) {
        const Engine::Color want = UICommonCfg::ParseColor(hex);
        return c.r == want.r && c.g == want.g && c.b == want.b;
    }
};

TEST_F(LoginRewardWindowTest, ShowsTheConfiguredDaysWithTheLastOneBig) {
    // Five days make index 4 the big one, so indexes 0 to 3 fill the top row and none is left for
    // the bottom. Day 1 is claimed, day 2 claimable, and days 3 to 5 have no state entry.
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
    // Index 2 is day 3, which has no state entry and must look unclaimed like day 2.
    for (const Case& c : {Case{0, true, "8027ae"}, Case{1, false, "a45500"}, Case{2, false, "a45500"}}) {
        LoginRewardItem* item = ui->TopItems()[c.index];
        EXPECT_EQ(Shown(item->c.m_imgRecv.get()), c.received) << c.index;
        EXPECT_TRUE(ColourIs(item->c.m_textDay.get(), c.colour)) << c.index;
        EXPECT_EQ(TextOf(item->c.m_textDayNum.get()), std::to_string(c.index + 1));
    }
}

TEST_F(LoginRewardWindowTest, NothingToClaimOnlyTipsAndNoConfigurationHidesTheBigDay) {
    // A configuration with no days gives a last index of -1: no small item is made and the big
    // slot is hidden.
    Push(0, {});
    LoginRewardUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_TRUE(ui->TopItems().empty());
    EXPECT_FALSE(Shown(ui->m_goLastItem.get()));
    // The press must reach the handler although the button is grey, because the tip comes from
    // there.
    Press(ui->m_btnRecv.get());
    Frame();
    ASSERT_FALSE(Tips().empty());
    EXPECT_EQ(Tips().back(), "暂无可领取的奖励");
}

TEST_F(LoginRewardWindowTest, TheTitleHasItsGradientAndEachNameItsQualityOutlineWithTheRainbowForSeven) {
    // Has to be registered before the window opens, since OnCreate and FillDay set the gradient
    // and the outline through DUIUitl.
    WukGame::DUIUitl::RegistImp(std::make_unique<WukGame::UIUtilImp>());
    auto cfg = std::make_unique<net::CSLoginAwardCfg>();
    // The first item is the plain case, whose outline is checked against quality 3 below.
    for (auto [day, item] : {std::pair{1u, 3001}, {2u, 3103}}) {
        net::CSLoginAwardCfgEntry& e = cfg->CfgList[cfg->CfgNum++];
        e.Day = day;
        e.BootyAwardList.AwardItemCnt = 1;
        e.BootyAwardList.AwardItem[0].AwardItemType = 1;
        e.BootyAwardList.AwardItem[0].AwardItemID = item;
        e.BootyAwardList.AwardItem[0].AwardItemCnt = 1;
    }
    // Two days: the first small, the second (quality 7) the big one.
    LoginRewardDataMgr::Instance().SaveServerCfg(cfg.get());
    LoginRewardUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    auto* title = ui->m_textTitle ? ui->m_textTitle->sceneObject()->GetComponent<WukGame::GradientColor>() : nullptr;
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->enabled());
    EXPECT_TRUE(ColourIs(title->colorTop(), "f5bfff"));
    EXPECT_TRUE(ColourIs(title->colorBottom(), "ffffff"));
    EXPECT_FALSE(title->splitTextGradient());

    ASSERT_EQ(ui->TopItems().size(), 1u);
    Engine::Text* plain = ui->TopItems()[0]->c.m_textItemName.get();
    Engine::Text* rainbow = ui->last.m_textItemName.get();
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(rainbow, nullptr);
    auto* outline = plain->sceneObject()->GetComponent<Engine::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(ColourIs(outline->effectColor(), UICommonCfg::GetQualityOutlineColorText(3).c_str()));
    const auto* plainGradient = plain->sceneObject()->GetComponent<WukGame::GradientColor>();
    // A plain name may have no gradient component at all or one that is switched off; both count
    // as no rainbow.
    EXPECT_TRUE(plainGradient == nullptr || !plainGradient->enabled());
    auto* rainbowGradient = rainbow->sceneObject()->GetComponent<WukGame::GradientColor>();
    ASSERT_NE(rainbowGradient, nullptr);
    EXPECT_TRUE(rainbowGradient->enabled());
    WukGame::DUIUitl::Unregist();
}

TEST_F(LoginRewardWindowTest, OpeningNotesTheTimeAndATaiwanClaimOfDayTwoTellsThePlatformFirst) {
    // The window notes its opening time only when the save has a data key, so a role is set before
    // anything opens.
    DataCenterSys::Instance().SetCurPlayerData(LogoutCheck::RoleNumbered(1001));
    ActorSaveData& save = ClientSaveData::Instance().GetSaveData<ActorSaveData>();
    // Any value other than kNow would do: it shows that opening the window wrote the time. It is
    // put back after each case.
    save.LoginRewardSaveTime = 1;
    auto phoneOwned = WukGame::StandinJavaBridge::HeadlessPhone();
    // Keeps a reference before ownership moves to the bridge, so the test can still set handlers
    // and read calls.
    WukGame::StandinJavaBridge& phone = *phoneOwned;
    WukGame::JavaBridge::Install(std::move(phoneOwned));
    WukGame::WukNativeMgr::Init();
    ShopTest::SentPackets sent;
    ASSERT_TRUE(sent.Install());
    const int32_t claim = net::netMacros::CS_CMD_LOGIN_AWARD_REQ;
    // The claims already sent when the platform hears of day two.
    std::vector<size_t> sentBefore;
    // Records how many claims had been sent at the moment the message arrives. A 0 proves that the
    // message came first, which the totals after the press could not show.
    phone.OnStatic(std::string(WukGame::SDKLib::kPlatformClass), "DealMessage", [&sent, &sentBefore, claim](const WukGame::JavaArgs&) {
        sentBefore.push_back(sent.Count(claim));
        return WukGame::JavaValue();
    });
    struct Case {
        WukGame::LocalAreaType area;
        uint8_t dayTwo;
        bool told;
    };
    // Each of the last two cases changes one condition of the first: day two already claimed, or
    // another area. Either one must silence the message.
    for (const Case& c : {Case{WukGame::LocalAreaType::TW, 0, true}, Case{WukGame::LocalAreaType::TW, 1, false},
                          Case{WukGame::LocalAreaType::CN, 0, false}}) {
        SCOPED_TRACE(static_cast<int>(c.area) * 10 + c.dayTwo);
        WukGame::BaseConfigInfo::LocalAreaType = c.area;
        // Day 1 is claimable in all three cases, so the press always has something to claim and
        // one request goes out even when the platform is not told.
        Push(3, {{1, 0}, {2, c.dayTwo}});
        // Calls, counts and packets are emptied for each case, so the checks below see only this
        // press.
        phone.ClearCalls();
        sentBefore.clear();
        sent.Clear();
        LoginRewardUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(save.LoginRewardSaveTime, static_cast<int32_t>(kNow));
        Press(ui->m_btnRecv.get());
        const std::vector<WukGame::StandinJavaBridge::Recorded> told = phone.CallsOf("DealMessage");
        ASSERT_EQ(told.size(), c.told ? 1u : 0u);
        if (c.told) {
            EXPECT_EQ(told[0].args, (WukGame::JavaArgs{int32_t{28}, std::string()}));
            EXPECT_EQ(sentBefore, std::vector<size_t>{0});
        }
        EXPECT_EQ(sent.Count(claim), 1u);
        // The time is noted in OnCreate, so the window is closed and a frame run to let the next
        // case create it anew.
        ui->Close();
        Frame();
        save.LoginRewardSaveTime = 1;
    }
    // The handler on the bridge refers to locals of this test, so the bridge is taken out before
    // they go. The area and the role are global and are put back for the tests that follow.
    sent.Uninstall();
    WukGame::WukNativeMgr::ResetForTests();
    WukGame::JavaBridge::Install(nullptr);
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
    DataCenterSys::Instance().SetCurPlayerData(nullptr);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
