// Effect clipping under UI masks, the effect widget, and effects dying with their window.

#include "ui/framework/kit/UIClipEffectMgr.h"

#include <gtest/gtest.h>

#include "engine/testing/TemplateBuilder.h"
#include "engine/ui/Mask.h"
#include "ui/framework/UiTestUtil.h"
#include "ui/framework/kit/KitTestUtil.h"
#include "ui/framework/kit/UIEffectGo.h"

namespace WukGame {
namespace {

// Builds masks and effects directly on the fixture's canvas, with no window involved, and judges
// the manager by what ends up in the effect's material: the clip keyword and the rectangle.
class ClipTest : public KitTest::KitFixture {
protected:
    // A masked view at the screen centre (667, 375) with an effect object holding one renderer.
    Engine::SceneObject* Mask(const std::string& name, Engine::SceneObject* parent, Engine::Vector2 size,
                              Engine::Vector2 pos = {}) {
        // The mask's edges follow from size and pos alone: 200 x 200 at the centre spans x 567 to
        // 767 and y 275 to 475, which is where the expected rectangles below come from.
        Engine::SceneObject* m = Engine::Testing::CreateUiObject(name, parent, size, pos);
        m->AddComponent<Engine::RectMask2D>();
        return m;
    }
    Engine::SceneObject* Effect(Engine::SceneObject* parent) {
        Engine::SceneObject* fx = Engine::Testing::CreateUiObject("Fx", parent, {10, 10});
        // Overwritten on every call, so Clip and Clipped read the effect created last.
        renderer = fx->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSharedMaterial(Engine::Material::Create(nullptr, "fx"));
        return fx;
    }
    Engine::Vector4 Clip() const { return renderer->material()->GetVector(UIClip::RectProperty); }
    bool Clipped() const { return renderer->material()->IsKeywordEnabled(UIClip::Keyword); }
    // One manager step after enough unscaled time for a full check.
    void Step(float dt = 0.06f) {
        Tick(dt);
        UIClipEffectMgr::Instance().UpdateTime();
    }
    UIClipEffectMgr& M() { return UIClipEffectMgr::Instance(); }
    Engine::SpriteRenderer* renderer = nullptr;
};

TEST_F(ClipTest, ObjectUnderNoMaskIsNeverRegisteredButRenamed) {
    Engine::SceneObject* fx = Effect(canvas);
    M().CheckClipEffect(fx);
    EXPECT_FALSE(M().IsRegistered(fx));
    EXPECT_EQ(fx->name(), std::to_string(fx->GetInstanceID()));
    // Putting the old name back shows that a second call renames again instead of skipping an
    // object it has already seen.
    fx->SetName("Fx");
    M().CheckClipEffect(fx);
    EXPECT_EQ(fx->name(), std::to_string(fx->GetInstanceID()));
    M().RmvScrollRect(fx);  // never registered: nothing
    M().CheckClipEffect(nullptr);
}

TEST_F(ClipTest, NestedMasksClipToTheirOverlapAndDisjointMasksClipEverything) {
    struct Case {
        Engine::Vector2 innerPos;
        Engine::Vector4 want;
    } cases[] = {
        {{50, 0}, {667, 275, 767, 475}},  // outer 200 x 200 at the centre, inner 100 wide shifted 50 right
        {{400, 0}, {0, 0, 0, 0}},
    };
    // In the first case the inner mask is centred on x 717 and spans 667 to 767, which lies wholly
    // inside the outer one. In the second it is centred on 1067 and spans 1017 to 1117, past the
    // outer edge at 767, so the rectangle collapses to zeros while the keyword still goes on.
    for (const Case& c : cases) {
        Engine::SceneObject* outer = Mask("Outer", canvas, {200, 200});
        Engine::SceneObject* inner = Mask("Inner", outer, {100, 200}, c.innerPos);
        Engine::SceneObject* fx = Effect(inner);
        Tick();
        M().CheckClipEffect(fx);
        ASSERT_TRUE(M().IsRegistered(fx));
        // Registering alone leaves the material untouched; the rectangle is first written by
        // UpdateTime.
        EXPECT_FALSE(Clipped());
        M().UpdateTime();  // the forced refresh of the frame after registration
        EXPECT_TRUE(Clipped());
        Engine::Vector4 r = Clip();
        EXPECT_FLOAT_EQ(r.x, c.want.x);
        EXPECT_FLOAT_EQ(r.y, c.want.y);
        EXPECT_FLOAT_EQ(r.z, c.want.z);
        EXPECT_FLOAT_EQ(r.w, c.want.w);
        // That single call used up the forced refresh, so later updates depend on the regular
        // check.
        EXPECT_EQ(M().ForcedCount(), 0u);
        M().RmvScrollRect(fx);
        EXPECT_FALSE(Clipped());
        // Takes the inner mask and the effect with it, leaving the canvas empty for the next case.
        Engine::Destroy(outer, 0);
        Tick();
    }
}

TEST_F(ClipTest, RectangleFollowsTheObjectNotTheMask) {
    Engine::SceneObject* window = Engine::Testing::CreateUiObject("Window", canvas, {400, 400});
    Engine::SceneObject* view = Mask("View", window, {200, 200});
    Engine::SceneObject* fx = Effect(view);
    Tick();
    M().CheckClipEffect(fx);
    Step();
    // The view is 200 wide and centred on 667, so its left edge is 667 - 100 = 567.
    ASSERT_FLOAT_EQ(Clip().x, 567);

    auto move = [](Engine::SceneObject* o, float x) { Engine::RectTransform::Of(o->transform())->SetAnchoredPosition({x, 0}); };
    // The window slides in: object and mask move together.
    move(window, 100);
    Step();
    EXPECT_FLOAT_EQ(Clip().x, 667);
    // The mask moves while the object stays in place: the rectangle is not updated.
    move(view, 50);
    // The two moves cancel out: the object stays at world x 767 while the mask's left edge goes on
    // to 717.
    move(fx, -50);
    Step();
    EXPECT_FLOAT_EQ(Clip().x, 667);
    // The object moves under the masks: recomputed from the masks, wherever the object is.
    move(fx, -20);
    Step();
    // The left edge is now 667 + 100 (window) + 50 (view) - 100 (half width) = 717.
    EXPECT_FLOAT_EQ(Clip().x, 717);
    // The object moves again but the mask does not, so a recomputation gives the same 717.
    move(fx, 0);
    Step();
    EXPECT_FLOAT_EQ(Clip().x, 717);
    // Deactivating forces a refresh at the next check even when nothing moved.
    move(view, 70);
    // The view gains 20 and the object loses 20, so the object stays at world x 817. Only the
    // change of active state can bring the new edge, 667 + 100 + 70 - 100 = 737.
    move(fx, -20);
    fx->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(Clip().x, 737);
}

TEST_F(ClipTest, RecordsOfDestroyedObjectsAreDropped) {
    Engine::SceneObject* view = Mask("View", canvas, {200, 200});
    Engine::SceneObject* fx = Effect(view);
    M().CheckClipEffect(fx);
    EXPECT_EQ(M().RegisteredCount(), 1u);
    Engine::Destroy(fx, 0);
    // Nothing calls RmvScrollRect here: the periodic check itself finds the object gone and drops
    // its record.
    Step();
    EXPECT_EQ(M().RegisteredCount(), 0u);
}

TEST_F(ClipTest, CalcClipRectOfNoMaskIsZero) {
    Engine::Vector4 r = UIClipEffectMgr::CalcClipRect({});
    EXPECT_FLOAT_EQ(r.x + r.y + r.z + r.w, 0);
}

}  // namespace
}  // namespace WukGame

