// Welfare over loopback: the login's pushes fill the welfare stores; the first-charge window buys its
// tier through the shop's real-money road and claims the reward; the free daily offer and the revelry
// window's task claim reach the stand-in game server, whose answers show as popups and tips and whose
// pushes land in the stores and the windows' texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/app/GameTime.h"
#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/DPlatform.h"
#include "core/util/RedNoteMgr.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/WebRequest.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ChargeMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/revelry/NewServerRevelryUI.h"
#include "net/client/GameClientFactory.h"
#include "net/game/GameClient.h"
#include "net/game/ProtoUtil.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/loginserver/LoginServerStandIn.h"
#include "testing/loginserver/PayServiceStandIn.h"

namespace KyvGame::WelfareTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr const char* kWelfareLoopKey = "welfare-loopback-key";
constexpr uint32_t kWelfareLoopUin = 20221;

class WelfareLoopbackTest : public WelfareFixture {
protected:
    void Configure(Engine::EngineConfig& config) override {
        config.webTransport.reset();
        config.profile = "pc";
    }
    void SetUp() override {
        WelfareFixture::SetUp();
        GameServerStandIn::Options options;
        options.encKey = kWelfareLoopKey;
        options.answerRoles = true;
        server = std::make_unique<GameServerStandIn>(options);
        GameServerStandIn::Role role;
        role.roleId = Player().roleid;
        role.name = "Tester";
        role.createTime = static_cast<uint32_t>(kNow - 100);
        server->SetRole(kWelfareLoopUin, role);
        ASSERT_TRUE(server->UpdatePlayer(kWelfareLoopUin, [](StandIn::PlayerModel& p) {
            p.gold = 1000;
            p.diamond = 10;
        }));
        login.SetPayService(&pay);
        ASSERT_TRUE(login.Start());
        const std::string base = login.BaseUrl();
        const std::string info = R"({"EncKey":"k","Platform":[{"Name":"loop","CreateOrderPath":")" + base +
                                 R"(/createorder","PayPath":")" + base + R"(/pay"}]})";
        PlatformConfigMgr::Instance() = PlatformConfigMgr([info](std::string_view) { return std::optional<std::string>(info); }, "loop");
        WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>());
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::PlatformImp>());
        auto* factory = Engine::SceneObject::Create("factory")->AddComponent<WukGame::GameClientFactoryImp>();
        WukGame::DGameClientFactory::RegistImp(factory);
        GameClient& client = GameClient::Instance();
        if (client.Connection() == nullptr) GTEST_SKIP() << "the client was first used before this test: run it alone";
        client.SetEncryptKey(kWelfareLoopKey);
        ShopNetMgr::Instance().Init();
        ShopDataMgr::Instance().Init();
        ChargeMgr::Instance().Init();
        WelfareNetMgr::Instance().Init();
        WelfareDataMgr::Instance().OnStart();
        WelfareUIController().RegUIMessage();
        client.RegCmdHandle(netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG,
                            CSMsgDelegate::Method(&ActivityDataMgr::Instance(), &ActivityDataMgr::OnActivityOpenConfig));
        ASSERT_TRUE(client.Connect("127.0.0.1", server->Port(), false));
        ASSERT_TRUE(Pump([] { return GameClient::Instance().Status() == GameClientStatus::StatusLogin; }));
        client.RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* pkg) {
                                if (r != CSMsgResult::NoError || pkg == nullptr) return;
                                GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                                GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
                            }));
        auto act = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
        act->Body->ActLoginReq()->Uin = kWelfareLoopUin;
        client.SendCSMsg(*act, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), false);
        ASSERT_TRUE(Pump([] { return GameClient::Instance().IsEntered(); }));
        bool entered = false;
        auto roleReq = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ROLE_LOGIN_REQ);
        roleReq->Body->RoleLoginReq()->RoleID = Player().roleid;
        client.SendCSMsg(*roleReq, netMacros::CS_CMD_ROLE_LOGIN_RES,
                         CSMsgDelegate::Callable(this, [&entered](CSMsgResult r, const net::CSPkg*) { entered = r == CSMsgResult::NoError; }),
                         false);
        ASSERT_TRUE(Pump([&] { return entered; }));
        // The login road asks for the catalogue after the role login.
        ShopDataMgr::Instance().OnLoginData();
        ASSERT_TRUE(Pump([] { return ShopDataMgr::Instance().CheckGoodsData() && NewServerRevelryDataMgr::Instance().AllTaskCount != 0; }));
        AdvanceReal(3);
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        WukGame::DGameClientFactory::Unregist();
        WukGame::DHttpRequest::Unregist();
        WukGame::DPlatform::Unregist();
        login.Stop();
        WelfareFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            server->Poll();
            Engine::GetWebTransport().Wait(1);
            Frame();
            GameTime::unscaledTime = Engine::Time::unscaledTime();
            GameClient::Instance().OnUpdate();
            server->Poll();
            for (const auto& o : pay.TakePaid()) StandIn::ConfirmCharge(*server, {o.roleId, o.goodId, o.orderNo, o.orderId});
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    std::unique_ptr<net::CSPkg> Received(int32_t cmd, size_t i) {
        auto pkg = std::make_unique<net::CSPkg>();
        const auto packets = server->PacketsOf(cmd);
        if (i >= packets.size()) return nullptr;
        ProtoBase::PbReadBuf reader(packets[i].package.data(), static_cast<int32_t>(packets[i].package.size()));
        ProtoBase::PbStack stack;
        EXPECT_EQ(pkg->unpack(reader, 0, stack), 0);
        return pkg;
    }
    static bool HasText(Engine::SceneObject* root, const std::string& text) {
        const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(root);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    const StandIn::PlayerModel& Model() const { return *server->PlayerOf(kWelfareLoopUin); }

    std::unique_ptr<GameServerStandIn> server;
    StandIn::LoginServerStandIn login;
    StandIn::PayServiceStandIn pay;
};

