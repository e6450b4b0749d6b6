/*
 * Drives the config preparation, the picture addresses and the file cache through their real
 * singletons, with web replies scripted by each test. Run starts a routine on its behaviour and
 * waits for its end, after which the test reads error() and the static state the routine changed.
 * BaseConfigInfo fields and the registered platform are static and outlive a single run, so
 * several cases preset them before or put them back afterwards.
 */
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
#include "platform/webgl/WebGLAssetFileSet.h"
#include "startup/release/AssetBundleUtil.h"
#include "startup/resource/ReleaseSpriteLoader.h"
#include "startup/vfs/VfsSystem.h"

namespace WebGLMiniGame {
namespace {

// Requests below this base get the reply a test has scripted for the full address; one without a
// script gets a 404, which the failure cases rely on.
constexpr const char* kBase = "https://cdn.test/sa";

// The web player, its streaming assets on the asset server.
class WebGLPrepareTest : public WukGame::Testing::PlatformFixture {
protected:
    // StartPrepare builds the config's address from this streaming path, so scripted addresses
    // have to start with the same base.
    void Configure(Engine::EngineConfig& config) override {
        config.profile = "webgl";
        config.streamingAssetsPath = kBase;
    }
    void SetUp() override {
        PlatformFixture::SetUp();
        // Registered after the base fixture is up and removed before it goes down, so the JSON
        // implementation lives strictly inside the fixture's lifetime.
        WukGame::DJson::RegistImp(std::make_unique<WukGame::JsonImp>());
        WukGame::WukNativeMgr::Init();
    }
    void TearDown() override {
        WukGame::DJson::Unregist();
        PlatformFixture::TearDown();
    }
    // Runs the routine on its behaviour until it ends.
    template <class B>
    void Run(B* host, Engine::Routine routine) {
        // The handle outlives the moved routine and tells when it has ended. A routine that does
        // not end within the bound fails the assertion instead of hanging the test.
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
    // No mini-game host is registered and no platform name is scripted, so the run takes the
    // fetching branch with the plain file name.
    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, R"({"channel":"h5","version":"2.0","verurl":"https://v"})"));
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value()) << *prep->error();
    // The config's "channel" arrives in PlatformName and its "version" in AppVer.
    EXPECT_EQ(WukGame::BaseConfigInfo::PlatformName, "h5");
    EXPECT_EQ(WukGame::BaseConfigInfo::AppVer, "2.0");
}

TEST_F(WebGLPrepareTest, APlatformNameSelectsItsOwnConfig) {
    // The native library's platform name comes from this static call, so "abc" here becomes part
    // of the requested file name.
    phone().OnStatic(std::string(WukGame::WukLib::kLibConfigClass), "GetPlatformName",
                     WukGame::StandinJavaBridge::Returns(std::string("abc")));
    web()->Script(std::string(kBase) + "/Config_abc.bytes", WukGame::Testing::Answer(200, R"({"channel":"abc"})"));
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value());
    // Looks at the very first request, which shows that the plain Config.bytes is not tried
    // beforehand.
    EXPECT_EQ(web()->requests().at(0).url, std::string(kBase) + "/Config_abc.bytes");
}

TEST_F(WebGLPrepareTest, TheMiniGameTakesItsConfigFromTheHost) {
    auto host = std::make_unique<StandinMiniGameHost>();
    // The text is set before the host is moved into the registry, since the local pointer is empty
    // after that.
    host->configText = R"({"channel":"wx","version":"3.1"})";
    MiniGameLib::RegistImp(std::move(host));
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value());
    EXPECT_EQ(Fetches(), 0u) << "nothing is fetched";
    EXPECT_EQ(WukGame::BaseConfigInfo::AppVer, "3.1");
}

