#include "platform/WukLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "core/util/CultureInfo.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/Sketch.h"
#include "engine/testing/WorkCost.h"
#include "platform/DWukLib.h"
#include "platform/PlatformTestFixture.h"
#include "platform/SDKLib.h"
#include "platform/WukLibNative.h"
#include "platform/WukWebViewObject.h"

namespace WukGame {
namespace {

using Testing::PlatformFixture;

// Fixture for the tests that need the scripted phone and running services.
class WukLibTest : public PlatformFixture {
protected:
    // The override replaces the base set-up, so the base has to be called by hand, and before
    // Init, which works on what the base has prepared.
    void SetUp() override {
        PlatformFixture::SetUp();
        WukNativeMgr::Init();
    }
    // The last recorded call of that method.
    StandinJavaBridge::Recorded Last(std::string_view method) {
        // The lookup goes by method name alone, over class and object calls alike, so callers
        // compare kind and target themselves.
        std::vector<StandinJavaBridge::Recorded> calls = phone().CallsOf(method);
        // A fatal ASSERT can't be used in a function that returns a value. The missing call is
        // noted as a failure and an empty record is returned, because back() on an empty vector is
        // undefined.
        if (calls.empty()) ADD_FAILURE() << "no call of " << method;
        return calls.empty() ? StandinJavaBridge::Recorded{} : calls.back();
    }
};

// The facade's calls reach the Java side with the class or object, method and arguments of the
// call contract.
TEST_F(WukLibTest, CallsReachTheJavaSideAsTheContractNamesThem) {
    const std::string lib = std::string(WukLib::kLibClass);
    const std::string device = "com.brakka.wuklib.DeviceMgr";
    const std::string platform = std::string(SDKLib::kPlatformClass);
    const std::string config = std::string(WukLib::kLibConfigClass);
    // One row holds the C++ call and the record it must leave. The kind is "call" for a method on
    // an object and "static" for one on a class.
    struct Case {
        std::function<void()> call;
        std::string kind, target, method;
        JavaArgs args;
    };
    // Several Java names differ from the C++ ones: GetBattaryLevel asks for GetBatteryLevel, and
    // Login for doSdkLogin. Arguments may differ too: Pay leaves out its second one, "plat",
    // ShowUserPrivcyView adds "false" and an empty string, and NativeVibrate adds -1. The Java
    // spelling must match exactly, since the method is looked up by that text. Integers are
    // written as int32_t because the argument's type is part of the comparison.
    const Case cases[] = {
        {[] { DWukLib::GetBattaryLevel(); }, "call", lib, "GetBatteryLevel", {}},
        {[] { DWukLib::GetDeviceID(); }, "call", device, "GetDeviceID", {}},
        {[] { DWukLib::GetSystemVersion(); }, "call", device, "GetSystemVersion", {}},
        {[] { DWukLib::IsNotchinScreen(); }, "call", device, "HasNotchInScreen", {}},
        {[] { DWukLib::GetPackageName(); }, "call", "engine.android.PlayerActivity", "getPackageName", {}},
        {[] { DWukLib::GetLocaleLanguage(); }, "static", platform, "GetLocalLanguage", {}},
        {[] { DWukLib::IsSDKVersion(); }, "call", lib, "IsSDKVersion", {}},
        {[] { DWukLib::GetStatisticsName(); }, "static", platform, "GetStaticsName", {}},
        {[] { DWukLib::Login(); }, "static", platform, "doSdkLogin", {}},
        {[] { DWukLib::GameToPlatformLogout(); }, "static", platform, "GameToPlatformLogout", {}},
        {[] { DWukLib::DealMessage(12, "1700000000"); }, "static", platform, "DealMessage",
         {int32_t{12}, std::string("1700000000")}},
        {[] { DWukLib::ExitGame(); }, "static", platform, "ExitGame", {}},
        {[] { DWukLib::Pay("g1", "plat", "Gold", "https://cb", 2, 6.5f, "ext"); }, "static", platform, "doSdkPay",
         {std::string("g1"), std::string("Gold"), std::string("https://cb"), int32_t{2}, 6.5f, std::string("ext")}},
        {[] { DWukLib::SupportSwitchAccount(); }, "static", platform, "supportSwitchAccount", {}},
        {[] { DWukLib::GetSdkCountryInfo(); }, "static", platform, "GetSdkCountryInfo", {}},
        {[] { DWukLib::ReqSpringGameFBAct(3, true); }, "static", platform, "ReqSpringGameFBAct", {int32_t{3}, true}},
        {[] { DWukLib::RequestStoreReivew(); }, "static", platform, "RequestStoreReview", {}},
        {[] { DWukLib::RequestStoreComment("app", "market"); }, "static", platform, "LaunchAppDetail",
         {std::string("app"), std::string("market")}},
        {[] { DWukLib::NeedShowUserPrivcy(); }, "call", platform, "NeedShowUserPrivcy", {}},
        {[] { DWukLib::ShowUserPrivcyView("yinsi"); }, "call", platform, "ShowUserPrivcyView",
         {std::string("yinsi"), std::string("false"), std::string("")}},
        {[] { DWukLib::SaveStringToClipboard("code"); }, "call", lib, "SaveStringToClipboard", {std::string("code")}},
        {[] { DWukLib::WechatShare("shot.png", 2); }, "static", platform, "WechatShare",
         {std::string("shot.png"), int32_t{2}}},
        {[] { DWukLib::GetSdkCfg("GameID"); }, "static", platform, "GetWukSdkCfg", {std::string("GameID")}},
        {[] { DWukLib::AddMedia("a.png", "image/png"); }, "call", lib, "addMedia",
         {std::string("a.png"), std::string("image/png")}},
        {[] { DWukLib::GetChannelId(); }, "call", lib, "GetChannelId", {}},
        {[] { DWukLib::getIPAddress(); }, "call", lib, "getIPAddress", {}},
        {[] { DWukLib::HaveHotProgram(); }, "static", config, "HaveHotProgram", {}},
        {[] { DWukLib::getWukUUID(); }, "static", std::string(WukLib::kSdkUtilsClass), "getWukUUID", {}},
        {[] { DWukLib::NativeVibrate(0.3f); }, "static", std::string(WukLib::kVibratorClass), "StartVibrate",
         {0.3f, int32_t{-1}}},
        {[] { WukLibUtil::GetWukLib()->GetDownloadStateData("https://apk"); }, "call", lib, "GetDownloadStateData",
         {std::string("https://apk")}},
        {[] { WukLibUtil::GetWukLib()->StartDownloadProg("https://apk"); }, "call", lib, "StartDownloadProg",
         {std::string("https://apk")}},
        {[] { WukLibUtil::GetWukLib()->GetStorageFreeSpaceSize(); }, "call", device, "GetStorageFreeSpaceSize", {}},
        {[] { WukLibUtil::GetWukLib()->GetPlatformName(); }, "static", config, "GetPlatformName", {}},
    };
    for (const Case& c : cases) {
        // Without clearing, Last could find a call left by an earlier row and hide that this row
        // sent nothing.
        phone().ClearCalls();
        c.call();
        // The expected Java name is the search key, so a call sent under another name shows up as
        // a missing call.
        StandinJavaBridge::Recorded got = Last(c.method);
        EXPECT_EQ(got.kind, c.kind) << c.method;
        EXPECT_EQ(got.target, c.target) << c.method;
        EXPECT_EQ(got.args, c.args) << c.method;
    }
    // Most of these calls have no scripted answer here, so this also shows that the phone's
    // default answers cause no logged exception.
    EXPECT_EQ(log().ExceptionCount(), 0u) << log().Text();
}

// The locale language falls back to the name of the process's culture, the system version to the
// graphics device's version text.
TEST_F(WukLibTest, FailingCallsFallBackToTheCultureAndTheGraphicsVersion) {
    // The device profile and LC_ALL belong to the whole process. Both are saved here and put back
    // at the end, so that later tests don't see the changed values.
    Engine::DeviceProfile profile = Engine::SystemInfo::device();
    const Engine::DeviceProfile saved = profile;
    profile.graphicsDeviceVersion = "Vulkan 1.3 (test)";
    Engine::SystemInfo::SetDevice(profile);
    const char* savedAll = std::getenv("LC_ALL");
    // The text is copied because setenv may invalidate the pointer that getenv returned.
    // Afterwards savedAll serves only to tell whether the variable was set.
    const std::string savedAllText = savedAll ? savedAll : "";
    setenv("LC_ALL", "fr_CA.UTF-8", 1);

    // A working Java answer wins over the culture: "de" comes back although LC_ALL names French.
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "GetLocalLanguage", StandinJavaBridge::Returns(std::string("de")));
    EXPECT_EQ(WukLib::GetLocaleLanguage(), "de");
    // Scripting the same method again replaces its answer. With the call now throwing, the culture
    // decides, and "fr_CA.UTF-8" becomes "fr-CA": the encoding is dropped and the underscore turns
    // into a hyphen.
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "GetLocalLanguage", StandinJavaBridge::Throws("RuntimeException"));
    EXPECT_EQ(WukLib::GetLocaleLanguage(), "fr-CA");
    phone().OnCall(phone().phone().device, "GetSystemVersion", StandinJavaBridge::Throws("RuntimeException: gone"));
    // The profile set above supplies this text, so the test does not depend on the machine it runs
    // on.
    EXPECT_EQ(WukLib::GetSystemVersion(), "Vulkan 1.3 (test)");
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "call wuklib GetSystemVersion failed: ")) << log().Text();

    // An unset variable is not the same as an empty one, so it is removed again instead of being
    // set to "".
    if (savedAll) {
        setenv("LC_ALL", savedAllText.c_str(), 1);
    } else {
        unsetenv("LC_ALL");
    }
    Engine::SystemInfo::SetDevice(saved);
}

