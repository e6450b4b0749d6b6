#include "platform/webgl/WebGLPrepare.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/services/DJson.h"
#include "core/services/DPlatform.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/WebRequest.h"
#include "platform/PlatformTestFixture.h"
#include "platform/WukLib.h"
#include "platform/standin/StandinMiniGameHost.h"

namespace WebGLMiniGame {
namespace {

constexpr const char* kBase = "https://cdn.test/sa";

class WebGLPrepareTest : public WukGame::Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
        WebGLStartupHooks::GetStreamingAssetsUrl = [] { return std::string(kBase); };
        WukGame::WukNativeMgr::Init();
    }
    void TearDown() override {
        WukGame::DJson::Unregist();
        PlatformFixture::TearDown();
    }
    // Runs the routine on its behaviour until it ends.
    template <class B>
    void Run(B* host, Engine::Routine routine) {
        Engine::RoutineHandle handle = host->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !handle.IsRunning(); }, 100));
    }
    size_t Fetches() {
        size_t n = 0;
        for (const auto& r : web()->requests())
            if (r.url.rfind(kBase, 0) == 0) ++n;
        return n;
    }
};

TEST_F(WebGLPrepareTest, TheWebBuildFetchesTheBaseConfig) {
    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, R"({"channel":"h5","version":"2.0","verurl":"https://v"})"));
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value()) << *prep->error();
    EXPECT_EQ(WukGame::BaseConfigInfo::PlatformName, "h5");
    EXPECT_EQ(WukGame::BaseConfigInfo::AppVer, "2.0");
}

TEST_F(WebGLPrepareTest, APlatformNameSelectsItsOwnConfig) {
    phone().OnStatic(std::string(WukGame::WukLib::kLibConfigClass), "GetPlatformName",
                     WukGame::StandinJavaBridge::Returns(std::string("abc")));
    web()->Script(std::string(kBase) + "/Config_abc.bytes", WukGame::Testing::Answer(200, R"({"channel":"abc"})"));
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value());
    EXPECT_EQ(web()->requests().at(0).url, std::string(kBase) + "/Config_abc.bytes");
}

TEST_F(WebGLPrepareTest, TheMiniGameTakesItsConfigFromTheHost) {
    auto host = std::make_unique<StandinMiniGameHost>();
    host->configText = R"({"channel":"wx","version":"3.1"})";
    MiniGameLib::RegistImp(std::move(host));
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value());
    EXPECT_EQ(Fetches(), 0u) << "nothing is fetched";
    EXPECT_EQ(WukGame::BaseConfigInfo::AppVer, "3.1");
}

TEST_F(WebGLPrepareTest, FailuresEndThePreparationWithTheirTexts) {
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    ASSERT_TRUE(prep->error().has_value());
    EXPECT_EQ(*prep->error(), "read config.bytes failed: HTTP/1.1 404 Error");

    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, "no json"));
    Run(prep, prep->StartPrepare());
    ASSERT_TRUE(prep->error().has_value());
    EXPECT_EQ(*prep->error(), "parse config.bytes failed: parse config json error");

    int rootInfoLoads = 0;
    WebGLStartupHooks::LoadWebGLRootBaseInfo = [&]() -> Engine::Routine {
        ++rootInfoLoads;
        co_return;
    };
    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, "{}"));
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value()) << "a new run starts without the old error";
    EXPECT_EQ(rootInfoLoads, 1);
}

TEST_F(WebGLPrepareTest, ProgramModulesAreCopiedOnlyOffIos) {
    std::string dir = Engine::Application::persistentDataPath() + "/ab/";
    WebGLStartupHooks::GetExternalAbDir = [dir] { return dir; };
    EXPECT_TRUE(WebGLPrepare::CheckNeedPrepareIOSDllFile());
    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "program_md5.bytes", "{}"));
    EXPECT_FALSE(WebGLPrepare::CheckNeedPrepareIOSDllFile());
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->PrepareIOSDllFile());
    EXPECT_TRUE(web()->requests().empty());
}

// An iPhone in the web build.
class IosPlatform : public WukGame::PlatformImp {
public:
    bool IsPcOrEditorPlatform() override { return false; }
    bool IsAndroidPlatform() override { return false; }
    bool IsIosPlatform() override { return true; }
};

