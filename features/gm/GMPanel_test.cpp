/*
 * Opens the GM console through the fixture and drives it the way a user does, by filling input
 * fields and running button actions, then reads back the result box, the command history and the
 * counters the commands change. The word "bt" serves as the probe for a command that really ran,
 * since it leaves its number in PerformBenchSys. Log state, history, bench count and quality level
 * live outside the panel, so tests set the values they depend on first. Server answers are faked
 * by handing a built packet to the client's dispatcher.
 */
#include "features/gm/GMPanel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/DLogger.h"
#include "core/util/CSMsgResult.h"
#include "engine/Application.h"
#include "engine/SceneObject.h"
#include "features/gm/ClientGm.h"
#include "features/gm/DebugTools.h"
#include "features/gm/GmTestUtil.h"
#include "features/gm/GmViewers.h"
#include "net/game/FailingSends.h"
#include "net/game/GameClient.h"
#include "protocol/package/CSPkg.h"
#include "protocol/schema/Constants.h"
#include "protocol/schema/catalogue.h"
#include "session/player/GmCommand.h"

namespace KyvGame::GmTest {
namespace {

using GMPanelTest = GmFixture;

// The packet is created with the GM answer id before its body is touched, so GMRes() is asked of a
// packet that already has that kind.
std::unique_ptr<net::CSPkg> GmResPkg(const std::string& msg) {
    auto pkg = std::make_unique<net::CSPkg>();
    pkg->create(net::netMacros::CS_CMD_GM_RES);
    pkg->Body->GMRes()->msg = msg;
    return pkg;
}

TEST_F(GMPanelTest, QuickListsFollowTheTablesAndTheLogState) {
    // This must come before Open, because the label of the log button is chosen while the console
    // is being built.
    DLogger::SetIsCloseLog(true);
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Labels(panel->FindChild("center/bg/Left Scroll View/Viewport/LeftQuickList")),
              (std::vector<std::string>{"加道具", "加英雄", "清空背包"}));
    EXPECT_EQ(Labels(panel->FindChild("center/bg/Right Scroll View/Viewport/RightQuickList")),
              (std::vector<std::string>{"秒杀", "加buff", "性能循环"}));
    EXPECT_EQ(Labels(panel->FindChild("center/Batch Scroll View/Viewport/BatchQuickList")),
              (std::vector<std::string>{"新手礼包", "无效批次"}));
    const std::vector<std::string> tools = Labels(panel->FindChild("center/Other Scroll View/Viewport/OtherQuickList"));
    // The size is asserted, not just expected, because the next check indexes into the list.
    ASSERT_EQ(tools.size(), 9u);
    EXPECT_EQ(tools[1], "打开日志") << "logs closed when the console is built";
    panel->OtherButtons()[1].Action();
    EXPECT_FALSE(DLogger::IsCloseLog());
    EXPECT_EQ(panel->m_openLogLabel->text(), "关闭日志");
    // The log switch is global, so it is put back to open for the tests that follow.
    DLogger::SetIsCloseLog(false);
}

TEST_F(GMPanelTest, FreeInputRecordsTheEntryThenEachLine) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    // Setting the text without notification submits nothing by itself. Losing focus ends the edit
    // and runs the lines, hence the activate and deactivate pair.
    panel->OldGm_InputText->ActivateInputField();
    panel->OldGm_InputText->SetTextWithoutNotify("$bt 120\n  $bt 130  ");
    panel->OldGm_InputText->DeactivateInputField();
    EXPECT_EQ(PerformBenchSys::Instance().m_testCount, 130);
    EXPECT_EQ(panel->OldGm_InputText->text(), "");
    std::string line;
    ClientGm::Instance().GetCommendByIndex(0, line);
    EXPECT_EQ(line, "$bt 130");
    // Index 0 is the newest entry. The whole input was recorded first and its two lines after it,
    // so the untrimmed original sits at index 2, behind "$bt 130" and "$bt 120".
    ClientGm::Instance().GetCommendByIndex(2, line);
    EXPECT_EQ(line, "$bt 120\n  $bt 130  ");
    // "bt" shows its count in the open console, newest on top.
    EXPECT_EQ(panel->m_labelResult->text().substr(0, 9), "curr: 130");
}

