/*
 * Drives AssetVersionMgr through whole update runs against scripted web replies and real files in
 * the fixture's folders. The fixture writes a local root.bytes with one index list and scripts the
 * server's counterpart; RunUpdate then takes the manager through its steps in order: read the
 * local version, load the local md5 lists, fetch the lists, then fetch and install the assets. The
 * tests judge a run by the manager's error text and counts, the files left on disk, the requests
 * the fake web received and what a recording UI was shown.
 */
#include <gtest/gtest.h>

#include "core/services/PlatformTestUtil.h"
#include "net/crypto/Crc32.h"
#include "startup/release/StartupTestFixture.h"
#include "startup/release/StartupUI.h"
#include "tools/updatesite/ArchiveWriter.h"

namespace WukGame::Testing {
namespace {

using Json = AssetBundleUtil::Json;

// Keeps the texts in call order, so a test can check the first and the last one shown.
struct RecordingUI : StartupUI {
    std::vector<std::string> texts;
    std::vector<float> totals;
    void ShowText(const std::string& text) override { texts.push_back(text); }
    void SetProgress(uint32_t, uint32_t, bool) override {}
    void ShowProgressBar(bool) override {}
    void ShowDownInfo(float, float totalsize, bool show, float, bool init) override {
        // A total is kept only when the call both shows and initialises the display, so plain
        // progress calls and hiding calls add nothing.
        if (show && init) totals.push_back(totalsize);
    }
    void BeginDownload() override {}
};

// Works on the raw bytes of the text. Tests pass it the unpacked content, since the crc of a list
// entry is compared with the unpacked file and not with its archive.
uint32_t Crc(const std::string& text) {
    Crc32 crc;
    return crc.ComputeChecksum(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Packs one file into a 7z archive and returns it as a string, because scripted replies carry
// their body that way. Building from iterators keeps zero bytes inside the archive.
std::string Archive(const std::string& name, const std::string& text) {
    auto bytes = Tools::Write7z({{name, Tools::Bytes(text.begin(), text.end())}});
    return std::string(bytes->begin(), bytes->end());
}

// Builds one entry in the form shared by root and index lists. It has no md5_ex, so such an entry
// is compared by md5 alone.
Json Entry(const std::string& path, const std::string& md5, int64_t size, uint32_t crc, int com = 1) {
    return Json{{"path", path}, {"md5", md5}, {"size", size}, {"crc", crc}, {"com", com}};
}

class AssetUpdateTest : public StartupFixture {
protected:
    static constexpr const char* kUrl = "http://srv/a";

    // The base set-up has to come first; the bundle code is then pointed at the same folder that
    // LocalLists writes to, so the manager reads these files.
    void SetUp() override {
        StartupFixture::SetUp();
        AssetBundleUtil::SetExternAssetBundleDir(ExternDir());
    }
    // The local lists: one index list holding the given entries.
    void LocalLists(Json entries) {
        // The index is turned into text before the root is built, because the root entry states
        // its size in bytes.
        std::string index = Json{{"list", entries}}.dump();
        Json root{{"ver", "1"}, {"list", Json::array({Entry("index_0.bytes", "local-index", (int64_t)index.size(), 0)})}};
        ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "index_0.bytes", index));
        ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "root.bytes", root.dump()));
    }
    // The server's lists: one changed index list with the entries; archives scripted by the caller.
    void ServerLists(Json entries, bool indexChanged = true) {
        std::string index = Json{{"list", entries}}.dump();
        // The md5 values are plain markers that only need to match or differ. With indexChanged
        // false the root still moves from version 1 to 2, but names the index md5 that is already
        // there locally.
        Json root{{"ver", "2"},
                  {"list", Json::array({Entry("index_0.bytes", indexChanged ? "server-index" : "local-index",
                                              (int64_t)index.size(), Crc(index))})}};
        web()->Script(std::string(kUrl) + "/root.bytes", Reply(200, root.dump()));
        web()->Script(std::string(kUrl) + "/index_0.bytes", Reply(200, index));
    }
    void Serve(const std::string& path, const std::string& archive) { web()->Script(std::string(kUrl) + "/" + path, Reply(200, archive)); }

