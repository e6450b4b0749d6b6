// The start-up screen drawn from its template, with its dialog answered through the harness.

#include <gtest/gtest.h>

#include "ui/framework/StartupScreenView.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

class StartupScreenViewTest : public UiFrameworkFixture {};

TEST_F(StartupScreenViewTest, DrawsTheStartUpAndAnswersTheDialogButtons) {
    StartupScreenView view;
    ASSERT_TRUE(view.Create());
    view.SetTitle("Checking for updates");
    view.SetVersion("1.0.3");
    view.SetProgressVisible(true);
    view.SetProgress(30, 120);
    Frame();
    std::string dump = DumpWindow(view.gameObject());
    EXPECT_NE(dump.find("\"Checking for updates\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"1.0.3\""), std::string::npos) << dump;

    WukGame::ReleaseConfirmBehaviour dialog(&view);
    std::vector<std::string> answers;
    dialog.ShowConfirm("Download 12 MB?", true, [&] { answers.push_back("ok"); }, [&] { answers.push_back("cancel"); });
    Frame();
    EXPECT_NE(DumpWindow(view.gameObject()).find("\"Download 12 MB?\""), std::string::npos);
    ASSERT_TRUE(Click(view.gameObject(), "m_goDialog/m_btnCancel"));
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(view.gameObject()->transform()->Find("m_goDialog")->sceneObject()->activeSelf());

    // A dialog without cancel, opened again from its own callback.
    dialog.ShowConfirm("Retry?", false, [&] {
        answers.push_back("retry");
        if (answers.size() < 3) dialog.ShowConfirm("Retry?", false, [&] { answers.push_back("again"); }, nullptr);
    }, nullptr);
    Frame();
    EXPECT_FALSE(view.gameObject()->transform()->Find("m_goDialog/m_btnCancel")->sceneObject()->activeSelf());
    ASSERT_TRUE(Click(view.gameObject(), "m_goDialog/m_btnConfirm"));
    EXPECT_TRUE(dialog.isShown());
    ASSERT_TRUE(Click(view.gameObject(), "m_goDialog/m_btnConfirm"));
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "retry", "again"}));
    EXPECT_FALSE(dialog.isShown());
}

TEST_F(StartupScreenViewTest, MissingTemplateDrawsNothing) {
    UIResources::SetTemplateLoader([](std::string_view) { return nullptr; });
    StartupScreenView view;
    EXPECT_FALSE(view.Create());
    view.SetTitle("x");
    view.SetProgress(1, 2);
    EXPECT_EQ(LogCount("load ui prefab failed: UI/StartupScreen"), 1);
}

}  // namespace
}  // namespace KyvGame::UiTest