// One connection per test program: the client's connection is made once, with the first engine.
TEST_F(WelfareLoopbackTest, FirstChargeDailyOfferAndRevelryClaims) {
    // The login's pushes, configuration before data.
    ASSERT_NE(Data().GetChargeActCfgEntry(1), nullptr);
    EXPECT_FALSE(Data().HaveDrawFirCharge());
    EXPECT_EQ(Data().DailyTeHuiActCfgList().size(), 3u);
    EXPECT_EQ(Data().SuperWelfareGiftCfgs().size(), 3u);
    EXPECT_TRUE(Data().CheckSuperWelfareDailyGiftRed());
    EXPECT_EQ(Data().GetMaxReachTime(), static_cast<uint32_t>(kNow - 100));
    EXPECT_FALSE(Data().HasToBeShowTargetGiftUI());  // the login snapshot queues nothing

    // The first-charge window offers the tier's goods for real money.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowFirstChargeUI(static_cast<ResDef::FirstChargeType>(1));
    ASSERT_TRUE(Pump([this] { return Window<FirstChargeUI>() != nullptr && Window<FirstChargeUI>()->Page() != nullptr; }));
    FirstChargeWidget* page = Window<FirstChargeUI>()->Page();
    EXPECT_TRUE(Shown(page->m_btnCharge.get()));
    EXPECT_FALSE(Shown(page->m_btnGet.get()));
    EXPECT_TRUE(HasText(Window<FirstChargeUI>()->gameObject(), "￥30"));
    EXPECT_EQ(page->Items().size(), 2u);

    // Paying goes through the shop's road; the server's first-charge push turns the buy into a claim.
    Press(page->m_btnCharge.get());
    ASSERT_TRUE(Pump([] { return WelfareDataMgr::Instance().HaveDrawFirCharge(); }, 1200));
    ASSERT_TRUE(Pump([page] { return Shown(page->m_btnGet.get()); }));
    EXPECT_EQ(pay.OrderCount(), 1u);
    EXPECT_EQ(Data().IsCanGetRewardFirCharge(1), FirstChargeState::Claimable);
    EXPECT_TRUE(RedNoteMgr::Instance().GetRedNoteItem(RedNoteNotify::RedFirstCharge) != nullptr);

    const uint32_t gold = Model().gold;
    rewardCounts.clear();
    Press(page->m_btnGet.get());
    ASSERT_TRUE(Pump([this] { return !rewardCounts.empty(); }));
    ASSERT_NE(Received(netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_REQ, 0), nullptr);
    EXPECT_EQ(Received(netMacros::CS_CMD_FIRST_CHARGE_GIFT_AWARD_REQ, 0)->Body->FirstChargeGiftAwardReq()->DangWei, 1);
    EXPECT_EQ(rewardCounts, (std::vector<std::vector<uint32_t>>{{5000, 200}}));
    EXPECT_EQ(Model().gold, gold + 5000);
    EXPECT_EQ(Window<FirstChargeUI>(), nullptr);
    ASSERT_TRUE(Pump([] { return WelfareDataMgr::Instance().CheckFirstChargeDone(); }));

    // A second claim is refused: its tip shows and nothing is granted.
    WelfareNetMgr::Instance().SendFirstChargeGiftAwardReq(1);
    ASSERT_TRUE(Pump([this] { return !Tips().empty(); }));
    EXPECT_EQ(rewardCounts.size(), 1u);
    EXPECT_EQ(Model().gold, gold + 5000);

    // The free daily offer: the popup shows the configured pack, the server's push counts the claim.
    WelfareNetMgr::Instance().ReqFreeDailyTeHuiActAward(1);
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 2; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ, 0)->Body->AwardDailyChargeActReq()->ShopID, 1);
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{1000});
    ASSERT_TRUE(Pump([] {
        const net::CSDailyChargeActDataEntry* e = WelfareDataMgr::Instance().GetDailyTeHuiActDataEntry(1);
        return e != nullptr && e->BuyCnt == 1;
    }));
    EXPECT_FALSE(Data().CheckDailyTeHuiActRed());
    WelfareNetMgr::Instance().ReqFreeDailyTeHuiActAward(1);
    ASSERT_TRUE(Pump([this] { return server->PacketsOf(netMacros::CS_CMD_AWARD_DAILY_CHARGE_ACT_REQ).size() == 2; }));
    Pump([] { return false; }, 20);
    EXPECT_EQ(rewardCounts.size(), 2u);

    // The free super-welfare gift card, bought without an answer handler: its answer comes as a push.
    if (auto* e = GameEvent::Get<IWelfareUI>()) e->ShowSuperWelfareUI(static_cast<SuperWelfarePageType>(1));
    ScrollChildPageBase* giftPage = nullptr;
    ASSERT_TRUE(Pump([this, &giftPage] {
        SuperWelfareUI* w = Window<SuperWelfareUI>();
        return w && w->PageMgr() && w->PageMgr()->TryGetChildPage(1, giftPage) && giftPage->IsCreated();
    }));
    auto* gifts = dynamic_cast<SuperWelfareGiftPage*>(giftPage);
    ASSERT_NE(gifts, nullptr);
    ASSERT_EQ(gifts->Cards().size(), 3u);
    EXPECT_TRUE(HasText(Window<SuperWelfareUI>()->gameObject(), "Free pack"));
    Press(gifts->Cards()[0]->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 3; }));
    const auto buy = Received(netMacros::CS_CMD_LEVEL_LIMIT_GIFT_BUY_REQ, 0);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->Body->LevelLimitGiftBuyReq()->ActivityType, 28u);
    EXPECT_EQ(buy->Body->LevelLimitGiftBuyReq()->DangWei, 1u);
    ASSERT_TRUE(Pump([] { return WelfareDataMgr::Instance().GetSuperWelfareGiftBuyCntByDangwei(1) == 1; }));
    EXPECT_FALSE(Data().CheckSuperWelfareDailyGiftRed());
    // The sold-out card goes last and shows its mark.
    EXPECT_TRUE(Shown(gifts->Cards()[2]->m_goSoldOut.get()));
    Window<SuperWelfareUI>()->Close();
    Frame();

    // The revelry window on day 1: the done task is claimed from its row.
    Mgr().ShowFullWindowAsync<NewServerRevelryUI>();
    ASSERT_TRUE(Pump([this] { return Window<NewServerRevelryUI>() != nullptr; }));
    NewServerRevelryUI* rev = Window<NewServerRevelryUI>();
    ASSERT_EQ(rev->DayTabs().size(), 2u);
    EXPECT_EQ(rev->Day(), 1u);
    EXPECT_FALSE(rev->DayTabs()[0]->IsLook());
    EXPECT_TRUE(rev->DayTabs()[1]->IsLook());
    ASSERT_EQ(rev->TaskRows().size(), 2u);
    EXPECT_TRUE(HasText(rev->gameObject(), "Log in"));
    NSRTaskItem* row = rev->TaskRows()[0];
    ASSERT_TRUE(row->IsComplete);
    Press(row->m_btnGet.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 4; }));
    EXPECT_EQ(rewardCounts.back(), std::vector<uint32_t>{300});
    EXPECT_EQ(Received(netMacros::CS_CMD_SECOND_WEEK_ACT_TASK_REQ, 0)->Body->SecondWeekActTaskReq()->TaskID, 101u);
    ASSERT_TRUE(Pump([] { return NewServerRevelryDataMgr::Instance().AllCompleteCount == 1; }));
    // The claimed task sorts last and shows its claimed mark.
    EXPECT_TRUE(rev->TaskRows()[1]->IsGet);
    EXPECT_TRUE(Shown(rev->TaskRows()[1]->m_imgGetFlag.get()));
    EXPECT_TRUE(HasText(rev->gameObject(), "1/1"));

    // A gift of the day, bought for gold from its row.
    rev->OnClickTypeTabItem(rev->GiftTypeTab());
    Frame();
    ASSERT_EQ(rev->GiftRows().size(), 1u);
    EXPECT_TRUE(HasText(rev->gameObject(), "Gold pack"));
    const uint32_t goldBefore = Model().gold;
    // The client's copy of the role's gold, which this test's login road does not fill.
    Player().Gold = goldBefore;
    Press(rev->GiftRows()[0]->m_btnBuy.get());
    ASSERT_TRUE(Pump([this] { return rewardCounts.size() == 5; }));
    EXPECT_EQ(Received(netMacros::CS_CMD_SECOND_WEEK_ACT_GIFT_REQ, 0)->Body->SecondWeekActGiftReq()->GiftID, 1001u);
    EXPECT_EQ(Model().gold, goldBefore - 100);
    ASSERT_TRUE(Pump([] {
        const net::CSSecondWeekActGiftEntry* e = NewServerRevelryDataMgr::Instance().GetTaskDataByGiftId(1001);
        return e != nullptr && e->BuyCnt == 1;
    }));
    EXPECT_TRUE(Data().GetWelfareIsClick(WelfareClick::NEW_SERVER_REVELRY_GIFT));
    // The day award is not earned yet: its icon opens the item's detail and nothing is sent.
    ASSERT_NE(rev->DayAward(), nullptr);
    EXPECT_FALSE(rev->DayAward()->IsComplete());
    rev->DayAward()->OnClickFreeItem();
    Pump([] { return false; }, 10);
    EXPECT_TRUE(server->PacketsOf(netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_REQ).empty());
    // The final award refused by the server: its tip, no grant.
    WelfareNetMgr::Instance().SendSecondWeekActAwardReq(0);
    ASSERT_TRUE(Pump([this] { return server->PacketsOf(netMacros::CS_CMD_SECOND_WEEK_ACT_AWARD_REQ).size() == 1 && !Tips().empty(); }));
    EXPECT_EQ(rewardCounts.size(), 5u);
}

}  // namespace
}  // namespace KyvGame::WelfareTest
