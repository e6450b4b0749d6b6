#include "platform/DWukLib.h"

#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

#include "platform/GalleryPicker.h"
#include "platform/PlatformTestFixture.h"
#include "platform/SDKLib.h"
#include "platform/WukLib.h"
#include "platform/WukLibNative.h"

namespace WukGame {
namespace {

std::string B(bool v) {
    return v ? "true" : "false";
}

class FacadeWithoutServicesTest : public Testing::PlatformFixture {
protected:
    bool UsePhone() const override { return false; }
};

// Every operation of the native-library facade answers its default and does nothing else.
TEST_F(FacadeWithoutServicesTest, EveryNativeLibraryOperationAnswersItsDefault) {
    struct Case {
        const char* op;
        std::function<std::string()> call;
        std::string expected;
    };
    auto none = [](std::function<void()> f) {
        return [f] {
            f();
            return std::string();
        };
    };
    const Case cases[] = {
        {"GetBattaryLevel", [] { return std::to_string(DWukLib::GetBattaryLevel()); }, "100"},
        {"RestartApp", none([] { DWukLib::RestartApp(); }), ""},
        {"GetDeviceID", [] { return DWukLib::GetDeviceID(); }, ""},
        {"GetSystemVersion", [] { return DWukLib::GetSystemVersion(); }, ""},
        {"GetSystemModel", [] { return DWukLib::GetSystemModel(); }, ""},
        {"GetGAID", [] { return DWukLib::GetGAID(); }, ""},
        {"GetMemoryInfo", [] { return DWukLib::GetMemoryInfo(); }, ""},
        {"IsNotchinScreen", [] { return B(DWukLib::IsNotchinScreen()); }, "false"},
        {"GetIphoneXSafeArea",
         [] {
             float x = 1, y = 1, w = 1, h = 1;
             DWukLib::GetIphoneXSafeArea(x, y, w, h);
             return std::to_string(x + y + w + h);
         },
         std::to_string(0.0f)},
        {"GetPackageName", [] { return DWukLib::GetPackageName(); }, ""},
        {"GetArchName", [] { return DWukLib::GetArchName(); }, ""},
        {"GetLocaleLanguage", [] { return DWukLib::GetLocaleLanguage(); }, ""},
        {"IsSDKVersion", [] { return B(DWukLib::IsSDKVersion()); }, "false"},
        {"GetChannelName", [] { return DWukLib::GetChannelName(); }, ""},
        {"GetStatisticsName", [] { return DWukLib::GetStatisticsName(); }, ""},
        {"GetPackageID", [] { return std::to_string(DWukLib::GetPackageID()); }, "0"},
        {"Login", [] { return B(DWukLib::Login()); }, "false"},
        {"GameToPlatformLogout", none([] { DWukLib::GameToPlatformLogout(); }), ""},
        {"DealMessage", none([] { DWukLib::DealMessage(31, ""); }), ""},
        {"ExitGame", [] { return B(DWukLib::ExitGame()); }, "false"},
        {"Pay", none([] { DWukLib::Pay("1", "p", "gold", "https://pay", 1, 6.0f, "x"); }), ""},
        {"BindPhone", none([] { DWukLib::BindPhone("m", "c", "1", "2", "https://n", "3"); }), ""},
        {"SendCode", none([] { DWukLib::SendCode("m"); }), ""},
        {"SupportSwitchAccount", [] { return B(DWukLib::SupportSwitchAccount()); }, "true"},
        {"GetSdkCountryInfo", [] { return DWukLib::GetSdkCountryInfo(); }, ""},
        {"ReqSpringGameFBAct", none([] { DWukLib::ReqSpringGameFBAct(1, true); }), ""},
        {"HaveGalleryPicker", [] { return B(DWukLib::HaveGalleryPicker()); }, "false"},
        {"RequestStoreReivew", none([] { DWukLib::RequestStoreReivew(); }), ""},
        {"RequestStoreComment", none([] { DWukLib::RequestStoreComment("a", "m"); }), ""},
        {"IsYsdkChannel", [] { return B(DWukLib::IsYsdkChannel()); }, "false"},
        {"OpenYsdkGift", none([] { DWukLib::OpenYsdkGift(); }), ""},
        {"IsOppoChannelWithForum", [] { return B(DWukLib::IsOppoChannelWithForum()); }, "false"},
        {"OpenOppoForum", none([] { DWukLib::OpenOppoForum(); }), ""},
        {"SaveStringToClipboard", [] { return B(DWukLib::SaveStringToClipboard("x")); }, "false"},
        {"WechatShare", none([] { DWukLib::WechatShare("a.png", 1); }), ""},
        {"GetSdkCfg", [] { return DWukLib::GetSdkCfg("PkgName"); }, ""},
        {"AddMedia", none([] { DWukLib::AddMedia("a.png", "image/png"); }), ""},
        {"CheckVnGooglePromoRegister", none([] { DWukLib::CheckVnGooglePromoRegister(); }), ""},
        {"GetVnPromoRegisterReward", none([] { DWukLib::GetVnPromoRegisterReward(); }), ""},
        {"GetChannelId", [] { return std::to_string(DWukLib::GetChannelId()); }, "0"},
        {"getIPAddress", [] { return DWukLib::getIPAddress(); }, ""},
        {"HaveHotProgram", [] { return B(DWukLib::HaveHotProgram()); }, "false"},
        {"getWukUUID", [] { return DWukLib::getWukUUID(); }, "empty"},
        {"NativeVibrate", none([] { DWukLib::NativeVibrate(0.5f); }), ""},
        {"NeedShowUserPrivcy", [] { return B(DWukLib::NeedShowUserPrivcy()); }, "false"},
        {"ShowUserPrivcyView", none([] { DWukLib::ShowUserPrivcyView("user"); }), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.call(), c.expected) << c.op;
    EXPECT_EQ(std::size(cases), 46u);
    EXPECT_EQ(Engine::SystemInfo::vibrateCount(), 0);
    EXPECT_EQ(log().ExceptionCount(), 0u);
}

// The other facades: nothing forwarded, the advert and share services read as present.
TEST_F(FacadeWithoutServicesTest, ServiceFacadesAnswerTheirDefaults) {
    DWebView::OpenWebView(0, 0, 10, 10, "https://a.test/");
    DWebView::OpenH5GameWebView("https://a.test/", [](const std::string&) { FAIL() << "no web view service"; });
    EXPECT_TRUE(DWukAdLib::HaveAdLib());
    EXPECT_TRUE(DWukShareLib::HaveShareLib());
    DWukAdLib::LoadAdReadyEvent("ready");
    EXPECT_EQ(DGalleryPicker::CheckPermission(), 0);
    EXPECT_FALSE(DGalleryPicker::IsMediaPickerBusy());
    EXPECT_EQ(WukLibUtil::GetWukLib(), nullptr);
}

// An advert service that says whether its module is there and counts what reaches it.
class CountingAdLib : public IWukAdLib {
public:
    explicit CountingAdLib(bool have) : have(have) {}
    void Init(ADCallbackInterface*) override { ++calls; }
    void ShowVideoAd(const std::string&) override { ++calls; }
    bool HaveAdLib() override { return have; }
    void LoadAdReadyEvent(const std::string&) override { ++calls; }
    void PrepareGameLoadAd(const std::string&, const std::string&) override { ++calls; }
    bool have;
    int calls = 0;
};

TEST_F(FacadeWithoutServicesTest, AdvertReadinessCallsNeedTheModule) {
    CountingAdLib without(false);
    DWukAdLib::RegistImp(&without);
    DWukAdLib::LoadAdReadyEvent("ready");
    DWukAdLib::PrepareGameLoadAd("prepare", "");
    EXPECT_EQ(without.calls, 0);
    DWukAdLib::ShowVideoAd("param");
    EXPECT_EQ(without.calls, 1) << "showing is forwarded whatever the module says";

    CountingAdLib with(true);
    DWukAdLib::RegistImp(&with);
    DWukAdLib::LoadAdReadyEvent("ready");
    DWukAdLib::PrepareGameLoadAd("prepare", "");
    EXPECT_EQ(with.calls, 2);
    DWukAdLib::Unregist();
}

using NativeMgrTest = Testing::PlatformFixture;

TEST_F(NativeMgrTest, RegistersOneObjectForFiveServicesOnce) {
    WukNativeMgr::Init();
    IWukLib* lib = DWukLib::GetImp();
    ASSERT_NE(lib, nullptr);
    auto* native = dynamic_cast<WukLibNative*>(lib);
    ASSERT_NE(native, nullptr);
    EXPECT_EQ(WukLibUtil::GetWukLib(), static_cast<IWukLibNative*>(native));
    EXPECT_EQ(DWebView::GetImp(), static_cast<IWebView*>(native));
    EXPECT_EQ(DWukAdLib::GetImp(), static_cast<IWukAdLib*>(native));
    EXPECT_EQ(DWukShareLib::GetImp(), static_cast<IWukShareLib*>(native));
    IGalleryPicker* picker = DGalleryPicker::GetImp();
    ASSERT_NE(picker, nullptr);

    INetClientNativeCallback* hosts = NetClientUtil::GetNativeCallBack();
    ASSERT_NE(hosts, nullptr);
    EXPECT_EQ(hosts->GetIpV6Host("example.org", 443), "") << "Android has no IPv6 host translation";

    WukNativeMgr::Init();
    EXPECT_EQ(DWukLib::GetImp(), lib) << "a second call registers nothing new";
    EXPECT_EQ(DGalleryPicker::GetImp(), picker);
    EXPECT_EQ(NetClientUtil::GetNativeCallBack(), hosts);
}

TEST(ConvertDictionaryToJsonTest, WritesEntriesInOrderAsValidJson) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        Pairs dict;
        const char* json;
    } cases[] = {
        {{}, "{}"},
        {{{"b", "2"}, {"a", "1"}}, R"({"b": "2","a": "1"})"},
        {{{"say", "he said \"hi\"\\"}}, R"({"say": "he said \"hi\"\\"})"},
    };
    for (const auto& c : cases) {
        std::string out = WukLibNative::ConvertDictionaryToJson(c.dict);
        EXPECT_EQ(out, c.json);
        EXPECT_TRUE(nlohmann::json::accept(out)) << out;
    }
    std::map<std::string, std::string> sorted{{"z", "1"}, {"k", "2"}};
    EXPECT_EQ(WukLibNative::ConvertDictionaryToJson(sorted), R"({"k": "2","z": "1"})");
}

