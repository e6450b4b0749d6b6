/*
 * Runs the download screen against simulated downloaders and unpacks a small expansion file. The
 * screen tests add the behaviour to a scene object, advance frames and compare the screen's kept
 * state with what the downloader should have caused. One of them also records what reaches a view
 * and presses the button through it. The unpack test replaces the downloader with one that only
 * names a prepared zip.
 */
#include "startup/release/ObbDownBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/Scene.h"
#include "startup/release/StartupTestFixture.h"
#include "tools/updatesite/ArchiveWriter.h"

namespace WukGame::Testing {
namespace {

class ObbScreenTest : public StartupFixture {};

TEST_F(ObbScreenTest, EmptyDownloaderOffersTheStartButton) {
    auto* screen = Engine::SceneObject::Create("obb")->AddComponent<ObbDownBehaviour>();
    // Four frames cover Start and the two frames the status routine waits before it first reads
    // the state.
    RunFrames(4);
    EXPECT_TRUE(screen->buttonShown());
    EXPECT_EQ(screen->buttonLabel(), "开始");
}

TEST_F(ObbScreenTest, SimulatedDownloadRunsToTheStartupScene) {
    // Installed before the behaviour is added, because its Start fetches the interface pointer
    // once and keeps it.
    ObbMgr::Instance().SetObbInterface(std::make_unique<EditorObbImp>());
    Engine::SceneObject* go = Engine::SceneObject::Create("obb");
    auto* screen = go->AddComponent<ObbDownBehaviour>();
    RunFrames(4);
    EXPECT_EQ(screen->buttonLabel(), "暂停");
    EXPECT_EQ(screen->messageBox().content(), "STATE_CONNECTING");
    // 420 ticks of 1/60 s are seven simulated seconds, enough to be in the middle of the transfer.
    // The five further seconds below reach completion and the scene change.
    for (int i = 0; i < 60 * 7; ++i) Tick(1.0f / 60.0f);
    EXPECT_GT(screen->progress(), 0.0f);
    // The speed is written as the texts write numbers: 100, not 100.000000.
    EXPECT_NE(screen->messageBox().content().find("/9.537M 100KB/s"), std::string::npos) << screen->messageBox().content();
    for (int i = 0; i < 60 * 5; ++i) Tick(1.0f / 60.0f);
    EXPECT_EQ(Engine::SceneManager::GetActiveScene()->name(), "SceneRelease");
}

// Records what the download screen draws; the message box draws on the headless start-up view.
class RecordingDownloadView : public IDownloadScreenView {
public:
    // Lives outside the view because the screen owns the view. The test's Drawn must outlast the
    // view, which holds a reference to it.
    struct Drawn {
        std::string title, button;
        float progress = -1;
        bool buttonShown = false;
        std::function<void()> press;
    };
    explicit RecordingDownloadView(Drawn& drawn) : m_drawn(drawn) {}
    void SetTitle(const std::string& text) override { m_drawn.title = text; }
    void SetProgress(float value) override { m_drawn.progress = value; }
    void SetButton(bool shown, const std::string& label, std::function<void()> onClick) override {
        m_drawn.buttonShown = shown;
        m_drawn.button = label;
        m_drawn.press = std::move(onClick);
    }
    IStartupScreenView* MessageBoxView() override { return &m_box; }
    HeadlessStartupView m_box;

private:
    Drawn& m_drawn;
};

TEST_F(ObbScreenTest, TheClientsScreenDrawsTheDownloadAndItsButtonDrivesIt) {
    RecordingDownloadView::Drawn drawn;
    DownloadUIBase::CreateView = [&drawn] { return std::make_unique<RecordingDownloadView>(drawn); };
    ObbMgr::Instance().SetObbInterface(std::make_unique<EditorObbImp>());
    auto* screen = Engine::SceneObject::Create("obb")->AddComponent<ObbDownBehaviour>();
    RunFrames(4);
    // Start has already used the factory. It is static and captures a local, so it is cleared
    // before any ASSERT can leave the test.
    DownloadUIBase::CreateView = {};
    ASSERT_NE(screen->view(), nullptr);
    EXPECT_TRUE(drawn.buttonShown);
    EXPECT_EQ(drawn.button, "暂停");
    // The message box draws on the view's dialog.
    EXPECT_TRUE(log().Contains("start-up dialog: STATE_CONNECTING")) << log().Text();
    // Pause through the drawn button: the screen offers to resume.
    ASSERT_TRUE(drawn.press);
    // Goes through the screen's forwarder to PauseDownload and restarts the status routine, hence
    // the frames that follow.
    drawn.press();
    RunFrames(4);
    EXPECT_EQ(screen->messageBox().content(), "STATE_PAUSED_BY_REQUEST");
    EXPECT_EQ(drawn.button, screen->buttonLabel());
    EXPECT_NE(drawn.button, "暂停");
    // Resumed, the download runs for five seconds.
    drawn.press();
    // Three seconds stop short of the end, so the screen still exists and shows a partial value.
    for (int i = 0; i < 60 * 3; ++i) Tick(1.0f / 60.0f);
    EXPECT_GT(drawn.progress, 0.0f);
    EXPECT_EQ(drawn.progress, screen->progress());
    EXPECT_EQ(drawn.title, screen->title());
    EXPECT_NE(drawn.title.find('%'), std::string::npos) << drawn.title;
}

TEST_F(ObbScreenTest, UnpackWritesSafeEntriesOnly) {
    // Overrides only the path and ignores the version number, so the unpacking reads the zip
    // written below.
    struct Fixed : EmptyObbImp {
        std::string path;
        std::string GetMainObbFilePath(int) override { return path; }
    };
    auto imp = std::make_unique<Fixed>();
    imp->path = DataDir() + "/main.obb";
    ObbMgr::Instance().SetObbInterface(std::move(imp));
    // One entry under the assets folder, one that climbs out with "..", and one in a plain
    // subfolder, placed so that a refusal in the middle must not stop the rest.
    auto zip = Tools::WriteZip({{"assets/ab/x.ab", {'x'}}, {"../evil.ab", {'e'}}, {"sub/y.ab", {'y'}}});
    ASSERT_TRUE(Engine::Files::WriteAllBytes(DataDir() + "/main.obb", *zip));
    AssetBundleUtil::SetExternAssetBundleDir(ExternDir());
    auto* host = Engine::SceneObject::Create("host")->AddComponent<KyvGame::RoutineBehaviour>();
    // The null argument covers unpacking without a start-up screen to report to.
    Engine::RoutineHandle h = host->StartRoutine(ObbMgr::Instance().DecompressAllObb(nullptr));
    ASSERT_TRUE(RunUntil([&] { return !h.IsRunning(); }, 10));
    // The "assets/ab/" part is gone from the written path, while "sub/" is kept.
    EXPECT_EQ(ExternText("x.ab"), "x");
    EXPECT_EQ(ExternText("sub/y.ab"), "y");
    EXPECT_FALSE(Engine::Files::Exists(DataDir() + "/StreamingAssets/evil.ab"));
    EXPECT_TRUE(log().Contains("expansion file entry refused: ../evil.ab"));
}

}  // namespace
}  // namespace WukGame::Testing