    // A failed ASSERT in this helper or in Run ends only that helper, so the tests check the
    // manager's state themselves afterwards. The ui may be null.
    void RunUpdate(RecordingUI* ui) {
        auto& mgr = AssetVersionMgr::Instance();
        ASSERT_TRUE(mgr.ReadBaseInfo()) << mgr.error();
        ASSERT_TRUE(mgr.LoadLocalAllAssetMd5()) << mgr.error();
        Run(mgr.DownloadLatestIndex(kUrl));
        Run(mgr.BeginUpdateIndex(kUrl));
        // Stops after a failure in the lists, so the error a test reads is the one from the list
        // steps and no asset step runs on a half-built download set.
        if (mgr.haveErr()) return;
        Run(mgr.BeginUpdateAsset(kUrl, ui));
    }
    // Starts the routine on a host made at first use and kept for later calls, then steps the
    // engine until the handle stops running. The check fails if the routine is still running when
    // RunUntil gives up.
    void Run(Engine::Routine routine) {
        if (!host) host = Engine::SceneObject::Create("host")->AddComponent<KyvGame::RoutineBehaviour>();
        Engine::RoutineHandle h = host->StartRoutine(std::move(routine));
        ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 500));
    }
    // Counts requests whose whole address matches, so 0 means the path was never asked for and 1
    // means there was no repeat.
    size_t RequestsOf(const std::string& path) {
        size_t n = 0;
        for (auto& r : web()->requests())
            if (r.url == std::string(kUrl) + "/" + path) ++n;
        return n;
    }
    // Not owned here: the component belongs to the scene object created in Run. It is null until
    // the first routine starts.
    KyvGame::RoutineBehaviour* host = nullptr;
};

TEST_F(AssetUpdateTest, NoChangedListInstallsOnlyTheRoot) {
    LocalLists(Json::array({Entry("a.ab", "m1", 1, 0)}));
    // Passing false keeps the index md5 equal to the local one; only the root's version differs.
    ServerLists(Json::array({Entry("a.ab", "m1", 1, 0)}), false);
    RecordingUI ui;
    RunUpdate(&ui);
    auto& mgr = AssetVersionMgr::Instance();
    EXPECT_FALSE(mgr.haveErr()) << mgr.error();
    EXPECT_EQ(mgr.GetUpdateFileCount(), 0);
    // One total of 1 is announced even though the update count is 0.
    EXPECT_EQ(ui.totals, std::vector<float>{1.0f});
    EXPECT_EQ(RequestsOf("index_0.bytes"), 0u);
    // The server's root replaced the local one, so the next start reads version 2 although no
    // asset changed.
    EXPECT_NE(ExternText("root.bytes")->find(R"("ver":"2")"), std::string::npos);
    EXPECT_EQ(ui.texts.front(), "正在安装资源 0%");
    EXPECT_EQ(ui.texts.back(), "资源更新完成");
}