// A restart leaves three traces: the Java call with its delay of 1000, the isFinish field set to
// true on the library class, and the engine's request to quit.
TEST_F(WukLibTest, RestartAsksForADelayedRestartThenQuits) {
    DWukLib::RestartApp();
    StandinJavaBridge::Recorded restart = Last("RestartApp");
    EXPECT_EQ(restart.args, (JavaArgs{int32_t{1000}}));
    EXPECT_EQ(phone().Field(WukLib::kLibClass, "isFinish"), JavaValue(true));
    EXPECT_TRUE(Engine::Application::quitRequested());
}

// A failed question counts as answered: the exception is logged, false is kept, and Java is not
// asked again.
TEST_F(WukLibTest, NotchAnswerIsAskedOnceEvenWhenTheCallFails) {
    phone().OnCall(phone().phone().device, "HasNotchInScreen", StandinJavaBridge::Throws("RuntimeException: no display"));
    EXPECT_FALSE(WukLib::IsNotchinScreen());
    EXPECT_TRUE(log().Contains(Engine::LogType::Error, "RuntimeException: no display"));
    // Java would now say true, so the false on the next line can only come from the kept answer.
    phone().OnCall(phone().phone().device, "HasNotchInScreen", StandinJavaBridge::Returns(true));
    EXPECT_FALSE(WukLib::IsNotchinScreen());
    // The count includes the attempt that threw, so one means that no second attempt was made.
    EXPECT_EQ(phone().CountOf("HasNotchInScreen"), 1u);
}

