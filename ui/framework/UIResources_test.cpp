// The UI dependency facade: the web preload batch it builds for a window, and its answers without a table.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/webgl/WebGLHelper.h"
#include "ui/framework/UIResources.h"

namespace KyvGame {
namespace {

using WebGLMiniGame::AssetBundleLoadFromType;
using WebGLMiniGame::DWebGLHelper;

// Stands in for the web helper and records what reaches it, so the tests can compare a whole batch
// by value.
class FacadeHelper final : public WebGLMiniGame::IWebGLHelper {
public:
    struct Entry {
        std::string group, path;
        int32_t useCount;
        bool needLoadObject;
        bool operator==(const Entry&) const = default;
    };
    void BeginPreload() override {
        ++begun;
        // Each batch starts empty, which lets several cases share one helper without seeing
        // earlier entries.
        entries.clear();
    }
    void AddPreloadAsset(const std::string& groupKey, AssetBundleLoadFromType sourceType, const std::string& fromSource,
                         int32_t useCount, bool needLoadObject) override {
        // The facade calls a form without a source type; this checks that its entries arrive here
        // as resource loads.
        EXPECT_EQ(sourceType, AssetBundleLoadFromType::FromResource);
        entries.push_back({groupKey, fromSource, useCount, needLoadObject});
    }
    WebGLMiniGame::PreloadOperPtr EndPreload(int32_t maxCountOnce, WebGLMiniGame::PreloadFailCallback onLoadFailed) override {
        lastMaxCount = maxCountOnce;
        // Calls the handler at once with null, though nothing failed, so a test can tell that the
        // callback was passed all the way through.
        if (onLoadFailed) onLoadFailed(nullptr);
        // Null for an empty batch mirrors the "nothing to wait for" result that the facade hands
        // back unchanged.
        return entries.empty() ? nullptr : std::make_shared<WebGLMiniGame::WebGLHelperPreloadAsyncOper>();
    }
    void ClearPreloadAsset(const std::string&) override {}
    bool IsCurrInPreload(const std::string&) override { return false; }
    int32_t GetPreloadResourceCount() override { return 0; }

    int begun = 0;
    std::vector<Entry> entries;
    int32_t lastMaxCount = 0;
};

class FacadeTable final : public IUIDepend {
public:
    // Logs each query before answering. A class without a record yields an empty list, so "Shop"
    // adds no dependencies.
    std::vector<std::string> GetUIDepend(const std::string& clsName) override {
        asked.push_back(clsName);
        auto it = depends.find(clsName);
        return it == depends.end() ? std::vector<std::string>{} : it->second;
    }
    bool IsForceSyncLoad(const std::string& winName) override { return winName == "SyncWin"; }

    std::map<std::string, std::vector<std::string>> depends{{"Bag", {"ItemCell", "TabBar"}}};
    std::vector<std::string> asked;
};

class UIDependFacadeTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto owned = std::make_unique<FacadeHelper>();
        // The raw pointer is taken before ownership moves into the registration; afterwards it
        // only borrows the helper.
        helper = owned.get();
        DWebGLHelper::RegistImp(std::move(owned));
    }
    // Both registrations are static and would outlast the fixture. The table is a fixture member,
    // so it has to be unregistered before it is destroyed.
    void TearDown() override {
        DUIDepend::Unregist();
        DWebGLHelper::Unregist();
    }
    FacadeHelper* helper = nullptr;
    FacadeTable table;
};

using FacadeEntry = FacadeHelper::Entry;

// The zero count of begun batches shows that the call stops before touching the helper, even with
// a template path and a custom list given.
TEST_F(UIDependFacadeTest, WithoutATableNothingIsPreloadedAndNoWindowIsForced) {
    const std::vector<std::string> extra{"Effect/a"};
    EXPECT_EQ(DUIDepend::PreloadUIDepend("Bag", "UI/Bag", &extra, 10, {}), nullptr);
    EXPECT_EQ(helper->begun, 0);
    EXPECT_FALSE(DUIDepend::IsForceSyncLoad("SyncWin"));
}

// In the first case "UI/Bag" comes first, then the two custom paths, then "UI/ItemCell" and
// "UI/TabBar" from the table. The other cases drop one or more of these sources, and the order of
// the rest must hold.
TEST_F(UIDependFacadeTest, TheBatchHoldsTheTemplateTheCustomPathsAndTheDependenciesInOrder) {
    DUIDepend::RegistImp(&table);
    const std::vector<std::string> extra{"Effect/a", "UI/Child"};
    struct Case {
        const char* window;
        std::string resPath;
        const std::vector<std::string>* custom;
        std::vector<std::string> paths;
    };
    for (const Case& c : {Case{"Bag", "UI/Bag", &extra, {"UI/Bag", "Effect/a", "UI/Child", "UI/ItemCell", "UI/TabBar"}},
                          Case{"Bag", "", nullptr, {"UI/ItemCell", "UI/TabBar"}},  // no template path, no list
                          Case{"Shop", "UI/Shop", nullptr, {"UI/Shop"}}}) {        // no dependency record
        SCOPED_TRACE(c.window + (" " + c.resPath));
        // Reset for every case, so a callback from an earlier case cannot satisfy the check.
        bool failHandlerPassed = false;
        auto oper = DUIDepend::PreloadUIDepend(c.window, c.resPath, c.custom, 7,
                                               [&](std::shared_ptr<WebGLMiniGame::WebGLPreloadFailOper>) { failHandlerPassed = true; });
        EXPECT_NE(oper, nullptr);
        std::vector<FacadeEntry> expected;
        for (const std::string& p : c.paths) expected.push_back({c.window, p, -1, false});
        EXPECT_EQ(helper->entries, expected);
        EXPECT_EQ(helper->lastMaxCount, 7);
        EXPECT_TRUE(failHandlerPassed);
    }
    // The log spans all three cases: one query per preload, by window name, with "Bag" asked again
    // rather than remembered.
    EXPECT_EQ(table.asked, (std::vector<std::string>{"Bag", "Bag", "Shop"}));
}

// Unlike the case without a table, a batch is begun here; the null comes from ending it with no
// entries.
TEST_F(UIDependFacadeTest, AnEmptyBatchGivesNothingToWaitFor) {
    DUIDepend::RegistImp(&table);
    EXPECT_EQ(DUIDepend::PreloadUIDepend("Shop", "", nullptr, 10, {}), nullptr);
    EXPECT_EQ(helper->begun, 1);
    EXPECT_TRUE(helper->entries.empty());
}

// "SyncWin" also appears in the test without a table, where the answer is false, so the true here
// can only come from the table.
TEST_F(UIDependFacadeTest, ForceSyncIsTheTablesAnswer) {
    DUIDepend::RegistImp(&table);
    EXPECT_TRUE(DUIDepend::IsForceSyncLoad("SyncWin"));
    EXPECT_FALSE(DUIDepend::IsForceSyncLoad("Bag"));
}

}  // namespace
}  // namespace KyvGame