// Three runs on the same singleton: no reply fails the fetch, a reply that is not JSON fails the
// parse, and an empty JSON object passes both.
TEST_F(WebGLPrepareTest, FailuresEndThePreparationWithTheirTexts) {
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    ASSERT_TRUE(prep->error().has_value());
    EXPECT_EQ(*prep->error(), "read config.bytes failed: HTTP/1.1 404 Error");

    // The address now answers, so the run gets past the fetch and the error has to come from the
    // parser.
    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, "no json"));
    Run(prep, prep->StartPrepare());
    ASSERT_TRUE(prep->error().has_value());
    EXPECT_EQ(*prep->error(), "parse config.bytes failed: parse config json error");

    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, "{}"));
    Run(prep, prep->StartPrepare());
    EXPECT_FALSE(prep->error().has_value()) << "a new run starts without the old error";
}

// The web build's root information comes from the asset version manager: its asset version and
// script flag, which the version check and the version label then read.
TEST_F(WebGLPrepareTest, ThePreparationSetsTheWebBuildsAssetVersion) {
    // Both fields start with values other than the expected ones, so the checks below can pass
    // only if the run has set them.
    WukGame::BaseConfigInfo::AbVersion.clear();
    WukGame::BaseConfigInfo::IsAssetLua = true;
    auto host = std::make_unique<StandinMiniGameHost>();
    host->configText = R"({"channel":"wx","version":"3.1","isH5":1})";
    MiniGameLib::RegistImp(std::move(host));
    WebGLPrepare* prep = WebGLPrepare::Instance();
    Run(prep, prep->StartPrepare());
    ASSERT_FALSE(prep->error().has_value()) << *prep->error();
    EXPECT_EQ(WukGame::BaseConfigInfo::AbVersion, "1.1");
    EXPECT_FALSE(WukGame::BaseConfigInfo::IsAssetLua);
    EXPECT_EQ(WukGame::BaseConfigInfo::Version(), "3.1.1.1");
    EXPECT_TRUE(WukGame::BaseConfigInfo::IsH5);
    // The flag is static, so it is put back for the tests that follow.
    WukGame::BaseConfigInfo::IsH5 = false;
}

TEST_F(WebGLPrepareTest, ProgramModulesAreCopiedOnlyOffIos) {
    std::string dir = Engine::Application::persistentDataPath() + "/ab/";
    WukGame::AssetBundleUtil::SetExternAssetBundleDir(dir);
    // The folder has no list yet, so the answer is true. Writing "{}" turns it to false, because
    // only presence and a non-empty text count, not what the list says.
    EXPECT_TRUE(WebGLPrepare::CheckNeedPrepareIOSDllFile());
    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "program_md5.bytes", "{}"));
    EXPECT_FALSE(WebGLPrepare::CheckNeedPrepareIOSDllFile());
    WebGLPrepare* prep = WebGLPrepare::Instance();
    // Called directly, without the iOS condition StartPrepare puts before it; it still sends no
    // request.
    Run(prep, prep->PrepareIOSDllFile());
    EXPECT_TRUE(web()->requests().empty());
}

// An iPhone in the web build.
class IosPlatform : public WukGame::PlatformImp {
public:
    // Has to be false for the iOS branch of systemAbDir to be reached, because that method asks
    // about PC and editor first.
    bool IsPcOrEditorPlatform() override { return false; }
    bool IsAndroidPlatform() override { return false; }
    bool IsIosPlatform() override { return true; }
};

