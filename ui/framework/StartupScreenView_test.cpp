// The start-up screen drawn from its template, with its dialog answered through the harness.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "ui/framework/StartupScreenView.h"
#include "engine/testing/TemplateBuilder.h"
#include "engine/Scene.h"
#include "startup/release/ObbDownBehaviour.h"
#include "startup/release/StartupHooks.h"
#include "startup/release/StartupText.h"
#include "startup/release/XGameStartup.h"
#include "ui/framework/UIResources.h"
#include "ui/framework/kit/ScreenFit.h"
#include "ui/framework/UiTestUtil.h"

namespace KyvGame::UiTest {
namespace {

// The tests share the fixture's frame and click helpers. A test reads results from the scene
// objects or from a text dump of the window, so it runs Frame() where a dump or a click needs the
// screen brought up to date.
class StartupScreenViewTest : public UiFrameworkFixture {};

TEST_F(StartupScreenViewTest, DrawsTheStartUpAndAnswersTheDialogButtons) {
    // The view is declared before the dialogs that hold its address, so it is destroyed after
    // them.
    StartupScreenView view;
    ASSERT_TRUE(view.Create());
    view.SetTitle("Checking for updates");
    view.SetVersion("1.0.3");
    view.SetProgressVisible(true);
    view.SetProgress(30, 120);
    Frame();
    std::string dump = DumpWindow(view.gameObject());
    // The search text includes the quotes, so a label matches only as a whole: "1.0.3" would not
    // be found inside "1.0.30".
    EXPECT_NE(dump.find("\"Checking for updates\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"1.0.3\""), std::string::npos) << dump;

    WukGame::ReleaseConfirmBehaviour dialog(&view);
    std::vector<std::string> answers;
    // Both callbacks write to one list, so the later comparisons check which button answered, how
    // often, and in what order.
    dialog.ShowConfirm("Download 12 MB?", true, [&] { answers.push_back("ok"); }, [&] { answers.push_back("cancel"); });
    Frame();
    EXPECT_NE(DumpWindow(view.gameObject()).find("\"Download 12 MB?\""), std::string::npos);
    ASSERT_TRUE(Click(view.gameObject(), "ConfirmUI/GoButton/ButtonCancel"));
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
    // The answer must also have closed the dialog: the click alone, with no further frame, leaves
    // ConfirmUI inactive.
    EXPECT_FALSE(view.gameObject()->transform()->Find("ConfirmUI")->sceneObject()->activeSelf());

    // A dialog without cancel, opened again from its own callback.
    dialog.ShowConfirm("Retry?", false, [&] {
        // The list holds "cancel" here, so "retry" makes its size 2. As 2 is below 3, the callback
        // opens the dialog a second time, and that one adds "again" as the third answer.
        answers.push_back("retry");
        if (answers.size() < 3) dialog.ShowConfirm("Retry?", false, [&] { answers.push_back("again"); }, nullptr);
    }, nullptr);
    Frame();
    // The false passed to ShowConfirm takes the cancel button off the same dialog that showed it a
    // moment ago, so visibility is set on each opening.
    EXPECT_FALSE(view.gameObject()->transform()->Find("ConfirmUI/GoButton/ButtonCancel")->sceneObject()->activeSelf());
    ASSERT_TRUE(Click(view.gameObject(), "ConfirmUI/GoButton/ButtonConfirm"));
    // The dialog must still be open after the first confirm. Closing it after running the
    // callback, instead of before, would shut the dialog the callback has just opened.
    EXPECT_TRUE(dialog.isShown());
    ASSERT_TRUE(Click(view.gameObject(), "ConfirmUI/GoButton/ButtonConfirm"));
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "retry", "again"}));
    EXPECT_FALSE(dialog.isShown());

    // The help dialog is its own object and stays open after either button.
    WukGame::ReleaseConfirmBehaviourIos help(&view);
    // The confirm callback is the first argument and the help callback the second. The clicks
    // below go in the opposite order, so the list ends with "help", "update" and swapped callbacks
    // would show.
    help.ShowConfirm("New version", [&] { answers.push_back("update"); }, [&] { answers.push_back("help"); });
    Frame();
    ASSERT_TRUE(Click(view.gameObject(), "ConfirmUIIos/GoButton/ButtonHelp"));
    ASSERT_TRUE(Click(view.gameObject(), "ConfirmUIIos/GoButton/ButtonConfirm"));
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "retry", "again", "help", "update"}));
    EXPECT_TRUE(view.gameObject()->transform()->Find("ConfirmUIIos")->sceneObject()->activeSelf());
    // Showing the help dialog must leave the other dialog as the last confirm left it, closed.
    EXPECT_FALSE(view.gameObject()->transform()->Find("ConfirmUI")->sceneObject()->activeSelf());
}

