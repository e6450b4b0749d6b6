// The chapter select's party choice over loopback: the start button sends 4112 with the chosen level
// to the stand-in game server, whose refusal shows as a tip.
#include <gtest/gtest.h>

#include "core/codec/PbReadBuf.h"
#include "core/codec/PbStack.h"
#include "engine/SceneObject.h"
#include "features/main/ChapterStartRequests.h"
#include "features/main/MainTestUtil.h"
#include "features/main/SelectChapterPage.h"
#include "net/game/GameClient.h"
#include "net/game/GameClientHooks.h"
#include "net/game/ProtoUtil.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/gameserver/ClientEntry.h"
#include "testing/gameserver/GameServerStandIn.h"

namespace KyvGame {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr const char* kChapterLoopKey = "chapter-select-loopback-key";

class ChapterStartLoopbackTest : public MainUiTest::MainFixture, public EventOwner {
protected:
    void SetUp() override {
        MainFixture::SetUp();
        GameServerStandIn::Options options;
        options.encKey = kChapterLoopKey;
        server = std::make_unique<GameServerStandIn>(options);
        StandIn::InstallClientFactory();
        GameClient& client = GameClient::Instance();
        client.SetEncryptKey(kChapterLoopKey);
        client.RegCmdHandle(netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate::Callable(this, [](CSMsgResult r, const net::CSPkg* pkg) {
                                if (r != CSMsgResult::NoError || pkg == nullptr) return;
                                GameClient::Instance().SetSimpleEncKey(pkg->Body->ActLoginRes()->SimpleEncKey);
                                GameClient::Instance().SetStatus(GameClientStatus::StatusEnter);
                            }));
        ASSERT_TRUE(client.Connect("127.0.0.1", server->Port(), false));
        ASSERT_TRUE(Pump([] { return GameClient::Instance().Status() == GameClientStatus::StatusLogin; }));
        auto login = ProtoUtil::BuildCSMsg(netMacros::CS_CMD_ACT_LOGIN_REQ);
        client.SendCSMsg(*login, netMacros::CS_CMD_ACT_LOGIN_RES, CSMsgDelegate(), false);
        ASSERT_TRUE(Pump([] { return GameClient::Instance().IsEntered(); }));
        MainScreenHooks::TeamChangeSelectChapterReq = &MainChapterRequests::TeamChangeSelectChapterReq;
        AddChapter(101, 1, 2);
        SetUnlockLevel(10102);
        Player().Stma = 20;
        MainScreenHooks::CurSelectLevelId = [] { return 10102; };
        MainScreenHooks::LastMaxLevelID = [] { return 10102; };
    }
    void TearDown() override {
        GameClient::Instance().Shutdown();
        server.reset();
        StandIn::RemoveClientFactory();
        MainFixture::TearDown();
    }
    bool Pump(const std::function<bool()>& done, int frames = 600) {
        return StandIn::PumpFrames(*server, [this] { Frame(); }, done, frames);
    }
    // Answers the party choice with this result.
    void AnswerChoice(int32_t ret) {
        server->SetOnPacket([this, ret](const GameServerStandIn::Received& r) {
            if (r.cmd != netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ) return;
            auto res = std::make_unique<net::CSPkg>();
            res->create(netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_RES);
            res->Head.Echo = r.echo;
            res->Body->TeamChangeSelectChapterRes()->Result.Ret = ret;
            server->SendPkg(*res);
            ++answered;
        });
    }

    std::unique_ptr<GameServerStandIn> server;
    int answered = 0;
};

TEST_F(ChapterStartLoopbackTest, TheStartButtonSendsTheChoiceAndARefusalShowsItsTip) {
    AnswerChoice(0);
    SelectChapterPage* page = Open<SelectChapterPage>();
    ASSERT_NE(page, nullptr);
    Press(page->m_btnStartLevel.get());
    ASSERT_TRUE(Pump([this] { return answered == 1; }));
    Pump([] { return false; }, 10);
    const auto sent = server->PacketsOf(netMacros::CS_CMD_TEAM_CHANGE_SELECT_CHAPTER_REQ);
    ASSERT_EQ(sent.size(), 1u);
    auto req = std::make_unique<net::CSPkg>();
    ProtoBase::PbReadBuf reader(sent[0].package.data(), static_cast<int32_t>(sent[0].package.size()));
    ProtoBase::PbStack stack;
    ASSERT_EQ(req->unpack(reader, 0, stack), 0);
    EXPECT_EQ(req->Body->TeamChangeSelectChapterReq()->LevelInfo.LevelID, 10102);
    EXPECT_EQ(req->Body->TeamChangeSelectChapterReq()->LevelInfo.Difficult, 1);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(startRequests, (std::vector<std::pair<int32_t, int32_t>>{{10102, 1}}));

    AnswerChoice(21042770);
    Press(page->m_btnStartLevel.get());
    ASSERT_TRUE(Pump([this] { return answered == 2 && !Tips().empty(); }));
    EXPECT_EQ(Tips(), std::vector<std::string>{MainUi::Text(21042770)});
    EXPECT_NE(Window<SelectChapterPage>(), nullptr);
}

}  // namespace
}  // namespace KyvGame