TEST_F(AssetUpdateTest, WhatCountsAsChanged) {
    // Only ex.ab has a local md5_ex, which lets the cases tell the two comparison rules apart.
    LocalLists(Json::array({Json{{"path", "ex.ab"}, {"md5", "old"}, {"md5_ex", "same"}, {"size", 1}, {"com", 1}},
                            Entry("plain.ab", "m", 1, 0), Entry("com.ab", "m", 1, 0, 1)}));
    // Only local lists are loaded. The server side is built by hand below, so no web reply is
    // needed.
    ASSERT_TRUE(AssetVersionMgr::Instance().ReadBaseInfo());
    ASSERT_TRUE(AssetVersionMgr::Instance().LoadLocalAllAssetMd5());
    auto info = [](std::string path, std::string md5, std::string md5ex, bool com) {
        AssetMd5FileInfo i;
        i.m_md5FilePath = std::move(path);
        i.m_md5Content = std::move(md5);
        i.m_md5ExContent = std::move(md5ex);
        i.m_compress = com;
        return i;
    };
    // For ex.ab an md5 going from old to new is ignored while md5_ex stays the same, and an equal
    // md5 does not help once md5_ex differs. new.ab has no local entry at all, which counts as
    // changed.
    struct Case {
        AssetMd5FileInfo server;
        bool changed;
    } cases[] = {
        {info("ex.ab", "new", "same", true), false},    // the local md5_ex decides
        {info("ex.ab", "old", "other", true), true},
        {info("plain.ab", "m", "anything", true), false},  // no local md5_ex: md5 decides
        {info("plain.ab", "m2", "", true), true},
        {info("com.ab", "m", "", false), true},         // the compress flag changed
        {info("new.ab", "m", "", true), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AssetVersionMgr::Instance().IsNeedUpdate(c.server), c.changed) << c.server.m_md5FilePath;
}

TEST_F(AssetUpdateTest, ProgramFilesAreNeverFetched) {
    LocalLists(Json::array());
    std::string so = "lib/x86_64/libprogram.so";
    // One native library, one script assembly and one ordinary asset, all absent from the local
    // list. Without the filter on program files the update count would be 3 instead of 1.
    ServerLists(Json::array({Entry(so, "p", 1, 0), Entry("Scripts.dll.bytes", "d", 1, 0), Entry("a.ab", "a", 1, 0)}));
    auto& mgr = AssetVersionMgr::Instance();
    ASSERT_TRUE(mgr.ReadBaseInfo());
    Run(mgr.DownloadLatestIndex(kUrl));
    Run(mgr.BeginUpdateIndex(kUrl));
    EXPECT_EQ(mgr.GetUpdateFileCount(), 1);
    EXPECT_TRUE(mgr.downloadAssets().ContainsKey("a.ab"));
    EXPECT_TRUE(log().Contains("program file not fetched: " + so));
    // Skipped program files must not mark the scripts as updated.
    EXPECT_FALSE(mgr.scriptUpdated());
}

TEST_F(AssetUpdateTest, FetchedFilesWithTheirCrcAreNotRequestedAgain) {
    LocalLists(Json::array());
    std::string a = Archive("a.ab", "alpha"), b = Archive("b.ab", "beta");
    // The size is that of the archive, while the crc is that of the unpacked text. Only the first
    // entry has a crc that the file already in the download folder can be checked against.
    ServerLists(Json::array({Entry("sub/a.ab", "a", (int64_t)a.size(), Crc("alpha")), Entry("b.ab", "b", (int64_t)b.size(), 0)}));
    // Both archives are served, so a missing request for sub/a.ab is the manager's own choice and
    // not a lack of a reply.
    Serve("sub/a.ab", a);
    Serve("b.ab", b);
    // Left in the download folder by an earlier try: a subfolder survives the list download.
    ASSERT_TRUE(Engine::Files::WriteAllText(DataDir() + "/download/sub/a.ab", "alpha"));
    ASSERT_TRUE(Engine::Files::WriteAllText(DataDir() + "/download/b.ab", "beta"));
    RunUpdate(nullptr);
    auto& mgr = AssetVersionMgr::Instance();
    ASSERT_FALSE(mgr.haveErr()) << mgr.error();
    EXPECT_EQ(RequestsOf("sub/a.ab"), 0u);
    EXPECT_EQ(RequestsOf("b.ab"), 1u);  // crc 0: always requested
    // The file left by the earlier try is still installed, although it was not requested in this
    // run.
    EXPECT_EQ(ExternText("sub/a.ab"), "alpha");
    EXPECT_EQ(ExternText("b.ab"), "beta");
    EXPECT_FALSE(Engine::Files::Exists(DataDir() + "/cdowndir/b.ab"));  // the archive went once unpacked
}

TEST_F(AssetUpdateTest, BadListsFailBeforeAnythingIsFetched) {
    struct Case {
        Json entries;
        const char* errorPart;
    } cases[] = {
        {Json::array({Entry("/etc/x.ab", "a", 1, 0)}), "unsafe path [/etc/x.ab]"},
        {Json::array({Entry("a\\..\\x.ab", "a", 1, 0)}), "unsafe path"},
        {Json::array({Entry("a.ab", "a", 1, 0), Entry("a.ab", "b", 1, 0)}), "repeated path a.ab"},
    };
    for (const Case& c : cases) {
        // The manager is a single shared instance, so it is reset for each case; otherwise the
        // error of the case before could satisfy the check.
        AssetVersionMgr::ResetForTests();
        // Written again in each round, so every case starts from a local root of version 1.
        LocalLists(Json::array());
        ServerLists(c.entries);
        RunUpdate(nullptr);
        EXPECT_NE(AssetVersionMgr::Instance().error().find(c.errorPart), std::string::npos) << AssetVersionMgr::Instance().error();
        EXPECT_EQ(AssetVersionMgr::Instance().GetUpdateFileCount(), 0);
        // The local root still says version 1: a refused list must not install the server's root,
        // or the next start would take the update as done.
        EXPECT_NE(ExternText("root.bytes")->find(R"("ver":"1")"), std::string::npos);
    }
}

TEST_F(AssetUpdateTest, UnsafeArchiveEntriesAreRefused) {
    LocalLists(Json::array());
    // The list entry below has a plain path and only the name inside the archive climbs out of the
    // folder, so the list check passes and the refusal has to come from unpacking.
    auto bytes = Tools::Write7z({{"../a.ab", {'x'}}});
    std::string archive(bytes->begin(), bytes->end());
    ServerLists(Json::array({Entry("a.ab", "a", (int64_t)archive.size(), 0)}));
    Serve("a.ab", archive);
    RunUpdate(nullptr);
    EXPECT_EQ(AssetVersionMgr::Instance().error(), "解压文件a.ab失败，请点击重试!");
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "a.ab"));
    // The entry would land here if it were unpacked relative to the download folder, since ../a.ab
    // under DataDir()/download is DataDir()/a.ab.
    EXPECT_FALSE(Engine::Files::Exists(DataDir() + "/a.ab"));
}