TEST_F(StartupScreenViewTest, WithoutItsStartUpTextsADialogKeepsTheLayoutsLabels) {
    // The reset comes before the unreadable table is put in place, so that texts read by an
    // earlier test cannot supply the labels. The reset at the end keeps this test's state from the
    // next ones.
    WukGame::StartupTextConfigMgr::ResetForTests();
    Engine::Resources::AddFile(std::string(WukGame::StartupTextConfigMgr::kTablePath) + ".bytes",
                               std::string_view("broken"));
    StartupScreenView view;
    ASSERT_TRUE(view.Create());
    auto text = [&](const char* path) {
        return view.gameObject()->transform()->Find(path)->sceneObject()->GetComponent<Engine::Text>()->text();
    };
    WukGame::ReleaseConfirmBehaviour dialog(&view);
    // Null callbacks are enough, since no button is pressed: only what the two dialogs draw is
    // looked at.
    dialog.ShowConfirm("Download 12 MB?", true, nullptr, nullptr);
    WukGame::ReleaseConfirmBehaviourIos help(&view);
    help.ShowConfirm("New version", nullptr, nullptr);
    Frame();
    // The content comes from the ShowConfirm call and is therefore drawn even without the text
    // table. The button titles checked next have no such source and keep what the template holds.
    EXPECT_EQ(text("ConfirmUI/TextContent"), "Download 12 MB?");
    EXPECT_EQ(text("ConfirmUI/GoButton/ButtonConfirm/Title"), "确定");
    EXPECT_EQ(text("ConfirmUI/GoButton/ButtonCancel/Title"), "取消");
    EXPECT_EQ(text("ConfirmUIIos/GoButton/ButtonConfirm/Title"), "确定");
    EXPECT_EQ(text("ConfirmUIIos/GoButton/ButtonHelp/Title"), "帮助");
    WukGame::StartupTextConfigMgr::ResetForTests();
}

