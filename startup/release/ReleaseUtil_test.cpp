/*
 * Tests the release folders, the program update, the platform file systems, the gray record and
 * the expansion-file check on the shared start-up fixture. StartupHooks callbacks are replaced by
 * lambdas that record or count their calls, so a test can compare what reached the platform with
 * what was returned. Where another platform is needed, the current one is unregistered and a
 * FixedPlatform registered before the tested code runs. The simulated download is stepped with
 * Tick instead of real waiting.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "startup/release/ReleaseUtil.h"
#include "core/services/PlatformTestUtil.h"
#include "engine/testing/PlantedFiles.h"
#include "startup/release/StartupTestFixture.h"

namespace WukGame::Testing {
namespace {

class ReleaseUtilTest : public StartupFixture {};

TEST_F(ReleaseUtilTest, FoldersLieUnderTheDataFolder) {
    EXPECT_EQ(ReleaseUtil::GetDataDir(), DataDir());
    EXPECT_EQ(ReleaseUtil::GetDownTempDir(), DataDir() + "/download/");
    // Clearing the callback must give an empty folder name, not a failure.
    StartupHooks::GetDataDir = {};
    EXPECT_EQ(ReleaseUtil::GetDataDir(), "");
}

TEST_F(ReleaseUtilTest, DeleteFolderKeepsSubfolders) {
    std::string dir = DataDir() + "/d/";
    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "a", "1"));
    ASSERT_TRUE(Engine::Files::WriteAllText(dir + "sub/b", "2"));
    ReleaseUtil::DeleteFolder(dir);
    // A folder that does not exist must be passed over quietly; DeleteFolder looks for it first.
    ReleaseUtil::DeleteFolder(DataDir() + "/missing/");
    EXPECT_FALSE(Engine::Files::Exists(dir + "a"));
    EXPECT_TRUE(Engine::Files::Exists(dir + "sub/b"));
}

TEST_F(ReleaseUtilTest, ProgramDownloadByState) {
    std::vector<std::string> calls;
    std::string state;
    // The lambda captures state by reference, so each round of the loop below changes the
    // platform's answer without setting a new callback.
    StartupHooks::GetDownloadStateData = [&](const std::string&) -> std::optional<std::string> { return state; };
    StartupHooks::StartDownloadProg = [&](const std::string& url) {
        calls.push_back("download " + url);
        return true;
    };
    StartupHooks::InstallApk = [&](const std::string& url) {
        calls.push_back("install " + url);
        return true;
    };
    // The call column holds the first recorded hook call, and an empty one means that neither hook
    // ran. The rows leave out keys on purpose: a missing size or reason must not stop the status
    // from being used.
    struct Case {
        std::string state;
        bool result;
        std::string call;
    } cases[] = {
        {R"({"Status":0})", true, "download u"},
        {R"({"Status":16,"StatusReason":"x"})", true, "download u"},
        {R"({"Status":8})", true, "install u"},
        {R"({"Status":4,"DownloadedSize":5,"TotalSize":9})", true, ""},
        {"not json", true, "download u"},
    };
    for (const Case& c : cases) {
        calls.clear();
        state = c.state;
        // The hooks are reached only on Android, so this relies on the fixture's platform being
        // that. Status 16 is a failed download and starts again, 8 is finished and installs, and 4
        // is paused and returns true with no call. Text that is not JSON yields no state and so
        // starts a download.
        EXPECT_EQ(ReleaseUtil::StartDownLoadProg("u"), c.result) << c.state;
        EXPECT_EQ(calls.empty() ? "" : calls[0], c.call) << c.state;
    }
    calls.clear();
    // The two entry points answer differently for a store address: the automatic one returns
    // false, the manual one true. Neither ends up opening it, which the empty openedUrls list
    // confirms.
    EXPECT_FALSE(ReleaseUtil::StartDownLoadProg("market://details?id=x"));
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(ReleaseUtil::StartManualDownLoadProg("market://details?id=x"));
    EXPECT_TRUE(Engine::Application::openedUrls().empty());
    auto paused = ReleaseUtil::ParseJson(R"({"Status":4,"DownloadedSize":5,"TotalSize":9,"StatusReason":"wifi"})");
    ASSERT_TRUE(paused);
    EXPECT_EQ(paused->status, ProgDownloadStatus::STATUS_PAUSED);
    EXPECT_EQ(paused->downloadedSize, 5);
    EXPECT_EQ(paused->statusReason, "wifi");
}

TEST_F(ReleaseUtilTest, ProgramUpdateByPlatform) {
    int downloads = 0;
    // Status 0 makes Android take the download branch, so the counter rises there and nowhere
    // else.
    StartupHooks::GetDownloadStateData = [](const std::string&) -> std::optional<std::string> { return R"({"Status":0})"; };
    StartupHooks::StartDownloadProg = [&](const std::string&) { return ++downloads > 0; };
    const std::string page = "https://example.test/app";
    struct Case {
        const char* name;
        PlatformKind platform;
        bool download, manual;  // results; both false where the platform is not supported
        size_t opened;          // addresses opened by the two calls
        bool fatal;
        bool hasState;
    } cases[] = {
        {"editor", {.editor = true}, true, true, 0, false, true},
        {"pc", {.pc = true}, true, true, 0, false, false},
        {"android", {.android = true}, true, true, 1, false, true},
        {"ios", {.ios = true}, true, true, 2, false, false},
        {"web", {.web = true}, false, false, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DPlatform::Unregist();
        DPlatform::RegistImp(std::make_unique<FixedPlatform>(c.platform));
        // The list of opened addresses grows across the rows, so each row is measured against its
        // starting size.
        const size_t openedBefore = Engine::Application::openedUrls().size();
        downloads = 0;
        // A fatal log line throws here, so an unsupported platform has no return value to compare.
        if (c.fatal) {
            EXPECT_ANY_THROW(ReleaseUtil::StartDownLoadProg(page));
            EXPECT_ANY_THROW(ReleaseUtil::StartManualDownLoadProg(page));
        } else {
            EXPECT_EQ(ReleaseUtil::StartDownLoadProg(page), c.download);
            EXPECT_EQ(ReleaseUtil::StartManualDownLoadProg(page), c.manual);
        }
        // On Android only the manual call opens the page, since the automatic one goes to the
        // download hook, which gives 1. On iOS both calls open it, which gives 2.
        EXPECT_EQ(Engine::Application::openedUrls().size() - openedBefore, c.opened);
        EXPECT_EQ(downloads, c.platform.android ? 1 : 0);
        // Only the editor and Android have a state; a PC build has none although it shares the
        // editor's early return in both download calls.
        EXPECT_EQ(ReleaseUtil::GetDownloadState(page).has_value(), c.hasState);
    }
    // The editor's download waits for Wi-Fi, half done, whatever the platform library would say.
    DPlatform::Unregist();
    // The hook set above still answers with status 0, so seeing the paused values below proves
    // that the editor never consulted it.
    DPlatform::RegistImp(std::make_unique<FixedPlatform>(PlatformKind{.editor = true}));
    std::optional<ProgDownloadState> editor = ReleaseUtil::GetDownloadState(page);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->status, ProgDownloadStatus::STATUS_PAUSED);
    EXPECT_EQ(editor->downloadedSize, 50000);
    EXPECT_EQ(editor->totalSize, 100000);
    EXPECT_EQ(editor->statusReason, "等待wifi连接");
}

// A driver that only names itself.
class NamedDriver : public VfsLocalFsDriver {
public:
    NamedDriver() : VfsLocalFsDriver("/nowhere/") {}
    std::string TypeName() const override { return "web"; }
};

TEST_F(ReleaseUtilTest, TheWebFileSystemHasTheWebDriverAloneOnTheWebPlatform) {
    // Counts the factory's runs, to show that the hook is not even called off the web platform.
    int made = 0;
    StartupHooks::CreateWebGLVfsDriver = [&]() -> std::unique_ptr<IVfsDriver> {
        ++made;
        return std::make_unique<NamedDriver>();
    };
    EXPECT_EQ(XGameStartup::VfsWebGLCreateAbSystem()->driverCount(), 0u) << "not the web build";
    EXPECT_EQ(made, 0);
    DPlatform::Unregist();
    DPlatform::RegistImp(std::make_unique<FixedPlatform>(PlatformKind{.web = true}));
    std::unique_ptr<VfsSystem> web = XGameStartup::VfsWebGLCreateAbSystem();
    // Exactly one driver: the web system has no local folder to fall back on.
    EXPECT_EQ(web->driverCount(), 1u);
    EXPECT_EQ(made, 1);
    std::string error;
    EXPECT_FALSE(web->IsFileExist("ui/main.ab", error));
    // On the web platform without a factory, the result is still a usable system object, with no
    // drivers in it.
    StartupHooks::CreateWebGLVfsDriver = {};
    EXPECT_EQ(XGameStartup::VfsWebGLCreateAbSystem()->driverCount(), 0u) << "no driver to give";
    // The other platforms' systems: the external folder first, then the installed files.
    EXPECT_EQ(XGameStartup::VfsWindowsCreateAbSystem()->driverCount(), 2u);
    EXPECT_EQ(XGameStartup::VfsIphoneCreateAbSystem()->driverCount(), 2u);
}

TEST_F(ReleaseUtilTest, GrayRecordRoundTrip) {
    std::string version, url;
    // There are two ways to have no record: first no implementation is registered, then one is
    // registered but nothing has been recorded.
    EXPECT_FALSE(DSmallPackage::GetSmallPkgGrayInfo(version, url));
    DSmallPackage::RegistImp(std::make_unique<SmallPackageImp>());
    EXPECT_FALSE(DSmallPackage::GetSmallPkgGrayInfo(version, url));
    DSmallPackage::RecordSmallPkgGrayInfo("1.2.3.9", "http://h/a");
    ASSERT_TRUE(DSmallPackage::GetSmallPkgGrayInfo(version, url));
    EXPECT_EQ(version, "1.2.3.9");
    EXPECT_EQ(url, "http://h/a");
    ASSERT_TRUE(Engine::Files::WriteAllText(DataDir() + "/smallpkg/gray_info.bytes", "[oops"));
    EXPECT_FALSE(DSmallPackage::GetSmallPkgGrayInfo(version, url));
    EXPECT_EQ(version, "");
    DSmallPackage::RemoveSmallPkgGrayInfo();
    EXPECT_FALSE(Engine::Files::Exists(DataDir() + "/smallpkg/gray_info.bytes"));
}

// The gray record is kept whatever stands at the temporary name it was once written under, and what
// stands there is left as it was.
TEST_F(ReleaseUtilTest, TheGrayRecordIsKeptWhateverStandsAtItsOldTemporaryName) {
    using Engine::Testing::Planted;
    namespace fs = std::filesystem;
    DSmallPackage::RegistImp(std::make_unique<SmallPackageImp>());
    // Resolved to a real path because the lines below work on it through std::filesystem, not
    // through the engine's file calls.
    const fs::path folder = *Engine::Files::Resolve(DataDir() + "/smallpkg", true);
    const fs::path temp = folder / "gray_info.bytes.tmp";
    const fs::path victim = folder / "victim.txt";
    for (Planted kind : Engine::Testing::kPlantedKinds) {
        const std::string what = Engine::Testing::PlantedName(kind);
        // The victim is written anew in each round, and its text is compared afterwards to show
        // that recording did not alter it.
        Engine::Testing::PutText(victim, "victim");
        ASSERT_TRUE(Engine::Testing::Plant(kind, temp, victim)) << what;
        // The URL contains the name of the planted kind, so a record left over from the previous
        // round could not satisfy the check below.
        EXPECT_FALSE(Engine::Testing::BlocksOn(temp, [&] { DSmallPackage::RecordSmallPkgGrayInfo("1.2.3.9", "http://h/" + what); }))
            << what;
        std::string version, url;
        ASSERT_TRUE(DSmallPackage::GetSmallPkgGrayInfo(version, url)) << what;
        EXPECT_EQ(url, "http://h/" + what);
        EXPECT_EQ(Engine::Testing::FileText(victim), "victim") << what;
        EXPECT_TRUE(Engine::Testing::StillPlanted(kind, temp)) << what;
        // Both are removed so that the next kind finds the names free; remove_all also copes with
        // a folder that has contents.
        fs::remove_all(temp);
        fs::remove(victim);
    }
}

TEST_F(ReleaseUtilTest, ExpansionFileCheck) {
    // The check below compares file lengths with this size of 4 bytes.
    BaseConfigInfo::obbVer = 3;
    BaseConfigInfo::obbSize = 4;
    // With no downloader supplied the path is empty, which already means that a download is
    // needed.
    EXPECT_TRUE(ObbMgr::Instance().IsNeedDownloadObb());
    // Overrides only the path, and ignores the version it is asked for.
    struct FixedPath : EmptyObbImp {
        std::string path;
        std::string GetMainObbFilePath(int) override { return path; }
    };
    auto imp = std::make_unique<FixedPath>();
    // The path has to be set before the move, which leaves imp null.
    imp->path = DataDir() + "/main.3.obb";
    ObbMgr::Instance().SetObbInterface(std::move(imp));
    // Five bytes against the configured four: the file exists, but its length is wrong. Writing
    // four bytes below turns the answer round.
    ASSERT_TRUE(Engine::Files::WriteAllText(DataDir() + "/main.3.obb", "12345"));
    EXPECT_TRUE(ObbMgr::Instance().IsNeedDownloadObb());
    ASSERT_TRUE(Engine::Files::WriteAllText(DataDir() + "/main.3.obb", "1234"));
    EXPECT_FALSE(ObbMgr::Instance().IsNeedDownloadObb());

    EditorObbImp editor;
    EXPECT_EQ(editor.StartDownLoadObb(), 2);
    EXPECT_EQ(editor.GetState(), ObbDownloadState::STATE_CONNECTING);
    // 51 ticks make about 5.1 s, just past the limit, which must be exceeded and not merely
    // reached. The switch happens in the GetState call after the loop, and the download phase is
    // timed from there.
    for (int i = 0; i < 51; ++i) Tick(0.1f);
    EXPECT_EQ(editor.GetState(), ObbDownloadState::STATE_DOWNLOADING);
    // About 2.5 s into the download, roughly half of the total, so the state must not have
    // changed.
    for (int i = 0; i < 25; ++i) Tick(0.1f);
    EXPECT_EQ(editor.GetState(), ObbDownloadState::STATE_DOWNLOADING);
    // That makes 51 ticks since the switch: about 5.1 s at 2000000 per second is 10200000, which
    // is capped at 10000000 and completes the download.
    for (int i = 0; i < 26; ++i) Tick(0.1f);
    EXPECT_EQ(editor.GetState(), ObbDownloadState::STATE_COMPLETED);
    // GetProgress computes nothing; it shows what the GetState call above stored.
    EXPECT_EQ(editor.GetProgress()->mOverallProgress, 10000000);
}

}  // namespace
}  // namespace WukGame::Testing
