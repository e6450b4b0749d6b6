#include "app/Screenshots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "app/RunStages.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/FrameHooks.h"
#include "engine/Files.h"
#include "engine/render/Png.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/PlantedFiles.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UI.h"

namespace KyvGame {
namespace {

class ScreenshotsTest : public Engine::Testing::EngineFixture {
protected:
    void TearDown() override {
        Screenshots::Stop();
        EngineFixture::TearDown();
    }
    std::filesystem::path Folder() const { return runRoot() / "shots"; }
};

Engine::RgbaImage ReadPicture(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    Engine::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Engine::RgbaImage picture;
    EXPECT_TRUE(Engine::DecodePng(bytes, picture)) << path;
    return picture;
}

TEST_F(ScreenshotsTest, PicturesAreNumberedNamedAndShowTheScreenNow) {
    EXPECT_TRUE(Screenshots::Take("before start").empty());
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    Engine::SceneObject* canvas = Engine::Testing::CreateCanvas();
    // Not built yet: the picture builds the meshes first.
    Engine::Testing::CreateUi<Engine::Image>("Panel", canvas, {100, 100})->SetColor(Engine::Color(1, 0, 0));
    std::filesystem::path first = Screenshots::TakeWindow("HeroListUI");
    EXPECT_EQ(first.filename(), "001-window-HeroListUI.png");
    Engine::RgbaImage picture = ReadPicture(first);
    ASSERT_EQ(picture.width, Engine::Screen::width());
    ASSERT_EQ(picture.height, Engine::Screen::height());
    EXPECT_EQ(picture.At(Engine::Screen::width() / 2, Engine::Screen::height() / 2), Engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(picture.At(0, 0), Engine::Color32(0, 0, 0, 255));
    // Names cannot leave the folder.
    EXPECT_EQ(Screenshots::Take("../../etc/x y").filename(), "002-.._.._etc_x-y.png");
}

TEST_F(ScreenshotsTest, StagePicturesWaitForTheScreenToSettle) {
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    RunStages stages;
    stages.SetOnReach([](RunStages::Stage s) { Screenshots::TakeStage(RunStages::Name(s)); });
    stages.Reach(RunStages::MainScene);
    stages.Reach(RunStages::MainScene);
    // A window taken meanwhile comes after the stage in the numbering.
    EXPECT_EQ(Screenshots::TakeWindow("Popup").filename(), "002-window-Popup.png");
    Engine::SceneObject* canvas = Engine::Testing::CreateCanvas();
    Engine::Testing::CreateUi<Engine::Image>("Late", canvas, {100, 100})->SetColor(Engine::Color(0, 1, 0));
    // The wait is counted in frames (from the frame after the one it was reached in): long frames do
    // not bring the picture sooner.
    for (int i = 0; i < Screenshots::kStageDelayFrames; ++i) Tick(2.0f);
    EXPECT_EQ(Screenshots::Written().size(), 1u);
    Tick(0.001f);
    ASSERT_EQ(Screenshots::Written().size(), 2u);
    EXPECT_EQ(Screenshots::Written().back(), Folder() / "001-stage-main-scene.png");
    // What was shown while it waited is in the picture.
    Engine::RgbaImage picture = ReadPicture(Screenshots::Written().back());
    EXPECT_EQ(picture.At(Engine::Screen::width() / 2, Engine::Screen::height() / 2), Engine::Color32(0, 255, 0, 255));
    // A stage pictured without a delay is written at the end of the frame it was reached in.
    Screenshots::TakeStage("start-up", 0);
    Tick(0.001f);
    ASSERT_EQ(Screenshots::Written().size(), 3u);
    EXPECT_EQ(Screenshots::Written().back(), Folder() / "003-stage-start-up.png");
    // Pictures still due are taken when the pictures stop.
    stages.Reach(RunStages::InGame);
    EXPECT_EQ(Screenshots::Stop(), 4u);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "004-stage-in-game.png"));
}

TEST_F(ScreenshotsTest, EachWindowOpenedHasOnePictureAndTheIndexListsThemInOrder) {
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    int64_t frame = 0;
    // The world under the canvases: its red tells the frame it was drawn at.
    Screenshots::SetWorldPainter([&frame](Engine::RgbaImage& p) {
        for (int y = 0; y < p.height; ++y)
            for (int x = 0; x < p.width; ++x) p.Set(x, y, {static_cast<uint8_t>(frame), 0, 255, 255});
        return true;
    });
    Engine::Debug::Log("tour: press the heroes");
    Screenshots::WindowCreated("HeroListUI");
    EXPECT_TRUE(Screenshots::Due());
    Tick(0.01f);
    ASSERT_EQ(Screenshots::Written().size(), 1u);
    // The tour's own picture of the window takes the place of the one taken at its creation; a second
    // one (another page) is a picture of its own.
    Engine::Debug::Log("tour: the plan page");
    // Lines that come with the server's answers fall anywhere between the steps: they are not quoted.
    Engine::Debug::Log("load BindText failed");
    Engine::Debug::Log("WARNING|1.5|26-12-29 11:32:01|world chat lines 2 -> 3");
    EXPECT_EQ(Screenshots::TakeWindow("HeroListUI").filename(), "001-window-HeroListUI.png");
    EXPECT_EQ(Screenshots::TakeWindow("HeroListUI").filename(), "002-window-HeroListUI.png");
    // A window opened inside a step has its picture though the tour takes another.
    Screenshots::WindowCreated("RewardPopup");
    Engine::Debug::Log("tour: opened <ShopUI> & more");
    EXPECT_EQ(Screenshots::TakeWindow("ShopUI").filename(), "004-window-ShopUI.png");
    // The logger's times before a line are left out.
    Engine::Debug::Log("WARNING|1.469|26-12-29 11:32:00|player: result 3|4");
    EXPECT_EQ(Screenshots::TakeWindow("MailUI").filename(), "005-window-MailUI.png");
    Tick(0.01f);
    EXPECT_EQ(Screenshots::Written().size(), 5u);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "003-window-RewardPopup.png"));
    EXPECT_EQ(ReadPicture(Folder() / "004-window-ShopUI.png").At(0, 0), Engine::Color32(0, 0, 255, 255));
    // A span's picture is the one held nearest its middle, numbered at its end.
    Screenshots::BeginSpan("battle-middle", [&frame] { return frame; });
    for (frame = 0; frame <= 200; ++frame) Tick(0.01f);
    frame = 200;
    Screenshots::EndSpan();
    ASSERT_EQ(Screenshots::Written().size(), 6u);
    EXPECT_EQ(Screenshots::Written().back().filename(), "006-stage-battle-middle.png");
    EXPECT_NEAR(ReadPicture(Screenshots::Written().back()).At(0, 0).r, 100, 16);
    Screenshots::SetWorldPainter(nullptr);
    EXPECT_EQ(Screenshots::Stop(), 6u);
    std::ifstream in(Folder() / Screenshots::kIndexPage);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = 0;
    for (const char* piece : {"001-window-HeroListUI.png", "tour: the plan page", "002-window-HeroListUI.png", "003-window-RewardPopup.png",
                              "004-window-ShopUI.png", "005-window-MailUI.png", "WARNING|player: result 3|4", "006-stage-battle-middle.png"}) {
        size_t found = page.find(piece, at);
        ASSERT_NE(found, std::string::npos) << piece;
        at = found;
    }
    // The replaced picture's line went with it; lines are shown as text.
    EXPECT_EQ(page.find("tour: press the heroes"), std::string::npos);
    EXPECT_EQ(page.find("11:32:00"), std::string::npos);
    EXPECT_EQ(page.find("BindText"), std::string::npos);
    EXPECT_EQ(page.find("world chat lines"), std::string::npos);
    EXPECT_EQ(page.find("<ShopUI>"), std::string::npos);
    EXPECT_NE(page.find("tour: opened &lt;ShopUI&gt; &amp; more"), std::string::npos);
}

