// GM lines over loopback: the console's lines reach the stand-in game server as GM requests, whose
// answers show in the console's result box; client lines and SDK builds send nothing.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "core/services/CoreHooks.h"
#include "core/util/WukPlatform.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/WebRequest.h"
#include "features/gm/DebugTools.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmTestUtil.h"
#include "features/gm/GmViewers.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/GmCommand.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"

namespace KyvGame::GmTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr const char* kGmLoopKey = "gm-loopback-key";
constexpr uint32_t kGmLoopUin = 20077;

class GmLoopbackTest : public GmFixture {
protected:
    void Configure(Engine::EngineConfig& config) override {
        config.webTransport.reset();
        config.profile = "pc";
    }
    void SetUp() override {
        GmFixture::SetUp();
        server = StandIn::StartWithRole(kGmLoopKey, kGmLoopUin, Player().roleid, 1600000000);
        if (!StandIn::InstallClientFactory()) GTEST_SKIP() << "the client was first used before this test: run it alone";
        std::string failed;
        ASSERT_TRUE(StandIn::EnterRole(*server, kGmLoopKey, kGmLoopUin, Player().roleid,
                                       [this](const std::function<bool()>& done) { return Pump(done); }, this, failed))
            << failed;
        Pump([] { return false; }, 20);
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        StandIn::RemoveClientFactory();
        CoreHooks::IsSDKVersion = nullptr;
        WukPlatform::Init();
        GmFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        return StandIn::PumpFrames(
            *server,
            [this] {
                Engine::GetWebTransport().Wait(1);
                Frame();
            },
            done, frames);
    }
    std::vector<std::unique_ptr<net::CSPkg>> GmRequests() const {
        std::vector<std::unique_ptr<net::CSPkg>> out;
        for (const GameServerStandIn::Received& r : server->PacketsOf(netMacros::CS_CMD_GM_REQ)) {
            out.push_back(StandIn::DecodeRequest(r.package));
            EXPECT_NE(out.back(), nullptr);
        }
        return out;
    }
    void Type(GMPanel& panel, const std::string& line) {
        panel.OldGm_InputText->ActivateInputField();
        panel.OldGm_InputText->SetTextWithoutNotify(line);
        panel.OldGm_InputText->DeactivateInputField();
    }
    static bool Shows(const GMPanel* panel, const std::string& text) {
        return panel && panel->m_labelResult && panel->m_labelResult->text().find(text) != std::string::npos;
    }

    std::unique_ptr<GameServerStandIn> server;
};

// One connection per test program: the client's connection is made once, with the first engine.
TEST_F(GmLoopbackTest, ConsoleLinesReachTheServerAndClientLinesStayHome) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);

    const uint32_t start = server->PlayerOf(kGmLoopUin)->CountOf(1001);
    Type(*panel, "additem 1001 3");
    ASSERT_TRUE(Pump([&] { return Shows(panel, "additem 1001 x3 ok"); })) << panel->m_labelResult->text();
    std::vector<std::unique_ptr<net::CSPkg>> sent = GmRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Body->GMReq()->input, "additem 1001 3");
    EXPECT_EQ(sent[0]->Body->GMReq()->GmUin, 0u);
    EXPECT_EQ(sent[0]->Body->GMReq()->GmRoleID, 0u);
    EXPECT_EQ(server->PlayerOf(kGmLoopUin)->CountOf(1001), start + 3);

    // A refusal is shown and changes nothing.
    Type(*panel, "additem 999999 3");
    ASSERT_TRUE(Pump([&] { return Shows(panel, "additem: no goods 999999"); }));
    EXPECT_EQ(server->PlayerOf(kGmLoopUin)->CountOf(1001), start + 3);

    // A currency line fills the server's wallet; a bad amount changes nothing.
    const uint32_t diamonds = server->PlayerOf(kGmLoopUin)->diamond;
    Type(*panel, "addmoney 3 100");
    ASSERT_TRUE(Pump([&] { return Shows(panel, "addmoney 3 +100 ok"); })) << panel->m_labelResult->text();
    EXPECT_EQ(server->PlayerOf(kGmLoopUin)->diamond, diamonds + 100);
    Type(*panel, "addmoney 3 -5");
    ASSERT_TRUE(Pump([&] { return Shows(panel, "addmoney: bad currency or amount"); }));
    EXPECT_EQ(server->PlayerOf(kGmLoopUin)->diamond, diamonds + 100);

    // A client line runs here; on the road " $bt" is a server line (the free input trims its lines).
    Type(*panel, "$bt 44");
    Pump([] { return false; }, 20);
    EXPECT_EQ(PerformBenchSys::Instance().m_testCount, 44);
    EXPECT_EQ(GmRequests().size(), 4u);
    EXPECT_TRUE(GmCommand::Execute(" $bt 45"));
    ASSERT_TRUE(Pump([&] { return GmRequests().size() == 5u; }));

    // The request holds 255 bytes; a longer line is not sent.
    EXPECT_TRUE(GmCommand::Execute(std::string(255, 'a')));
    EXPECT_FALSE(GmCommand::Execute(std::string(256, 'a')));
    ASSERT_TRUE(Pump([&] { return GmRequests().size() == 6u; }));
    Pump([] { return false; }, 20);
    EXPECT_EQ(GmRequests().size(), 6u);

    // The bag viewer's clear goes out as its own line.
    panel->OtherButtons()[4].Action();
    Frame();
    GMBagUI* bag = Window<GMBagUI>();
    ASSERT_NE(bag, nullptr);
    Press(bag->m_btnclearbag.get());
    ASSERT_TRUE(Pump([&] { return server->PlayerOf(kGmLoopUin)->CountOf(1001) == 0; }));
    EXPECT_EQ(GmRequests().back()->Body->GMReq()->input, "clearbag");

    // Nothing leaves an SDK build.
    CoreHooks::IsSDKVersion = [] { return true; };
    WukPlatform::Init();
    const size_t before = GmRequests().size();
    EXPECT_FALSE(GmCommand::Execute("additem 1001 1"));
    EXPECT_FALSE(GmCommand::SendToServer("clearbag"));
    Pump([] { return false; }, 20);
    EXPECT_EQ(GmRequests().size(), before);
}

}  // namespace
}  // namespace KyvGame::GmTest
