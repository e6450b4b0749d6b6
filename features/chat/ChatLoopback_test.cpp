// Chat over loopback: the client's chat window and a second role on a bare connection share one
// stand-in world. Sends go out as 18001 with the window's fields, the server's 18003 pushes land in
// the chat system and the window's texts, refusals show their tip and change nothing, and forged
// messages (markup, a broken link token, a bad voice address) show safely.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/events/GameEvent.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/text/TextConfigMgr.h"
#include "core/util/TimeUtil.h"
#include "engine/SceneObject.h"
#include "features/chat/ChatLink.h"
#include "features/chat/ChatSys.h"
#include "features/chat/ChatTestUtil.h"
#include "features/chat/ChatWindows.h"
#include "platform/VoiceIm.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "testing/client/ClientLoopback.h"
#include "testing/gameserver/GameServerStandIn.h"
#include "testing/gameserver/WireClient.h"

namespace KyvGame::ChatTest {
namespace {

using net::netMacros;
using StandIn::GameServerStandIn;

constexpr uint32_t kChatUinB = 20402;
constexpr uint64_t kRoleB = 5001;

// The returning role on the main screen with a voice service that counts its plays, and a second
// role "Bee" in the same world on a bare connection.
class ChatLoopbackTest : public Testing::ClientLoopbackFixture {
protected:
    void SetUpPlatform() override {
        auto voiceOwned = std::make_unique<TestVoice>();
        voiceOwned->speechAnswers = false;
        voice = voiceOwned.get();
        WukGame::DVoiceIm::RegistImp(std::move(voiceOwned));
    }
    void SetUpClient() override {
        ASSERT_TRUE(LogInReturningRole()) << log().Text();
        GameServerStandIn::Role b;
        b.roleId = kRoleB;
        b.name = "Bee";
        b.createTime = 1600000000;
        other = LogInOther(kChatUinB, b);
        ASSERT_NE(other, nullptr);
    }
    void TearDownClient() override { other.reset(); }
    static ChatSys& Sys() { return ChatSys::Instance(); }
    static std::string Text(int32_t id) { return TextConfigMgr::Instance().GetText(id); }
    uint64_t Self() const { return Player()->roleid; }
    // The other role speaks.
    void OtherSays(uint8_t channel, const std::string& text, const std::string& voiceUrl = {}, uint64_t to = 0) {
        other->Send(netMacros::CS_CMD_CHAT_SPEAK_REQ, [&](net::CSPkgBody& body) {
            net::CSChatSpeakReq& req = *body.ChatSpeakReq();
            req.ChatType = channel;
            req.ToRoleID = to;
            req.Text = text;
            req.VoiceUrl = voiceUrl;
            req.VoiceID = voiceUrl.empty() ? "" : "v1";
            req.VoiceTime = voiceUrl.empty() ? 0 : 4;
        });
    }
    ChatUI* OpenChat(uint64_t role, uint32_t channel) {
        Mgr().ShowWindowAsync<ChatUI>([role, channel](ChatUI* ui) {
            if (ui) ui->Init(role, {}, channel);
        }, false, false);
        Until([] { return Window<ChatUI>() != nullptr; });
        return Window<ChatUI>();
    }

    std::unique_ptr<StandIn::WireClient> other;
    TestVoice* voice = nullptr;
};

TEST_F(ChatLoopbackTest, TwoRolesChatInOneWorld) {
    ChatUI* ui = OpenChat(0, kChatWorld);
    ASSERT_NE(ui, nullptr);
    ChatInputWidget* input = ui->m_chatInputWidget;

    // The player speaks in the world: the request carries the window's fields, the input clears on
    // the answer, the message comes back as the player's own and reaches the other role.
    input->m_inputChat->SetText("hello world");
    Press(input->m_btnSend.get());
    ASSERT_TRUE(Until([] { return !Sys().GetChatData(kChatWorld).empty(); }));
    auto sent = Request(netMacros::CS_CMD_CHAT_SPEAK_REQ, 0);
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->Body->ChatSpeakReq()->ChatType, kChatWorld);
    EXPECT_EQ(sent->Body->ChatSpeakReq()->Text, "hello world");
    EXPECT_EQ(sent->Body->ChatSpeakReq()->ToRoleID, 0u);
    EXPECT_EQ(input->m_inputChat->text(), "");
    const ChatData& mine = Sys().GetChatData(kChatWorld).back();
    EXPECT_TRUE(mine.isSelfSend);
    EXPECT_EQ(Sys().UnReadCount(0), 0);
    EXPECT_TRUE(Shown(input->m_textNoSend.get()));  // the world cool-down runs
    auto heardByOther = other->NextOf(netMacros::CS_CMD_CHAT_NOTIFY_SPEAK);
    ASSERT_TRUE(heardByOther.has_value());
    EXPECT_EQ(heardByOther->body->ChatNotifySpeak()->ChatItemData[0].Text, "hello world");
    EXPECT_EQ(heardByOther->body->ChatNotifySpeak()->ChatItemData[0].RoleBaseData.RoleName, ReturningRole().name);
    ASSERT_TRUE(Until([ui] { return HasText(ui->gameObject(), "hello world"); }));

