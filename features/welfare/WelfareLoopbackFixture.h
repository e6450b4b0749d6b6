#pragma once

// The welfare loopback fixture: a stand-in game server playing the server's side, a login server and
// pay service for the real-money road, the client connected and its role logged in, the welfare
// modules listening and the login's pushes received.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsHToZ.h"
#include "core/util/RedNoteMgr.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/WebRequest.h"
#include "features/shop/ActivityDataMgr.h"
#include "features/shop/ChargeMgr.h"
#include "features/shop/ShopDataMgr.h"
#include "features/shop/PrivilegeCardDataMgr.h"
#include "features/shop/ShopNetMgr.h"
#include "features/shop/ShopPayLoopback.h"
#include "features/shop/VIPDataMgr.h"
#include "features/welfare/WelfareTestUtil.h"
#include "features/welfare/signin/SignInNetMgr.h"
#include "features/welfare/core/FirstChargeUI.h"
#include "features/welfare/core/WelfareNetMgr.h"
#include "features/welfare/core/WelfareUIController.h"
#include "features/welfare/gifts/SuperWelfareUI.h"
#include "features/welfare/revelry/NewServerRevelryUI.h"
#include "net/game/GameClient.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"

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
        server = StandIn::StartWithRole(kWelfareLoopKey, kWelfareLoopUin, Player().roleid, static_cast<uint32_t>(kNow - 100));
        ASSERT_TRUE(server->UpdatePlayer(kWelfareLoopUin, [](StandIn::PlayerModel& p) {
            p.gold = 1000;
            p.diamond = 10;
        }));
        ASSERT_TRUE(m_payLoop.Start());
        if (!StandIn::InstallClientFactory()) GTEST_SKIP() << "the client was first used before this test: run it alone";
        ShopNetMgr::Instance().Init();
        ShopDataMgr::Instance().Init();
        ChargeMgr::Instance().Init();
        WelfareNetMgr::Instance().Init();
        SevenDaySignInNetMgr::Instance().Init();
        VIPNetMgr::Instance().Init();
        PrivilegeCardNetMgr::Instance().Init();
        WelfareDataMgr::Instance().OnStart();
        WelfareUIController().RegUIMessage();
        GameClient::Instance().RegCmdHandle(net::netMacros::CS_CMD_NOTIFY_ACTIVITY_OPEN_CONFIG,
                                            CSMsgDelegate::Method(&ActivityDataMgr::Instance(), &ActivityDataMgr::OnActivityOpenConfig));
        std::string failed;
        ASSERT_TRUE(StandIn::EnterRole(*server, kWelfareLoopKey, kWelfareLoopUin, Player().roleid,
                                       [this](const std::function<bool()>& done) { return Pump(done); }, this, failed))
            << failed;
        // The login road asks for the catalogue after the role login.
        ShopDataMgr::Instance().OnLoginData();
        ASSERT_TRUE(Pump([] { return ShopDataMgr::Instance().CheckGoodsData() && NewServerRevelryDataMgr::Instance().AllTaskCount != 0; }));
        AdvanceReal(3);
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        StandIn::RemoveClientFactory();
        m_payLoop.Stop();
        WelfareFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        return m_payLoop.Pump(*server, [this] { Frame(); }, done, frames);
    }
    std::unique_ptr<net::CSPkg> Received(int32_t cmd, size_t i) { return StandIn::ReceivedRequest(*server, static_cast<uint16_t>(cmd), i); }
    static bool HasText(Engine::SceneObject* root, const std::string& text) {
        const std::vector<std::string> texts = Engine::Testing::UiFixture::VisibleTexts(root);
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }
    const StandIn::PlayerModel& Model() const { return *server->PlayerOf(kWelfareLoopUin); }

    std::unique_ptr<StandIn::GameServerStandIn> server;

private:
    ShopPayLoopback m_payLoop;

protected:
    StandIn::PayServiceStandIn& pay = m_payLoop.pay;
};

}  // namespace KyvGame::WelfareTest