// Each query catches its own Java failure and has its own fallback: an engine value for the model
// and the identifiers, an empty string for the address, false for the clipboard, and the word
// "empty" for the UUID.
TEST_F(WukLibTest, DeviceQueriesThatFailLogAWarningAndFallBack) {
    // These methods belong to an object, so their answers are scripted on the phone's own device
    // handle and not by class name.
    JavaObject device = phone().phone().device;
    phone().OnCall(device, "GetSystemModel", StandinJavaBridge::Throws("SecurityException"));
    phone().OnCall(device, "GetGAID", StandinJavaBridge::Throws("SecurityException"));
    EXPECT_EQ(WukLib::GetSystemModel(), Engine::SystemInfo::deviceModel());
    EXPECT_EQ(WukLib::GetGAID(), Engine::SystemInfo::deviceUniqueIdentifier());
    // The warning carries both the failing method and the Java message, so a log reader can tell
    // which query fell back and why.
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "call wuklib GetSystemModel failed: SecurityException"));
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "call wuklib GetGAID failed: SecurityException"));

    phone().OnCall(phone().phone().lib, "getIPAddress", StandinJavaBridge::Throws("IOException"));
    EXPECT_EQ(WukLib::getIPAddress(), "");
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "call wuklib getIPAddress failed: IOException"));
    phone().OnCall(phone().phone().lib, "SaveStringToClipboard", StandinJavaBridge::Throws("IllegalStateException"));
    EXPECT_FALSE(WukLib::SaveStringToClipboard("x"));

    phone().OnStatic(std::string(WukLib::kSdkUtilsClass), "getWukUUID", StandinJavaBridge::Throws("Broken"));
    // The fallback is the literal word, not an empty string; code that tests for a missing UUID
    // has to compare with it.
    EXPECT_EQ(WukLib::getWukUUID(), "empty");
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "call wuklib getWukUUID failed: Broken"));
}