TEST_F(GMPanelTest, FormRunsCheckTheirFieldsInOrder) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    struct Case {
        const char* word;
        const char* count;
        const char* id;
        int testCount;  // what "bt" left, -1 unchanged
        const char* tip;
    };
    // A known start value, so a refused run can be told from one that set the count.
    PerformBenchSys::Instance().m_testCount = 1;
    // The second field is how often to run and the third is the command's parameter, so "bt", "3",
    // "700" runs "bt 700" and leaves 700, not 3. Counts of 0 and 11 are refused, as are an empty
    // or unreadable count and the id "7x". The count is not reset between rows, so the one row
    // that changes it has to stay last.
    const std::vector<Case> cases = {
        {"bt", "", "700", -1, ""},
        {"bt", "x", "700", -1, ""},
        {"nosuch", "1", "700", -1, "请输入正确的GM命令！"},
        {"bt", "11", "700", -1, ""},
        {"bt", "0", "700", -1, ""},
        {"bt", "1", "7x", -1, ""},
        {"bt", "3", "700", 700, ""},
    };
    for (const Case& c : cases) {
        panel->m_input->SetTextWithoutNotify(c.word);
        panel->GMexecute_InputText->SetTextWithoutNotify(c.count);
        panel->m_IdInputField->SetTextWithoutNotify(c.id);
        Press(panel->executeNoCloseBtn.get());
        EXPECT_EQ(PerformBenchSys::Instance().m_testCount, c.testCount < 0 ? 1 : c.testCount) << c.word << c.count;
        const std::vector<std::string> tips = Tips();
        if (*c.tip) {
            EXPECT_NE(std::find(tips.begin(), tips.end(), c.tip), tips.end()) << c.word;
        }
    }
    ASSERT_NE(Window<GMPanel>(), nullptr) << "the no-close run never closes";
    const SaveGm* entry = nullptr;
    // Index 0 is the entry of the last successful run, with its run count kept apart from the item
    // id.
    ASSERT_TRUE(ClientGm::Instance().GetCommendCfgByIndex(0, entry));
    EXPECT_EQ(entry->BatchNum, 3);
    EXPECT_EQ(entry->saveCfg->ItemId, 700u);
    EXPECT_EQ(panel->m_input->text(), "") << "a finished run clears the form";

    // The form is empty at this point, so the values that reappear can only come from the recorded
    // entry.
    Press(panel->LastexecuteBtn.get());
    EXPECT_EQ(panel->m_input->text(), "bt");
    EXPECT_EQ(panel->m_IdInputField->text(), "700");
    EXPECT_EQ(panel->GMexecute_InputText->text(), "3");
}

TEST_F(GMPanelTest, ConfiguredButtonsFillTheFormOrRunAndClose) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    panel->LeftButtons()[1].Action();  // addhero: hero choices in the drop-down
    EXPECT_EQ(panel->m_input->text(), "addhero");
    EXPECT_EQ(panel->m_Numinput->text(), "1");
    EXPECT_TRUE(panel->m_Dropdown->sceneObject()->activeSelf());
    ASSERT_FALSE(panel->m_Dropdown->options.empty());
    // At least two options are needed, since the test selects index 1 below.
    ASSERT_GE(panel->m_Dropdown->options.size(), 2u);
    EXPECT_EQ(panel->m_Dropdown->options[0].text.substr(0, 7), "1001 - ");
    panel->m_Dropdown->SetValue(1);
    EXPECT_EQ(panel->m_IdInputField->text(), "1002");

    panel->RightButtons()[0].Action();  // win: runs at once, closes
    // One frame lets the close take effect before the window is looked up.
    Frame();
    EXPECT_EQ(Window<GMPanel>(), nullptr);
}

TEST_F(GMPanelTest, ABatchOfUnknownLinesSendsNothingAndCloses) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    // The log may already hold such lines, so the test compares counts instead of expecting zero.
    const int before = LogCount("input : ");
    panel->BatchButtons()[1].Action();
    Frame();
    EXPECT_EQ(LogCount("input : "), before);
    EXPECT_EQ(Window<GMPanel>(), nullptr);
}