    // A forged world message with markup and a broken link token show as plain, safe text.
    OtherSays(kChatWorld, "<color=#ff0000>shout</color> <size=90>big</size>");
    OtherSays(kChatWorld, "[1|Sw|ord|5|3|0|7]");
    ASSERT_TRUE(Until([] { return Sys().GetChatData(kChatWorld).size() == 3; }));
    ASSERT_TRUE(Until([ui] { return HasText(ui->gameObject(), "shout"); }));
    for (const std::string& t : TextsOf(ui->m_chatWidget->gameObject())) {
        EXPECT_EQ(t.find("<color"), std::string::npos) << t;
        EXPECT_EQ(t.find("<size"), std::string::npos) << t;
    }
    EXPECT_TRUE(HasText(ui->gameObject(), "Bee"));

    // A private voice message with an address that is not http(s): playing it fails at once.
    OtherSays(kChatPrivate, "voice text", "file:///etc/passwd", Self());
    ASSERT_TRUE(Until([] { return Sys().GetPrivateChatData(kRoleB) != nullptr; }));
    EXPECT_TRUE(Sys().HasUnReadPrivateChatData(kRoleB));
    ChatUI* view = OpenChat(kRoleB, kChatPrivate);
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Sys().HasUnReadPrivateChatData(kRoleB));
    ASSERT_TRUE(Until([this] { return Requests(netMacros::CS_CMD_CHAT_IS_READ) > 0; }));
    ChatPlayerItem* bubble = nullptr;
    for (ChatItem* row : view->m_chatWidget->ShownItems())
        if (row->Data().voiceTime > 0) bubble = row->m_playerOther;
    ASSERT_NE(bubble, nullptr);
    Press(bubble->m_btnPlayVoice.get());
    EXPECT_EQ(voice->plays, 0);
    EXPECT_EQ(Tips().back(), Text(20070014));
    EXPECT_TRUE(Shown(bubble->m_goRed.get()));

    // A private answer to the other role goes to him alone.
    AdvanceReal(12.0);  // past the world cool-down
    view->m_chatInputWidget->m_inputChat->SetText("hi Bee");
    Press(view->m_chatInputWidget->m_btnSend.get());
    ASSERT_TRUE(Until([] { return Sys().GetPrivateChatData(kRoleB)->size() == 2; }));
    auto privateReq = Request(netMacros::CS_CMD_CHAT_SPEAK_REQ, Requests(netMacros::CS_CMD_CHAT_SPEAK_REQ) - 1);
    ASSERT_NE(privateReq, nullptr);
    EXPECT_EQ(privateReq->Body->ChatSpeakReq()->ChatType, kChatPrivate);
    EXPECT_EQ(privateReq->Body->ChatSpeakReq()->ToRoleID, kRoleB);
    std::string heardPrivately;
    for (int i = 0; i < 8 && heardPrivately.empty(); ++i) {
        auto pkg = other->NextOf(netMacros::CS_CMD_CHAT_NOTIFY_SPEAK);
        if (!pkg) break;
        const net::CSChatItemData& item = pkg->body->ChatNotifySpeak()->ChatItemData[0];
        if (item.ChatType == kChatPrivate && item.IsSender == 0) heardPrivately = item.Text;
    }
    EXPECT_EQ(heardPrivately, "hi Bee");
}

