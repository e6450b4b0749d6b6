#include "battle_client/effects/EffectBenchmark.h"

#include <gtest/gtest.h>

#include "battle_client/effects/EffectsTestUtil.h"

namespace KyvGame {
namespace {

class EffectBenchmarkTest : public EffectsTest::EffectsFixture {
protected:
    EffectBenchmarkRunner* Runner() {
        Engine::SceneObject* go = Engine::SceneObject::Create("bench");
        auto* runner = go->AddComponent<EffectBenchmarkRunner>();
        runner->m_effectNode = go->transform();
        return runner;
    }
    static std::vector<Engine::SceneObjectTemplate*> Templates(int n) {
        auto* tpl = dynamic_cast<Engine::SceneObjectTemplate*>(Engine::Resources::Load(EffectsTest::kFxPath));
        return std::vector<Engine::SceneObjectTemplate*>(static_cast<size_t>(n), tpl);
    }
};

TEST_F(EffectBenchmarkTest, ARunVisitsEveryTemplateAndAStopEndsAfterTheCurrentOne) {
    EffectBenchmarkRunner* runner = Runner();
    ASSERT_NE(Templates(1)[0], nullptr);
    runner->StartBenchmark(Templates(3), {});
    for (int i = 0; i < 40; ++i) Tick();
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(runner->EffectCurrCount(), 3);
    EXPECT_EQ(runner->CurrProcess(), 1);
    EXPECT_EQ(runner->AllResult()[2].m_maxVerts, 0);

    EffectBenchmarkRunner* stopped = Runner();
    stopped->StartBenchmark(Templates(3), {});
    for (int i = 0; i < 200 && stopped->EffectCurrCount() < 2; ++i) Tick();
    stopped->StopRun();
    stopped->ViewEffect(1, {});  // refused while running
    for (int i = 0; i < 40; ++i) Tick();
    EXPECT_EQ(stopped->EffectCurrCount(), 2);
    EXPECT_EQ(stopped->CurrViewing(), -1);
    stopped->ViewEffect(5, {});
    EXPECT_EQ(stopped->CurrViewing(), -1);
    stopped->ViewEffect(1, {});
    EXPECT_EQ(stopped->CurrViewing(), 1);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(stopped->CurrViewing(), -1);
}

TEST(EmptyGraphTest, ItsMeshIsEmpty) {
    Engine::VertexHelper vh;
    vh.AddVert(Engine::UIVertex{});
    EmptyGraph graph;
    graph.OnPopulateMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 0);
}

}  // namespace
}  // namespace KyvGame
