// Readers of outside input fed large hostile input, each at n and 10 n: the time of the larger should
// be about ten times the smaller (Google Benchmark's fitted complexity reports O(N)). At the largest
// sizes the documents outgrow the caches and the time grows faster than the work: counted with
// callgrind, the stored table and the nested tags take 9.8 and 6.5 times the instructions for ten times
// the input.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/services/DJson.h"
#include "core/services/XmlSerializeUtil.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/JsonParse.h"
#include "engine/testing/ManualClock.h"
#include "engine/ui/UI.h"
#include "platform/WukWebViewObject.h"
#include "session/login/WorldDirMgr.h"
#include "ui/framework/kit/WukText.h"

namespace {

using namespace Engine;

void StartEngine() {
    Debug::SetConsoleOutput(false);
    EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-hostile";
    config.writeLogFile = false;
    config.clock = std::make_unique<ManualClock>();
    Initialize(std::move(config));
}

template <class T>
T* UiOnCanvas() {
    SceneObject* canvas = SceneObject::Create("Canvas");
    canvas->ReplaceTransform(std::make_unique<RectTransform>());
    canvas->AddComponent<Canvas>();
    SceneObject* o = SceneObject::Create("Text");
    auto* rt = static_cast<RectTransform*>(o->ReplaceTransform(std::make_unique<RectTransform>()));
    rt->SetParent(canvas->transform(), false);
    rt->SetSizeDelta({1000, 100});
    return o->AddComponent<T>();
}

std::string Repeat(const std::string& piece, int64_t n) {
    std::string text;
    text.reserve(piece.size() * static_cast<size_t>(n));
    for (int64_t i = 0; i < n; ++i) text += piece;
    return text;
}

// n small objects in one array (the shape of an asset list, a directory, a large template).
void BM_ParseArrayOfSmallObjects(benchmark::State& state) {
    std::string text = "[";
    text += Repeat(R"({"a":1,"b":[true,null]},)", state.range(0));
    text += "{}]";
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(ParseJson(text, error));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ParseArrayOfSmallObjects)->Arg(40000)->Arg(400000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// One object of n keys read in order, then every key looked up in the stored-data tree.
void BM_StoredTableOfNValues(benchmark::State& state) {
    std::string text = "{";
    for (int64_t i = 0; i < state.range(0); ++i) text += (i ? ",\"" : "\"") + std::to_string(i) + "\":" + std::to_string(i);
    text += "}";
    WukGame::JsonImp json;
    for (auto _ : state) {
        WukGame::DJsonDataPtr tree = json.Deserialize(text);
        int64_t sum = 0;
        for (const auto& [key, value] : *tree->GetDictData()) sum += tree->GetInt64DataByKey(key);
        benchmark::DoNotOptimize(sum);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_StoredTableOfNValues)->Arg(4000)->Arg(40000)->Arg(400000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A directory of n worlds, n visited and n role worlds, none known but the last: read and chosen from.
void BM_DirectoryOfNWorlds(benchmark::State& state) {
    const int64_t n = state.range(0);
    std::string text = R"({"world_list":[)";
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string when inlined.
    for (int64_t i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        text += R"({"world_id":)";
        text += std::to_string(i);
        text += R"(,"state":"open|run"})";
    }
    text += R"(],"last_vist_worlds":[)";
    for (int64_t i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        text += std::to_string(i == n ? n : n + i);
    }
    text += R"(],"role_world_ids":[)";
    for (int64_t i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        text += R"({"world_id":)";
        text += std::to_string(n + i);
        text += R"(,"level":1})";
    }
    text += "]}";
    for (auto _ : state) {
        KyvGame::WorldDirMgr dir;
        dir.ParseDirJson(text);
        benchmark::DoNotOptimize(dir.GetLastVisitWorldId());
        benchmark::DoNotOptimize(dir.GetAllHaveRoleDataSvrInfo());
        benchmark::DoNotOptimize(dir.GetWorldIDRange(10));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_DirectoryOfNWorlds)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A text of n nested colour and size tags laid out.
void BM_NestedTextTags(benchmark::State& state) {
    StartEngine();
    Text* t = UiOnCanvas<Text>();
    const int64_t n = state.range(0);
    const std::string text = Repeat("<color=#00ff00><size=20>", n / 2) + "x" + Repeat("</size></color>", n / 2);
    for (auto _ : state) {
        t->SetText(text + (t->text().size() % 2 ? "" : " "));
        benchmark::DoNotOptimize(t->preferredWidth());
    }
    state.SetComplexityN(n);
    Shutdown();
}
BENCHMARK(BM_NestedTextTags)->Arg(1000)->Arg(10000)->Arg(100000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// n link openers that are never closed, in a text with links.
void BM_UnclosedLinks(benchmark::State& state) {
    StartEngine();
    auto* t = UiOnCanvas<WukGame::WukHyperlinkText>();
    const std::string text = Repeat("<a href=x>y", state.range(0));
    for (auto _ : state) {
        t->SetText(text + (t->text().size() % 2 ? "" : " "));
        benchmark::DoNotOptimize(t->OutputText().size());
    }
    state.SetComplexityN(state.range(0));
    Shutdown();
}
BENCHMARK(BM_UnclosedLinks)->Arg(20000)->Arg(200000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

struct Flags : WukGame::IXmlSerializable {
    int32_t level = 0;
    std::string XmlName() const override { return "Flags"; }
    void XmlFields(WukGame::XmlFieldVisitor& v) override { v.Field("level", level); }
};

// An XML element of n attributes.
void BM_XmlElementOfNAttributes(benchmark::State& state) {
    std::string doc = "<Flags level=\"1\"";
    for (int64_t i = 0; i < state.range(0); ++i) doc += " a" + std::to_string(i) + "=\"v\"";
    doc += "/>";
    for (auto _ : state) benchmark::DoNotOptimize(WukGame::XmlSerializeUtil::DeSerializeFromXml<Flags>(doc).level);
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_XmlElementOfNAttributes)->Arg(20000)->Arg(200000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

// A notice page of n bytes made of script, style and head tags that close at once: each one was
// skipped by copying the rest of the page. 262144 is the largest page the web view takes.
void BM_WebViewPageOfSkippedTags(benchmark::State& state) {
    const std::string piece = "<script></script><STYLE></style><head></head>";
    std::string page = Repeat(piece, state.range(0) / static_cast<int64_t>(piece.size()) + 1);
    page.resize(static_cast<size_t>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(WukGame::WukWebViewObject::PlainText(page).size());
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WebViewPageOfSkippedTags)
    ->Arg(int64_t(WukGame::WukWebViewObject::kMaxPageBytes) / 10)
    ->Arg(int64_t(WukGame::WukWebViewObject::kMaxPageBytes))
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