TEST_F(ScreenshotsTest, AWindowsPictureWaitsForItsListsBoundedByAFrameLimit) {
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    Engine::SceneObject* canvas = Engine::Testing::CreateCanvas();
    Engine::Image* cell = Engine::Testing::CreateUi<Engine::Image>("Cell", canvas, {100, 100});
    cell->SetColor(Engine::Color(0, 1, 0));
    cell->sceneObject()->SetActive(false);
    // The window's one list: empty, then its cells come one a frame.
    std::vector<int> rows{0};
    Screenshots::WindowCreated("BagSystemUI", Screenshots::SteadyLists([&rows] { return std::optional<std::vector<int>>(rows); }));
    for (int i = 0; i < 5; ++i) Tick(0.01f);
    // The player holds still while it waits.
    EXPECT_TRUE(Screenshots::Due());
    cell->sceneObject()->SetActive(true);
    for (int n = 1; n <= 3; ++n) {
        rows = {n};
        Tick(0.01f);
    }
    // Then steady for a few frames.
    for (int i = 0; i < Screenshots::kSteadyFrames - 1; ++i) Tick(0.01f);
    EXPECT_TRUE(Screenshots::Written().empty());
    Tick(0.01f);
    ASSERT_EQ(Screenshots::Written().size(), 1u);
    EXPECT_FALSE(Screenshots::Due());
    const int cx = Engine::Screen::width() / 2, cy = Engine::Screen::height() / 2;
    EXPECT_EQ(ReadPicture(Screenshots::Written().back()).At(cx, cy), Engine::Color32(0, 255, 0, 255));
    // A list that never fills is pictured as it stands after the limit.
    Screenshots::WindowCreated("MailUI", Screenshots::SteadyLists([] { return std::optional<std::vector<int>>(std::vector<int>{0}); }));
    for (int i = 0; i < Screenshots::kSettleFrames; ++i) Tick(0.01f);
    EXPECT_EQ(Screenshots::Written().size(), 1u);
    Tick(0.01f);
    ASSERT_EQ(Screenshots::Written().size(), 2u);
    EXPECT_EQ(Screenshots::Written().back().filename(), "002-window-MailUI.png");
    // A window that went is pictured at once.
    Screenshots::WindowCreated("TipUI", Screenshots::SteadyLists([] { return std::optional<std::vector<int>>(); }));
    Tick(0.01f);
    EXPECT_EQ(Screenshots::Written().size(), 3u);
    // One that closed before its picture, having shown nothing, is not pictured, now or at the stop.
    bool open = true;
    Screenshots::WindowCreated("DrawCardDisplayHeroUI", Screenshots::SteadyLists([] { return std::optional<std::vector<int>>(std::vector<int>{0}); }),
                               [&open] { return !open; });
    Tick(0.01f);
    open = false;
    Tick(0.01f);
    Screenshots::WindowCreated("GetRewardUI", Screenshots::SteadyLists([] { return std::optional<std::vector<int>>(std::vector<int>{0}); }),
                               [&open] { return !open; });
    Screenshots::Stop();
    EXPECT_TRUE(std::filesystem::exists(Folder() / "003-window-TipUI.png"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "004-window-DrawCardDisplayHeroUI.png"));
    EXPECT_FALSE(std::filesystem::exists(Folder() / "005-window-GetRewardUI.png"));
}