TEST_F(AssetUpdateTest, AddressesOtherThanWebAreRefused) {
    LocalLists(Json::array());
    auto& mgr = AssetVersionMgr::Instance();
    ASSERT_TRUE(mgr.ReadBaseInfo());
    Run(mgr.DownloadLatestIndex("file:///etc"));
    EXPECT_TRUE(mgr.haveErr());
    // The address is refused before any request is sent, not after a failed one.
    EXPECT_TRUE(web()->requests().empty());
}

TEST_F(AssetUpdateTest, WebProgramFilesOfThisArchitectureAreFetchedWholeAndInstalled) {
    // Sets the architecture by hand, so the choice between the two libraries does not depend on
    // the machine running the test.
    StartupHooks::GetArchName = [] { return "arm64"; };
    const std::string base = "http://cdn/p/";
    web()->Script(base + "Game.dll.bytes", Reply(200, "dll"));
    web()->Script(base + "arm64.so", Reply(200, "arm"));
    // Addresses, names and sizes are parallel lists matched by index. x86.so has no scripted reply
    // because it must not be requested.
    std::vector<std::string> urls{base + "Game.dll.bytes", base + "x86.so", base + "arm64.so"};
    std::vector<std::string> names{"Game.dll.bytes", "lib/x86/libprogram.so", "lib/arm64/libprogram.so"};
    struct TotalUI : RecordingUI {
        std::vector<float> shown;
        void ShowDownInfo(float down, float totalsize, bool show, float speed, bool init) override {
            // The base still has to see the call, or totals would stay empty.
            RecordingUI::ShowDownInfo(down, totalsize, show, speed, init);
            if (show) shown.push_back(down);
        }
    } ui;
    auto& mgr = AssetVersionMgr::Instance();
    Run(mgr.BeginWebGLProgramUpdateAsset(urls, names, {3, 1000, 4}, &ui));
    ASSERT_FALSE(mgr.haveErr()) << mgr.error();
    // The listed sizes are 3, 1000 and 4; without the 1000 of the x86 library the total is 3 + 4 =
    // 7.
    EXPECT_EQ(ui.totals, std::vector<float>{7.0f});  // the other architecture's library is not counted
    // After the opening call the progress counts bytes received, not listed sizes: 3 for "dll",
    // then 3 + 3 = 6 for "arm", although the list gives 4 for that file.
    EXPECT_EQ(ui.shown, (std::vector<float>{1048576.0f, 3.0f, 6.0f}));
    ASSERT_EQ(web()->requests().size(), 2u);
    EXPECT_EQ(web()->requests()[1].url, base + "arm64.so");
    EXPECT_EQ(ExternText("Game.dll.bytes"), "dll");
    EXPECT_EQ(ExternText("lib/arm64/libprogram.so"), "arm");
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "lib/x86/libprogram.so"));
    EXPECT_TRUE(mgr.scriptUpdated());
    EXPECT_EQ(ui.texts.front(), "正在安装资源 0%");
    EXPECT_EQ(ui.texts.back(), "资源更新完成");
}