// The battery query has no fallback for a throwing call, unlike the queries above. Catching the
// exception inside WukLib would change what callers get.
TEST_F(WukLibTest, CallsTheContractDoesNotCatchReachTheCaller) {
    phone().OnCall(phone().phone().lib, "GetBatteryLevel", StandinJavaBridge::Throws("DeadObjectException"));
    EXPECT_THROW(WukLib::GetBatteryLevel(), JavaException);
}

TEST_F(WukLibTest, StatisticsNameFallsBackToTheSdkConfig) {
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "GetStaticsName", StandinJavaBridge::Throws("NoSuchMethodError"));
    // Only the key "WukStaticsName" gets a value; other keys give an empty string. The "ysdk"
    // below therefore proves which key the fallback reads.
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "GetWukSdkCfg", [](const JavaArgs& args) {
        return JavaValue(std::get<std::string>(args.at(0)) == "WukStaticsName" ? std::string("ysdk") : std::string());
    });
    EXPECT_EQ(WukLib::GetStatisticsName(), "ysdk");
    // The channel test needs both conditions. The name is already "ysdk" here, but the library
    // does not yet report an SDK build.
    EXPECT_FALSE(WukLib::IsYsdkChannel()) << "not an SDK build";
    phone().OnCall(phone().phone().lib, "IsSDKVersion", StandinJavaBridge::Returns(true));
    EXPECT_TRUE(WukLib::IsYsdkChannel());
    // The phone has to know the class before calls on it can succeed, so it is added first and its
    // method scripted next.
    phone().AddClass(std::string(WukLib::kImmersiveClass));
    phone().OnStatic(std::string(WukLib::kImmersiveClass), "performFeature", StandinJavaBridge::Returns(JavaValue{}));
    WukLib::OpenYsdkGift();
    // Opening the gift page is one feature of a general method, chosen by the string argument.
    EXPECT_EQ(Last("performFeature").args, (JavaArgs{std::string("gift")}));
}

// A channel's own calls go out only when the SDK names that channel. The test moves from no
// matching channel to "oppo" and then to "vn".
TEST_F(WukLibTest, ChannelCallsOnlyOnTheirChannels) {
    const std::string third(WukLib::kThirdPlatformClass);
    phone().OnStatic(third, "DoGetForumUrl", StandinJavaBridge::Returns(JavaValue{}));
    // The throwing answer serves twice: while the channel does not match it must not be reached,
    // and on "vn" it must be reached and swallowed.
    phone().OnStatic(third, "CheckVnGooglePromoRegister", StandinJavaBridge::Throws("Broken"));
    phone().OnCall(phone().phone().lib, "IsSDKVersion", StandinJavaBridge::Returns(true));
    // Being an SDK build is not enough; the channel name has to match as well.
    EXPECT_FALSE(WukLib::IsOppoChannelWithForum());
    WukLib::CheckVnGooglePromoRegister();
    // A count of zero shows that the channel is checked before Java is called, not that a failed
    // call was hidden.
    EXPECT_EQ(phone().CountOf("CheckVnGooglePromoRegister"), 0u);

    phone().OnStatic(std::string(SDKLib::kPlatformClass), "getChannelName", StandinJavaBridge::Returns(std::string("oppo")));
    EXPECT_TRUE(WukLib::IsOppoChannelWithForum());
    WukLib::OpenOppoForum();
    EXPECT_EQ(phone().CountOf("DoGetForumUrl"), 1u);

    // The channel name is read again after the change, so the earlier "oppo" answer does not
    // stick.
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "getChannelName", StandinJavaBridge::Returns(std::string("vn")));
    WukLib::CheckVnGooglePromoRegister();
    EXPECT_EQ(phone().CountOf("CheckVnGooglePromoRegister"), 1u) << "its failure is ignored";
}

