// GM lines over loopback: the console's lines reach the stand-in game server as GM requests, whose
// answers show in the console's result box; client lines and SDK builds send nothing. The health tool
// button turns the battle actors' read-outs on and off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BattleScreensWiring.h"
#include "battle_client/actors/ActorDisplayCmpt.h"
#include "battle_client/actors/ActorManager.h"
#include "battle_client/actors/ActorModelWidget.h"
#include "battle_client/session/BattleSys.h"
#include "core/services/CoreHooks.h"
#include "core/util/WukPlatform.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "features/gm/ClientGm.h"
#include "features/gm/DebugTools.h"
#include "features/gm/GMPanel.h"
#include "features/gm/GmViewers.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/GmCommand.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/PlayerModel.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UISys.h"

namespace KyvGame::GmTest {
namespace {

using net::netMacros;

class GmLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void Configure(Engine::EngineConfig& config) override {
        ClientLoopbackFixture::Configure(config);
        config.profile = "pc";
    }
    // The returning role is a GM's: the stand-in runs its lines.
    void ConfigureGameServer(StandIn::ServerOptions& options) override { options.gmRoles = {ReturningRole().roleId}; }
    void TearDownClient() override {
        CoreHooks::IsSDKVersion = nullptr;
        WukPlatform::Init();
    }
    // The console, opened as its key opens it on the main screen.
    GMPanel* OpenConsole() {
        UISys::Mgr()->ShowWindowAsync<GMPanel>(nullptr, false, false);
        return Until([] { return Window<GMPanel>() != nullptr; }) ? Window<GMPanel>() : nullptr;
    }
    std::vector<std::unique_ptr<net::CSPkg>> GmRequests() const {
        std::vector<std::unique_ptr<net::CSPkg>> out;
        for (size_t i = 0; i < Requests(netMacros::CS_CMD_GM_REQ); ++i) {
            out.push_back(Request(netMacros::CS_CMD_GM_REQ, i));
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
};

TEST_F(GmLoopbackTest, ConsoleLinesReachTheServerAndClientLinesStayHome) {
    ASSERT_TRUE(LogInReturningRole()) << log().Text();
    GMPanel* panel = OpenConsole();
    ASSERT_NE(panel, nullptr);

    const uint32_t start = Model()->CountOf(1001);
    Type(*panel, "additem 1001 3");
    ASSERT_TRUE(Until([&] { return Shows(panel, "additem 1001 x3 ok"); })) << panel->m_labelResult->text();
    std::vector<std::unique_ptr<net::CSPkg>> sent = GmRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Body->GMReq()->input, "additem 1001 3");
    EXPECT_EQ(sent[0]->Body->GMReq()->GmUin, 0u);
    EXPECT_EQ(sent[0]->Body->GMReq()->GmRoleID, 0u);
    EXPECT_EQ(Model()->CountOf(1001), start + 3);

    // A refusal is shown and changes nothing.
    Type(*panel, "additem 999999 3");
    ASSERT_TRUE(Until([&] { return Shows(panel, "additem: no goods 999999"); }));
    EXPECT_EQ(Model()->CountOf(1001), start + 3);

    // A currency line fills the server's wallet; a bad amount changes nothing.
    const uint32_t diamonds = Model()->diamond;
    Type(*panel, "addmoney 3 100");
    ASSERT_TRUE(Until([&] { return Shows(panel, "addmoney 3 +100 ok"); })) << panel->m_labelResult->text();
    EXPECT_EQ(Model()->diamond, diamonds + 100);
    Type(*panel, "addmoney 3 -5");
    ASSERT_TRUE(Until([&] { return Shows(panel, "addmoney: bad currency or amount"); }));
    EXPECT_EQ(Model()->diamond, diamonds + 100);

    // A client line runs here; on the road " $bt" is a server line (the free input trims its lines).
    Type(*panel, "$bt 44");
    Frames(20);
    EXPECT_EQ(PerformBenchSys::Instance().m_testCount, 44);
    EXPECT_EQ(GmRequests().size(), 4u);
    EXPECT_TRUE(GmCommand::Execute(" $bt 45"));
    ASSERT_TRUE(Until([&] { return GmRequests().size() == 5u; }));

    // The request holds 255 bytes; a longer line is not sent.
    EXPECT_TRUE(GmCommand::Execute(std::string(255, 'a')));
    EXPECT_FALSE(GmCommand::Execute(std::string(256, 'a')));
    ASSERT_TRUE(Until([&] { return GmRequests().size() == 6u; }));
    Frames(20);
    EXPECT_EQ(GmRequests().size(), 6u);

    // The bag viewer's clear goes out as its own line.
    panel->OtherButtons()[4].Action();
    ASSERT_TRUE(Until([] { return Window<GMBagUI>() != nullptr; }));
    ASSERT_TRUE(Press("GMBagUI", "bkg/m_btnclearbag"));
    ASSERT_TRUE(Until([&] { return Model()->CountOf(1001) == 0; }));
    EXPECT_EQ(GmRequests().back()->Body->GMReq()->input, "clearbag");

    // Nothing leaves an SDK build.
    CoreHooks::IsSDKVersion = [] { return true; };
    WukPlatform::Init();
    const size_t before = GmRequests().size();
    EXPECT_FALSE(GmCommand::Execute("additem 1001 1"));
    EXPECT_FALSE(GmCommand::SendToServer("clearbag"));
    Frames(20);
    EXPECT_EQ(GmRequests().size(), before);
}

TEST_F(GmLoopbackTest, TheHealthToolShowsAndHidesTheReadOutOfEveryActorInTheBattle) {
    ASSERT_TRUE(LogInFreshRole()) << log().Text();
    // The first guide chapter's battle, played as the headless player plays it, until actors stand on the map.
    ASSERT_TRUE(Until([] {
        if (BattleSys::Instance().IsRunningBattle() && !ActorManager::Instance().GetAllHeroActors().empty()) return true;
        BattleScreensWiring::PlayStep();
        return false;
    }, 3000)) << log().Text();
    // The actors whose model is shown, and whether each reads out its health and attack.
    const auto readOuts = [] {
        std::vector<bool> out;
        for (const auto& [id, actor] : ActorManager::Instance().GetAllActor()) {
            if (GameActor::IsNull(actor) || !actor->Display() || !actor->Display()->ModelGo()) continue;
            const Engine::Text* text = actor->Display()->ModelGo()->DebugHpText();
            out.push_back(text && text->sceneObject()->activeSelf() && text->text().rfind("HP:", 0) == 0);
        }
        return out;
    };
    const auto pressTool = [this] {
        GMPanel* panel = OpenConsole();
        if (panel == nullptr) return false;
        Engine::Transform* list = panel->FindChild("center/Other Scroll View/Viewport/OtherQuickList");
        for (int i = 0; list && i < list->childCount(); ++i) {
            Engine::Transform* button = list->GetChild(i);
            Engine::Transform* label = button->Find("Text");
            if (!button->sceneObject()->activeSelf() || !label || label->GetComponent<Engine::Text>()->text() != "显隐血量和攻击") continue;
            Press(button->GetComponent<Engine::Button>());
            return Until([] { return Window<GMPanel>() == nullptr; });
        }
        return false;
    };
    ASSERT_FALSE(readOuts().empty());
    EXPECT_EQ(readOuts(), std::vector<bool>(readOuts().size(), false));
    ASSERT_TRUE(pressTool());
    EXPECT_TRUE(ClientGm::Instance().ShowMonsterHp);
    EXPECT_EQ(readOuts(), std::vector<bool>(readOuts().size(), true));
    ASSERT_TRUE(pressTool());
    EXPECT_FALSE(ClientGm::Instance().ShowMonsterHp);
    EXPECT_EQ(readOuts(), std::vector<bool>(readOuts().size(), false));
}

}  // namespace
}  // namespace KyvGame::GmTest
