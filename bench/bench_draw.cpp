/*
 * Builds one window's UI tree once, then times repeated calls of CaptureScreen over it. The engine
 * starts with a manual clock and no log file, and the screen is set to the size of the background.
 * Each later object hangs under the canvas, so the one canvas update before the loop covers the
 * whole tree. Nothing in the tree changes while the timer runs.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchUi.h"
#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/render/CanvasPainter.h"
#include "engine/testing/ManualClock.h"
#include "engine/ui/UI.h"

namespace {

using namespace Engine;

using BenchUi::UiObject;

// A picture of one full-screen window at 1334 x 750: a background, a half-transparent panel, a masked
// list of 30 rows (an icon, a textured frame and a line of Chinese text each) and 8 buttons with labels.
void BM_DrawFullScreenWindow(benchmark::State& state) {
    Debug::SetConsoleOutput(false);
    EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-draw";
    config.writeLogFile = false;
    config.clock = std::make_unique<ManualClock>();
    Initialize(std::move(config));
    Screen::SetResolution(1334, 750);
    SceneObject* canvas = UiObject("Canvas", nullptr, {100, 100}, {});
    canvas->AddComponent<Canvas>();
    UiObject("Background", canvas, {1334, 750}, {})->AddComponent<Image>()->SetColor(Color(0.15f, 0.2f, 0.3f));
    SceneObject* panel = UiObject("Panel", canvas, {1100, 640}, {});
    panel->AddComponent<Image>()->SetColor(Color(0, 0, 0, 0.6f));
    SceneObject* list = UiObject("List", panel, {700, 560}, {-150, 0});
    list->AddComponent<RectMask2D>();
    Texture2D* frame = Texture2D::Create(8, 8, "frame");
    std::vector<Color32> texels(64, Color32(200, 170, 90, 255));
    for (int i = 9; i < 55; ++i) texels[static_cast<size_t>(i)] = Color32(60, 50, 40, 200);
    frame->SetPixels32(texels);
    // The last argument is a border of 2 on each side, which leaves a 4 x 4 middle of the 8 x 8
    // texture for the sliced images below.
    Sprite* frameSprite = Sprite::Create(frame, {0, 0, 8, 8}, {0.5f, 0.5f}, 100, {2, 2, 2, 2});
    for (int i = 0; i < 30; ++i) {
        // Rows are 80 high at a step of 90: row 0 sits at 250 and row 29 at -2360. They span far
        // more than the 560-high list, so most of them fall outside its mask.
        SceneObject* row = UiObject("Row", list, {680, 80}, {0, 250 - 90.0f * float(i)});
        auto* bg = row->AddComponent<Image>();
        bg->SetSprite(frameSprite);
        bg->SetType(Image::Type::Sliced);
        UiObject("Icon", row, {64, 64}, {-300, 0})->AddComponent<Image>()->SetColor(Color(0.9f, 0.5f, 0.2f));
        Text* t = UiObject("Name", row, {520, 40}, {40, 0})->AddComponent<Text>();
        t->SetFontSize(26);
        // The numbers make each row's string different: row 0 carries 1 and 30, row 29 carries 30
        // and 59.
        t->SetText("英雄 " + std::to_string(i + 1) + " 等级 <color=#ffcc00>" + std::to_string(30 + i) + "</color> 战力 12345");
    }
    for (int i = 0; i < 8; ++i) {
        // The step of 68 leaves 8 between buttons 60 high, from 240 down to -236.
        SceneObject* button = UiObject("Button", panel, {200, 60}, {400, 240 - 68.0f * float(i)});
        button->AddComponent<Image>()->SetColor(Color(0.3f, 0.6f, 0.9f));
        Text* label = UiObject("Label", button, {200, 60}, {})->AddComponent<Text>();
        label->SetFontSize(28);
        label->SetAlignment(TextAnchor::MiddleCenter);
        label->SetText("按钮 " + std::to_string(i + 1));
    }
    // Done before the loop, so the first canvas update is not counted in the first picture's time.
    Canvas::ForceUpdateCanvases();
    for (auto _ : state) {
        RgbaImage picture = CaptureScreen();
        benchmark::DoNotOptimize(picture.pixels.data());
    }
    Shutdown();
}
BENCHMARK(BM_DrawFullScreenWindow)->Unit(benchmark::kMillisecond);

}  // namespace
