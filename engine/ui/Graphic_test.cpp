/*
 * Exercises the path from a changed UI setting to the mesh, material and clip rectangle held by
 * the CanvasRenderer. The mesh and clipping tests build images under the fixture's canvas, change
 * something, call Tick so that the canvas step does the pending work, and then read the renderer.
 * A read before Tick still shows the old result, so the order of change, tick and check matters.
 * Small mesh modifiers defined here make component order and exceptions visible in the vertices or
 * in the log.
 */
#include "engine/ui/Graphic.h"

#include <functional>

#include <gtest/gtest.h>

#include "engine/testing/EngineFixture.h"
#include "engine/testing/UiHarness.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace Engine {
namespace {

using Testing::CreateCanvas;
using Testing::CreateUi;

// Moves every vertex, to show the modifiers' order.
class Shift : public BaseMeshEffect {
    ENGINE_OBJECT(Shift, BaseMeshEffect)
public:
    float dx = 0;
    float scale = 1;
    void ModifyMesh(VertexHelper& vh) override {
        // PopulateUIVertex copies the vertex out, so the moved copy has to be written back with
        // SetUIVertex or the mesh stays as it was.
        for (int i = 0; i < vh.currentVertCount(); ++i) {
            UIVertex v;
            vh.PopulateUIVertex(v, i);
            v.position.x = v.position.x * scale + dx;
            vh.SetUIVertex(v, i);
        }
    }
};

// Turns the quad into a triangle stream and appends a copy.
class Doubler : public BaseMeshEffect {
    ENGINE_OBJECT(Doubler, BaseMeshEffect)
public:
    void ModifyMesh(VertexHelper& vh) override {
        std::vector<UIVertex> stream;
        vh.GetUIVertexStream(stream);
        std::vector<UIVertex> twice = stream;
        // The copy is appended from a second vector because inserting a vector's own range into
        // itself is not allowed: growing it would invalidate the source iterators.
        twice.insert(twice.end(), stream.begin(), stream.end());
        // The triangles were already copied out, so clearing here loses nothing and leaves room
        // for the doubled stream alone. One quad gives 6 stream vertices and therefore 12 after
        // doubling.
        vh.Clear();
        vh.AddUIVertexTriangleStream(twice);
    }
};

// Fails on purpose while a mesh is being modified, to show how far the exception reaches.
class Breaker : public BaseMeshEffect {
    ENGINE_OBJECT(Breaker, BaseMeshEffect)
public:
    void ModifyMesh(VertexHelper&) override { throw std::runtime_error("bad modifier"); }
};

class GraphicTest : public Testing::EngineFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first, so the canvas is created inside a prepared engine.
        EngineFixture::SetUp();
        canvas = CreateCanvas();
    }
    SceneObject* canvas = nullptr;
};

// Uses the rebuild count to tell batching from repeated work: two changes before one tick must
// cost one rebuild, and a tick with nothing dirty must cost none.
TEST_F(GraphicTest, ChangesRebuildTheMeshAtTheCanvasStepOnly) {
    Image* img = CreateUi<Image>("Img", canvas, {100, 50});
    CanvasRenderer* cr = img->canvasRenderer();
    EXPECT_EQ(cr->vertexCount(), 0);
    Tick();
    ASSERT_EQ(cr->vertexCount(), 4);
    EXPECT_EQ(cr->rebuildCount(), 1);
    // Vertex 0 is the bottom-left corner. A 100 by 50 rectangle around a centred pivot puts it at
    // (-50, -25).
    EXPECT_EQ(cr->vertices()[0].position, Vector3(-50, -25, 0));

    img->SetColor(Color::red());
    img->rectTransform()->SetSizeDelta({200, 50});
    EXPECT_EQ(cr->vertices()[0].color, Color32(255, 255, 255, 255));  // the previous mesh until the step
    Tick();
    EXPECT_EQ(cr->rebuildCount(), 2);  // one rebuild for both changes
    EXPECT_EQ(cr->vertices()[0].color, Color32(255, 0, 0, 255));
    EXPECT_EQ(cr->vertices()[0].position, Vector3(-100, -25, 0));

    img->SetColor(Color::green());
    // Forcing the update rebuilds at once, without a tick, and also clears the dirty state. The
    // Tick that follows therefore leaves the count at 3.
    Canvas::ForceUpdateCanvases();
    EXPECT_EQ(cr->vertices()[0].color, Color32(0, 255, 0, 255));
    Tick();
    EXPECT_EQ(cr->rebuildCount(), 3);  // nothing dirty is left
}

TEST_F(GraphicTest, AGraphicShownAgainUnchangedDrawsItsMeshWithoutARebuild) {
    // Deactivating the object and disabling the component are two ways to hide a graphic, and both
    // must keep the mesh. Each pass makes a new image, so counts are compared with that image's
    // own starting value.
    for (bool byObject : {true, false}) {
        SCOPED_TRACE(byObject ? "object deactivated" : "component disabled");
        Image* img = CreateUi<Image>("Img", canvas, {100, 50});
        CanvasRenderer* cr = img->canvasRenderer();
        Tick();
        // This has to be a copy: vertices() returns a reference to the renderer's own vector,
        // which is empty while the image is hidden.
        const std::vector<UIVertex> before = cr->vertices();
        const int builds = cr->rebuildCount();
        auto show = [&](bool on) {
            if (byObject) img->sceneObject()->SetActive(on);
            else img->SetEnabled(on);
        };
        show(false);
        Tick();
        EXPECT_EQ(cr->vertexCount(), 0);  // nothing drawn while hidden
        show(true);
        Tick();
        EXPECT_EQ(cr->rebuildCount(), builds);
        ASSERT_EQ(cr->vertices().size(), before.size());
        for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(cr->vertices()[i].position, before[i].position);
        // Hidden twice in a row, the mesh is still kept.
        show(false);
        // No tick separates this hide from the show, so both happen before the next canvas step.
        show(true);
        Tick();
        EXPECT_EQ(cr->rebuildCount(), builds);
        EXPECT_EQ(cr->vertexCount(), 4);
    }
}

// The counterpart of the kept mesh: if anything it was built from changes while the graphic is
// hidden, the old vertices must not come back. Each case names one such change and the first
// vertex and colour expected after it. With the pivot at (0, 0) the rectangle starts at the
// origin, and a shift of 7 moves -50 to -43.
TEST_F(GraphicTest, AChangeWhileHiddenRebuildsTheMeshWhenShown) {
    struct Case {
        const char* name;
        std::function<void(Image*)> change;
        Vector3 firstVertex;
        Color32 firstColor;
    };
    const Color32 white(255, 255, 255, 255);
    const std::vector<Case> cases = {
        {"colour", [](Image* img) { img->SetColor(Color::red()); }, {-50, -25, 0}, Color32(255, 0, 0, 255)},
        {"size", [](Image* img) { img->rectTransform()->SetSizeDelta({200, 50}); }, {-100, -25, 0}, white},
        {"pivot", [](Image* img) { img->rectTransform()->SetPivot({0, 0}); }, {0, 0, 0}, white},
        {"modifier added", [](Image* img) { img->sceneObject()->AddComponent<Shift>()->dx = 7; }, {-43, -25, 0}, white},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* img = CreateUi<Image>(c.name, canvas, {100, 50});
        CanvasRenderer* cr = img->canvasRenderer();
        Tick();
        const int builds = cr->rebuildCount();
        img->sceneObject()->SetActive(false);
        c.change(img);
        Tick();
        img->sceneObject()->SetActive(true);
        Tick();
        // Asks for at least one more rebuild, not an exact number; the vertex checks below prove
        // that the new mesh is the right one.
        EXPECT_GT(cr->rebuildCount(), builds);
        ASSERT_EQ(cr->vertexCount(), 4);
        EXPECT_EQ(cr->vertices()[0].position, c.firstVertex);
        EXPECT_EQ(cr->vertices()[0].color, c.firstColor);
    }
}

TEST_F(GraphicTest, ModifiersRunInComponentOrderAndDisabledOnesAreSkipped) {
    Image* img = CreateUi<Image>("Img", canvas, {100, 100});
    auto* first = img->sceneObject()->AddComponent<Shift>();
    auto* second = img->sceneObject()->AddComponent<Shift>();
    auto* doubler = img->sceneObject()->AddComponent<Doubler>();
    first->scale = 2;
    second->dx = 1;
    doubler->SetEnabled(false);
    Tick();
    CanvasRenderer* cr = img->canvasRenderer();
    EXPECT_EQ(cr->vertices()[0].position.x, -99);  // (-50 * 2) + 1, not (-50 + 1) * 2
    doubler->SetEnabled(true);
    Tick();
    // The doubler writes unshared triangle vertices: 2 triangles of 3 vertices, twice. The stream
    // read back below has the same 12, since it also holds three per triangle.
    EXPECT_EQ(cr->vertexCount(), 12);
    std::vector<UIVertex> stream;
    cr->GetUIVertexStream(stream);
    EXPECT_EQ(stream.size(), 12u);
}

// An exception in one graphic's modifier is logged once and must not stop the other graphic from
// being built, either in the same tick or after a later change.
TEST_F(GraphicTest, AThrowingModifierCostsOnlyItsGraphic) {
    Image* bad = CreateUi<Image>("Bad", canvas);
    bad->sceneObject()->AddComponent<Breaker>();
    Image* good = CreateUi<Image>("Good", canvas);
    Tick();
    EXPECT_EQ(good->canvasRenderer()->vertexCount(), 4);
    EXPECT_EQ(log().ExceptionCount(), 1u);
    good->SetColor(Color::blue());
    Tick();
    EXPECT_EQ(good->canvasRenderer()->vertices()[0].color, Color32(0, 0, 255, 255));
}

