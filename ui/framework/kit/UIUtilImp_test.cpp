// The UI effect service reached through its facade.

#include "ui/framework/kit/UIUtilImp.h"

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/MeshText.h"
#include "ui/framework/kit/KitTestUtil.h"
#include "ui/framework/kit/TextEffects.h"
#include "ui/framework/kit/UIButton.h"

namespace WukGame {
namespace {

// Each test talks to the static facade, so a fresh UIUtilImp is installed before it and taken out
// after it. It goes in after the base set-up and comes out before the base tear-down, so it never
// outlives the fixture's scene.
class UIUtilImpTest : public KitTest::KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        DUIUitl::RegistImp(std::make_unique<UIUtilImp>());
    }
    void TearDown() override {
        DUIUitl::Unregist();
        KitFixture::TearDown();
    }
};

TEST_F(UIUtilImpTest, GradientIsAddedEnabledAndDisabledWithoutAdding) {
    auto* text = Engine::Testing::CreateUi<Engine::Text>("T", canvas);
    // Disabling on a text without the effect must leave it without one.
    DUIUitl::DisableGradientColor(text->transform());
    EXPECT_EQ(text->sceneObject()->GetComponent<GradientColor>(), nullptr);
    DUIUitl::SetGradientColor(text->transform(), {1, 0, 0, 1}, {0, 0, 1, 1}, {1, 1, 1, 1}, {0, 1, 0, 1}, true, 0.25f, -3);
    auto* g = text->sceneObject()->GetComponent<GradientColor>();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->enabled());
    EXPECT_FLOAT_EQ(g->colorTop().r, 1);
    EXPECT_FLOAT_EQ(g->colorBottom().b, 1);
    EXPECT_FLOAT_EQ(g->colorRight().g, 1);
    EXPECT_TRUE(g->splitTextGradient());
    EXPECT_FLOAT_EQ(g->gradientOffsetVertical(), 0.25f);
    // The horizontal offset went in as -3 and reads back as -1, its lower limit, while the 0.25
    // above passes through unchanged.
    EXPECT_FLOAT_EQ(g->gradientOffsetHorizontal(), -1);
    // Disabling keeps the component and only switches it off, so g stays valid for the check
    // below.
    DUIUitl::DisableGradientColor(text->transform());
    EXPECT_FALSE(g->enabled());
    // A null transform has to be ignored; the test passes here by not crashing.
    DUIUitl::SetGradientColor(nullptr, {}, {}, {}, {}, false, 0, 0);
}

TEST_F(UIUtilImpTest, OutlineColourOnlyWhereTheEffectIs) {
    auto* plain = Engine::Testing::CreateUi<Engine::Text>("Plain", canvas);
    DUIUitl::SetWukOutlineColor(plain->transform(), {1, 0, 0, 1});
    EXPECT_EQ(plain->sceneObject()->GetComponent<WukTextOutline>(), nullptr);
    auto* text = Engine::Testing::CreateUi<Engine::Text>("T", canvas);
    auto* o = text->sceneObject()->AddComponent<WukTextOutline>();
    // The outline gets its own material so that the colour can be read back from both places it
    // must reach, the component's field and the material property.
    o->SetM(Engine::Material::Create(nullptr, "outline"));
    DUIUitl::SetWukOutlineColor(text->transform(), {0, 1, 0, 1});
    EXPECT_FLOAT_EQ(o->m_OutlineColor.g, 1);
    EXPECT_FLOAT_EQ(o->M()->GetColor("_OutlineColor").g, 1);
}

TEST_F(UIUtilImpTest, ClickSoundGoesToBothButtonKinds) {
    std::vector<int> played;
    DUIUitl::RegEngineUIClickSound([&](int s) { played.push_back(s); });
    // The two images are 100 wide and stand 400 apart, so neither can take the other's click.
    auto* img = Engine::Testing::CreateUi<Engine::Image>("Kit", canvas, {100, 50}, {-200, 0});
    img->sceneObject()->AddComponent<UIButton>()->clickSoundName = 5;
    auto* other = Engine::Testing::CreateUi<Engine::Image>("Other", canvas, {100, 50}, {200, 0});
    other->sceneObject()->AddComponent<UIButtonSound>()->m_clickSound = 1;
    ASSERT_TRUE(Click(img->sceneObject()));
    ASSERT_TRUE(Click(other->sceneObject()));
    // One callback serves both kinds of button, and the sounds arrive in click order.
    EXPECT_EQ(played, (std::vector<int>{5, 1}));
}

TEST_F(UIUtilImpTest, MeshTextGradientAndColourAndContent) {
    Engine::SceneObject* go = Engine::Testing::CreateUiObject("Damage", canvas);
    auto* mt = go->AddComponent<Engine::MeshText>();
    DUIUitl::SetMeshTextGradientColor(mt, {1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {1, 1, 0, 1});
    EXPECT_TRUE(mt->enableVertexGradient);
    // The corners are passed as top left, top right, bottom left, bottom right, so the blue third
    // colour belongs to the bottom left.
    EXPECT_FLOAT_EQ(mt->colorGradient.bottomLeft.b, 1);
    DUIUitl::SetMeshTextColor(mt, {0.5f, 0.5f, 0.5f, 1});
    // A plain colour has to turn the gradient off again.
    EXPECT_FALSE(mt->enableVertexGradient);
    EXPECT_FLOAT_EQ(mt->color.r, 0.5f);
    UIUtilImp::SetMeshTextContext(go, "-1234");
    EXPECT_EQ(mt->text, "-1234");
    DUIUitl::SetMeshTextColor(nullptr, {});
}

TEST_F(UIUtilImpTest, TextSpacingSpreadsCharactersOfALine) {
    auto* text = Engine::Testing::CreateUi<Engine::Text>("T", canvas, {400, 100});
    text->SetFontSize(20);
    text->SetText("abc");
    auto* spacing = text->sceneObject()->AddComponent<TextSpacing>();
    Engine::Canvas::ForceUpdateCanvases();
    // A character takes four vertices, so vertex 8 is the first one of "c", the character at place
    // 2 of its line. With a spacing of 3 it must move by 2 * 3 = 6.
    float before = text->canvasRenderer()->vertices()[8].position.x;
    UIUtilImp::SetTextSpacing(text->sceneObject(), 3);
    EXPECT_FLOAT_EQ(spacing->Spacing, 3);
    // The vertices read below are those of the last canvas update, so the new spacing needs
    // another one.
    Engine::Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(text->canvasRenderer()->vertices()[8].position.x, before + 6);
}

}  // namespace
}  // namespace WukGame
