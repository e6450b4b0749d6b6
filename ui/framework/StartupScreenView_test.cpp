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

TEST_F(StartupScreenViewTest, TheClientsScreenDrawsWhileTheHeadlessViewAnswers) {
    ClientStartupScreen client;
    WukGame::IStartupScreenView& view = client.Create();
    client.headless().pressDelay = 0.5f;
    view.SetTitle("Unpacking");
    EXPECT_EQ(client.headless().title(), "Unpacking");
    WukGame::ReleaseConfirmBehaviour dialog(&view);
    int oks = 0;
    dialog.ShowConfirm("Download 12 MB?", true, [&] { ++oks; }, nullptr);
    Frame();
    Engine::SceneObject* box = client.screen().gameObject()->transform()->Find("m_goDialog")->sceneObject();
    EXPECT_TRUE(box->activeSelf());
    for (int i = 0; i < 40 && oks == 0; ++i) {
        Frame();
        view.Update();
    }
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(box->activeSelf());

    UIResources::SetTemplateLoader([](std::string_view) { return nullptr; });
    ClientStartupScreen bare;
    EXPECT_EQ(&bare.Create(), &bare.headless());
}

}  // namespace
}  // namespace KyvGame::UiTest