// The Java side gets a path inside the packaged assets. The streaming assets root and the slash
// after it are taken off, so the root plus "/ab/root.bytes" is sent as "ab/root.bytes".
TEST_F(WukLibTest, StreamAssetPathsArePassedRelativeToThePackagedAssets) {
    std::string full = Engine::Application::streamingAssetsPath() + "/ab/root.bytes";
    WukLib::LoadStreamAssetFile(full);
    EXPECT_EQ(Last("LoadStreamAssetFile").args, (JavaArgs{std::string("ab/root.bytes")}));
}

// Computed without Java, from the screen alone.
TEST_F(WukLibTest, SafeAreaMarginsAre132Of2436OfTheWidth) {
    // For a width of 1080 the margin is 1080 * 132 / 2436, about 58.52. It is taken from both
    // sides, which leaves 1080 - 2 * 58.52 = 962.96.
    float x = 0, y = 0, w = 0, h = 0;
    Engine::Screen::SetResolution(1080, 2340);
    WukLib::GetIphoneXSafeArea(x, y, w, h);
    EXPECT_NEAR(x, 58.52f, 0.01f);
    // Only the horizontal axis has margins: y stays at zero and the height is the full 2340, so
    // exact comparison works here.
    EXPECT_EQ(y, 0.0f);
    EXPECT_NEAR(w, 962.96f, 0.01f);
    EXPECT_EQ(h, 2340.0f);
}

// Runs the same calls with no phone installed, so that no Java handle can be fetched. It derives
// from PlatformFixture directly, and the test must start the services itself.
class WukLibWithoutLibraryTest : public PlatformFixture {
protected:
    bool UsePhone() const override { return false; }
};

// Missing handles do not throw. Each call gives its neutral value: zero, false, an empty string or
// an engine value.
TEST_F(WukLibWithoutLibraryTest, MissingHandlesGiveTheFallbacks) {
    WukNativeMgr::Init();
    EXPECT_EQ(DWukLib::GetBattaryLevel(), 0) << "the facade's 100 applies only without a service";
    EXPECT_EQ(WukLib::GetDataDir(), "");
    EXPECT_FALSE(WukLib::IsSDKVersion());
    EXPECT_EQ(WukLib::getWukUUID(), "empty");
    // This fallback is true, unlike the other flags here: without the SDK class, switching
    // accounts counts as supported.
    EXPECT_TRUE(SDKLib::SupportSwitchAccount());
    EXPECT_EQ(WukLib::GetDeviceID(), Engine::SystemInfo::deviceUniqueIdentifier());
    EXPECT_EQ(WukLib::GetLocaleLanguage(), KyvGame::CultureInfo::CurrentCulture().Name()) << "the process's culture";
    EXPECT_EQ(WukLib::GetSystemVersion(), Engine::SystemInfo::device().graphicsDeviceVersion);
    // The literal text pins the value itself; the line above would also pass if both sides were
    // empty.
    EXPECT_EQ(WukLib::GetSystemVersion(), "Headless Renderer 1.0");
    EXPECT_FALSE(WukLib::IsYsdkChannel());
    // Class handles convert to bool, and an empty one is false. Callers can test for a missing
    // class without catching anything.
    EXPECT_FALSE(SDKLib::GetSDKJO());
    EXPECT_FALSE(WukLib::GetPermissionClass());

    // The packaged asset is read from the full path with the engine's files.
    std::string path = Engine::Application::persistentDataPath() + "/asset.bytes";
    // A fatal check, because reading the file back means nothing if it could not be written.
    ASSERT_TRUE(Engine::Files::WriteAllText(path, "abc"));
    Bytes bytes = WukLib::LoadStreamAssetFile(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "abc");

    // Quitting comes last and does not need Java: the engine's request is made even without the
    // library.
    WukLib::DoQuit();
    EXPECT_TRUE(Engine::Application::quitRequested());
}

// The class handles are loaded once and name their classes.
TEST_F(WukLibTest, ClassHandlesNameTheirClasses) {
    // The first use of each handle may load its class, so both are fetched here before the loads
    // are counted.
    EXPECT_EQ(SDKLib::GetSDKJO().name, SDKLib::kPlatformClass);
    EXPECT_EQ(WukLib::GetPermissionClass().name, WukLib::kPermissionClass);
    // Counts the "load" records in the phone's whole call list. Only the difference between two
    // counts matters, as set-up may have loaded classes too.
    auto loads = [&] {
        return std::count_if(phone().Calls().begin(), phone().Calls().end(),
                             [](const StandinJavaBridge::Recorded& c) { return c.kind == "load"; });
    };
    const auto before = loads();
    EXPECT_TRUE(SDKLib::GetSDKJO());
    EXPECT_TRUE(WukLib::GetPermissionClass());
    // An equal count shows that both handles came from the stored copies.
    EXPECT_EQ(loads(), before);
}