TEST_F(StartupScreenViewTest, TheDownloadScreenDrawsItsStateAndItsButtonPresses) {
    DownloadScreenView view;
    // The screen is already created by the constructor of the download view, so its root can be
    // read before any frame or setter.
    Engine::SceneObject* root = view.screen().screen().gameObject();
    ASSERT_NE(root, nullptr);
    Engine::SceneObject* button = root->transform()->Find("m_btnControl")->sceneObject();
    // The control button starts hidden and appears only once SetButton asks for it.
    EXPECT_FALSE(button->activeSelf());
    int presses = 0;
    view.SetButton(true, "Pause", [&] { ++presses; });
    view.SetTitle("42%");
    view.SetProgress(0.42f);
    // The box is given the view that MessageBoxView returns, and it draws under the same root.
    // That is why one dump can hold the button label, the title and the message together.
    WukGame::ReleaseConfirmBehaviour box(view.MessageBoxView());
    box.ShowConfirm("Downloading", false, nullptr, nullptr);
    Frame();
    std::string dump = DumpWindow(root);
    EXPECT_NE(dump.find("\"Pause\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"42%\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("\"Downloading\""), std::string::npos) << dump;
    auto* slider = root->transform()->Find("m_sliderProgress")->sceneObject()->GetComponent<Engine::Slider>();
    // Download progress is a fraction, so the slider runs to 1 and 0.42 goes in unscaled. The
    // start-up view takes a value and a maximum instead.
    EXPECT_FLOAT_EQ(slider->maxValue(), 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.42f);
    EXPECT_TRUE(button->activeSelf());
    ASSERT_TRUE(Click(root, "m_btnControl"));
    EXPECT_EQ(presses, 1);
    // Nothing presses the message box by itself.
    for (int i = 0; i < 120; ++i) Frame();
    // In 120 frames an automatic answer would have closed the box. It is still open, so the
    // message box is not wired to the headless view's button presses.
    EXPECT_TRUE(box.isShown());
    view.SetButton(false, "Pause", {});
    EXPECT_FALSE(button->activeSelf());
}

TEST_F(StartupScreenViewTest, TheDownloadScreenGoesWithItsScene) {
    // The factory is a static hook, so it has to be set before the component needs its view, and
    // it is emptied below so that later tests do not create this screen.
    WukGame::DownloadUIBase::CreateView = []() -> std::unique_ptr<WukGame::IDownloadScreenView> {
        return std::make_unique<DownloadScreenView>();
    };
    auto* screen = Engine::SceneObject::Create("obb")->AddComponent<WukGame::ObbDownBehaviour>();
    // The component gets a few frames to start and build its view before the view is asked for.
    for (int i = 0; i < 4; ++i) Frame();
    WukGame::DownloadUIBase::CreateView = {};
    ASSERT_NE(screen->view(), nullptr);
    // The drawn screen is looked up by its instance name, apart from the "obb" object, because
    // both have to disappear with the scene.
    Engine::SceneObject* drawn = Engine::SceneObject::Find("StartupScreen(Clone)");
    ASSERT_NE(drawn, nullptr);
    // Without a downloader the screen offers the start button.
    EXPECT_TRUE(drawn->transform()->Find("m_btnControl")->sceneObject()->activeSelf());
    // A scene without roots brings no objects of its own, so whatever is found after loading it
    // must have survived from the scene before.
    Engine::SceneManager::RegisterSceneDocument("Test/AfterDownload",
                                                nlohmann::json::parse(R"({"format":"scene/1","roots":[]})"));
    ASSERT_TRUE(Engine::SceneManager::LoadScene("Test/AfterDownload"));
    // The look-ups wait two frames, so the objects need not be gone within the LoadScene call
    // itself.
    Frame();
    Frame();
    EXPECT_EQ(Engine::SceneObject::Find("StartupScreen(Clone)"), nullptr);
    EXPECT_EQ(Engine::SceneObject::Find("obb"), nullptr);
}

TEST_F(StartupScreenViewTest, MissingTemplateDrawsNothing) {
    // This loader finds nothing for any path, which makes Create fail without touching the real
    // template.
    UIResources::SetTemplateLoader([](std::string_view) { return nullptr; });
    StartupScreenView view;
    EXPECT_FALSE(view.Create());
    // The setters are called on a view with no bound objects and must simply do nothing.
    view.SetTitle("x");
    view.SetProgress(1, 2);
    // Exactly one line is expected: the failed Create reports the template, and the setters
    // neither retry it nor log again.
    EXPECT_EQ(LogCount("load ui prefab failed: UI/StartupScreen"), 1);
}

TEST_F(StartupScreenViewTest, TheClientsScreenDrawsWhileTheHeadlessViewAnswers) {
    ClientStartupScreen client;
    // With the template present this is the tee, so each call on it reaches both the drawn screen
    // and the headless view.
    WukGame::IStartupScreenView& view = client.Create();
    client.headless().pressDelay = 0.5f;
    view.SetTitle("Unpacking");
    // The title was set through the tee, so reading it from the headless view shows that the
    // second receiver got it too.
    EXPECT_EQ(client.headless().title(), "Unpacking");
    WukGame::ReleaseConfirmBehaviour dialog(&view);
    int oks = 0;
    dialog.ShowConfirm("Download 12 MB?", true, [&] { ++oks; }, nullptr);
    Frame();
    Engine::SceneObject* box = client.screen().gameObject()->transform()->Find("ConfirmUI")->sceneObject();
    EXPECT_TRUE(box->activeSelf());
    // Update on the tee reaches the headless view, which presses the default button after its
    // delay. The limit of 40 rounds ends the loop with a failed check, not a hang, if the press
    // never comes.
    for (int i = 0; i < 40 && oks == 0; ++i) {
        Frame();
        view.Update();
    }
    EXPECT_EQ(oks, 1);
    // The press came from the headless view, yet the drawn box closes as well, because the dialog
    // reports its change through the tee to both views.
    EXPECT_FALSE(box->activeSelf());

    UIResources::SetTemplateLoader([](std::string_view) { return nullptr; });
    ClientStartupScreen bare;
    // The addresses are compared because Create must hand out the headless view itself here, not
    // the tee with an empty screen behind it.
    EXPECT_EQ(&bare.Create(), &bare.headless());
}

TEST_F(StartupScreenViewTest, AHostsOwnObjectsCarryTheStartUpScreen) {
    Engine::Testing::TemplateBuilder b("HybridRoot");
    b.Object("LoadingPannel/Title").Component("LoadingPannel/Title", "Text");
    b.Object("LoadingPannel/Progress").Component("LoadingPannel/Progress", "Slider");
    b.Object("Version").Component("Version", "Text");
    b.Object("Background1").Component("Background1", "Image");
    // The two dialogs differ only in their second button, cancel or help, so one loop builds both.
    // For "ConfirmUI" the last label path is "ConfirmUI/GoButton/ButtonCancel/Title".
    for (const std::string dialog : {"ConfirmUI", "ConfirmUIIos"}) {
        const std::string second = dialog == "ConfirmUI" ? "/GoButton/ButtonCancel" : "/GoButton/ButtonHelp";
        for (const std::string& text :
             std::vector<std::string>{"/TextTitle", "/TextContent", "/GoButton/ButtonConfirm/Title", second + "/Title"})
            b.Object(dialog + text).Component(dialog + text, "Text");
        // This loop adds components without calling Object, so it relies on the label paths above,
        // which already run through both buttons.
        for (const std::string& button : std::vector<std::string>{"/GoButton/ButtonConfirm", second})
            b.Component(dialog + button, "Image").Component(dialog + button, "Button");
    }
    b.AddToResources("Test/HybridRoot");
    Engine::SceneObject* root = UIResources::AllocSceneObject("Test/HybridRoot", nullptr);
    ASSERT_NE(root, nullptr);
    // RunByHybrid gets its view from this hook, so the hook must be in place before the call.
    WukGame::StartupHooks::CreateHybridView = [](Engine::SceneObject& r) -> std::unique_ptr<WukGame::IStartupScreenView> {
        return std::make_unique<HybridStartupScreenView>(r);
    };

    WukGame::XGameStartup* startup = WukGame::XGameStartup::RunByHybrid(root);
    ASSERT_NE(startup, nullptr);
    EXPECT_EQ(root->GetComponent<WukGame::XGameStartup>(), startup);
    EXPECT_EQ(startup->m_startScene, "SceneMain");
    // The error-level line is expected on this successful run and does not mean a failure.
    EXPECT_TRUE(log().Contains(Engine::LogType::Error, "XGameStartup.RunByHybrid."));
    EXPECT_NE(root->transform()->Find("Background1")->sceneObject()->GetComponent<WukGame::UIBackgroundImageStretch>(),
              nullptr);
    EXPECT_NE(startup->view()->FindImage("Background1"), nullptr);
    startup->ShowText("Checking for updates");
    startup->SetProgress(30, 120, false);
    // The buttons are pressed in place: a frame would start the start-up itself.
    auto press = [&](const char* path) {
        // ASSERT_NE returns from this lambda only. After a missing path the test carries on, and
        // the comparison of the answers fails as well.
        Engine::Transform* t = root->transform()->Find(path);
        ASSERT_NE(t, nullptr) << path;
        t->sceneObject()->GetComponent<Engine::Button>()->onClick.Invoke();
    };
    auto text = [&](const char* path) { return root->transform()->Find(path)->sceneObject()->GetComponent<Engine::Text>()->text(); };
    EXPECT_EQ(text("LoadingPannel/Title"), "Checking for updates");
    EXPECT_TRUE(root->transform()->Find("LoadingPannel/Progress")->sceneObject()->activeSelf());
    // Both dialogs were built active, so the view itself must have hidden this one before anything
    // was shown.
    EXPECT_FALSE(root->transform()->Find("ConfirmUI")->sceneObject()->activeSelf());

    std::vector<std::string> answers;
    startup->ShowConfirm("Download 12 MB?", true, [&] { answers.push_back("ok"); }, [&] { answers.push_back("cancel"); });
    EXPECT_TRUE(root->transform()->Find("ConfirmUI")->sceneObject()->activeSelf());
    EXPECT_EQ(text("ConfirmUI/TextContent"), "Download 12 MB?");
    press("ConfirmUI/GoButton/ButtonCancel");
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel"}));
    EXPECT_FALSE(root->transform()->Find("ConfirmUI")->sceneObject()->activeSelf());
    startup->ShowConfirmIos("New version", [&] { answers.push_back("update"); }, [&] { answers.push_back("help"); });
    // Both dialogs carry the title and the confirm label of the start-up texts.
    const WukGame::ReleaseConfirmBehaviourIos labels(nullptr);
    EXPECT_EQ(text("ConfirmUIIos/TextContent"), "New version");
    // The expected labels are read from a dialog object that has no view, so the test does not
    // depend on the wording of the start-up texts.
    EXPECT_EQ(text("ConfirmUIIos/TextTitle"), labels.title());
    EXPECT_EQ(text("ConfirmUIIos/TextTitle"), text("ConfirmUI/TextTitle"));
    EXPECT_EQ(text("ConfirmUIIos/GoButton/ButtonConfirm/Title"), labels.confirmLabel());
    EXPECT_EQ(text("ConfirmUIIos/GoButton/ButtonConfirm/Title"), text("ConfirmUI/GoButton/ButtonConfirm/Title"));
    EXPECT_EQ(text("ConfirmUIIos/GoButton/ButtonHelp/Title"), labels.helpLabel());
    press("ConfirmUIIos/GoButton/ButtonHelp");
    press("ConfirmUIIos/GoButton/ButtonConfirm");
    EXPECT_EQ(answers, (std::vector<std::string>{"cancel", "help", "update"}));
    EXPECT_TRUE(root->transform()->Find("ConfirmUIIos")->sceneObject()->activeSelf()) << "the help dialog stays";

    WukGame::StartupHooks::CreateHybridView = {};
    // A null host is refused with a null result, even though the hook has just been emptied.
    EXPECT_EQ(WukGame::XGameStartup::RunByHybrid(nullptr), nullptr);
    // The view only draws on the host's objects, so the test that allocated the root also destroys
    // it.
    Engine::Destroy(root);
}

}  // namespace
}  // namespace KyvGame::UiTest
