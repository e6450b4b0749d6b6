#pragma once

// The welfare loopback fixture: a stand-in game server playing the server's side, a login server and
// pay service for the real-money road, the client connected and its role logged in, the welfare
// modules listening and the login's pushes received.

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
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/VIPDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/signin/SignInNetMgr.h"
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

inline constexpr const char* kWelfareLoopKey = "welfare-loopback-key";
inline constexpr uint32_t kWelfareLoopUin = 20221;

class WelfareLoopbackTest : public WelfareFixture {
protected:
    void Configure(Engine::EngineConfig& config) override {
        config.webTransport.reset();
        config.profile = "pc";
    }
    void SetUp() override {
        WelfareFixture::SetUp();
        StandIn::GameServerStandIn::Options options;
        options.encKey = kWelfareLoopKey;
        options.answerRoles = true;
        server = std::make_unique<StandIn::GameServerStandIn>(options);
        StandIn::GameServerStandIn::Role role;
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
        SevenDaySignInNetMgr::Instance().Init();
        VIPNetMgr::Instance().Init();
        PrivilegeCardNetMgr::Instance().Init();
        WelfareDataMgr::Instance().OnStart();
        WelfareUIController().RegUIMessage();
        client.RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG,
                            CSMsgDelegate::Method(&ActivityDataMgr::Instance(), &ActivityDataMgr::OnActivityOpenConfig));
        ASSERT_TRUE(client.Connect("127.0.0.1", server->Port(), false));
        ASSERT_TRUE(Pump([] { return GameClient::Instance().Status() == GameClientStatus::StatusLogin; }));
        client.RegCmdHandle(net::netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* pkg) {
                                if (r != CSMsgResult::NoError || pkg == nullptr) return;
                                GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                                GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
                            }));
        auto act = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_ACT_LOGIN_REQ);
        act->Body->ActLoginReq()->Uin = kWelfareLoopUin;
        client.SendCSMsg(*act, net::netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), false);
        ASSERT_TRUE(Pump([] { return GameClient::Instance().IsEntered(); }));
        bool entered = false;
        auto roleReq = ProtoUtil::BuildCSMsg(net::netMacros::CS_CMD_ROLE_LOGIN_REQ);
        roleReq->Body->RoleLoginReq()->RoleID = Player().roleid;
        client.SendCSMsg(*roleReq, net::netMacros::CS_CMD_ROLE_LOGIN_RES,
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

    std::unique_ptr<StandIn::GameServerStandIn> server;
    StandIn::LoginServerStandIn login;
    StandIn::PayServiceStandIn pay;
};

}  // namespace KyvGame::WelfareTest