// No program code is loaded, so an iPhone without the modules' digest list fetches only the config.
TEST_F(WebGLPrepareTest, OnIosNoProgramModuleIsCopied) {
    WukGame::DPlatform::RegistImp(std::make_unique<IosPlatform>());
    // The destructor takes the platform off again when the test's scope ends, so later tests do
    // not run as an iPhone.
    struct Unregister {
        ~Unregister() { WukGame::DPlatform::Unregist(); }
    } unregister;
    std::string dir = Engine::Application::persistentDataPath() + "/ab/";
    WukGame::AssetBundleUtil::SetExternAssetBundleDir(dir);
    EXPECT_EQ(WebGLPrepare::systemAbDir(), "file://" + Engine::Application::streamingAssetsPath() + "/ab/");
    web()->Script(std::string(kBase) + "/Config.bytes", WukGame::Testing::Answer(200, "{}"));
    // Confirms that StartPrepare will enter its branch for program modules, so the request check
    // below covers that branch too.
    EXPECT_TRUE(WebGLPrepare::CheckNeedPrepareIOSDllFile());

    WebGLPrepare* prep = WebGLPrepare::Instance();
    // The request log is static and may already hold entries, so the test remembers its length and
    // compares only what comes after.
    const size_t sent = Engine::WebRequest::SentRequests().size();
    Run(prep, prep->StartPrepare());
    std::vector<std::string> urls;
    for (size_t i = sent; i < Engine::WebRequest::SentRequests().size(); ++i)
        urls.push_back(Engine::WebRequest::SentRequests()[i].second);
    EXPECT_EQ(urls, (std::vector<std::string>{std::string(kBase) + "/Config.bytes"}));
    EXPECT_FALSE(prep->error().has_value()) << *prep->error();
    EXPECT_FALSE(Engine::Files::Exists(dir + "BattleCore.dll.bytes"));

    // Without a bundle folder nothing is read or written either.
    WukGame::AssetBundleUtil::SetExternAssetBundleDir("");
    Run(prep, prep->PrepareIOSDllFile());
    // The one request is the config fetch from before; the direct call has added none.
    EXPECT_EQ(Engine::WebRequest::SentRequests().size(), sent + 1);
    EXPECT_FALSE(prep->error().has_value());
}

// Without a bundle folder the digest list of the program modules counts as missing: a file of that
// name in the run's own folder is not the list.
TEST_F(WebGLPrepareTest, WithoutABundleFolderTheDigestListCountsAsMissing) {
    // Joining an empty folder with the list's name would give exactly this relative path, and its
    // text "{}" is not empty. Without the check for an empty folder the answer would therefore be
    // false.
    ASSERT_TRUE(Engine::Files::WriteAllText("program_md5.bytes", "{}"));
    WukGame::AssetBundleUtil::SetExternAssetBundleDir("");
    EXPECT_TRUE(WebGLPrepare::CheckNeedPrepareIOSDllFile());
}

TEST_F(WebGLPrepareTest, ImageAddressesAreRegisteredWhenSet) {
    WukGame::BaseConfigInfo::DownLogoUrl = "https://img/logo.png";
    // The empty address in the middle shows that skipping one picture does not stop the next from
    // being registered.
    WukGame::BaseConfigInfo::DownLoadingUrl = "";
    WukGame::BaseConfigInfo::LoginBGUrl = "https://img/login.png";
    WebGLImagePrepare::Instance()->InitUrl();
    WukGame::ReleaseSpriteLoader* loader = WukGame::ReleaseSpriteLoader::Instance();
    EXPECT_EQ(loader->TextureUrl("logo"), std::optional<std::string>("https://img/logo.png"));
    EXPECT_EQ(loader->TextureUrl("loading"), std::nullopt);
    EXPECT_EQ(loader->TextureUrl("login"), std::optional<std::string>("https://img/login.png"));
    // Static fields again: cleared so that later tests do not register these pictures.
    WukGame::BaseConfigInfo::DownLogoUrl.clear();
    WukGame::BaseConfigInfo::LoginBGUrl.clear();
}