TEST_F(AssetUpdateTest, WebProgramFilesFailWithoutInstallingAnything) {
    auto& mgr = AssetVersionMgr::Instance();
    // A name that leaves the folders, or an address that is not a web address: nothing is fetched.
    Run(mgr.BeginWebGLProgramUpdateAsset({"http://cdn/a"}, {"../a.dll.bytes"}, {1}, nullptr));
    EXPECT_TRUE(mgr.haveErr());
    Run(mgr.BeginWebGLProgramUpdateAsset({"file:///etc/a"}, {"a.dll.bytes"}, {1}, nullptr));
    EXPECT_TRUE(mgr.haveErr());
    // Both bad inputs are refused before the first request.
    EXPECT_TRUE(web()->requests().empty());

    web()->Script("http://cdn/a", Reply(200, "a"));
    web()->Script("http://cdn/b", Reply(404, "gone"));
    // Clears the error left by the two refused runs, so the next check sees only the download
    // failure.
    mgr.SetError({});
    Run(mgr.BeginWebGLProgramUpdateAsset({"http://cdn/a", "http://cdn/b"}, {"a.dll.bytes", "b.dll.bytes"}, {1, 1}, nullptr));
    EXPECT_EQ(mgr.error(), StartupText(StartupTextDefine::ID_STARTUP_UPDATE_ASSET_DOWNLOAD_FAILED,
                                       {"HTTP/1.1 404 Error", "b.dll.bytes"}));
    EXPECT_TRUE(log().Contains("Webgl download file:b.dll.bytes failed:HTTP/1.1 404 Error"));
    // The first file arrived with status 200 and is still not installed: one failed file keeps the
    // whole set out of the extern folder.
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "a.dll.bytes"));
    EXPECT_FALSE(mgr.scriptUpdated());
}

