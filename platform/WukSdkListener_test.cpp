#include "platform/WukSdkListener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/DWukLib.h"
#include "platform/PlatformTestFixture.h"
#include "platform/SDKCallback.h"
#include "platform/SDKLib.h"
#include "platform/standin/StandinPlugins.h"

namespace WukGame {
namespace {

// Replies of the Java side arrive as native messages to "WukSdkListener" at the next frame and
// reach the SDK actions.
class SdkListenerTest : public Testing::PlatformFixture {
protected:
    // The listener comes before the services, so that its name is known before any other SDK call
    // can cause a reply.
    void SetUp() override {
        PlatformFixture::SetUp();
        WukSdkListener::Init();
        WukNativeMgr::Init();
    }
    void Reply(const std::string& method, const std::string& text) {
        // The address is the name the phone was told, not a constant, so replies arrive only if
        // Init has registered the listener.
        StandinJavaBridge::SendToGame(phone().ListenerName(), method, text);
    }
};

TEST_F(SdkListenerTest, InitTellsTheSdkTheListenersNameOnce) {
    EXPECT_EQ(phone().ListenerName(), "WukSdkListener");
    Engine::SceneObject* first = Engine::SceneObject::Find("WukSdkListener");
    ASSERT_NE(first, nullptr);
    WukSdkListener::Init();
    EXPECT_EQ(Engine::SceneObject::Find("WukSdkListener"), first);
    // One call comes from SetUp and one from this test: the object is reused, but its name is sent
    // each time.
    EXPECT_EQ(phone().CountOf("SetListener"), 2u);
}

TEST_F(SdkListenerTest, ScriptedLoginRepliesReachTheLoginHandlers) {
    std::vector<std::string> got;
    SDKCallback::LoginSuccessAction.Add([&](const std::string& msg) { got.push_back("ok:" + msg); });
    SDKCallback::LoginCancelAction.Add([&](const std::string& msg) { got.push_back("cancel:" + msg); });
    SDKCallback::GameLogoutAction.Add([&] { got.push_back("logout"); });
    // The SDK answers a login request later, through the listener.
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "doSdkLogin", [this](const JavaArgs&) {
        // The reply is sent while the login call is still running. It must still wait for the next
        // frame, so callers see Login return before the handler runs.
        Reply("LoginSuccess", R"({"token":"t"})");
        return JavaValue(int32_t{1});
    });
    EXPECT_TRUE(DWukLib::Login());
    EXPECT_TRUE(got.empty()) << "replies wait for the next frame";
    RunFrames(1);
    Reply("LoginCancel", "user closed");
    Reply("PlatformToGameLogout", "ignored");
    RunFrames(1);
    // The order of arrival is kept, and the logout action carries no payload, so "ignored" does
    // not appear.
    EXPECT_EQ(got, (std::vector<std::string>{R"(ok:{"token":"t"})", "cancel:user closed", "logout"}));
}

TEST_F(SdkListenerTest, ExitFlagIsTrueOnlyForOne) {
    struct Case {
        const char* payload;
        // An empty list means that the action was not raised, which differs from being raised with
        // false.
        std::vector<bool> raised;
    } cases[] = {
        {R"({"showGameExit":1})", {true}},
        {R"({"showGameExit":0})", {false}},
        {R"({"showGameExit":2})", {false}},
        {R"({"showGameExit":"1"})", {}},
        {R"({"other":1})", {}},
        {"[1]", {}},
        {"not json", {}},
    };
    for (const Case& c : cases) {
        std::vector<bool> raised;
        uint64_t token = SDKCallback::ExitAction.Add([&](bool show) { raised.push_back(show); });
        Reply("OnPlatformExit", c.payload);
        RunFrames(1);
        EXPECT_EQ(raised, c.raised) << c.payload;
        // The handler refers to this round's local list, so it has to be removed before the list
        // goes out of scope.
        SDKCallback::ExitAction.Remove(token);
    }
    EXPECT_EQ(log().ExceptionCount(), 0u) << log().Text();
}

TEST_F(SdkListenerTest, ExitGameIsTrueOnlyWhenTheSdkAnswersZero) {
    // Zero is the SDK's yes here; both a positive and a negative answer count as no.
    for (int32_t answer : {0, 1, -1}) {
        phone().OnStatic(std::string(SDKLib::kPlatformClass), "ExitGame", StandinJavaBridge::Returns(answer));
        EXPECT_EQ(DWukLib::ExitGame(), answer == 0) << answer;
    }
    // A phone without the SDK class (handles are fetched afresh for a new bridge).
    auto bare = StandinJavaBridge::HeadlessPhone();
    bare->RemoveClass(SDKLib::kPlatformClass);
    // Install takes over the new bridge. From here on calls go to a phone that lacks the SDK
    // class.
    JavaBridge::Install(std::move(bare));
    EXPECT_FALSE(DWukLib::ExitGame()) << "no SDK class";
    EXPECT_TRUE(DWukLib::SupportSwitchAccount());
}

TEST_F(SdkListenerTest, OtherMessagesReachTheirActions) {
    std::vector<std::string> got;
    SDKCallback::BindAccountSuccessAction.Add([&] { got.push_back("bound"); });
    SDKCallback::FBShareAndThumbUpAction.Add([&](const std::string& m) { got.push_back("fb:" + m); });
    SDKCallback::CheckVnGooglePromoRegisterAction.Add([&](bool has) { got.push_back(has ? "promo" : "no promo"); });
    SDKCallback::OnShowBindPhoneNumReward.Add([&](const std::string& m) { got.push_back("phone:" + m); });
    Reply("OnBindAccountSuccess", "");
    Reply("OnFBShareAndThumbUp", "liked");
    Reply("OnCheckVnGooglePromoRegister", R"({"hasPromo":1})");
    Reply("OnCheckVnGooglePromoRegister", R"({"hasPromo":0})");
    Reply("OnShowBindPhoneNumReward", R"({"PhoneNum":"138"})");
    // The same key with a number instead of a string is ignored, so "phone:138" appears once in
    // the list.
    Reply("OnShowBindPhoneNumReward", R"({"PhoneNum":138})");
    Reply("ShowAct", R"({"show":1})");
    RunFrames(1);
    // Seven replies give five entries: the numeric PhoneNum and ShowAct raise nothing.
    EXPECT_EQ(got, (std::vector<std::string>{"bound", "fb:liked", "promo", "no promo", "phone:138"}));
}

TEST_F(SdkListenerTest, PhoneBindingReplyReachesOnlyAnOpenWindow) {
    // Nobody listens yet, so this reply is lost and is not kept for a handler added later.
    Reply("BindIphoneSuccess", "13800000000");
    RunFrames(1);
    std::vector<std::string> got;
    uint64_t window = SDKCallback::IphoneSuccessAction.Add([&](const std::string& m) { got.push_back(m); });
    Reply("BindIphoneSuccess", "13900000000");
    RunFrames(1);
    // Removing the handler stands for closing the window; the reply sent after it must not arrive.
    SDKCallback::IphoneSuccessAction.Remove(window);
    Reply("BindIphoneSuccess", "13700000000");
    RunFrames(1);
    EXPECT_EQ(got, (std::vector<std::string>{"13900000000"}));
}

TEST_F(SdkListenerTest, BackKeyRaisesTheBackButtonAction) {
    int presses = 0;
    SDKCallback::BackBtnClickAction.Add([&] { ++presses; });
    SDKCallback::OnBackBtnClick();
    SDKCallback::OnBackBtnClick();
    EXPECT_EQ(presses, 2);
}

TEST_F(SdkListenerTest, PayFailuresAreReportedOnlyInTheUsArea) {
    auto agent = std::make_unique<StandinCrashReportAgent>();
    // The agent is handed over on the next line, so a plain pointer is kept to read its reports.
    // It stays valid only while that agent is registered.
    StandinCrashReportAgent* seen = agent.get();
    DCrashReport::RegistImp(std::make_unique<CrashReportImp>(std::move(agent)));
    DCrashReport::Init("channel", "1.0");

    // Sent before the area is set to US, so the same message that is reported below leaves nothing
    // here.
    Reply("onPayFailed", "declined");
    RunFrames(1);
    EXPECT_TRUE(seen->reports.empty());

    BaseConfigInfo::LocalAreaType = LocalAreaType::US;
    Reply("onPayFailed", "declined");
    Reply("onPayCancel", "{x}");
    RunFrames(1);
    // A fatal check, since the lines below index into the list.
    ASSERT_EQ(seen->reports.size(), 2u);
    EXPECT_EQ(seen->reports[0].name, "onPayFailed");
    EXPECT_EQ(seen->reports[0].message, "code:onPayFailed,msg:declined");
    EXPECT_FALSE(seen->reports[0].stackTrace.empty());
    EXPECT_EQ(seen->reports[1].message, "code:onPayCancel,msg:{x}") << "the payload is an argument, not a format";
}

TEST_F(SdkListenerTest, ActionHandlersCanRemoveThemselvesWhileCalled) {
    std::vector<int> got;
    // Declared before Add, because the handler needs its own token, which is known only once Add
    // has returned.
    uint64_t first = 0;
    first = SDKCallback::UpgradeAction.Add([&] {
        got.push_back(1);
        // Removing a handler during the call must neither skip the next one nor break the loop.
        // The first round gives 1 and 2, the second only 2.
        SDKCallback::UpgradeAction.Remove(first);
    });
    SDKCallback::UpgradeAction.Add([&] { got.push_back(2); });
    SDKCallback::OnUpgrade();
    SDKCallback::OnUpgrade();
    EXPECT_EQ(got, (std::vector<int>{1, 2, 2}));
}

using SdkLibTest = Testing::PlatformFixture;

// Some SDKLib calls swallow a Java exception and give a neutral answer, while GetSdkCountryInfo
// lets it through. Callers have to know which kind they use.
TEST_F(SdkLibTest, QuietCallsSwallowJavaFailures) {
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "WechatShare", StandinJavaBridge::Throws("ActivityNotFound"));
    phone().OnCall(phone().phone().platform, "NeedShowUserPrivcy", StandinJavaBridge::Throws("NoSuchMethodError"));
    EXPECT_NO_THROW(SDKLib::WechatShare("a.png", 1));
    EXPECT_FALSE(SDKLib::CallPlatformFuncBool("NeedShowUserPrivcy", {}));
    // No answer is scripted for this method, and the call still must not throw.
    EXPECT_NO_THROW(SDKLib::CallPlatformFunc("Unknown", {"a"}));

