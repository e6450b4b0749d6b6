/*
 * Checks that a template naming both inspectors as components loads without errors and yields an
 * object carrying them.
 */
#include "core/util/GameUtilTypes.h"

#include <gtest/gtest.h>

#include "engine/Template.h"
#include "engine/testing/EngineFixture.h"

namespace KyvGame {
namespace {

using GameUtilTypesTest = Engine::Testing::EngineFixture;

TEST_F(GameUtilTypesTest, InspectorsLoadFromTemplatesByName) {
    // Registration comes before the load, so the type strings in the JSON are already known to the
    // engine.
    RegisterGameUtilTypes();
    Engine::Resources::AddFile("UI/Inspected.template.json", R"({"format":"template/1","root":{"name":"Root",
        "components":[{"type":"KyvGame.TransformInspector"},{"type":"KyvGame.RectTransformInspector"}]}})");
    // The load path leaves out the ".template.json" ending.
    auto* t = Engine::Resources::Load<Engine::SceneObjectTemplate>("UI/Inspected");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->errorCount(), 0);
    Engine::SceneObject* so = Engine::Instantiate(t);
    EXPECT_NE(so->GetComponent<TransformInspector>(), nullptr);
    EXPECT_NE(so->GetComponent<RectTransformInspector>(), nullptr);
    EXPECT_EQ(WebGLPreloadGroupKey::Preload4Level, "WUK_Preload4Level");
}

}  // namespace
}  // namespace KyvGame
