/*
 * Checks the preview-button decision and the guide tables against rows handed to the test loader.
 * Each test stores its table first, then creates a local manager and queries it. The award-time
 * hook reads the fixture's `opened` map at call time, so a test can edit the map between calls and
 * see the answer change on the same manager.
 */
#include "config/mgr/FuncOpenCfgMgr.h"

#include <map>

#include "config/mgr/MgrTestUtil.h"

namespace KyvGame {
namespace {

using namespace ResDef;

class FuncOpenCfgMgrTest : public testing::ConfigMgrTest {
protected:
    void SetUp() override {
        ConfigMgrTest::SetUp();
        // The lambda holds `this`, so the hook may be called only while the fixture is alive. An
        // id absent from `opened` yields nullopt, which stands for a function that is not open.
        ConfigHooks::GetFuncOpenAwardTime = [this](uint32_t func) -> std::optional<uint32_t> {
            auto it = opened.find(func);
            if (it == opened.end()) return std::nullopt;
            return it->second;
        };
    }
    // Function id, previewed, built.
    void Functions(std::initializer_list<std::array<uint32_t, 3>> rows) {
        // `list` points at the rows `owned` holds, so both must live until TableBytes has run.
        // Growth of `owned` moves the unique_ptrs but not the rows, which keeps the earlier
        // pointers valid.
        std::vector<std::unique_ptr<FuncOpenConfig>> owned;
        std::vector<const FuncOpenConfig*> list;
        for (const auto& r : rows) {
            owned.push_back(std::make_unique<FuncOpenConfig>());
            owned.back()->FuncID = r[0];
            owned.back()->IsYugao = static_cast<uint8_t>(r[1]);
            owned.back()->IsBuild = static_cast<uint8_t>(r[2]);
            list.push_back(owned.back().get());
        }
        loader.files["FuncOpenConfig"] = testing::TableBytes<FuncOpenConfig>(list);
    }

    // Open functions and the time their preview reward was collected (0: not yet).
    std::map<uint32_t, uint32_t> opened;
};

TEST_F(FuncOpenCfgMgrTest, PreviewButtonClosesOnceEveryBuiltPreviewIsRewarded) {
    // Function 4 has IsYugao 2 to show that any nonzero value counts as previewed. Function 1 has
    // 0 and drops out, leaving 2, 3 and 4.
    Functions({{1, 0, 1}, {2, 1, 1}, {3, 1, 1}, {4, 2, 1}});
    FuncOpenCfgMgr mgr;
    std::vector<const FuncOpenConfig*> preview = mgr.GetFuncOpenPrevivwCfgs();
    ASSERT_EQ(preview.size(), 3u);
    EXPECT_EQ(preview[2]->FuncID, 4u);
    EXPECT_FALSE(mgr.CloseFuncPrevivwBtn());  // none open
    opened = {{2, 100}, {3, 0}, {4, 100}};
    EXPECT_FALSE(mgr.CloseFuncPrevivwBtn());  // 3 is open but not rewarded
    // Now 3 of 3 previews have a nonzero time and none is unbuilt.
    opened[3] = 5;
    EXPECT_TRUE(mgr.CloseFuncPrevivwBtn());
    opened.erase(4);
    EXPECT_FALSE(mgr.CloseFuncPrevivwBtn());  // 4 is not open
}

TEST_F(FuncOpenCfgMgrTest, AnUnbuiltPreviewKeepsTheButton) {
    Functions({{2, 1, 1}, {3, 1, 0}});
    // Both rewards are collected, so 2 >= 2 holds and the false below comes only from function 3,
    // whose IsBuild is 0.
    opened = {{2, 1}, {3, 1}};
    FuncOpenCfgMgr mgr;
    EXPECT_FALSE(mgr.CloseFuncPrevivwBtn());
}

TEST_F(FuncOpenCfgMgrTest, NoPreviewClosesTheButton) {
    Functions({{1, 0, 1}});
    FuncOpenCfgMgr mgr;
    EXPECT_TRUE(mgr.GetFuncOpenPrevivwCfgs().empty());
    EXPECT_TRUE(mgr.CloseFuncPrevivwBtn());
    EXPECT_EQ(mgr.GetAllFuncOpenCfgs().size(), 1u);
    EXPECT_NE(mgr.GetFuncOpenCfg(1), nullptr);
    EXPECT_EQ(mgr.GetFuncOpenCfg(2), nullptr);
    // A miss must return null and also log one error naming the row type and the key.
    EXPECT_EQ(Errors("get config ResDef.FuncOpenConfig failed, key: 2!"), 1);
}

TEST_F(FuncOpenCfgMgrTest, GuideRowsOfOneIdKeepFileOrder) {
    // The two rows of guide 12 have guide 15 between them, so its list must gather rows that are
    // not adjacent and keep Param 1 ahead of Param 3.
    Put<GuideConfig>({[](auto& r) {
                          r.GuideID = 12;
                          r.Param = 1;
                      },
                      [](auto& r) {
                          r.GuideID = 15;
                          r.Param = 2;
                      },
                      [](auto& r) {
                          r.GuideID = 12;
                          r.Param = 3;
                      }});
    Put<GuideNodeConfig>({[](auto& r) {
        r.NodeID = 1201;
        r.EventParam = 9;
    }});
    Put<GuideUITargetConfig>({[](auto& r) {
        r.TargetID = 9;
        r.TargetWindowName = "MainUI";
    }});
    GuideConfigMgr mgr;
    const ResRowList<GuideConfig>* rows = mgr.m_guideCfgs.Data().Find(12);
    ASSERT_NE(rows, nullptr);
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[0]->Param, 1u);
    EXPECT_EQ((*rows)[1]->Param, 3u);
    const GuideNodeConfig* node = nullptr;
    ASSERT_TRUE(mgr.m_guideNodeCfgs.TryGetValue(1201, node));
    const GuideUITargetConfig* target = nullptr;
    // The step's EventParam, 9, serves as the key into the target table.
    ASSERT_TRUE(mgr.m_guideTargetCfgs.TryGetValue(node->EventParam, target));
    EXPECT_EQ(target->TargetWindowName, "MainUI");
}

}  // namespace
}  // namespace KyvGame
