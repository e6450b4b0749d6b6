/*
 * Runs whole preload batches in web mode and checks what they leave in the loader's preload sets
 * and in the pool. RunBatch wraps a batch in a small routine that raises a flag at the end, then
 * pumps frames until the flag is seen; tests that must step in midway start Batch themselves and
 * keep the flag. Failures come from a "bad.ab" that is no bundle, which leads to the question put
 * to the caller and to its answer or timeout. The final test covers an item's group list without a
 * loader.
 */
#include "startup/bundle/AssetBundleLoader.h"

#include "startup/bundle/BundleTestFixture.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame::Testing {
namespace {

class AssetBundleLoaderPreloadTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        XResCacheMgr::ResetForTests();
        // PreloadWebGLResList returns at once when this is off, and batches would then seem to
        // succeed with nothing loaded. TearDown switches it off again for other tests.
        GameCoreConfig::UseAssetBundle = true;
        // "UI/Main" and "UI/Side" live in r, which depends on c.
        WriteFile("resources.bytes", R"({"r":["ui_main","ui_side"],"bad":["ui_bad"]})");
        WriteFile("deps.bytes", R"({"r":["c"]})");
        WriteBundle("r", {{"main", "main text"}, {"side", "side text"}});
        WriteBundle("c", {{"c", "c text"}});
    }
    void TearDown() override {
        XResCacheMgr::ResetForTests();
        GameCoreConfig::UseAssetBundle = false;
        BundleFixture::TearDown();
    }
    static AssetBundleLoader::PreloadItemPtr Item(const std::string& path, int useCount, const std::string& group) {
        return std::make_shared<AssetPreloadResWebGLItem>(group, path, useCount, AssetBundleLoadFromType::FromResource, false);
    }
    // Runs one batch to its end; false when it did not end within the frames.
    bool RunBatch(AssetBundleLoader* loader, std::vector<AssetBundleLoader::PreloadItemPtr> items,
                  AbLoadFailedAction onFailed = {}, int frames = 30) {
        bool done = false;
        loader->StartRoutine(Batch(loader, std::move(items), std::move(onFailed), done));
        return RunUntil([&] { return done; }, frames);
    }
    // The items and the callback are taken by value, so they live in the routine's own frame
    // across its suspensions. done is a reference and has to outlive the routine.
    static Engine::Routine Batch(AssetBundleLoader* loader, std::vector<AssetBundleLoader::PreloadItemPtr> items,
                                 AbLoadFailedAction onFailed, bool& done) {
        Engine::Routine batch = loader->PreloadWebGLResList(std::move(items), 2, {}, std::move(onFailed));
        co_await std::move(batch);
        done = true;
    }
    int Opened(const std::string& name) const { return static_cast<int>(std::count(m_opened.begin(), m_opened.end(), name)); }
};

TEST_F(AssetBundleLoaderPreloadTest, EntriesHoldTheirBundleUntilUsedOrReleased) {
    AssetBundleLoader* loader = InitLoader();
    GameCoreConfig::SetRunWebGL(true);
    // "UI/Nobody" has no owner in the index. It is dropped with a warning and does not fail the
    // batch, so two of the three items become entries.
    ASSERT_TRUE(RunBatch(loader, {Item("UI/Main", 2, "shop"), Item("UI/Side", -1, "shop"), Item("UI/Nobody", 1, "shop")}));
    EXPECT_EQ(Opened("r"), 1);  // two entries, one download
    EXPECT_EQ(Opened("c"), 1);
    EXPECT_EQ(loader->GetPreloadResourceCount(), 2);
    auto refs = AssetBundlePool::Instance()->FindInfo("r")->m_referedBy;
    // The bundle was downloaded once but is held twice, once for "UI/Main" and once for "UI/Side".
    EXPECT_EQ(std::count(refs.begin(), refs.end(), "__from_preload"), 2);
    EXPECT_EQ(loader->GetAllPreloadDebugInfo(AbLoadFromType::FromResource),
              "UI/Main,use count:2,GroupCount:1\n\t-shop\nUI/Side,use count:-1,GroupCount:1\n\t-shop\n");

    // The last group releases the entry of use count -1 and keeps the counted one.
    loader->ClearWebGLPreload("shop");
    EXPECT_FALSE(loader->IsCurrInPreload("UI/Side"));
    EXPECT_TRUE(loader->IsCurrInPreload("UI/Main"));

    // Synchronous loads of the web build take a pooled bundle; unpooled ones consume a preload use.
    AssetBundlePool::Instance()->ForceUnloadBinAssetBundle("r");
    EXPECT_TRUE(loader->SyncLoadAllDependAsset("r", AbLoadFromType::FromResource, "UI/Main", false));
    EXPECT_TRUE(loader->SyncLoadAllDependAsset("r", AbLoadFromType::FromResource, "UI/Main", false));
    EXPECT_FALSE(loader->IsCurrInPreload("UI/Main"));
    EXPECT_FALSE(loader->SyncLoadAllDependAsset("r", AbLoadFromType::FromResource, "UI/Main", false));
}

TEST_F(AssetBundleLoaderPreloadTest, FailedDownloadsAskOnceAndRetryOnTheAnswer) {
    WriteFile("bad.ab", "not a bundle");
    AssetBundleLoader* loader = InitLoader();
    GameCoreConfig::SetRunWebGL(true);
    int asked = 0;
    std::shared_ptr<AssetBunderLoaderFailOper> question;
    AbLoadFailedAction onFailed = [&](const std::shared_ptr<AssetBunderLoaderFailOper>& q, const std::string& abPath) {
        ++asked;
        question = q;
        EXPECT_EQ(abPath, "bad");
    };
    bool done = false;
    loader->StartRoutine(Batch(loader, {Item("UI/Bad", 1, "g")}, onFailed, done));
    ASSERT_TRUE(RunUntil([&] { return question != nullptr; }, 30));
    // Five more frames with the question open: it must not be asked again, no further download may
    // start, and the batch must keep waiting.
    RunFrames(5);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Opened("bad"), 3);  // one open and two retries
    EXPECT_FALSE(done);

    // The good file has to be in place before the answer, because the retry reads it again.
    WriteBundle("bad", {{"bad", "fixed"}});
    question->ConfirmRetry(true);
    ASSERT_TRUE(RunUntil([&] { return done; }, 30));
    // Being recorded shows that the retried bundle reached the pool, since an entry is kept only
    // when its reference was accepted.
    EXPECT_TRUE(loader->IsCurrInPreload("UI/Bad"));
    EXPECT_EQ(asked, 1);
}

TEST_F(AssetBundleLoaderPreloadTest, UnansweredQuestionCancelsAfterItsTimeOut) {
    WriteFile("bad.ab", "not a bundle");
    AssetBundleLoader* loader = InitLoader();
    GameCoreConfig::SetRunWebGL(true);
    bool done = false;
    // The callback ignores the question, so nothing but the timeout can end the wait.
    loader->StartRoutine(Batch(loader, {Item("UI/Bad", 1, "g")}, [](auto&, auto&) {}, done));
    RunFrames(10);
    EXPECT_FALSE(done);
    // Moves the clock beyond the confirmation timeout in one step. The waiting node is then
    // cancelled and the batch ends without an entry for the path.
    Tick(21.0f);
    ASSERT_TRUE(RunUntil([&] { return done; }, 10));
    EXPECT_FALSE(loader->IsCurrInPreload("UI/Bad"));
    EXPECT_FALSE(loader->IsMasterLoading("bad"));
}

TEST_F(AssetBundleLoaderPreloadTest, TemplatesOfCachedPathsArriveWithTheBatch) {
    AssetBundleLoader* loader = InitLoader();
    // Makes paths under "UI/" count as cacheable. The batch asks for a template only if the item
    // wants one and its path is to be cached.
    XResCacheMgr::Instance().RegCacheResPath("UI/", 0, 0, 0, 0);
    auto item = Item("UI/Main", 0, "g");
    item->m_needLoadTemplate = true;
    ASSERT_TRUE(RunBatch(loader, {item}));
    EXPECT_TRUE(XResCacheMgr::Instance().IsResourceCached("UI/Main"));
    EXPECT_TRUE(loader->IsCurrInPreload("UI/Main"));
}

TEST(WebGLPreloadItemTest, GroupsAreOwnedOnceEach) {
    AssetPreloadResWebGLItem item("A", "UI/Main", -1, AssetBundleLoadFromType::FromResource, true);
    // "A" is already owned and "B" is given twice, yet each is kept once. That is why a single
    // RmvFromGroup per name is enough to leave the item without a group.
    item.AddToGroup({"A", "B", "B"});
    EXPECT_EQ(item.m_ownGroupKey, (std::vector<std::string>{"A", "B"}));
    item.RmvFromGroup("A");
    EXPECT_TRUE(item.IsInAnyGroup());
    EXPECT_FALSE(item.IsInGroup("A"));
    item.RmvFromGroup("B");
    EXPECT_FALSE(item.IsInAnyGroup());
}

}  // namespace
}  // namespace WukGame::Testing