// The web view: one at a time, http and https only.
TEST_F(WukLibTest, OneWebViewAtATime) {
    // The four numbers are the margins to the left, top, right and bottom edges of the screen, not
    // a position and a size.
    DWebView::OpenWebView(10, 20, 30, 40, "https://notice.test/a");
    // The pointer is only borrowed. It must not be used after CloseWebView, and the test fetches
    // it anew for the second view.
    WukWebViewObject* view = WukLib::CurrentWebView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sceneObject()->name(), "WukWebView_0");
    EXPECT_EQ(view->margins(), (std::vector<int>{10, 20, 30, 40}));
    EXPECT_TRUE(view->visible()) << "an opened view shows";

    // Opening with margins while a view is open does nothing: neither the address nor the margins
    // are taken over.
    DWebView::OpenWebView(0, 0, 1, 1, "https://notice.test/b");
    EXPECT_EQ(view->loadedUrls(), (std::vector<std::string>{"https://notice.test/a"})) << "the open view stays as it was";
    // The form without margins loads into the open view instead, so page c is added to its list.
    // The script address on the next line is refused and leaves no entry.
    DWebView::OpenWebView("https://notice.test/c");
    DWebView::OpenWebView("javascript:alert(1)");
    EXPECT_EQ(view->loadedUrls(), (std::vector<std::string>{"https://notice.test/a", "https://notice.test/c"}));
    DWebView::ShowWebView();
    EXPECT_TRUE(view->visible());
    DWebView::HideWebView();
    EXPECT_FALSE(view->visible());

    DWebView::CloseWebView();
    // The current view is gone at once, without waiting for a frame.
    EXPECT_EQ(WukLib::CurrentWebView(), nullptr);
    RunFrames(1);
    std::vector<std::string> answers;
    DWebView::OpenH5GameWebView("https://game.test/h5", [&](const std::string& a) { answers.push_back(a); });
    ASSERT_NE(WukLib::CurrentWebView(), nullptr);
    // The number in the name goes on counting after a close, so two views opened one after the
    // other never share a name.
    EXPECT_EQ(WukLib::CurrentWebView()->sceneObject()->name(), "WukWebView_1");
    // The callback has had exactly one answer, the empty string, and it came during the open call,
    // since no frame has run since.
    EXPECT_EQ(answers, (std::vector<std::string>{""}));
}

// Headless, the web view keeps the page's text, so that a picture of the screen can show it.
TEST_F(WukLibTest, WebViewKeepsThePageTextOnceItHasCome) {
    // The answer must be scripted before the view opens, as opening starts the request. The page
    // mixes a title, an entity and a script, of which only the entity belongs to the visible text.
    web()->Script("https://notice.test/page", Testing::Answer(200, "<html><head><title>t</title></head><body><p>Hello &amp; "
                                                                   "welcome</p><script>alert(1)</script>Bye</body></html>"));
    DWebView::OpenWebView(0, 0, 0, 0, "https://notice.test/page");
    WukWebViewObject* view = WukLib::CurrentWebView();
    ASSERT_NE(view, nullptr);
    // Opening only starts the request. Until frames run, the view reports loading and has no text.
    EXPECT_TRUE(view->pageLoading());
    EXPECT_EQ(view->pageText(), "");
    RunFrames(3);
    EXPECT_FALSE(view->pageLoading());
    // The title and the script are left out, "&amp;" becomes "&", and the end of the paragraph
    // becomes a line break before "Bye".
    EXPECT_EQ(view->pageText(), "Hello & welcome\nBye");

    // A page that is not there leaves nothing, and a later page takes the place of the earlier.
    DWebView::OpenWebView("https://notice.test/missing");
    // The old text goes as soon as the new load starts, so a stale page is never shown under a new
    // address.
    EXPECT_EQ(view->pageText(), "");
    RunFrames(3);
    EXPECT_FALSE(view->pageLoading());
    EXPECT_EQ(view->pageText(), "");

    // A page longer than the bound is not taken.
    web()->Script("https://notice.test/huge", Testing::Answer(200, std::string(WukWebViewObject::kMaxPageBytes + 1, 'x')));
    // The page is one byte over kMaxPageBytes, the smallest size that has to be turned away. It is
    // dropped whole, not cut to the bound, and loading still ends.
    DWebView::OpenWebView("https://notice.test/huge");
    RunFrames(3);
    EXPECT_FALSE(view->pageLoading());
    EXPECT_EQ(view->pageText(), "");
}