namespace KyvGame::UiTest {
namespace {

class FxHost : public UIWindow {};
class FxWidget : public WukGame::UIEffectWidget {};

class EffectWindowTest : public UiFrameworkFixture {
protected:
    void SetUp() override {
        UiFrameworkFixture::SetUp();
        Engine::Testing::TemplateBuilder b("FxHost");
        // View is its own viewport, so the expected clip rectangle is View's own 300 x 100 rect.
        // The renderer sits on a child of Item, so a widget on Item has to search below itself to
        // reach it.
        b.Set("", "rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}})
            .Component("", "Canvas", {{"overrideSorting", true}})
            .Object("View")
            .Set("View", "rect", {{"sizeDelta", {300, 100}}})
            .Component("View", "ScrollRect", {{"viewport", {{"$ref", "View"}}}})
            .Object("View/Item")
            .Object("View/Item/Fx")
            .Component("View/Item/Fx", "SpriteRenderer");
        // The template is in the resources before the UI system starts and before a test shows the
        // window.
        b.AddToResources("UI/FxHost");
        StartUISys();
    }
};

TEST_F(EffectWindowTest, EffectsDieWithTheirWindowAfterItsOnDestroy) {
    FxHost* host = Mgr().ShowWindow<FxHost>(false);
    ASSERT_NE(host, nullptr);
    Engine::SceneObject* outer = host->FindChild("View/Item")->sceneObject();
    auto handle = host->CreateUIEffect(outer, nullptr);
    ASSERT_FALSE(WukGame::UIEffectGo::IsNull(handle));
    EXPECT_EQ(host->UIEffectCount(), 1u);
    auto second = host->CreateUIEffect(host->FindChild("View")->sceneObject(), nullptr);
    // Destroying one effect by hand must take it off the window's list and leave the other one
    // alone.
    host->DestroyUIEffect(second);
    EXPECT_TRUE(WukGame::UIEffectGo::IsNull(second));
    EXPECT_EQ(host->UIEffectCount(), 1u);
    Mgr().CloseWindow<FxHost>();
    Frame();
    // The test still holds its own pointer, so this checks that the handle was marked destroyed
    // when the window went, not that its memory was released.
    EXPECT_TRUE(WukGame::UIEffectGo::IsNull(handle));
}

TEST_F(EffectWindowTest, EffectWidgetSortsAboveItsCanvasAndClipsToTheViewport) {
    FxHost* host = Mgr().ShowWindow<FxHost>(false);
    ASSERT_NE(host, nullptr);
    auto* widget = host->CreateWidget<FxWidget>("View/Item");
    ASSERT_NE(widget, nullptr);
    auto* r = host->FindChild("View/Item/Fx")->sceneObject()->GetComponent<Engine::SpriteRenderer>();
    r->SetSharedMaterial(Engine::Material::Create(nullptr, "fx"));
    widget->CheckSortingLayer(5);
    Engine::Canvas* canvas = host->gameObject()->GetComponent<Engine::Canvas>();
    EXPECT_EQ(r->sortingOrder(), canvas->sortingOrder() + 5);
    // The new order replaces the old offset: the result is the canvas order + 8, not + 13.
    widget->ChangeSortOrder(8);
    EXPECT_EQ(r->sortingOrder(), canvas->sortingOrder() + 8);

    // Passing null before a scroll view was ever set must not switch clipping on.
    widget->SetScrollRect(nullptr);
    EXPECT_FALSE(r->material()->IsKeywordEnabled(WukGame::UIClip::Keyword));
    auto* scroll = host->FindChild("View")->sceneObject()->GetComponent<Engine::ScrollRect>();
    widget->SetScrollRect(scroll);
    EXPECT_TRUE(r->material()->IsKeywordEnabled(WukGame::UIClip::Keyword));
    Engine::Vector3 c[4];
    scroll->viewport()->GetWorldCorners(c);
    // Corner 0 is the bottom left and corner 2 the top right, so they supply xMin (x) and yMax (w)
    // of the rectangle.
    EXPECT_FLOAT_EQ(r->material()->GetVector(WukGame::UIClip::RectProperty).x, c[0].x);
    EXPECT_FLOAT_EQ(r->material()->GetVector(WukGame::UIClip::RectProperty).w, c[2].y);
    widget->SetScrollRect(nullptr);  // earlier clipping stays
    EXPECT_TRUE(r->material()->IsKeywordEnabled(WukGame::UIClip::Keyword));
}

}  // namespace
}  // namespace KyvGame::UiTest