    phone().OnStatic(std::string(SDKLib::kPlatformClass), "GetSdkCountryInfo", StandinJavaBridge::Throws("Broken"));
    EXPECT_THROW(SDKLib::GetSdkCountryInfo(), JavaException) << "the caller sees the failure";
}

TEST_F(SdkLibTest, PhoneBindingDoesNothingOnAndroid) {
    SDKLib::BindPhone("138", "1234", "1", "2", "https://n", "9");
    SDKLib::SendCode("138");
    // Both functions return without touching the bridge, whatever their arguments.
    EXPECT_EQ(phone().Calls().size(), 0u);
}

TEST_F(SdkLibTest, LoginKeyNeverStaysInTheRecordedCalls) {
    SDKLib::DealMessage(static_cast<int32_t>(PLATFORM_DEAL_TYPE::PDTAuthInfo),
                        R"({"ret":0,"uin":7,"loginkey":"s3cret","authtime":1})");
    std::vector<StandinJavaBridge::Recorded> calls = phone().CallsOf("DealMessage");
    ASSERT_EQ(calls.size(), 1u);
    // The first argument is the message type and the second the JSON text, hence index 1.
    const std::string& text = std::get<std::string>(calls[0].args.at(1));
    EXPECT_EQ(text.find("s3cret"), std::string::npos);
    // The key's value is replaced by "***" while the field itself stays, and the other fields keep
    // their values, so the call can still be read.
    EXPECT_NE(text.find(R"("loginkey":"***")"), std::string::npos);
    EXPECT_NE(text.find(R"("uin":7)"), std::string::npos);
}

}  // namespace
}  // namespace WukGame
