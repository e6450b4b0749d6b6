/*
 * Times two costs of a crowded canvas: rebuilding it after a change that touches each graphic, and
 * casting one ray through a deep stack. Both benchmarks get their canvas from the same start
 * function, hang their objects under it and force one canvas update before timing, so the first
 * layout is not measured. Both shut the engine down at the end, since the start function
 * initializes it anew.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/BenchUi.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/testing/ManualClock.h"
#include "engine/ui/UI.h"

namespace {

using namespace Engine;

using BenchUi::UiObject;

// Starts the engine without checking for a running one, so the caller must call Shutdown when
// done. The raycaster is added for the raycast benchmark; the rebuild benchmark gets it as well.
SceneObject* StartWithCanvas() {
    Debug::SetConsoleOutput(false);
    EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-ui";
    config.writeLogFile = false;
    config.clock = std::make_unique<ManualClock>();
    Initialize(std::move(config));
    SceneObject* canvas = UiObject("Canvas", nullptr, {100, 100}, {});
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<GraphicRaycaster>();
    return canvas;
}

// The canvas step after a change that dirties every graphic of a window of 250 texts and 250 images
// (a resize of the panel they stretch over).
void BM_RebuildCanvasOf500TextsAndImages(benchmark::State& state) {
    SceneObject* canvas = StartWithCanvas();
    SceneObject* panel = UiObject("Panel", canvas, {1000, 700}, {});
    auto* prt = static_cast<RectTransform*>(panel->transform());
    for (int i = 0; i < 250; ++i) {
        // Lays the pairs out in ten columns; i / 10 is an integer division. For i = 123, column 3
        // and row 12 give x = 270 - 450 = -180 and y = 300 - 300 = 0.
        Vector2 pos{float(i % 10) * 90 - 450, float(i / 10) * 25 - 300};
        SceneObject* row = UiObject("Row", panel, {0, 0}, {});
        auto* rrt = static_cast<RectTransform*>(row->transform());
        // Anchors from corner to corner with a zero size make the row stretch over the panel, so a
        // new panel width reaches each row.
        rrt->SetAnchorMin({0, 0});
        rrt->SetAnchorMax({1, 1});
        SceneObject* img = UiObject("Icon", row, {20, 20}, pos);
        img->AddComponent<Image>();
        SceneObject* txt = UiObject("Label", row, {60, 20}, pos + Vector2(40, 0));
        Text* t = txt->AddComponent<Text>();
        t->SetFontSize(14);
        t->SetText("Item " + std::to_string(i) + " <color=#ffcc00>x9</color>");
        static_cast<RectTransform*>(txt->transform())->SetAnchorMax({0.5f, 0.5f});
    }
    Canvas::ForceUpdateCanvases();
    // Collected once, outside the loop, so the search through the hierarchy is not timed. It finds
    // the images and the texts alike, as both are graphics.
    std::vector<Graphic*> graphics = panel->GetComponentsInChildren<Graphic>();
    float w = 1000;
    for (auto _ : state) {
        // A change every graphic sees (a resize of the panel moves them; a new colour dirties them all).
        w = w == 1000 ? 1001 : 1000;
        // The width flips between 1000 and 1001, so no round sets the value that is already there.
        // The first round sets 1001.
        prt->SetSizeDelta({w, 700});
        // The colour follows the width and so flips too: slightly yellow at 1001, white at 1000. A
        // colour equal to the last one would be no change.
        for (Graphic* g : graphics) g->SetColor(w == 1000 ? Color::white() : Color(1, 1, 0.9f, 1));
        Canvas::ForceUpdateCanvases();
    }
    state.SetItemsProcessed(state.iterations() * 500);
    Shutdown();
}
BENCHMARK(BM_RebuildCanvasOf500TextsAndImages)->Unit(benchmark::kMicrosecond);

// One raycast through 1,000 overlapping graphics of one canvas.
void BM_RaycastThrough1000Graphics(benchmark::State& state) {
    SceneObject* canvas = StartWithCanvas();
    SceneObject* es = SceneObject::Create("EventSystem");
    EventSystem* system = es->AddComponent<EventSystem>();
    for (int i = 0; i < 1000; ++i) {
        // Offsets run from 0 to 39 across and 0 to 24 up, far less than the 200 by 200 size, so
        // the squares share a large common area.
        SceneObject* o = UiObject("G", canvas, {200, 200}, {float(i % 40), float(i / 40)});
        o->AddComponent<Image>();
    }
    Canvas::ForceUpdateCanvases();
    PointerEventData data;
    data.position = {667, 375};
    // Kept outside the loop, so its storage can be reused from one raycast to the next.
    std::vector<RaycastResult> hits;
    for (auto _ : state) {
        system->RaycastAll(data, hits);
        benchmark::DoNotOptimize(hits.data());
    }
    // Shows how many graphics the last raycast met. A pointer position beside the stack would give
    // 0 here and a time that says little.
    state.counters["hits"] = static_cast<double>(hits.size());
    Shutdown();
}
BENCHMARK(BM_RaycastThrough1000Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace
