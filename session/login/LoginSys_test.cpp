/*
 * Drives the LoginSys singleton through its public calls and checks what comes out on the other
 * side: messages, UI events, tips, HTTP addresses and crash reports. The fixture puts recorders in
 * place of the outgoing hooks before each test, so a test calls LoginSys and then compares the
 * recorded lists. LoginSys, the hooks and the configuration are process-wide, so whatever a test
 * changes has to be put back before the next one runs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/schema/UIEventsHToZ.h"
#include "core/services/BaseConfigInfo.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/SessionTestUtil.h"
#include "session/login/LoginHooks.h"
#include "session/login/LoginSys.h"
#include "session/platforminfo/PlatformConfigMgr.h"
#include "net/http/DHttpRequest.h"
#include "platform/CrashReport.h"
#include "platform/SDKCallback.h"
#include "session/player/ActorHelper.h"
#include "session/save/ClientSaveData.h"
#include "session/save/SaveRecords.h"

namespace KyvGame::SessionTest {
namespace {

class LoginSysTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // Records the command number as text and returns true, so LoginSys carries on as if the
        // message had gone out.
        LoginHooks::SendMsg = [this](net::CSPkg& pkg, int32_t) {
            sent.push_back(std::to_string(pkg.Head.Cmd));
            return true;
        };
        GameEvent::AddListener(ILoginUI_Event::ShowCreateRoleUI(), EventListener::Callable(&log, [this]() { log.Say("CreateRole"); }));
        GameEvent::AddListener(ILoginUI_Event::ShowNotifyUI(),
                               EventListener::Callable(&log, [this](const std::string&) { log.Say("Notify"); }));
    }
    void TearDown() override {
        // The singleton outlives the fixture, so its state is cleared here, and the hooks that
        // capture this fixture are dropped before its members go away.
        LoginSys::Instance().ResetForTests();
        LoginHooks::ResetAll();
        SessionFixture::TearDown();
    }
    std::vector<std::string> sent;
    EventLog log;
};

TEST_F(LoginSysTest, ConsentFlagsAreStoredAsTheirRecordExpects) {
    LoginSys& sys = LoginSys::Instance();
    auto& flags = ClientSaveData::Instance().GetSaveData<CommFlagSaveData>();
    sys.SetFirstOpenUserPrivacy(false);
    // The record holds the opposite of the argument: false is stored as 1 and true as 0, so a
    // record value of 0 reads as a first opening.
    EXPECT_EQ(flags.Login_IsFirstOpenUserPrivacy, 1);
    EXPECT_FALSE(sys.IsFirstOpenUserPrivacy());
    sys.SetFirstOpenUserPrivacy(true);
    EXPECT_EQ(flags.Login_IsFirstOpenUserPrivacy, 0);
    sys.SetAgreeUserPrivacy(true);
    sys.SetIsConsentAgreement(true);
    EXPECT_TRUE(sys.IsAgreeUserPrivacy());
    EXPECT_TRUE(sys.IsConsentAgreement());
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::JP;
    EXPECT_FALSE(sys.CheckNeedUserPrivacy());
    // The area type is a static shared by all tests, so it goes back to CN.
    WukGame::BaseConfigInfo::LocalAreaType = WukGame::LocalAreaType::CN;
}

TEST_F(LoginSysTest, AccountLoginEndsTheRefreshAndLogsInOrCreates) {
    LoginSys& sys = LoginSys::Instance();
    sys.StartCheckSvrTimer();
    EXPECT_TRUE(sys.IsRefreshing());
    sys.OnActLoginOK(true, 42);
    EXPECT_FALSE(sys.IsRefreshing());
    EXPECT_TRUE(ActorHelper::IsHaveRole);
    sys.OnActLoginOK(false, 0);
    EXPECT_FALSE(ActorHelper::IsHaveRole);
    // Only the login with a role sends a command; the one without a role raises the CreateRole
    // event instead, so each list holds a single entry.
    EXPECT_EQ(sent, std::vector<std::string>{"2005"});
    EXPECT_EQ(log.lines, std::vector<std::string>{"CreateRole"});
}

TEST_F(LoginSysTest, NoticesNeedANonEmptyList) {
    LoginSys& sys = LoginSys::Instance();
    // Unreadable text, an object without a list and an empty list raise nothing; just the fourth
    // text, with one entry, accounts for the single Notify.
    for (const char* text : {"x", "{}", R"({"list":[]})", R"({"list":[{"title":"t"}]})"}) {
        sys.LoadNotifyRes(CSMsgResult::NoError, std::string(text));
    }
    sys.LoadNotifyRes(CSMsgResult::NetworkError, std::nullopt);
    EXPECT_EQ(log.lines, std::vector<std::string>{"Notify"});
}

// Every failed authentication loads the notices four seconds later.
TEST_F(LoginSysTest, AFailedAuthenticationLoadsTheNoticesLater) {
    const std::string info = R"({"EncKey":"k","Platform":[{"Name":"cn","NoticePath":"https://n.example.invalid/notice"}]})";
    PlatformConfigMgr::Instance().Reload([&info](std::string_view) { return std::optional<std::string>(info); }, "cn");
    SessionHttpRecorder* rec = SessionHttpRecorder::Install();
    LoginSys::Instance().OnAuthFailed();
    // 38 ticks of 0.1 make 3.8 seconds, just short of the delay, and four more reach 4.2, so
    // rounding in the summed floats cannot tip either check.
    for (int i = 0; i < 38; ++i) Tick(0.1f);
    EXPECT_TRUE(rec->urls.empty());
    for (int i = 0; i < 4; ++i) Tick(0.1f);
    ASSERT_EQ(rec->urls.size(), 1u);
    // rfind from position 0 returns 0 only when the address starts with this prefix; what follows
    // cid= is left open.
    EXPECT_EQ(rec->urls[0].rfind("https://n.example.invalid/notice?cid=", 0), 0u) << rec->urls[0];
    WukGame::DHttpRequest::Unregist();
    PlatformConfigMgr::Instance().Reload([](std::string_view) { return std::optional<std::string>(); }, "");
}

// An SDK login message that cannot be read: a crash report with the stack, never the message itself.
TEST_F(LoginSysTest, AnUnreadableSdkLoginIsReportedWithItsStack) {
    std::vector<std::string> reports;
    std::vector<std::string> stacks;
    WukGame::DCrashReport::RegistImp(std::make_unique<RecordingCrashReport>(&reports, &stacks));
    WukGame::DCrashReport::Init("test", "1");
    LoginSys::Instance().NeedLogout = true;
    LoginSys::Instance().OnSDKLoginSuccess("secret-not-json");
    // The recorder writes through pointers to the two local vectors, so it is taken out before
    // they leave scope.
    WukGame::DCrashReport::Unregist();
    WukGame::DCrashReport::ResetForTests();
    // Nothing follows the bar, which shows that the unreadable message was not copied into the
    // report.
    EXPECT_EQ(reports, (std::vector<std::string>{"AuthFailed|"}));
    ASSERT_EQ(stacks.size(), 1u);
    EXPECT_FALSE(stacks[0].empty());
    EXPECT_FALSE(LoginSys::Instance().NeedLogout);
}

TEST_F(LoginSysTest, StopReasonTip) {
    LoginSys& sys = LoginSys::Instance();
    sys.OnStopReasonRes(CSMsgResult::NoError, std::string(R"({"stop_reason":"maintenance"})"));
    sys.OnStopReasonRes(CSMsgResult::NetworkError, std::nullopt);
    ASSERT_EQ(tips.size(), 2u);
    EXPECT_EQ(tips[0], "maintenance");
    // A failed request still gives a tip, recognised by its text id, as no reason came from the
    // server.
    EXPECT_NE(tips[1].find("20020028"), std::string::npos);
}

// The back key through the platform's callback: a closed window ends it, otherwise the quit dialog.
TEST_F(LoginSysTest, BackKeyClosesTheTopWindowOrAsksToQuit) {
    LoginSys::Instance().Init();
    std::vector<std::string> dialogs;
    LoginHooks::ShowConfirm = [&](const std::string&, const std::string& content, const std::string&,
                                  std::function<void()>) { dialogs.push_back(content); };
    bool closes = true;
    int asked = 0;
    // Counts each back key press that reaches the window hook; the return value decides whether
    // the press ends there or goes on to the quit dialog.
    LoginHooks::CloseCurTopUIWindow = [&] {
        ++asked;
        return closes;
    };
    WukGame::SDKCallback::OnBackBtnClick();
    EXPECT_TRUE(dialogs.empty());
    closes = false;
    WukGame::SDKCallback::OnBackBtnClick();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(dialogs, (std::vector<std::string>{"id:20020022"}));
    // A second Init adds no second set of callbacks.
    LoginSys::Instance().Init();
    WukGame::SDKCallback::OnBackBtnClick();
    // Three presses give three calls. Had the second Init registered the callbacks again, the last
    // press would have counted twice and made four.
    EXPECT_EQ(asked, 3);
}

}  // namespace
}  // namespace KyvGame::SessionTest