TEST_F(ChatLoopbackTest, RefusalsShowTheirTipAndChangeNothing) {
    // A private message to a role the world does not know: the server refuses it.
    const size_t tipsAtLogin = Tips().size();
    int calls = 0;
    ChatMsgParam param(kChatPrivate, "anyone?");
    param.toRoleId = 999999;
    Sys().SendChatMsgReq(param, [&calls] { ++calls; });
    ASSERT_TRUE(Until([tipsAtLogin] { return Tips().size() > tipsAtLogin; }));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Sys().GetPrivateChatData(999999), nullptr);
    EXPECT_TRUE(Sys().GetHomePageChatData().empty());

    // The stored callback runs with the next accepted send.
    Sys().curChatChannel(kChatWorld);
    Sys().SendChatMsgReq(ChatMsgParam(kChatWorld, "ok now"), nullptr);
    ASSERT_TRUE(Until([] { return !Sys().GetChatData(kChatWorld).empty(); }));

    // Deleting a conversation and reporting a message reach the server.
    ChatBaseData party;
    party.roleId = kRoleB;
    if (auto* ui = GameEvent::Get<IChatUI>()) ui->CreatePrivateChatChannal(party);
    ASSERT_TRUE(Until([] { return Window<ChatUI>() != nullptr; }));
    EXPECT_EQ(Window<ChatUI>()->RoleId(), kRoleB);
    Sys().RemovePrivateChatChannal(kRoleB);
    ASSERT_TRUE(Until([this] { return Requests(netMacros::CS_CMD_CHAT_DEL_REQ) > 0; }));
    EXPECT_EQ(Request(netMacros::CS_CMD_CHAT_DEL_REQ, 0)->Body->ChatDelReq()->RoleID, kRoleB);

    const size_t tipsBefore = Tips().size();
    net::CSChatItemData item;
    item.RoleBaseData.RoleID = kRoleB;
    item.Text = "rude";
    Sys().ChatReportReq(0, 21042701, &item);
    ASSERT_TRUE(Until([tipsBefore] { return Tips().size() > tipsBefore; }));
    auto report = Request(netMacros::CS_CMD_PLAYER_REPORT_REQ, 0);
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->Body->PlayerReportReq()->RoleID, kRoleB);
    EXPECT_EQ(report->Body->PlayerReportReq()->IsChat, 1);
    EXPECT_EQ(report->Body->PlayerReportReq()->ChatItemData.Text, "rude");
    EXPECT_EQ(Tips().back(), Text(21042718));
    EXPECT_EQ(Sys().LastReportTime(), TimeUtil::GetServerSeconds());
}

// A goods link asks the server about the owner's item; the owner's id comes from param3 and param4,
// and only a refusal shows (a tip).
TEST_F(ChatLoopbackTest, GoodsLinkAsksTheServerForTheItem) {
    const size_t tipsBefore = Tips().size();
    ChatLinkParam link;
    link.InitParam("[1|Sword|" + std::to_string(0x1000F423FLL) + "|2|" + std::to_string(kRoleB >> 32) + "|" +
                       std::to_string(kRoleB & 0xFFFFFFFFu) + "]",
                   {});
    link.LinkOnClick();
    ASSERT_TRUE(Until([this] { return Requests(netMacros::CS_CMD_ITEM_DETAIL_REQ) > 0; }));
    auto req = Request(netMacros::CS_CMD_ITEM_DETAIL_REQ, 0);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->Body->ItemDetailReq()->RoleID, kRoleB);
    EXPECT_EQ(req->Body->ItemDetailReq()->ItemGID, 999999u);
    // Bee has no item 999999: the answer is a refusal.
    ASSERT_TRUE(Until([tipsBefore] { return Tips().size() > tipsBefore; }));

    // Other link kinds ask nothing.
    ChatLinkParam other;
    other.InitParam("[2|Hero|7|2|0|5001]", {});
    other.LinkOnClick();
    EXPECT_EQ(Requests(netMacros::CS_CMD_ITEM_DETAIL_REQ), 1u);
}

}  // namespace
}  // namespace KyvGame::ChatTest