TEST_F(WebGLPrepareTest, OnIosTheProgramModulesAreFetchedInOrder) {
    WukGame::DPlatform::RegistImp(std::make_unique<IosPlatform>());
    struct Unregister {
        ~Unregister() { WukGame::DPlatform::Unregist(); }
    } unregister;
    std::string dir = Engine::Application::persistentDataPath() + "/ab/";
    WebGLStartupHooks::GetExternalAbDir = [dir] { return dir; };
    const std::string sys = WebGLPrepare::systemAbDir();
    EXPECT_EQ(sys, "file://" + Engine::Application::streamingAssetsPath() + "/ab/");
    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, "{}"));

    // The package holds none of them: every copy fails, and each still runs.
    WebGLPrepare* prep = WebGLPrepare::Instance();
    const size_t sent = Engine::WebRequest::SentRequests().size();
    Run(prep, prep->StartPrepare());
    std::vector<std::string> urls;
    for (size_t i = sent; i < Engine::WebRequest::SentRequests().size(); ++i)
        urls.push_back(Engine::WebRequest::SentRequests()[i].second);
    EXPECT_EQ(urls, (std::vector<std::string>{std::string(kBase) + "/Config.bytes", sys + "BattleCore.dll.bytes",
                                              sys + "GameProto.dll.bytes", sys + "GameLogic.dll.bytes"}));
    ASSERT_TRUE(prep->error().has_value());
    EXPECT_NE(prep->error()->find("GameLogic.dll.bytes"), std::string::npos) << "the last fetch error is kept";
    EXPECT_FALSE(Engine::Files::Exists(dir + "BattleCore.dll.bytes"));

    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "program_md5.bytes", "{}"));
    const size_t before = Engine::WebRequest::SentRequests().size();
    Run(prep, prep->StartPrepare());
    EXPECT_EQ(Engine::WebRequest::SentRequests().size(), before + 1) << "with the digest list present only the config is fetched";
    EXPECT_FALSE(prep->error().has_value());
}

TEST_F(WebGLPrepareTest, ImageAddressesAreRegisteredWhenSet) {
    std::vector<std::string> got;
    WebGLStartupHooks::AddTextureUrl = [&](const std::string& name, const std::string& url) { got.push_back(name + "=" + url); };
    WukGame::BaseConfigInfo::DownLogoUrl = "https://img/logo.png";
    WukGame::BaseConfigInfo::DownLoadingUrl = "";
    WukGame::BaseConfigInfo::LoginBGUrl = "https://img/login.png";
    WebGLImagePrepare::Instance()->InitUrl();
    EXPECT_EQ(got, (std::vector<std::string>{"logo=https://img/logo.png", "login=https://img/login.png"}));
    WukGame::BaseConfigInfo::DownLogoUrl.clear();
    WukGame::BaseConfigInfo::LoginBGUrl.clear();
}

TEST_F(WebGLPrepareTest, TheFileCacheHandsEachTextOutOnce) {
    web()->Script(std::string(kBase) + "/a.txt", WukGame::Testing::Answer(200, "alpha"));
    web()->Script(std::string(kBase) + "/empty.txt", WukGame::Testing::Answer(200, ""));
    WukWebGLFileCache* cache = WukWebGLFileCache::Instance();
    Run(cache, cache->StartLoad({"a.txt", "empty.txt", "skip.txt"}, {"skip.txt"}));
    EXPECT_FALSE(cache->error().has_value()) << *cache->error();
    EXPECT_EQ(cache->CachedCount(), 1u) << "empty and missing texts are not cached";
    EXPECT_EQ(cache->FetchFileContent("a.txt"), std::optional<std::string>("alpha"));
    EXPECT_EQ(cache->FetchFileContent("a.txt"), std::nullopt);
    EXPECT_EQ(cache->FetchFileContent("skip.txt"), std::nullopt);

    web()->Script(std::string(kBase) + "/b.txt", WukGame::Testing::Answer(200, "beta"));
    Run(cache, cache->StartLoad({"b.txt"}, {}));
    Run(cache, cache->StartLoad({"b.txt", "gone.txt"}, {}));
    ASSERT_TRUE(cache->error().has_value());
    EXPECT_NE(cache->error()->find("gone.txt"), std::string::npos);
    EXPECT_EQ(cache->FetchFileContent("b.txt"), std::optional<std::string>("beta")) << "a failed load leaves the cache";
}

}  // namespace
}  // namespace WebGLMiniGame