TEST_F(NativeMgrTest, ChannelNameFallsBackToTheSdkChannel) {
    WukNativeMgr::Init();
    EXPECT_EQ(DWukLib::GetChannelName(), "");
    phone().OnStatic(std::string(SDKLib::kPlatformClass), "getChannelName", StandinJavaBridge::Returns(std::string("huawei")));
    EXPECT_EQ(DWukLib::GetChannelName(), "huawei");
    phone().OnStatic(std::string(WukLib::kLibConfigClass), "GetChannelName", StandinJavaBridge::Returns(std::string("build")));
    EXPECT_EQ(DWukLib::GetChannelName(), "build") << "the build's channel wins when it has one";
}

TEST_F(NativeMgrTest, StartUpServicesWithoutTheStartUpLayer) {
    WukNativeMgr::Init();
    IWukLibNative* native = WukLibUtil::GetWukLib();
    EXPECT_EQ(native->Decompress7zip("a.7z", "out", false, true, "", {}), -1);
    EXPECT_TRUE(log().Contains(Engine::LogType::Error, "no 7z extractor installed"));
    EXPECT_EQ(native->GetDataDir(), Engine::Application::persistentDataPath());
    EXPECT_EQ(native->GetPlatformName(), "");
}

}  // namespace
}  // namespace WukGame