TEST_F(ScreenshotsTest, TheIndexMasksThePortsOfLoopbackAddresses) {
    struct Case {
        const char* logged;
        const char* listed;
    } cases[] = {
        {"WARNING|1.2|26-12-30 05:43:56|player: connect server[127.0.0.1:33761]...", "WARNING|player: connect server[127.0.0.1:&lt;port&gt;]..."},
        {"page: GET http://localhost:8080/version, then https://[::1]:4431/x", "page: GET http://localhost:&lt;port&gt;/version, then https://[::1]:&lt;port&gt;/x"},
        // Times, ratios and numbers that are no address stay.
        {"tour: at 12:30:15, 10.5:30, 1.2.3.4.5:80 and 127.0.0.1:1234567", "tour: at 12:30:15, 10.5:30, 1.2.3.4.5:80 and 127.0.0.1:1234567"},
        {"stage login: ends with 10.0.0.2:", "stage login: ends with 10.0.0.2:"},
    };
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    for (const Case& c : cases) {
        Engine::Debug::Log(c.logged);
        Screenshots::Take("line");
    }
    Screenshots::Stop();
    std::ifstream in(Folder() / Screenshots::kIndexPage);
    const std::string page((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const Case& c : cases) EXPECT_NE(page.find(std::string("<code>") + c.listed + "</code>"), std::string::npos) << c.listed;
}

TEST_F(ScreenshotsTest, APictureShowsWhatMovesPosedAtRestAndPutsItBack) {
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    Engine::SceneObject* canvas = Engine::Testing::CreateCanvas();
    Engine::Image* panel = Engine::Testing::CreateUi<Engine::Image>("Popping", canvas, {100, 100});
    panel->SetColor(Engine::Color(0, 1, 0));
    panel->transform()->SetLocalScale({0.1f, 0.1f, 0.1f});
    int posed = 0;
    Screenshots::SetPoser([&]() -> std::function<void()> {
        ++posed;
        panel->transform()->SetLocalScale({1, 1, 1});
        return [panel] { panel->transform()->SetLocalScale({0.1f, 0.1f, 0.1f}); };
    });
    const Engine::RgbaImage picture = ReadPicture(Screenshots::Take("popping"));
    Screenshots::SetPoser(nullptr);
    EXPECT_EQ(posed, 1);
    // 100 pixels across at rest, not 10.
    const int cx = Engine::Screen::width() / 2, cy = Engine::Screen::height() / 2;
    EXPECT_EQ(picture.At(cx + 40, cy), Engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(panel->transform()->localScale().x, 0.1f);
}

// A window popping in on the real clock, pictured at a given frame of the main loop whose frames take
// as long as the machine makes them: on frame time the same bytes however long each frame took.
TEST_F(ScreenshotsTest, OnFrameTimeTheSamePictureComesOfFramesOfAnyLength) {
    auto picture = [this](Engine::FrameTime frameTime, double slowFrame) {
        TearDown();
        SetUp();
        Engine::Application::SetTargetFrameRate(30);
        std::string error;
        EXPECT_TRUE(Screenshots::Start(Folder(), error)) << error;
        Engine::SceneObject* canvas = Engine::Testing::CreateCanvas();
        Engine::Image* panel = Engine::Testing::CreateUi<Engine::Image>("Popping", canvas, {400, 300});
        panel->SetColor(Engine::Color(0, 1, 0));
        panel->transform()->SetLocalScale({0.5f, 0.5f, 0.5f});
        Engine::Tweens::LocalScale(panel->transform(), {1, 1, 1}, 1.0f).SetUpdate(true);
        int frames = 0;
        std::filesystem::path taken;
        Engine::AddFrameHook(Engine::FrameStage::Canvas, [&] {
            // Every third frame is slow.
            clock().Advance(++frames % 3 == 0 ? slowFrame : 1.0 / 30);
            if (frames == 12) {
                taken = Screenshots::Take("popping");
                Engine::Application::Quit();
            }
        });
        Engine::RunMainLoop(frameTime);
        std::ifstream in(taken, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    };
    const std::string fast = picture(Engine::FrameTime::Fixed, 1.0 / 30);
    ASSERT_FALSE(fast.empty());
    EXPECT_EQ(picture(Engine::FrameTime::Fixed, 0.2), fast);
    // On the clock's time the slow frames move the pop further.
    EXPECT_NE(picture(Engine::FrameTime::Measured, 0.2), fast);
}

// A picture and the index are written whatever stands at the temporary names they were once written
// under, and what stands there is left as it was.
TEST_F(ScreenshotsTest, PicturesAreWrittenWhateverStandsAtTheirOldTemporaryNames) {
    using Engine::Testing::Planted;
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    const std::filesystem::path victim = runRoot() / "victim.txt";
    Engine::Testing::PutText(victim, "victim");
    int number = 0;
    for (Planted kind : Engine::Testing::kPlantedKinds) {
        const std::string what = Engine::Testing::PlantedName(kind);
        char name[32];
        std::snprintf(name, sizeof name, "%03d-shot.png.part", ++number);
        const std::filesystem::path temp = Folder() / name;
        ASSERT_TRUE(Engine::Testing::Plant(kind, temp, victim)) << what;
        std::filesystem::path shot;
        EXPECT_FALSE(Engine::Testing::BlocksOn(temp, [&] { shot = Screenshots::Take("shot"); })) << what;
        ASSERT_FALSE(shot.empty()) << what;
        ASSERT_TRUE(std::filesystem::is_regular_file(shot)) << what;
        EXPECT_EQ(ReadPicture(shot).width, Engine::Screen::width()) << what;
        EXPECT_EQ(Engine::Testing::FileText(victim), "victim") << what;
        EXPECT_TRUE(Engine::Testing::StillPlanted(kind, temp)) << what;
    }
    const std::filesystem::path index = Folder() / Screenshots::kIndexPage;
    std::filesystem::path victimIndex = runRoot() / "victim-index.html";
    Engine::Testing::PutText(victimIndex, "victim");
    std::filesystem::create_hard_link(victimIndex, index);
    Screenshots::Stop();
    EXPECT_EQ(Engine::Testing::FileText(victimIndex), "victim");
    EXPECT_NE(Engine::Testing::FileText(index).find("4 pictures"), std::string::npos);
}

TEST_F(ScreenshotsTest, AFolderThatCannotBeMadeIsRefused) {
    std::filesystem::path file = runRoot() / "plain-file";
    { std::ofstream(file) << "x"; }
    std::string error;
    EXPECT_FALSE(Screenshots::Start(file / "shots", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Screenshots::Started());
}

TEST_F(ScreenshotsTest, APictureThatCannotBeWrittenLeavesNoFile) {
    std::string error;
    ASSERT_TRUE(Screenshots::Start(Folder(), error)) << error;
    // A folder where the picture would go: the picture cannot take its place.
    std::filesystem::create_directories(Folder() / "001-blocked.png" / "inside");
    EXPECT_TRUE(Screenshots::Take("blocked").empty());
    EXPECT_TRUE(Screenshots::Written().empty());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(Folder())) names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"001-blocked.png"});
    EXPECT_TRUE(std::filesystem::is_directory(Folder() / "001-blocked.png"));
    // A picture of nothing cannot be encoded: no empty file takes its place.
    const int width = Engine::Screen::width(), height = Engine::Screen::height();
    Engine::Screen::SetResolution(0, 0);
    EXPECT_TRUE(Screenshots::Take("nothing").empty());
    Engine::Screen::SetResolution(width, height);
    EXPECT_FALSE(std::filesystem::exists(Folder() / "002-nothing.png"));
    // The next picture is written as usual.
    EXPECT_EQ(Screenshots::Take("next").filename(), "003-next.png");
}

}  // namespace
}  // namespace KyvGame
