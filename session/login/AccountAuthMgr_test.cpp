/*
 * Exercises the account authentication through its public entry points and checks what comes out:
 * the stored answer, the tips, the login events, the log text and the URLs that would have been
 * asked for. Most cases hand an answer text straight to HandleAuthRes; the request cases put a
 * recorder in place of the transport, and the loopback cases talk to a scripted server. The
 * manager is reached through Instance(), so the fixtures clear its stored account on the way down.
 * Tests that install a recorder, a mini-game host or a log listener take it out again themselves.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/schema/UIEventsHToZ.h"
#include "session/SessionTestUtil.h"
#include "session/login/AccountAuthMgr.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "net/http/DHttpRequest.h"
#include "core/events/schema/UIEventsAToH.h"
#include "core/services/BaseConfigInfo.h"
#include "engine/Debug.h"
#include "engine/Prefs.h"
#include "platform/EventLogReport.h"
#include "platform/minigame/MiniGameLib.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace KyvGame::SessionTest {
namespace {

// Turns the two login events into lines of the log, so a test can compare the whole outcome with
// exactly {"Failed"} or {"Success"}; a doubled or contradictory event shows up as an extra line.
class AccountAuthTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        GameEvent::AddListener(ILoginUI_Event::OnAuthFailed(), EventListener::Callable(&log, [this]() { log.Say("Failed"); }));
        GameEvent::AddListener(ILoginUI_Event::OnAuthSuccess(), EventListener::Callable(&log, [this]() { log.Say("Success"); }));
    }
    void TearDown() override {
        // Done before the base teardown, because Instance() belongs to the data centre. An answer
        // left behind could make IsAuthSuccess() true at the start of the next test.
        AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
        SessionFixture::TearDown();
    }
    // Requests go to a recorder; they leave from the waiting tip's start action, run at once here.
    SessionHttpRecorder* RecordRequests() {
        GameEvent::AddListener(ICommUI_Event::ShowWaitUITip(),
                               EventListener::Callable(&log, [](uint32_t, const std::string&, const std::function<void()>& start) {
                                   // The request leaves only when this action runs; a tip may also
                                   // be shown without one.
                                   if (start) start();
                               }));
        // Callers borrow the pointer and read its urls before they call DHttpRequest::Unregist().
        return SessionHttpRecorder::Install();
    }
    EventLog log;
};

// The uin is 2^32 + 1, so its low 32 bits leave 1. The account name is quoted digits, which must
// give both the number 42 and the text "42".
const std::string kGood =
    R"({"ret":0,"info":"ok","uin":4294967297,"authtime":5,"loginkey":"secret-key","channelname":"c","channeltype":3,"accountname":"42"})";

TEST_F(AccountAuthTest, FailedAnswersShowTheirTipAndLeaveNoAuthentication) {
    struct Case {
        std::string body;
        int32_t ret;  // -100: no object
        std::string tip;
    };
    // Each missing field has its own code: no ret or info gives -2, no uin -3, no channelname -4,
    // no channeltype -5, no accountname -6. A non-zero code from the service is kept as sent; 6 to
    // 10 have their own texts, while 99 shares the general 20020027.
    const std::vector<Case> cases = {
        {"not json", -100, "auth login failed, Ret:-2"},
        {R"({"ret":0})", -2, "20020027"},
        {R"({"info":"x"})", -2, "20020027"},
        {R"({"ret":0,"info":"","authtime":1,"loginkey":"k","channelname":"c","channeltype":1,"accountname":"1"})", -3, "20020027"},
        {R"({"ret":0,"info":"","uin":1,"authtime":1,"loginkey":"k","channeltype":1,"accountname":"1"})", -4, "20020027"},
        {R"({"ret":0,"info":"","uin":1,"authtime":1,"loginkey":"k","channelname":"c","accountname":"1"})", -5, "20020027"},
        {R"({"ret":0,"info":"","uin":1,"authtime":1,"loginkey":"k","channelname":"c","channeltype":1})", -6, "20020027"},
        {R"({"ret":6,"info":""})", 6, "20020023"},
        {R"({"ret":7,"info":""})", 7, "20020024"},
        {R"({"ret":8,"info":""})", 8, "20020025"},
        {R"({"ret":9,"info":""})", 9, "20020026"},
        {R"({"ret":10,"info":""})", 10, "20020058"},
        {R"({"ret":99,"info":""})", 99, "20020027"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        // Tips and events are cleared for each row, since the checks below count exactly one of
        // each.
        tips.clear();
        log.lines.clear();
        // NoError means the transfer itself worked, so the failure has to be found in the body.
        AccountAuthMgr::Instance().HandleAuthRes(CSMsgResult::NoError, c.body);
        const auto& obj = AccountAuthMgr::Instance().CurrAuthAccount();
        if (c.ret == -100) {
            EXPECT_EQ(obj, nullptr);
        } else {
            ASSERT_NE(obj, nullptr);
            EXPECT_EQ(obj->ret, c.ret);
        }
        EXPECT_FALSE(AccountAuthMgr::Instance().IsAuthSuccess());
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_NE(tips[0].find(c.tip), std::string::npos) << tips[0];
        EXPECT_EQ(log.lines, std::vector<std::string>{"Failed"});
    }
}

// An answer that never arrived says nothing about the account, so the good one stays and only a
// tip appears.
TEST_F(AccountAuthTest, TransportFailureKeepsThePreviousAnswer) {
    AccountAuthMgr::Instance().HandleAuthRes(CSMsgResult::NoError, kGood);
    ASSERT_TRUE(AccountAuthMgr::Instance().IsAuthSuccess());
    tips.clear();
    AccountAuthMgr::Instance().HandleAuthRes(CSMsgResult::NetworkError, std::nullopt);
    EXPECT_TRUE(AccountAuthMgr::Instance().IsAuthSuccess());
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_NE(tips[0].find("[NetworkError]"), std::string::npos);
}

TEST_F(AccountAuthTest, GoodAnswerIsReadAndItsKeyNeverLogged) {
    AccountAuthMgr::Instance().HandleAuthRes(CSMsgResult::NoError, kGood);
    const auto& obj = AccountAuthMgr::Instance().CurrAuthAccount();
    ASSERT_NE(obj, nullptr);
    EXPECT_EQ(obj->uin, 1u);  // kept in 32 bits
    EXPECT_EQ(obj->loginkey, "secret-key");
    EXPECT_EQ(obj->accountname, 42u);
    EXPECT_EQ(obj->thirdpartyuid, "42");
    EXPECT_EQ(log.lines, std::vector<std::string>{"Success"});
    // Looks through the events of every level the sink caught, not just the line that reports the
    // answer.
    for (const auto& e : sink->events) EXPECT_EQ(e.Message.find("secret-key"), std::string::npos) << e.Message;
    // The answer itself is written once, as a warning, with its key left out.
    const auto answerLine = std::find_if(sink->events.begin(), sink->events.end(),
                                         [](const DLogEvent& e) { return e.Message.find("result:{") != std::string::npos; });
    ASSERT_NE(answerLine, sink->events.end());
    EXPECT_EQ(answerLine->Level, DLogLevel::WARNING);
    for (const auto& e : sink->events) EXPECT_EQ(e.Message.find("uin is"), std::string::npos) << e.Message;

    // Parsing is lenient about types here: ret as the text "0" counts as 0, a createtime of "x1"
    // becomes 0 without failing the answer, and a name that is no number gives account number 0
    // while its text survives as the third-party id.
    auto odd = AccountAuthMgr::ParseAuthResult(
        R"({"ret":"0","info":"","uin":1,"authtime":1,"loginkey":"k","channelname":"c","channeltype":1,"accountname":"bob","createtime":"x1"})");
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->ret, 0);
    EXPECT_EQ(odd->accountname, 0u);
    EXPECT_EQ(odd->thirdpartyuid, "bob");
    EXPECT_EQ(odd->createtime, 0u);
}

// The account number of a good answer is written to the engine's error log, not the game's.
TEST_F(AccountAuthTest, TheUinOfAGoodAnswerGoesToTheEngineErrorLog) {
    std::vector<std::pair<std::string, Engine::LogType>> engineLines;
    const uint64_t token = Engine::Debug::AddLogListener(
        [&engineLines](std::string_view text, std::string_view, Engine::LogType type) { engineLines.emplace_back(text, type); });
    AccountAuthMgr::Instance().HandleAuthRes(CSMsgResult::NoError, kGood);
    // The listener writes into a local vector by reference, so it has to go before that vector
    // does.
    Engine::Debug::RemoveLogListener(token);
    const auto uinLine = std::find_if(engineLines.begin(), engineLines.end(),
                                      [](const auto& line) { return line.first == "uin is 1"; });
    ASSERT_NE(uinLine, engineLines.end());
    EXPECT_EQ(uinLine->second, Engine::LogType::Error);
    for (const auto& line : engineLines) EXPECT_EQ(line.first.find("secret-key"), std::string::npos) << line.first;
}

// The account form's request under each auth path: the password leaves only for https, or plain http
// to this machine as the host the transfer really connects to.
TEST_F(AccountAuthTest, SecretsTravelOnlyOverHttpsOrToThisMachine) {
    SessionHttpRecorder* rec = RecordRequests();
    const std::vector<std::pair<std::string, bool>> cases = {
        {"https://auth.example/login", true},
        {"HTTPS://auth.example", true},
        {"http://127.0.0.1:8080/a", true},
        {"http://127.1.2.3/a", true},
        {"http://localhost/a", true},
        {"http://[::1]:80/a", true},
        {"http://auth.example/a", false},
        {"http://127.0.0.1.evil/a", false},
        {"http://localhost.evil.example/a", false},
        {"http://localhost:pw@evil.example/auth", false},
        {"http://127.0.0.1@evil.example/auth", false},
        {"http://evil.example:80@127.0.0.1/auth", true},
        {"http://localhost:99999/a", false},
        {"http://127.0.0.1:8080:9/a", false},
        {"http:///a", false},
        {"ftp://127.0.0.1/a", false},
        {"", false},
    };
    for (const auto& [auth, ok] : cases) {
        SCOPED_TRACE(auth);
        rec->urls.clear();
        tips.clear();
        // The row's address becomes the AuthPath of the entry named "cn", the name Reload is
        // given.
        const std::string info = R"({"EncKey":"k","Platform":[{"Name":"cn","AuthPath":")" + auth + R"("}]})";
        PlatformConfigMgr::Instance().Reload([&info](std::string_view) { return std::optional<std::string>(info); }, "cn");
        AccountAuthMgr::Instance().RequestAuth("bob", "pw-secret");
        // The start action runs inside RequestAuth here, so the count is final at once. A refused
        // address must not reach the recorder at all.
        EXPECT_EQ(rec->urls.size(), ok ? 1u : 0u);
        if (ok) continue;
        ASSERT_EQ(tips.size(), 1u);
        EXPECT_NE(tips[0].find("[NetworkError]"), std::string::npos) << tips[0];
    }
    WukGame::DHttpRequest::Unregist();
    // The sink is not cleared between rows, so this one sweep covers the allowed and the refused
    // requests alike.
    for (const auto& e : sink->events) EXPECT_EQ(e.Message.find("pw-secret"), std::string::npos) << e.Message;
}

// Here the answer arrives later, through a real transfer, so a test has to pump until it is there.
class AccountAuthLoopbackTest : public LoginLoopbackFixture {
protected:
    void TearDown() override {
        AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
        LoginLoopbackFixture::TearDown();
    }
    // The account the service's answer with this "ret" gives, asked over loopback.
    std::shared_ptr<AuthAccountObject> AnswerWithRet(const std::string& ret) {
        // The code is spliced in raw, so the caller picks its JSON type: 0 makes a number, "0"
        // with its quotes a text.
        server.ScriptBody("/auth", R"({"ret":)" + ret +
                                       R"(,"info":"","uin":7,"authtime":1,"loginkey":"k","channelname":"c","channeltype":1,"accountname":"7"})");
        // With the old answer gone, a non-null account means the new one came; otherwise the wait
        // would end at once on the previous row's account.
        AccountAuthMgr::Instance().SetCurrAuthAccount(nullptr);
        AccountAuthMgr::Instance().RequestAuth("user", "pw");
        EXPECT_TRUE(PumpUntil([] { return AccountAuthMgr::Instance().CurrAuthAccount() != nullptr; }));
        return AccountAuthMgr::Instance().CurrAuthAccount();
    }
};

TEST_F(AccountAuthLoopbackTest, ACodeThatIsNotA32BitWholeNumberNeverLogsIn) {
    // Several of these would turn into success if merely cut to 32 bits or rounded down:
    // 4294967296 is 2^32, whose low 32 bits are 0, and 0.5 truncates to 0. They have to end as -2
    // instead.
    for (const char* ret : {R"("no")", R"("")", "1e300", "4294967296", "-4294967297", "0.5", "null", "[0]", "{}"}) {
        SCOPED_TRACE(ret);
        auto account = AnswerWithRet(ret);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->ret, -2);
        EXPECT_FALSE(AccountAuthMgr::Instance().IsAuthSuccess());
    }
    // 0.0 is written as a fraction but is a whole number, so it passes like 0 and the text "0".
    for (const char* ret : {"0", R"("0")", "0.0"}) {
        SCOPED_TRACE(ret);
        auto account = AnswerWithRet(ret);
        ASSERT_NE(account, nullptr);
        EXPECT_EQ(account->ret, 0);
        EXPECT_TRUE(AccountAuthMgr::Instance().IsAuthSuccess());
        EXPECT_EQ(account->uin, 7u);
    }
    // The lowest 32-bit value is still inside the range and comes through unchanged.
    EXPECT_EQ(AnswerWithRet("-2147483648")->ret, INT32_MIN);
}

TEST_F(AccountAuthTest, GuidIsStable) {
    const std::string a = AccountAuthMgr::GetGuid();
    // 32 hex digits and four hyphens.
    EXPECT_EQ(a.size(), 36u);
    EXPECT_EQ(a, AccountAuthMgr::GetGuid());
    EXPECT_EQ(a, WukGame::EventLogReport::GetGuid());
}

// In the mini-game build the id lives in the host's storage, where the event log reads it too.
TEST_F(AccountAuthTest, TheMiniGameKeepsTheEventIdInTheHostsStorage) {
    auto host = std::make_unique<WebGLMiniGame::StandinMiniGameHost>();
    // Ownership moves into MiniGameLib on the next line; this pointer stays usable until
    // Unregist().
    WebGLMiniGame::StandinMiniGameHost* h = host.get();
    WebGLMiniGame::MiniGameLib::RegistImp(std::move(host));
    const std::string guid = AccountAuthMgr::GetGuid();
    EXPECT_EQ(h->texts["event_guid"], guid);
    EXPECT_FALSE(Engine::Prefs::HasKey("event_guid"));
    EXPECT_EQ(WukGame::EventLogReport::GetGuid(), guid);
    WebGLMiniGame::MiniGameLib::Unregist();
}

// The SDK login's query: its own keys first, then the fixed ones; the mini-game build adds the inviter
// of a shared link, and a good answer there replaces the inviter with the server's.
TEST_F(AccountAuthTest, SdkLoginCarriesTheBuildsKeysAndTheMiniGameInviter) {
    SessionHttpRecorder* rec = RecordRequests();
    const std::string info = R"({"EncKey":"k","Platform":[{"Name":"cn","AuthPath":"https://auth.example/a"}]})";
    PlatformConfigMgr::Instance().Reload([&info](std::string_view) { return std::optional<std::string>(info); }, "cn");
    using WebGLMiniGame::MiniGameShareInfo;
    MiniGameShareInfo::m_inviter_svrid = "3";
    MiniGameShareInfo::m_inviter_roleid = "900";
    MiniGameShareInfo::m_inviter_type = 2;
    MiniGameShareInfo::m_inviter_chapterId = "5";
    // The same login goes out twice: urls[0] is the ordinary build, urls[1] the mini-game one.
    for (bool h5 : {false, true}) {
        WukGame::BaseConfigInfo::IsH5 = h5;
        AccountAuthMgr::Instance().RequestAuth(std::string(R"({"open_id":"o1","game":"g"})"));
    }
    ASSERT_EQ(rec->urls.size(), 2u);
    EXPECT_EQ(rec->urls[0].find("inviter_"), std::string::npos) << rec->urls[0];
    // The leading "?" pins open_id as the very first key, and device_id must follow the SDK's last
    // one directly.
    EXPECT_NE(rec->urls[0].find("?open_id=o1&game=g&device_id="), std::string::npos) << rec->urls[0];
    EXPECT_NE(rec->urls[1].find("&inviter_svrid=3&inviter_roleid=900&inviter_type=2&inviter_chapterId=5"),
              std::string::npos)
        << rec->urls[1];
    // These two values travel on in the account login request to the game server.
    EXPECT_EQ(AccountAuthMgr::Instance().ThirdPartyUID, "o1");
    EXPECT_EQ(AccountAuthMgr::Instance().ChannelExtraParam, "g");

    // IsH5 is still true from the last pass of the loop, so this counts as a mini-game answer.
    AccountAuthMgr::Instance().HandleAuthRes(
        CSMsgResult::NoError,
        R"({"ret":0,"info":"","uin":1,"authtime":1,"loginkey":"k","channelname":"c","channeltype":1,"accountname":"1",)"
        R"("inviter_svrid":"8","inviter_roleid":"77","inviter_type":"4","inviter_chapterId":"2","invite_time":"99"})");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_svrid, "8");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_roleid, "77");
    EXPECT_EQ(MiniGameShareInfo::m_inviter_type, 4);
    EXPECT_EQ(MiniGameShareInfo::m_inviter_chapterId, "2");
    EXPECT_EQ(MiniGameShareInfo::m_invite_time, "99");
    // The switch is static and would carry over into later tests.
    WukGame::BaseConfigInfo::IsH5 = false;
    WukGame::DHttpRequest::Unregist();
}

}  // namespace
}  // namespace KyvGame::SessionTest
