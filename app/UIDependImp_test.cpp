/*
 * Checks the dependency table and its preload batches against a helper that records requests
 * instead of loading anything. The fixture feeds in a small dependency file and a force-sync list,
 * then registers the recording helper behind the static web facade. Tests compare the recorded
 * entries in order, so the sequence of paths matters as well as their presence. Since the facades,
 * the table and its hook are static, teardown and the tests themselves put them back.
 */
#include "app/UIDependImp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/app/GameCoreConfig.h"
#include "engine/Asset.h"
#include "engine/testing/EngineFixture.h"
#include "startup/resource/DResources.h"
#include "startup/resource/UIWidgetDependMgr.h"

namespace KyvGame {
namespace {

using WebGLMiniGame::AssetBundleLoadFromType;

// Records every preload entry and batch.
class RecordingWebGLHelper final : public WebGLMiniGame::IWebGLHelper {
public:
    struct Entry {
        std::string group, path;
        int32_t useCount;
        // Memberwise equality lets a test compare a whole batch with one expected list, order
        // included.
        bool operator==(const Entry&) const = default;
    };
    // Starting a batch drops the previous one, so the entries describe the latest batch alone.
    void BeginPreload() override { entries.clear(); }
    void AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType, const std::string& fromSource,
                         int32_t useCount, bool) override {
        entries.push_back({groupKey, fromSource, useCount});
    }
    WebGLMiniGame::PreloadOperPtr EndPreload(int32_t maxCountOnce, WebGLMiniGame::PreloadFailCallback) override {
        lastMaxCount = maxCountOnce;
        // All batches share this one operation, which lets a test finish a batch by setting its
        // flag.
        return oper;
    }
    void ClearPreloadAsset(const std::string& groupKey) override { cleared.push_back(groupKey); }
    bool IsCurrInPreload(const std::string&) override { return false; }
    int32_t GetPreloadResourceCount() override { return 0; }

    std::vector<Entry> entries;
    std::vector<std::string> cleared;
    int32_t lastMaxCount = 0;
    WebGLMiniGame::PreloadOperPtr oper = std::make_shared<WebGLMiniGame::WebGLHelperPreloadAsyncOper>();
};

class UIDependImpTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        WukGame::UIWidgetDependMgr::ResetForTests();
        WukGame::DResources::RegistImp(std::make_unique<WukGame::EditorNotRunResourcesImp>());
        auto owned = std::make_unique<RecordingWebGLHelper>();
        // The raw pointer is taken before ownership moves to the facade. It is good for as long as
        // the helper stays registered, which is until teardown.
        helper = owned.get();
        WebGLMiniGame::DWebGLHelper::RegistImp(std::move(owned));
        Engine::Resources::AddFile("Config/CacheConfig/webgl_ui_widget_depend.asset.json", std::string_view(R"(
            {"$type":"UIDependDataSciptObject","m_allDependData":[
              {"m_className":"A","m_dependClassNames":["B","C"]},
              {"m_className":"B","m_dependClassNames":["C"]},
              {"m_className":"W1","m_dependClassNames":["X"]},
              {"m_className":"W2","m_dependClassNames":["X"]}]})"));
        // The spaces and the blank line are deliberate: the names must still be read as W1 and W2.
        Engine::Resources::AddFile("Config/CacheConfig/webgl_force_sync_load_ui.txt", std::string_view(" W1 \n\nW2\n"));
        WukGame::GameCoreConfig::SetRunWebGL(true);
    }
    void TearDown() override {
        // The registered object is a local of the test body and is already destroyed here, so its
        // pointer is removed before anything else is taken down.
        DUIDepend::Unregist();
        WukGame::GameCoreConfig::SetRunWebGL(false);
        WebGLMiniGame::DWebGLHelper::Unregist();
        WukGame::DResources::Unregist();
        WukGame::UIWidgetDependMgr::ResetForTests();
        EngineFixture::TearDown();
    }
    RecordingWebGLHelper* helper = nullptr;
};

