/*
 * Checks how widget dependency records turn into the list of classes a window needs, and how that
 * table and the force-sync list are loaded. The first test feeds the JSON table straight to the
 * manager. The second puts the same table behind the resource facade and calls Load until both
 * files are there. The manager, the facade and the miss record outlive a single test, so the
 * fixture resets them on both sides of each one.
 */
#include "startup/resource/UIWidgetDependMgr.h"

#include <gtest/gtest.h>

#include "core/app/DataMisses.h"
#include "engine/testing/EngineFixture.h"
#include "startup/resource/DResources.h"
#include "startup/resource/XResCacheMgr.h"

namespace WukGame {
namespace {

class UIWidgetDependMgrTest : public Engine::Testing::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        UIWidgetDependMgr::ResetForTests();
        KyvGame::DataMisses::Clear();
        // Load goes through this facade, so an implementation has to be registered before a test
        // calls it.
        DResources::RegistImp(std::make_unique<ResourcesImp>());
    }
    void TearDown() override {
        DResources::Unregist();
        UIWidgetDependMgr::ResetForTests();
        XResCacheMgr::ResetForTests();
        KyvGame::DataMisses::Clear();
        EngineFixture::TearDown();
    }
};

// W has no dependencies of its own and gets them through a parent and an only-used class. S and T
// form a cycle, S also names itself, and A appears twice.
constexpr const char* kTable = R"({"$type":"UIDependDataSciptObject","m_allDependData":[
  {"m_className":"A","m_dependClassNames":["B","C"]},
  {"m_className":"B","m_dependClassNames":["C"]},
  {"m_className":"W","m_parentName":"P","m_onlyUseDependClassNames":["U"]},
  {"m_className":"P","m_dependClassNames":["D"]},
  {"m_className":"U","m_dependClassNames":["E"]},
  {"m_className":"S","m_dependClassNames":["S","T"]},
  {"m_className":"T","m_dependClassNames":["S"]},
  {"m_className":"A","m_dependClassNames":["Z"]}]})";

TEST_F(UIWidgetDependMgrTest, DependenciesAreCollectedOnceInFirstSeenOrder) {
    UIWidgetDependMgr& mgr = UIWidgetDependMgr::Instance();
    // Only the dependency asset's own type is read.
    EXPECT_FALSE(mgr.AddDependData(nlohmann::json::parse(R"({"$type":"Other","m_allDependData":[{"m_className":"A"}]})")));
    EXPECT_FALSE(mgr.AddDependData(nlohmann::json::parse(R"({"m_allDependData":[]})")));
    std::optional<UIDependDataSciptObject> asset = UIDependDataSciptObject::Read(nlohmann::json::parse(kTable));
    ASSERT_TRUE(asset);
    // The reader keeps the second record of A, so the repeat is settled later, in the manager.
    ASSERT_EQ(asset->m_allDependData.size(), 8u);
    EXPECT_EQ(asset->m_allDependData[2].m_parentName, "P");
    ASSERT_TRUE(mgr.AddDependData(nlohmann::json::parse(kTable)));
    struct Case {
        const char* cls;
        std::vector<std::string> depend;
    };
    // Traced for W: parent P gives D, then only-used U gives E, hence D before E.
    for (const Case& c : {Case{"A", {"B", "C"}},   // C once; the repeated record of A is not used
                          Case{"W", {"D", "E"}},   // the parent's and the only-used class's, not themselves
                          Case{"S", {"T"}},        // itself and the cycle back add nothing
                          Case{"T", {"S"}},
                          Case{"Nobody", {}}})
        EXPECT_EQ(mgr.GetUIDepend(c.cls), c.depend) << c.cls;
}

TEST_F(UIWidgetDependMgrTest, LoadsBothFilesThroughTheFacade) {
    UIWidgetDependMgr& mgr = UIWidgetDependMgr::Instance();
    EXPECT_FALSE(mgr.Load());
    Engine::Resources::AddFile(std::string(UIWidgetDependMgr::ConfigPath) + ".asset.json", std::string_view(kTable));
    EXPECT_FALSE(mgr.Load());  // the force-sync list is still missing
    // Each file the load did not find is a data miss of the run.
    using KyvGame::DataKind;
    using KyvGame::DataMiss;
    // Two loads have run and the force-sync list was missing in both, yet it is listed once.
    EXPECT_EQ(KyvGame::DataMisses::All(), (std::vector<DataMiss>{{DataKind::File, "Config/CacheConfig/webgl_force_sync_load_ui", ""},
                                                                 {DataKind::File, "Config/CacheConfig/webgl_ui_widget_depend", ""}}));
    // Spaces, a blank line, a tab and a carriage return surround the names; only the trimmed A and
    // B may remain.
    Engine::Resources::AddFile(std::string(UIWidgetDependMgr::ForceSyncListPath) + ".txt",
                               std::string_view("  A \n\n\tB\r\n"));
    ASSERT_TRUE(mgr.Load());
    EXPECT_EQ(mgr.ForceSyncLoadUIList(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(mgr.IsUIWindowNeedForceSyncLoad("B"));
    // W has a record in the dependency table, but that does not put it on the force-sync list.
    EXPECT_FALSE(mgr.IsUIWindowNeedForceSyncLoad("W"));
    // A and B share C: its template is in the batch once.
    EXPECT_EQ(mgr.SyncLoadUIPaths(), (std::vector<std::string>{"UI/A", "UI/B", "UI/C"}));
}

}  // namespace
}  // namespace WukGame