TEST_F(AssetUpdateTest, BaseInfoFailures) {
    auto& mgr = AssetVersionMgr::Instance();
    // No root.bytes has been written yet, so the first failure is the missing file. The next one
    // is a readable root without a version.
    EXPECT_FALSE(mgr.ReadBaseInfo());
    EXPECT_EQ(mgr.error(), "Read file failed: " + ExternDir() + "root.bytes");
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "root.bytes", R"({"list":[]})"));
    EXPECT_FALSE(mgr.ReadBaseInfo());
    EXPECT_EQ(mgr.error(), "read local version failed");
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "root.bytes", R"({"ver":"5","lua":1,"list":[]})"));
    EXPECT_TRUE(mgr.ReadBaseInfo());
    EXPECT_EQ(BaseConfigInfo::AbVersion, "5");
    EXPECT_TRUE(mgr.isAssetLua());
    // A local list naming a path twice fails and says which; so does an index list doing it.
    const Json index = Entry("i.bytes", "i", 1, 0);
    const Json asset = Entry("a.ab", "a", 1, 0);
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "root.bytes",
                                            Json{{"ver", "6"}, {"list", Json::array({index, index})}}.dump()));
    EXPECT_FALSE(mgr.ReadBaseInfo());
    EXPECT_EQ(mgr.error(), "repeated path i.bytes in " + ExternDir() + "root.bytes");
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "root.bytes",
                                            Json{{"ver", "6"}, {"list", Json::array({index})}}.dump()));
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "i.bytes", Json{{"list", Json::array({asset, asset})}}.dump()));
    // Reading the root succeeds although i.bytes repeats a path; that is found only when
    // LoadLocalAllAssetMd5 reads the index lists.
    EXPECT_TRUE(mgr.ReadBaseInfo());
    EXPECT_FALSE(mgr.LoadLocalAllAssetMd5());
    EXPECT_EQ(mgr.error(), "repeated path a.ab in " + ExternDir() + "i.bytes");
}

// Parts compare as numbers, so 1.10 is above 1.9. A version without exactly two parts, such as
// 1.2.3 or 1, gives false with no warning. A part that is not a whole number, including the empty
// one in "1.", gives true and logs a warning.
TEST_F(AssetUpdateTest, VersionsCompareByTheirTwoWholeParts) {
    struct Case {
        const char* left;
        const char* right;
        bool expected;
        bool warns;
    } cases[] = {
        {"1.10", "1.9", true, false}, {"1.9", "1.10", false, false}, {"2.0", "1.9", true, false},
        {"1.5", "2.0", false, false}, {"1.2.3", "1.1", false, false}, {"1", "1.1", false, false},
        {"1.x", "1.1", true, true},   {"1a.0", "2.0", true, true},   {"1.2", "1.3b", true, true},
        {"1.", "1.1", true, true},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a warning from an earlier one is not counted again.
        log().Clear();
        EXPECT_EQ(AssetVersionMgr::CompareAbVersion(c.left, c.right), c.expected) << c.left << " " << c.right;
        EXPECT_EQ(log().Contains(Engine::LogType::Warning, "catch compare exception "), c.warns) << c.left;
    }
}

TEST_F(AssetUpdateTest, OnlyAnAndroidDeviceReadsThePackageThroughTheNativeLayer) {
    // The test relies on a package path in address form, which is not an ordinary folder.
    ASSERT_NE(Engine::Application::streamingAssetsPath().find("://"), std::string::npos);
    int asked = 0;
    // Counts its calls, so the test can tell whether the native layer was asked at all and not
    // just whether Init succeeded.
    StartupHooks::LoadStreamAssetFile = [&](const std::string&) -> std::optional<std::vector<uint8_t>> {
        ++asked;
        const std::string text = R"({"app_ver":"1.0"})";
        return std::vector<uint8_t>(text.begin(), text.end());
    };
    const PlatformKind kinds[] = {{.ios = true}, {.web = true}, {.editor = true, .android = true}, {.android = true}};
    for (const PlatformKind& kind : kinds) {
        AssetVersionMgr::ResetForTests();
        DPlatform::RegistImp(std::make_unique<FixedPlatform>(kind));
        // An editor set to Android is not a device, so the third kind must fail like iOS and web,
        // without a call to the hook.
        const bool device = kind.android && !kind.editor;
        asked = 0;
        EXPECT_EQ(AssetVersionMgr::Instance().Init(), device) << AssetVersionMgr::Instance().error();
        EXPECT_EQ(asked, device ? 1 : 0);
    }
}

}  // namespace
}  // namespace WukGame::Testing