TEST_F(GraphicTest, VertexHelperStreamsSixVerticesPerQuad) {
    VertexHelper vh;
    UIVertex q[4];
    // Each corner gets its index as x, so the order of the stream can be read straight from the
    // positions.
    for (int i = 0; i < 4; ++i) q[i].position = {float(i), 0, 0};
    vh.AddUIVertexQuad(q);
    vh.AddUIVertexQuad(q);
    EXPECT_EQ(vh.currentVertCount(), 8);
    EXPECT_EQ(vh.currentIndexCount(), 12);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    ASSERT_EQ(stream.size(), 12u);
    // The quad is split into triangles 0, 1, 2 and 2, 3, 0, so corners 0 and 2 appear twice.
    float xs[6] = {0, 1, 2, 2, 3, 0};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(stream[static_cast<size_t>(i)].position.x, xs[i]);
    vh.Clear();
    EXPECT_EQ(vh.currentVertCount(), 0);
}

TEST_F(GraphicTest, MaterialsCopyKeywordsAndProperties) {
    Material* m = Material::Create(nullptr, "UIMat");
    m->EnableKeyword("GRAY_ON");
    m->SetColor("_OutlineColor", Color::red());
    m->SetFloat(Shader::PropertyToID("_IsCircle"), 1);
    m->SetVector("_ClipRect", Vector4(1, 2, 3, 4));
    EXPECT_EQ(m->renderQueue(), 2000);
    Material* copy = Material::CreateCopy(m);
    // The changes go to the copy after it is made, so the checks below show that its keywords are
    // separate from the source's.
    copy->DisableKeyword("GRAY_ON");
    copy->SetRenderQueue(2500);
    EXPECT_TRUE(m->IsKeywordEnabled("GRAY_ON"));
    EXPECT_FALSE(copy->IsKeywordEnabled("GRAY_ON"));
    EXPECT_EQ(copy->GetColor("_OutlineColor"), Color::red());
    EXPECT_EQ(copy->GetFloat("_IsCircle"), 1);
    EXPECT_EQ(copy->GetVector("_ClipRect"), Vector4(1, 2, 3, 4));
    EXPECT_EQ(copy->renderQueue(), 2500);
    EXPECT_NE(copy->GetInstanceID(), m->GetInstanceID());

    Image* img = CreateUi<Image>("Img", canvas);
    EXPECT_EQ(img->material(), Graphic::defaultGraphicMaterial());
    img->SetMaterial(copy);
    Tick();
    EXPECT_EQ(img->canvasRenderer()->GetMaterial(), copy);
    EXPECT_EQ(img->canvasRenderer()->GetTexture(), Texture2D::whiteTexture());
}

// The viewport spans x -100 to 100 and y -50 to 50; the inner object, centred on x 80, spans x 30
// to 130 and y -100 to 100. Their overlap is x 30 to 100 and y -50 to 50, which is the 70 by 100
// clip the leaf must get.
TEST_F(GraphicTest, MasksClipDescendantsAndNestedMasksIntersect) {
    auto* viewport = CreateUi<Image>("Viewport", canvas, {200, 100});
    viewport->sceneObject()->AddComponent<RectMask2D>();
    SceneObject* inner = Testing::CreateUiObject("Inner", viewport->sceneObject(), {100, 200}, {80, 0});
    inner->AddComponent<Image>();
    inner->AddComponent<Mask>();
    auto* leaf = CreateUi<Image>("Leaf", inner, {10, 10});
    auto* free = CreateUi<Image>("Free", canvas, {10, 10});
    Tick();
    // In the root canvas's space, whose origin is the canvas's centre.
    EXPECT_TRUE(viewport->hasClipRect());
    EXPECT_EQ(viewport->clipRect(), Rect(-100, -50, 200, 100));
    EXPECT_TRUE(leaf->hasClipRect());
    EXPECT_EQ(leaf->clipRect(), Rect(30, -50, 70, 100));
    EXPECT_EQ(leaf->canvasRenderer()->clipRect(), Rect(30, -50, 70, 100));
    EXPECT_FALSE(free->hasClipRect());
    // Moving the content moves it out of the clip.
    leaf->rectTransform()->SetAnchoredPosition({0, 300});
    Tick();
    // The leaf is 10 high and now centred on y 300, far above the clip's top edge at 50.
    EXPECT_TRUE(leaf->canvasRenderer()->cull());
    viewport->sceneObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    Tick();
    // With the viewport's mask disabled, the inner mask alone remains, so the clip grows back to
    // that object's full 100 by 200 rectangle.
    EXPECT_EQ(leaf->clipRect(), Rect(30, -100, 100, 200));
}

}  // namespace
}  // namespace Engine