// The page is drawn where the view lies, inside its margins, and only while it shows.
TEST_F(WukLibTest, WebViewDrawsItsPageInsideItsMargins) {
    web()->Script("https://notice.test/page", Testing::Answer(200, "<p>公告</p><p>Welcome</p>"));
    // On the 300 by 200 picture below, these margins leave the page columns 10 to 269 and rows 20
    // to 159.
    DWebView::OpenWebView(10, 20, 30, 40, "https://notice.test/page");
    WukWebViewObject* view = WukLib::CurrentWebView();
    ASSERT_NE(view, nullptr);
    const Engine::Color32 black{0, 0, 0, 255};
    // Gives red, green and blue of one pixel. Rows follow each other with four bytes per pixel, so
    // (12, 22) at width 300 starts at byte (22 * 300 + 12) * 4 = 26448.
    auto at = [](const Engine::RgbaImage& p, int x, int y) {
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(p.width) + static_cast<size_t>(x)) * 4;
        return std::vector<int>{p.pixels[i], p.pixels[i + 1], p.pixels[i + 2]};
    };
    // The picture starts black, so a bright pixel can only come from the page.
    Engine::RgbaImage picture(300, 200, black);
    EXPECT_FALSE(view->DrawPage(picture)) << "no text before the page has come";
    RunFrames(3);
    ASSERT_EQ(view->pageText(), "公告\nWelcome");
    ASSERT_TRUE(view->DrawPage(picture));
    EXPECT_GT(at(picture, 12, 22)[0], 200) << "the page's corner inside the margins";
    EXPECT_GT(at(picture, 268, 158)[0], 200) << "the page's far corner";
    // The next four points lie just outside each edge: column 9, row 19, column 270 (300 - 30) and
    // row 160 (200 - 40). An edge that is off by one on the right or at the bottom would show
    // here.
    EXPECT_EQ(at(picture, 9, 22), (std::vector<int>{0, 0, 0})) << "left of the page";
    EXPECT_EQ(at(picture, 12, 19), (std::vector<int>{0, 0, 0})) << "above the page";
    EXPECT_EQ(at(picture, 270, 100), (std::vector<int>{0, 0, 0})) << "right of the page";
    EXPECT_EQ(at(picture, 100, 160), (std::vector<int>{0, 0, 0})) << "below the page";
    // Text can be looked for only if it has a width when measured; otherwise the dark pixels are
    // not counted.
    if (Engine::Sketch::LabelWidth("Welcome", WukWebViewObject::kPageTextSize) > 0) {
        int dark = 0;
        // The loops cover exactly the page's area, because the black surround would otherwise
        // count as text.
        for (int y = 20; y < 160; ++y)
            for (int x = 10; x < 270; ++x) dark += at(picture, x, y)[0] < 128 ? 1 : 0;
        EXPECT_GT(dark, 20) << "the text is drawn on the page";
    }

    DWebView::HideWebView();
    // A fresh picture is needed, as the first one already has the page drawn on it.
    Engine::RgbaImage hidden(300, 200, black);
    EXPECT_FALSE(view->DrawPage(hidden));
    EXPECT_EQ(at(hidden, 12, 22), (std::vector<int>{0, 0, 0}));
}