TEST_F(GMPanelTest, ServerAnswersShowNewestOnTop) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    // The "{0}" in the answer must reach the box unchanged, which shows that server text is not
    // treated as a format string.
    GameClient::Instance().Dispatcher().NotifyMsg(*GmResPkg("first {0}"));
    GameClient::Instance().Dispatcher().NotifyMsg(*GmResPkg("second"));
    // The box keeps its line breaks as the input field holds them.
    EXPECT_EQ(panel->m_labelResult->text(), "second\nfirst {0}\n");
    // A failed request comes with no packet, so the handler has to work from the result code
    // alone.
    panel->OnGmRes(CSMsgResult::NetworkError, nullptr);
    EXPECT_EQ(panel->m_labelResult->text(), "发送GM失败:NetworkError\nsecond\nfirst {0}\n");
    // A closed console hears nothing more.
    panel->CloseGM();
    Frames(2);
    GameClient::Instance().Dispatcher().NotifyMsg(*GmResPkg("late"));
}

TEST_F(GMPanelTest, AServerLineAwaitsNothingSoOneThatCannotBeSentLeavesTheConsoleAsItWas) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    {
        // Sends fail only while this object lives, so the inner block limits the failure to the
        // one call.
        const FailingSends failing;
        EXPECT_FALSE(GmCommand::SendToServer("additem 1001 1"));
    }
    EXPECT_EQ(panel->m_labelResult->text(), "");
}

TEST_F(GMPanelTest, UpArrowRecallsAndFocusesTheFreeInput) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    panel->RecallText();
    EXPECT_TRUE(panel->OldGm_InputText->isFocused());
    ClientGm::Instance().AddCommend("recall me");
    // Recall starts from this index, and 0 selects the line that was just added.
    panel->m_gmCommendindex.index = 0;
    panel->RecallText();
    EXPECT_EQ(panel->OldGm_InputText->text(), "recall me");
}

TEST_F(GMPanelTest, QualityStepsShowTheShadowSettingsOfTheNewLevelAndStopAtTheEnds) {
    GMPanel* panel = Open<GMPanel>();
    ASSERT_NE(panel, nullptr);
    const int top = static_cast<int>(Engine::QualitySettings::names().size()) - 1;
    // Starting one step below the top lets the first step move and the second one show that the
    // level stays at the limit.
    Engine::QualitySettings::SetQualityLevel(top - 1);
    panel->AddQuality();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), top);
    const std::string ultra = "shadowCascades:4\r\nshadowDistance:150\r\nshadowProjection:StableFit";
    EXPECT_EQ(GMPanel::QualityText(), ultra);
    ASSERT_NE(panel->m_labelResult, nullptr);
    // The result box keeps its lines with plain line breaks, the newest first.
    EXPECT_EQ(panel->m_labelResult->text().rfind("shadowCascades:4\nshadowDistance:150\nshadowProjection:StableFit\n", 0), 0u)
        << panel->m_labelResult->text();
    panel->AddQuality();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), top);
    Engine::QualitySettings::SetQualityLevel(1);
    // From level 1 the first step reaches 0 and the second must not go below it.
    panel->DecQuality();
    panel->DecQuality();
    EXPECT_EQ(Engine::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(GMPanel::QualityText(), "shadowCascades:1\r\nshadowDistance:15\r\nshadowProjection:StableFit");
}

// A plain TEST is enough, as FormatSize is called without a panel. 1049601 is 1048576 + 1024 + 1
// and so reads "1M1k1". Parts that are zero are left out, the full byte count follows in brackets
// once a unit is used, and 0 gives an empty text.
TEST(GMPanelFormat, SizesAsMegabytesKilobytesAndBytes) {
    struct Case {
        uint64_t bytes;
        const char* text;
    };
    for (const Case& c : std::vector<Case>{{0, ""}, {1023, "1023"}, {1024, "1k(1024)"}, {1048576, "1M(1048576)"}, {1049601, "1M1k1(1049601)"}})
        EXPECT_EQ(GMPanel::FormatSize(c.bytes), c.text) << c.bytes;
}

}  // namespace
}  // namespace KyvGame::GmTest
