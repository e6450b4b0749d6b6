/*
 * Measures three engine costs: a frame over many behaviours, parsing a template document from text
 * or CBOR, and instantiating a loaded template. The frame and instantiate runs start the engine
 * through one helper, which also registers the behaviour type they use. The parse and instantiate
 * runs share one generated document, so their figures describe the same tree. Parsing needs no
 * running engine and starts none.
 */
#include <benchmark/benchmark.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/Debug.h"
#include "engine/Engine.h"
#include "engine/Fields.h"
#include "engine/JsonParse.h"
#include "engine/SceneObject.h"
#include "engine/Template.h"
#include "engine/testing/ManualClock.h"

namespace {

class Spinner : public Engine::Behaviour {
    ENGINE_OBJECT(Spinner, Engine::Behaviour)
public:
    Engine::Ref<Engine::SceneObject> link;
    int ticks = 0;

protected:
    // Kept to one increment, so the frame time is mostly the engine's own work of reaching each
    // behaviour.
    void Update() override { ++ticks; }
};

void StartEngine() {
    Engine::Debug::SetConsoleOutput(false);
    Engine::EngineConfig config;
    config.runRoot = std::filesystem::temp_directory_path() / "bench-engine";
    config.writeLogFile = false;
    config.clock = std::make_unique<Engine::ManualClock>();
    Engine::Initialize(std::move(config));
    // Templates name the component by this string, and "link" is the key that TreeDocument writes,
    // so both must match the document. Without the registration the template's components would
    // have no type to refer to.
    Engine::RegisterType<Spinner>("Bench.Spinner").Field("link", &Spinner::link);
}

// One frame of a scene with 10,000 active objects, each with one Update behaviour.
void BM_FrameWith10000Behaviours(benchmark::State& state) {
    StartEngine();
    for (int i = 0; i < 10000; ++i) Engine::SceneObject::Create("o")->AddComponent<Spinner>();
    // Left outside the loop, so one-off work of the first frame is not timed.
    Engine::Tick(1.0f / 60);  // Start runs once
    for (auto _ : state) Engine::Tick(1.0f / 60);
    state.SetItemsProcessed(state.iterations() * 10000);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWith10000Behaviours)->Unit(benchmark::kMicrosecond);

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string when inlined.
std::string Numbered(const char* prefix, int i) {
    std::string name(prefix);
    name += std::to_string(i);
    return name;
}

// A 200-object template with a component and a reference on each object.
nlohmann::json TreeDocument() {
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    for (int i = 0; i < 19; ++i) {
        nlohmann::json group = {{"name", Numbered("g", i)}, {"children", nlohmann::json::array()}};
        // Leaf names n0 to n8 repeat in every group, but group names are unique, so each leaf's
        // link names exactly one object, its own group.
        for (int j = 0; j < 9; ++j)
            group["children"].push_back(
                {{"name", Numbered("n", j)},
                 {"components", {{{"type", "Bench.Spinner"}, {"link", {{"$ref", Numbered("g", i)}}}}}}});
        // The outer braces make an array of one component, and the inner key and value pairs make
        // its object.
        group["components"] = {{{"type", "Bench.Spinner"}, {"link", {{"$ref", ""}}}}};
        root["children"].push_back(group);
    }
    return {{"format", "template/1"}, {"root", root}};
}

// Reading that template's document from its text (loose files) and from CBOR (packed bundles).
void BM_ParseTemplateDocument(benchmark::State& state) {
    const bool cbor = state.range(0) == 1;
    const nlohmann::json doc = TreeDocument();
    const std::string text = doc.dump();
    // Both encodings are made up front from the same document, so the two runs differ only in the
    // format read.
    const std::vector<uint8_t> binary = nlohmann::json::to_cbor(doc);
    std::string error;
    for (auto _ : state) {
        auto parsed = cbor ? Engine::ParseCbor(binary, error) : Engine::ParseJson(text, error);
        if (!parsed) {
            state.SkipWithError("the document did not parse");
            return;
        }
        benchmark::DoNotOptimize(parsed);
    }
    // Bytes are counted in the encoding being read. The two sizes differ, so compare the formats
    // by time per iteration, not by bytes per second.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(cbor ? binary.size() : text.size()));
    state.SetLabel(cbor ? "cbor" : "text");
}
BENCHMARK(BM_ParseTemplateDocument)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Instantiating (and destroying) that template.
void BM_Instantiate200ObjectTemplate(benchmark::State& state) {
    StartEngine();
    const nlohmann::json doc = TreeDocument();
    Engine::Resources::AddFile("Bench/Tree.template.json", doc.dump());
    auto* t = Engine::Resources::Load<Engine::SceneObjectTemplate>("Bench/Tree");
    if (!t) {
        state.SkipWithError("template did not load");
        return;
    }
    for (auto _ : state) {
        Engine::SceneObject* copy = Engine::Instantiate(t);
        benchmark::DoNotOptimize(copy);
        // Only Instantiate is timed. The copy is destroyed with the timer stopped, so copies do
        // not pile up from one iteration to the next.
        state.PauseTiming();
        Engine::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 200);
    Engine::Shutdown();
}
BENCHMARK(BM_Instantiate200ObjectTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace
