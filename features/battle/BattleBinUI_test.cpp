// The record file list selects one row at a time and downloads only a selected file.

#include <gtest/gtest.h>

#include "features/battle/BattleBinUI.h"
#include "features/battle/BattleScreensHooks.h"
#include "features/battle/BattleScreensTestUtil.h"

namespace KyvGame::BattleScreensTest {
namespace {

// Adds hook cleanup to the shared fixture, because the test replaces process-wide hooks.
class BattleBinTest : public BattleScreensFixture {
protected:
    // The download hook holds a reference to a local vector of the test body, so it must be
    // dropped before another test could call it.
    void TearDown() override {
        BattleScreensHooks::ResetAll();
        BattleScreensFixture::TearDown();
    }
};

TEST_F(BattleBinTest, RowsShowFileNamesOneIsSelectedAndOnlyASelectionDownloads) {
    std::vector<int32_t> downloads;
    BattleScreensHooks::BattleBinUrls = [] {
        return std::vector<std::string>{"http://check.local/bin/10101_1_20261228.bin", "http://check.local/bin/10102_1_20261228.bin"};
    };
    BattleScreensHooks::DownLoadBinFile = [&downloads](int32_t index) { downloads.push_back(index); };
    Mgr().ShowWindowAsync<BattleBinUI>(nullptr, false, false);
    // The window is requested asynchronously, so a frame is run before it is looked up.
    Frame();
    BattleBinUI* w = Window<BattleBinUI>();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->Items().size(), 2u);
    EXPECT_EQ(TextOf(w->Items()[1]->m_textBinName), "10102_1_20261228.bin");
    EXPECT_FALSE(w->Items()[0]->Selected());
    // No row has been clicked, so the window's index is still -1 and the hook must not be reached.
    w->m_btnDownLoad->onClick.Invoke();
    EXPECT_TRUE(downloads.empty()) << "nothing selected";
    // Two clicks in a row prove that choosing row 1 also clears row 0.
    w->Items()[0]->m_btn->onClick.Invoke();
    w->Items()[1]->m_btn->onClick.Invoke();
    EXPECT_FALSE(w->Items()[0]->Selected());
    EXPECT_TRUE(w->Items()[1]->Selected());
    w->m_btnDownLoad->onClick.Invoke();
    // Exactly one entry: the earlier press without a selection added nothing.
    EXPECT_EQ(downloads, std::vector<int32_t>{1});
    EXPECT_EQ(BattleBinItem::FileName("no-slash.bin"), "no-slash.bin");
}

}  // namespace
}  // namespace KyvGame::BattleScreensTest