// The start-up files come through the bundle file system: from the asset server under their hashed
// names, as the asset list gives them.
TEST_F(WebGLPrepareTest, TheFileCacheLoadsHashedNamesAndHandsEachTextOutOnce) {
    const std::string ab = std::string(kBase) + "/ab";
    // Each entry pairs a path with a hash, and the hash goes before the extension in the server's
    // name: "a.txt" with hash 1 is fetched as "a_1.txt". "gone.txt" is listed but gets no reply,
    // and "skip.txt" is not listed at all.
    web()->Script(ab + "/list", WukGame::Testing::Answer(200, R"({"list":[{"path":"a.txt","hash":1},{"path":"empty.txt","hash":2},)"
                                                               R"({"path":"b.txt","hash":3},{"path":"gone.txt","hash":4},)"
                                                               R"({"path":"c.txt","hash":5}]})"));
    // The driver made below holds a pointer to this set, so the set has to stay alive while files
    // are read through it.
    WebGLAssetFileSet files;
    Run(WukWebGLFileCache::Instance(), files.Load(ab + "/list"));
    ASSERT_FALSE(files.Error().has_value()) << *files.Error();
    // The factory has to be registered before Init for the manager to come up on the web driver.
    // It takes the list by reference and the address by copy.
    WukGame::AssetBundleFileMgr::Instance().RegCustomCreateVfs([&files, ab] {
        auto vfs = std::make_unique<WukGame::VfsSystem>();
        vfs->AddVfsDriver(std::make_unique<VfsWebGLFsDriver>(ab, &files));
        return vfs;
    });
    ASSERT_TRUE(WukGame::AssetBundleFileMgr::Instance().Init());
    WukGame::GameCoreConfig::SetRunWebGL(true);
    web()->Script(ab + "/a_1.txt", WukGame::Testing::Answer(200, "alpha"));
    web()->Script(ab + "/empty_2.txt", WukGame::Testing::Answer(200, ""));
    WukWebGLFileCache* cache = WukWebGLFileCache::Instance();
    Run(cache, cache->StartLoad({"a.txt", "empty.txt", "skip.txt"}, {"skip.txt"}));
    EXPECT_FALSE(cache->error().has_value()) << *cache->error();
    // Of the three files only "a.txt" counts: "empty.txt" arrives without text, and "skip.txt" has
    // no list entry but may be skipped.
    EXPECT_EQ(cache->CachedCount(), 1u) << "empty and unlisted texts are not cached";
    EXPECT_EQ(cache->FetchFileContent("a.txt"), std::optional<std::string>("alpha"));
    // The first call has taken the text out of the cache, so the second finds nothing.
    EXPECT_EQ(cache->FetchFileContent("a.txt"), std::nullopt);
    EXPECT_EQ(cache->FetchFileContent("skip.txt"), std::nullopt);

    // The first failure ends the load: what comes after it is not fetched.
    web()->Script(ab + "/b_3.txt", WukGame::Testing::Answer(200, "beta"));
    // This text is deliberately not taken, so that the failing load that follows has something to
    // leave untouched.
    Run(cache, cache->StartLoad({"b.txt"}, {}));
    web()->Script(ab + "/c_5.txt", WukGame::Testing::Answer(200, "gamma"));
    // Being skippable covers a name the list lacks, not a download that fails: "gone.txt" is
    // listed, its request gets a 404, and the load ends before "c.txt".
    Run(cache, cache->StartLoad({"b.txt", "gone.txt", "c.txt"}, {"gone.txt"}));
    ASSERT_TRUE(cache->error().has_value());
    EXPECT_NE(cache->error()->find("404"), std::string::npos) << *cache->error();
    for (const auto& r : web()->requests()) EXPECT_NE(r.url, ab + "/c_5.txt") << "fetched past the failure";
    EXPECT_EQ(cache->FetchFileContent("b.txt"), std::optional<std::string>("beta")) << "a failed load leaves the cache";
    EXPECT_EQ(cache->FetchFileContent("c.txt"), std::nullopt);
    // A name the list does not give stops the load unless it may be skipped.
    Run(cache, cache->StartLoad({"unlisted.txt"}, {}));
    ASSERT_TRUE(cache->error().has_value());
    EXPECT_EQ(*cache->error(), "GetWWWPath failed");
}

}  // namespace
}  // namespace WebGLMiniGame