// PlainText is static and needs no phone, so this test has no fixture.
TEST(WukWebViewObjectTest, PlainTextIsWhatAReaderSees) {
    // Runs of blanks shrink to one space, and neighbouring block ends give a single line break, so
    // "</p><br/>" does not leave an empty line. Tag names match in any letter case. "&nbsp;" adds
    // a space that is not merged with the one before it, and an unknown entity stays as written.
    // An unfinished tag is dropped together with the space before it, and an unclosed script hides
    // everything after it.
    struct Case {
        std::string html, text;
    } cases[] = {
        {"plain", "plain"},
        {"<b>a</b>  \n\t b", "a b"},
        {"<p>one</p><p>two</p><br/>three", "one\ntwo\nthree"},
        {"<STYLE>p{}</STYLE><Script type=x>var a = '<p>';</SCRIPT>shown", "shown"},
        {"a<!-- <p>hidden</p> -->b", "ab"},
        {"&lt;tag&gt; &quot;q&quot; &#39;s&#39; &nbsp;x &unknown;", "<tag> \"q\" 's'  x &unknown;"},
        {"cut <a href='x", "cut"},
        {"<script>never ends", ""},
        {"<>text", "text"},
    };
    for (const Case& c : cases) EXPECT_EQ(WukWebViewObject::PlainText(c.html), c.text) << c.html;
    // Bounded, and never cut inside a character.
    EXPECT_EQ(WukWebViewObject::PlainText("\xe5\x85\xac\xe5\x91\x8a", 4), "\xe5\x85\xac");
    // The limit counts bytes, not characters: under 4 above, the second three-byte character does
    // not fit and is left out whole. With no limit given, kMaxTextBytes applies.
    EXPECT_EQ(WukWebViewObject::PlainText(std::string(10000, 'a')).size(), WukWebViewObject::kMaxTextBytes);
}

// One pass over the page: the text of ten times the page costs about ten times the work, whatever
// the page is made of.
TEST(WukWebViewObjectTest, PlainTextCostsInProportionToThePage) {
    // The pieces are chosen to tempt a parser into reading ahead again and again. "</scrip>" does
    // not close its script, so a search for the end from each "<script>" would cross the rest of
    // the page every time and make the cost quadratic.
    const std::string pieces[] = {"<script></script>", "<STYLE>p{}</Style>x", "<head></HEAD><p>", "<script></scrip>",
                                  "<!-- -->a", "<b>a</b> &amp; ", "</script><style>"};
    for (const std::string& piece : pieces) {
        auto run = [&piece](int n) {
            std::string page;
            // Building the page is linear in n as well, so it does not disturb the measured
            // growth.
            for (int i = 0; i < n; ++i) page += piece;
            // The large limit keeps the default text bound from ending the pass early, which would
            // make long pages look cheap.
            WukWebViewObject::PlainText(page, WukWebViewObject::kMaxPageBytes);
        };
        EXPECT_LT(Engine::Testing::WorkGrowth(run, 1500), Engine::Testing::kLinearGrowth) << piece;
    }
}

// The view itself loads web pages only, whoever asks it.
TEST_F(WukLibTest, TheViewLoadsOnlyWebAddresses) {
    // The view is made directly, without WukLib, so that the check inside LoadURL is tested and
    // not one made before it.
    Engine::SceneObject* host = Engine::SceneObject::Create("view");
    auto* view = host->AddComponent<WukWebViewObject>();
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "ftp://x.test/a", ""}) {
        view->LoadURL(url);
        EXPECT_FALSE(view->pageLoading()) << url;
    }
    // Refused addresses are not recorded, so loadedUrls holds only those that were really
    // requested.
    EXPECT_TRUE(view->loadedUrls().empty());
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "web view refused"));
    // A refusal leaves the view usable: the same object then loads a web address as usual.
    web()->Script("https://notice.test/page", Testing::Answer(200, "<p>shown</p>"));
    view->LoadURL("https://notice.test/page");
    EXPECT_TRUE(view->pageLoading());
    RunFrames(3);
    EXPECT_EQ(view->pageText(), "shown");
}

TEST_F(WukLibTest, WebViewRefusesAddressesThatAreNotWebPages) {
    for (const char* url : {"file:///data/secret", "javascript:alert(1)", "intent://x", "", "https://", "http://a b"}) {
        DWebView::OpenWebView(0, 0, 1, 1, url);
        // A refused address creates no view at all, so there is nothing to close afterwards.
        EXPECT_EQ(WukLib::CurrentWebView(), nullptr) << url;
    }
    std::vector<std::string> answers;
    // A game page that is refused still answers its callback once, so a caller waiting for it is
    // not left hanging.
    DWebView::OpenH5GameWebView("file:///x", [&](const std::string& a) { answers.push_back(a); });
    EXPECT_EQ(WukLib::CurrentWebView(), nullptr);
    EXPECT_EQ(answers.size(), 1u) << "the callback still gets its empty answer";
    EXPECT_TRUE(log().Contains(Engine::LogType::Warning, "web view refused"));
}

}  // namespace
}  // namespace WukGame
