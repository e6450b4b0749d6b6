/*
 * Runs the unpacker against packages built on disk and checks which files it requests, in what
 * order, and what it leaves in the external folder. A test installs a package, then Prepare plays
 * one start of the game: a fresh instance, the stamp check, the copying. Run starts each routine
 * on a host behaviour and advances frames until it ends. Files outside survive from one Prepare to
 * the next, which is how the tests play several starts in a row. The last test uses the same host
 * for scene loading.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Scene.h"
#include "engine/WebRequest.h"
#include "startup/release/StartupTestFixture.h"
#include "startup/release/StartupUI.h"

namespace WukGame::Testing {
namespace {

class FirstRunTest : public StartupFixture {
protected:
    void SetUp() override {
        StartupFixture::SetUp();
        // Points the unpacker's target at the test's own folder, the one ExternDir and ExternText
        // look into.
        AssetBundleUtil::SetExternAssetBundleDir(ExternDir());
        // One byte each is enough: the bundles are not copied, and just their names reach the
        // lists.
        assets["a.ab"] = {'a'};
        assets["b.ab"] = {'b'};
    }
    // Version and assets stay the same between calls, so two packages of one test differ in the
    // stamp alone.
    void Package(const std::string& stamp) { InstallPackage(assets, "1", stamp); }
    void Run(Engine::Routine routine) {
        if (!host) {
            // Kept across scene loads: the scene tests replace the scene it would live in.
            Engine::SceneObject* go = Engine::SceneObject::Create("host");
            Engine::DontDestroyOnLoad(go);
            host = go->AddComponent<KyvGame::RoutineBehaviour>();
        }
        Engine::RoutineHandle h = host->StartRoutine(std::move(routine));
        // Taken after the start, so requests sent up to here are left out; the condition below
        // then adds up what came since its last call. The largest step is kept over all Run calls
        // of a test.
        size_t sent = Engine::WebRequest::SentRequests().size();
        // The limit of 200 turns a routine that does not end into a failure instead of a hang.
        // ASSERT leaves just this helper, not the test that called it.
        ASSERT_TRUE(RunUntil([&] {
            const size_t now = Engine::WebRequest::SentRequests().size();
            mostSentInAFrame = std::max(mostSentInAFrame, now - sent);
            sent = now;
            return !h.IsRunning();
        }, 200));
    }
    // Check, then copy, as the driver does; the package files requested, in order.
    std::vector<std::string> Prepare() {
        // The list of sent requests keeps growing, so this run's part begins at its present
        // length.
        size_t before = Engine::WebRequest::SentRequests().size();
        // Drops the flags and the error of the run before, as a restart would, while the files on
        // disk stay.
        AssetBundlePrepare::ResetForTests();
        Run(AssetBundlePrepare::Instance()->CheckNeedPrepare());
        // Called whatever the check found, since it returns by itself when there is nothing to do.
        // Without a StartupUI no progress is shown.
        Run(AssetBundlePrepare::Instance()->StartPrepareAb(nullptr));
        std::vector<std::string> names;
        const auto& sent = Engine::WebRequest::SentRequests();
        // The second member is the address; the part after its last slash is the file name.
        for (size_t i = before; i < sent.size(); ++i) names.push_back(sent[i].second.substr(sent[i].second.rfind('/') + 1));
        return names;
    }
    Tools::FileMap assets;
    KyvGame::RoutineBehaviour* host = nullptr;
    size_t mostSentInAFrame = 0;  // package reads sent within one frame
};

TEST_F(FirstRunTest, FreshInstallCopiesTheListsAndWritesTheStampLast) {
    Package("s1");
    std::vector<std::string> names = Prepare();
    auto& prepare = *AssetBundlePrepare::Instance();
    EXPECT_FALSE(prepare.IsHaveErr()) << prepare.error();
    EXPECT_TRUE(prepare.NeedPrepare());
    // Root list, cab list, at least one index list and the stamp make four. Stopping here keeps
    // the element accesses below within range.
    ASSERT_GE(names.size(), 4u);
    EXPECT_EQ(names.front(), "root.bytes");  // no stamp read on a fresh install
    EXPECT_EQ(names[1], "cab_list.bytes");
    EXPECT_EQ(names.back(), "asset_time.bytes");
    EXPECT_EQ(ExternText("asset_time.bytes"), "s1");
    // The names come from the index lists, although the bundles themselves were not fetched.
    EXPECT_EQ(prepare.abFileList(), (std::vector<std::string>{"a.ab", "b.ab"}));
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "a.ab"));  // bundles stay in the package
    // The jar scheme shows that the fixture runs the Android branch of systemAbDir.
    EXPECT_TRUE(AssetBundlePrepare::systemAbDir().rfind("jar:file://", 0) == 0);
}

TEST_F(FirstRunTest, StampsDecide) {
    Package("s1");
    Prepare();
    // Neither file belongs to the package: one lies at the top level and one in a subfolder, to
    // show how far the emptying reaches.
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "updated.ab", "downloaded"));
    ASSERT_TRUE(Engine::Files::WriteAllText(ExternDir() + "sub/kept.ab", "kept"));

    // Equal stamps: only the stamp is read, nothing changes.
    EXPECT_EQ(Prepare(), std::vector<std::string>{"asset_time.bytes"});
    EXPECT_FALSE(AssetBundlePrepare::Instance()->NeedPrepare());
    EXPECT_EQ(ExternText("updated.ab"), "downloaded");

    // A new package: the top level is emptied (updates too), subfolders stay.
    Package("s2");
    std::vector<std::string> names = Prepare();
    EXPECT_TRUE(AssetBundlePrepare::Instance()->NeedPrepare());
    EXPECT_EQ(names.back(), "asset_time.bytes");
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "updated.ab"));
    EXPECT_EQ(ExternText("sub/kept.ab"), "kept");
    EXPECT_EQ(ExternText("asset_time.bytes"), "s2");

    // An empty package stamp unpacks at every start.
    Package("");
    // The stamp outside is still s2, so this start asks the package and finds its stamp empty. It
    // leaves no usable stamp behind, and the next start decides on that without asking the
    // package.
    Prepare();
    EXPECT_TRUE(AssetBundlePrepare::Instance()->NeedPrepare());
    Prepare();
    EXPECT_TRUE(AssetBundlePrepare::Instance()->NeedPrepare());
}

// The unpacker is one behaviour on its own persistent object under the behaviour root; what it found
// stays on it between uses.
TEST_F(FirstRunTest, TheUnpackerLivesOnItsOwnObjectUnderTheBehaviourRoot) {
    Package("s1");
    Prepare();
    // The instance Prepare made for its own run, with the results still on it.
    AssetBundlePrepare* prepare = AssetBundlePrepare::Instance();
    ASSERT_NE(prepare, nullptr);
    EXPECT_EQ(AssetBundlePrepare::Instance(), prepare);
    // The object's name is an underscore followed by kFullTypeName.
    EXPECT_EQ(prepare->sceneObject()->name(), "_WukGame.AssetBundlePrepare");
    Engine::Transform* root = UBehhaviourRoot::GetRootGo();
    EXPECT_EQ(prepare->transform()->parent(), root);
    // Lying in the persistent scene, the object outlasts scene loads.
    EXPECT_EQ(prepare->sceneObject()->scene(), Engine::SceneManager::dontDestroyOnLoadScene());
    EXPECT_TRUE(prepare->NeedPrepare());
    EXPECT_FALSE(prepare->abFileList().empty());
}

TEST_F(FirstRunTest, AFailedRootCopyStopsTheRest) {
    // The package has a stamp but no root list, so the first copy already fails.
    auto zip = Tools::BuildPackage({{"asset_time.bytes", {'s'}}}, kSampleConfig);
    ASSERT_TRUE(Engine::Files::WriteAllBytes(Engine::Application::dataPath(), *zip));
    std::vector<std::string> names = Prepare();
    EXPECT_TRUE(AssetBundlePrepare::Instance()->IsHaveErr());
    // No stamp lies outside, so the check sends no request; after the failed root list the cab
    // list is not tried.
    EXPECT_EQ(names, std::vector<std::string>{"root.bytes"});
    // With no stamp written, the next start will try again.
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "asset_time.bytes"));
}

TEST_F(FirstRunTest, EveryIndexListIsTriedAndAMissingOneFailsItsReading) {
    // The root list names two index lists, but the package holds just the second.
    std::string index1 = R"({"list":[{"path":"b.ab","size":1}]})";
    std::string root = R"({"ver":"1","list":[{"path":"index_0.bytes","size":1},{"path":"index_1.bytes","size":1}]})";
    auto zip = Tools::BuildPackage({{"root.bytes", Tools::Bytes(root.begin(), root.end())},
                                    {"cab_list.bytes", {'[', ']'}},
                                    {"index_1.bytes", Tools::Bytes(index1.begin(), index1.end())},
                                    {"asset_time.bytes", {'s'}}},
                                   kSampleConfig);
    ASSERT_TRUE(zip);
    ASSERT_TRUE(Engine::Files::WriteAllBytes(Engine::Application::dataPath(), *zip));
    std::vector<std::string> names = Prepare();
    EXPECT_EQ(names, (std::vector<std::string>{"root.bytes", "cab_list.bytes", "index_0.bytes", "index_1.bytes"}));
    // Each read waits for the one before it.
    EXPECT_EQ(mostSentInAFrame, 1u);
    // The lists are read in the root list's order, so the first one is reported, with the reading
    // error in place of the earlier copy error.
    EXPECT_EQ(AssetBundlePrepare::Instance()->error(), "read index file failed:" + ExternDir() + "index_0.bytes");
    // The copy of index_1 went ahead although index_0 had failed before it.
    EXPECT_EQ(ExternText("index_1.bytes"), index1);
    EXPECT_FALSE(Engine::Files::Exists(ExternDir() + "asset_time.bytes"));
}

TEST_F(FirstRunTest, PendingReadsAndStreamedWrites) {
    Package("s1");
    auto& prepare = *AssetBundlePrepare::Instance();
    std::vector<AbPrepareWWW> reads;
    for (std::string name : {"root.bytes", "asset_time.bytes"}) {
        AbPrepareWWW read{Engine::WebRequest::Get(AssetBundlePrepare::systemAbDir() + name), name};
        // Both reads are under way together, unlike the copies of PrepareIndexFile, which wait for
        // one another.
        read.m_www->SendWebRequest();
        reads.push_back(std::move(read));
    }
    // An unfinished read would stay in the list and add its progress, so both must be done before
    // the walk.
    ASSERT_TRUE(RunUntil([&] { return reads[0].m_www->isDone() && reads[1].m_www->isDone(); }, 100));
    int finished = 0;
    // A value no walk gives, so the 0 expected below must have been written by the call.
    float progress = -1;
    const std::string dest = DataDir() + "/copied";
    EXPECT_TRUE(prepare.CheckReadList(dest, reads, finished, progress));
    EXPECT_EQ(finished, 2);
    EXPECT_TRUE(reads.empty());
    EXPECT_EQ(progress, 0.0f);
    EXPECT_EQ(Engine::Files::ReadAllText(dest + "/asset_time.bytes"), "s1");

    AbPrepareWWW missing{Engine::WebRequest::Get(AssetBundlePrepare::systemAbDir() + "none.bytes"), "none.bytes"};
    missing.m_www->SendWebRequest();
    reads.push_back(std::move(missing));
    ASSERT_TRUE(RunUntil([&] { return reads[0].m_www->isDone(); }, 100));
    EXPECT_FALSE(prepare.CheckReadList(dest, reads, finished, progress));
    EXPECT_EQ(prepare.error().rfind("read none.bytes failed: ", 0), 0u) << prepare.error();
    // The count carries on from the first walk, and a failed read does not add to it.
    EXPECT_EQ(finished, 2);

    std::unique_ptr<Engine::FileAppender> out;
    const uint8_t part1[] = {'a', 'b'}, part2[] = {'c'};
    // The empty stream makes this call open the file; the next one appends to the same stream.
    // WriteFile joins folder and name directly, hence the added slash.
    EXPECT_TRUE(AssetBundlePrepare::WriteFile(dest + "/", "joined.bin", out, part1));
    EXPECT_TRUE(AssetBundlePrepare::WriteFile(dest + "/", "joined.bin", out, part2));
    // Closes the file before it is read back.
    out.reset();
    EXPECT_EQ(Engine::Files::ReadAllText(dest + "/joined.bin"), "abc");
    // A new empty stream is needed here: the name is checked just when the file is opened, so with
    // an open stream the call would not look at it.
    std::unique_ptr<Engine::FileAppender> outside;
    EXPECT_FALSE(AssetBundlePrepare::WriteFile(dest + "/", "../out.bin", outside, part1));
    EXPECT_EQ(prepare.GetDecompressedCnt(), 0);
}

TEST_F(FirstRunTest, SceneLoadProgressNeverGoesBack) {
    std::vector<float> seen;
    bool loaded = false;
    Run(EngineSceneLoader::LoadSceneAsync("SceneMain", [&](float p) { seen.push_back(p); }, [&] { loaded = true; }));
    EXPECT_TRUE(loaded);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back(), 1.0f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);

    // With bundles: half for the scene bundle, then the scene.
    GameCoreConfig::UseAssetBundle = true;
    // Reports 0.5 and then 1.0 for the bundle. As that is the first half of the whole load, the
    // caller sees 0.25 and 0.5.
    EngineSceneLoader::SceneBundleLoaderAsync = [](std::string, EngineSceneLoader::Progress progress) -> Engine::Routine {
        progress(0.5f);
        co_await Engine::NextFrame{};
        progress(1.0f);
    };
    // The first load ended at 1.0, which would break the rising order checked below.
    seen.clear();
    Run(EngineSceneLoader::LoadSceneAsync("SceneRelease", [&](float p) { seen.push_back(p); }, {}));
    // Two reports come from the bundle, and at least two more must come from the scene.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen[0], 0.25f);
    EXPECT_EQ(seen[1], 0.5f);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);

    // Empty callbacks are accepted. The routine still ends for an unknown scene, and the failure
    // is found in LastError.
    Run(EngineSceneLoader::LoadSceneAsync("NoSuchScene", {}, {}));
    EXPECT_EQ(EngineSceneLoader::LastError(), "scene NoSuchScene cannot be loaded");
}

}  // namespace
}  // namespace WukGame::Testing
