// The UI effect helpers that work on the engine's UI without a registered service.

#include "core/services/UIUtil.h"

#include <gtest/gtest.h>

#include "engine/Material.h"
#include "engine/media/Renderer.h"
#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"

namespace WukGame {
namespace {

using namespace Engine;

using UIUtilTest = Testing::EngineFixture;

// Walks one label through the whole life of its outline: none, added in red, disabled, then
// enabled again in blue.
TEST_F(UIUtilTest, OutlineIsAddedWhenMissingAndOnlyDisabledWhenPresent) {
    SceneObject* canvas = Testing::CreateCanvas();
    auto* label = Testing::CreateUi<Text>("Label", canvas);
    Transform* rt = label->transform();

    // Disabling comes first, while no outline exists, to show that this call never creates one.
    DUIUitl::DisableOutlineColor(rt);
    EXPECT_EQ(label->GetComponent<Outline>(), nullptr);  // none is added

    DUIUitl::SetOutlineColor(rt, Color::red());
    auto* outline = label->GetComponent<Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectColor(), Color::red());

    // Disabling keeps the component, so `outline` stays valid for the checks below.
    DUIUitl::DisableOutlineColor(rt);
    EXPECT_FALSE(outline->enabled());
    DUIUitl::SetOutlineColor(rt, Color::blue());
    EXPECT_EQ(label->sceneObject()->GetComponents<Outline>().size(), 1u);  // the same one, enabled again
    EXPECT_TRUE(outline->enabled());
    EXPECT_EQ(outline->effectColor(), Color::blue());

    // A null transform must be accepted by both calls; returning without a crash is the whole
    // check.
    DUIUitl::SetOutlineColor(nullptr, Color::red());
    DUIUitl::DisableOutlineColor(nullptr);
}

// Each setter must read the renderer's block, change one property and write the block back, so
// properties set by others survive.
TEST_F(UIUtilTest, MeshTextOutlineGoesIntoTheRenderersPropertyBlock) {
    auto* text = SceneObject::Create("MeshText")->AddComponent<MeshRenderer>();
    // This value stands for a property set earlier by someone else; it must still be 0.25 at the
    // end.
    MaterialPropertyBlock seeded;
    seeded.SetFloat("_FaceDilate", 0.25f);
    text->SetPropertyBlock(seeded);

    MaterialPropertyBlock scratch;
    scratch.SetFloat("_Stale", 9);  // overwritten by the renderer's own block
    DUIUitl::SetMeshTextOutLineColor(text, scratch, Color::green());
    DUIUitl::SetMeshTextOutLineWidth(text, scratch, 0.3f);

    MaterialPropertyBlock block;
    text->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor(Shader::PropertyToID("_OutlineColor")), Color::green());
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_OutlineWidth")), 0.3f);
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_FaceDilate")), 0.25f);
    // A float that is not in the block reads as 0, so this shows the scratch content never reached
    // the renderer.
    EXPECT_FLOAT_EQ(block.GetFloat(Shader::PropertyToID("_Stale")), 0);
    // The caller's scratch block is left holding the merged result.
    EXPECT_FLOAT_EQ(scratch.GetFloat(Shader::PropertyToID("_OutlineWidth")), 0.3f);

    // With no renderer the scratch block must not be written either.
    MaterialPropertyBlock untouched;
    DUIUitl::SetMeshTextOutLineColor(nullptr, untouched, Color::green());
    DUIUitl::SetMeshTextOutLineWidth(nullptr, untouched, 1);
    EXPECT_TRUE(untouched.isEmpty());
}

}  // namespace
}  // namespace WukGame
