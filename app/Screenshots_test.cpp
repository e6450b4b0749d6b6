#include "app/Screenshots.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/RunStages.h"
#include "engine/Application.h"
#include "engine/Files.h"
#include "engine/render/Png.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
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
    for (int i = 0; i < 4; ++i) Tick(Screenshots::kStageDelay / 5);
    EXPECT_EQ(Screenshots::Written().size(), 1u);
    Tick(Screenshots::kStageDelay / 5);
    Tick(Screenshots::kStageDelay / 5);
    ASSERT_EQ(Screenshots::Written().size(), 2u);
    EXPECT_EQ(Screenshots::Written().back(), Folder() / "001-stage-main-scene.png");
    // What was shown while it waited is in the picture.
    Engine::RgbaImage picture = ReadPicture(Screenshots::Written().back());
    EXPECT_EQ(picture.At(Engine::Screen::width() / 2, Engine::Screen::height() / 2), Engine::Color32(0, 255, 0, 255));
    // Pictures still due are taken when the pictures stop.
    stages.Reach(RunStages::InGame);
    EXPECT_EQ(Screenshots::Stop(), 3u);
    EXPECT_TRUE(std::filesystem::exists(Folder() / "003-stage-in-game.png"));
}

TEST_F(ScreenshotsTest, AFolderThatCannotBeMadeIsRefused) {
    std::filesystem::path file = runRoot() / "plain-file";
    { std::ofstream(file) << "x"; }
    std::string error;
    EXPECT_FALSE(Screenshots::Start(file / "shots", error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(Screenshots::Started());
}

}  // namespace
}  // namespace KyvGame
