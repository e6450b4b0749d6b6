/*
 * Drives the benchmark runner by ticking frames and checks its log lines, its counters and what it
 * refuses. One runner goes through all its templates, and a second is stopped in the middle and
 * then used for viewing single entries. A separate case covers the graphic with the empty mesh.
 */
#include "battle_client/effects/EffectBenchmark.h"

#include <gtest/gtest.h>

#include "battle_client/effects/EffectsTestUtil.h"
#include "core/app/LogTestSinks.h"

namespace KyvGame {
namespace {

class EffectBenchmarkTest : public EffectsTest::EffectsFixture {
protected:
    EffectBenchmarkRunner* Runner() {
        Engine::SceneObject* go = Engine::SceneObject::Create("bench");
        auto* runner = go->AddComponent<EffectBenchmarkRunner>();
        // The runner's own transform is the parent, so its child count shows leftover instances.
        runner->m_effectNode = go->transform();
        return runner;
    }
    static std::vector<Engine::SceneObjectTemplate*> Templates(int n) {
        auto* tpl = dynamic_cast<Engine::SceneObjectTemplate*>(Engine::Resources::Load(EffectsTest::kFxPath));
        // The same template n times; the runner keeps one entry for each position.
        return std::vector<Engine::SceneObjectTemplate*>(static_cast<size_t>(n), tpl);
    }
};

TEST_F(EffectBenchmarkTest, ARunVisitsEveryTemplateAndAStopEndsAfterTheCurrentOne) {
    EffectBenchmarkRunner* runner = Runner();
    ASSERT_NE(Templates(1)[0], nullptr);
    KyvGame::testing::RecordingDLogSink* sink = KyvGame::testing::InstallDLogSink();
    DLogger::SetLevel(31);
    runner->StartBenchmark(Templates(3), {});
    // Each template waits four frames and the run one more, so 3 * 4 + 1 = 13 fits well into 40.
    for (int i = 0; i < 40; ++i) Tick();
    EXPECT_FALSE(runner->IsRunning());
    std::vector<std::string> errors;
    for (const DLogEvent& e : sink->events) {
        if (e.Level == DLogLevel::ERROR) errors.push_back(e.Message);
    }
    // Set before the ASSERT below, which would leave the test early on failure.
    DLogger::SetLevel(20);
    ASSERT_EQ(errors.size(), 6u) << "two lines per template";
    // Only the end is compared, because the logger puts its own text before the message.
    const auto endsWith = [](const std::string& line, const std::string& tail) {
        return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    };
    // Entries 2 and 3 are the two lines of the second template.
    EXPECT_TRUE(endsWith(errors[2], "|[1] ")) << errors[2];
    EXPECT_TRUE(endsWith(errors[3], "|max drawcall:0(frame:0, time:0), max verts:0, max tris:0")) << errors[3];
    EXPECT_EQ(runner->m_effectNode->childCount(), 0) << "each instance goes at once";
    EXPECT_EQ(runner->EffectCurrCount(), 3);
    EXPECT_EQ(runner->CurrProcess(), 1);
    EXPECT_EQ(runner->AllResult()[2].m_maxVerts, 0);

    EffectBenchmarkRunner* stopped = Runner();
    stopped->StartBenchmark(Templates(3), {});
    // Stops as soon as the second entry exists, with its test still under way; the limit of 200
    // keeps a failure from looping forever.
    for (int i = 0; i < 200 && stopped->EffectCurrCount() < 2; ++i) Tick();
    stopped->StopRun();
    stopped->ViewEffect(1, {});  // refused while running
    for (int i = 0; i < 40; ++i) Tick();
    EXPECT_EQ(stopped->EffectCurrCount(), 2);
    EXPECT_EQ(stopped->CurrViewing(), -1);
    // Only entries 0 and 1 exist, so index 5 is refused.
    stopped->ViewEffect(5, {});
    EXPECT_EQ(stopped->CurrViewing(), -1);
    stopped->ViewEffect(1, {});
    EXPECT_EQ(stopped->CurrViewing(), 1);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(stopped->CurrViewing(), -1);
}

TEST(EmptyGraphTest, ItsMeshIsEmpty) {
    Engine::VertexHelper vh;
    // A vertex is added first so that the zero proves the clearing.
    vh.AddVert(Engine::UIVertex{});
    EmptyGraph graph;
    graph.OnPopulateMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 0);
}

}  // namespace
}  // namespace KyvGame