using Entry = RecordingWebGLHelper::Entry;

TEST_F(UIDependImpTest, AWindowsBatchHoldsItsPathsAndItsWidgetTemplates) {
    UIDependImp depend;
    DUIDepend::RegistImp(&depend);
    EXPECT_EQ(depend.GetUIDepend("A"), (std::vector<std::string>{"B", "C"}));
    const std::vector<std::string> extra{"Extra/x"};
    auto batch = DUIDepend::PreloadUIDepend("A", "UI/A", &extra, 10, {});
    ASSERT_NE(batch, nullptr);
    // The window's own path comes first, then the extra path, then a template path for each class
    // in A's list. B also needs C, yet C appears once. These entries carry a use count of -1.
    EXPECT_EQ(helper->entries, (std::vector<Entry>{{"A", "UI/A", -1}, {"A", "Extra/x", -1}, {"A", "UI/B", -1}, {"A", "UI/C", -1}}));
    EXPECT_EQ(helper->lastMaxCount, 10);
    EXPECT_FALSE(batch->fin);
    helper->oper->fin = true;
    // Finishing the helper's operation must show through the batch the caller holds.
    EXPECT_TRUE(batch->fin);
    EXPECT_TRUE(DUIDepend::IsForceSyncLoad("W2"));
    EXPECT_FALSE(DUIDepend::IsForceSyncLoad("A"));
}

// The table answers whatever the mode: the implementation is only registered where the web start-up runs.
TEST_F(UIDependImpTest, TheTableAnswersWhateverTheMode) {
    UIDependImp depend;
    DUIDepend::RegistImp(&depend);
    // Setup switched the web mode on; turning it off before the first question shows that the
    // table loads and answers without it.
    WukGame::GameCoreConfig::SetRunWebGL(false);
    EXPECT_EQ(depend.GetUIDepend("A"), (std::vector<std::string>{"B", "C"}));
    EXPECT_TRUE(DUIDepend::IsForceSyncLoad("W2"));
    EXPECT_TRUE(WukGame::UIWidgetDependMgr::Instance().IsInited());
    EXPECT_NE(DUIDepend::PreloadUIDepend("A", "UI/A", nullptr, 10, {}), nullptr);
    EXPECT_EQ(helper->entries, (std::vector<Entry>{{"A", "UI/A", -1}, {"A", "UI/B", -1}, {"A", "UI/C", -1}}));
}

TEST_F(UIDependImpTest, TheSyncLoadBatchHoldsEveryForcedWindowAndEachWidgetOnce) {
    WukGame::UIWidgetDependMgr& table = WukGame::UIWidgetDependMgr::Instance();
    // Loading first means the null batch below can be blamed on the empty hook and not on an
    // unread table.
    ASSERT_TRUE(table.Load());
    WukGame::UIWidgetDependMgr::PreloadBatch = nullptr;
    EXPECT_EQ(table.PreloadSyncLoadUI(), nullptr) << "no batch without the web helper's hook";
    EXPECT_TRUE(helper->entries.empty());
    UIDependImp::InstallPreloadBatch();
    ASSERT_NE(table.PreloadSyncLoadUI(), nullptr);
    // The hook is static, so it is emptied again to keep it from reaching later tests.
    WukGame::UIWidgetDependMgr::PreloadBatch = nullptr;
    const std::string group = WukGame::UIWidgetDependMgr::SyncLoadGroupKey;
    // W1 brings in X; W2 needs X too, but it is already in the batch and is not added again. The
    // use count here is 0, unlike the -1 of a single window's batch.
    EXPECT_EQ(helper->entries, (std::vector<Entry>{{group, "UI/W1", 0}, {group, "UI/X", 0}, {group, "UI/W2", 0}}));
    EXPECT_EQ(helper->lastMaxCount, 10);
}

}  // namespace
}  // namespace KyvGame
