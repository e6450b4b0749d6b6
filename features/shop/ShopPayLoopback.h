#pragma once

// The real-money road of loopback tests: the stand-in login server's order and pay services, the
// platform's pay paths pointed at them, the HTTP and platform services installed, and each paid order
// granted by the game server's stand-in as the stand-ins' program does.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/services/DPlatform.h"
#include "engine/WebRequest.h"
#include "net/http/DHttpRequest.h"
#include "net/http/HttpConnection.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/ShopCharge.h"
#include "testing/loginserver/LoginServerStandIn.h"
#include "testing/loginserver/PayServiceStandIn.h"

namespace KyvGame {

class ShopPayLoopback {
public:
    ::testing::AssertionResult Start() {
        login.SetPayService(&pay);
        if (!login.Start()) return ::testing::AssertionFailure() << "the login server did not start";
        const std::string base = login.BaseUrl();
        const std::string info = R"({"EncKey":"k","Platform":[{"Name":"loop","CreateOrderPath":")" + base +
                                 R"(/createorder","PayPath":")" + base + R"(/pay"}]})";
        PlatformConfigMgr::Instance() = PlatformConfigMgr([info](std::string_view) { return std::optional<std::string>(info); }, "loop");
        WukGame::DHttpRequest::RegistImp(std::make_unique<WukGame::HttpRequestImp>());
        WukGame::DPlatform::RegistImp(std::make_unique<WukGame::PlatformImp>());
        return ::testing::AssertionSuccess();
    }
    void Stop() {
        WukGame::DHttpRequest::Unregist();
        WukGame::DPlatform::Unregist();
        login.Stop();
    }
    void GrantPaid(StandIn::GameServerStandIn& server) {
        for (const auto& o : pay.TakePaid()) StandIn::ConfirmCharge(server, {o.roleId, o.goodId, o.orderNo, o.orderId});
    }
    // The test's frames with the servers polled between them (the web services get a moment first);
    // the orders paid meanwhile are granted after each.
    bool Pump(StandIn::GameServerStandIn& server, const std::function<void()>& frame, const std::function<bool()>& done, int frames) {
        return StandIn::PumpFrames(
            server,
            [&frame] {
                Engine::GetWebTransport().Wait(1);
                frame();
            },
            done, frames, [this, &server] { GrantPaid(server); });
    }

    StandIn::LoginServerStandIn login;
    StandIn::PayServiceStandIn pay;
};

}  // namespace KyvGame
