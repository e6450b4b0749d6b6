/*
 * Builds the meshes of UI graphics and hands them to a CanvasRenderer, doing the work late and
 * only where something changed. Setters mark vertices or material dirty and put an active graphic
 * once into the queue in the shared UI state; CanvasUpdate::Rebuild then handles one graphic of
 * it. There OnPopulateMesh fills a VertexHelper, the mesh modifiers on the same object change it,
 * and the renderer takes the result. Disabling sets the mesh aside so that enabling can bring it
 * back if nothing moved. MaskableGraphic adds the clip rectangle and culling that follow from
 * masks up the tree.
 */
#include "engine/ui/Graphic.h"
#include "engine/detail/HeldCast.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Mask.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

using detail::Ui;

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector4 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_verts.push_back(v);
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    m_indices.push_back(a);
    m_indices.push_back(b);
    m_indices.push_back(c);
}

// The corners must go round the outline, as the quad is split along the line from corner 0 to
// corner 2. With 4 vertices already present the triangles are 4, 5, 6 and 6, 7, 4.
void VertexHelper::AddUIVertexQuad(const UIVertex quad[4]) {
    int start = currentVertCount();
    for (int i = 0; i < 4; ++i) m_verts.push_back(quad[i]);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

// The indices count from the start of the given vertices and are shifted past those already here.
void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices) {
    int start = currentVertCount();
    m_verts.insert(m_verts.end(), verts.begin(), verts.end());
    for (int i : indices) m_indices.push_back(start + i);
}

// Each three vertices make a triangle. Of 7 vertices the last is stored but no triangle uses it.
void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int start = currentVertCount();
    m_verts.insert(m_verts.end(), stream.begin(), stream.end());
    for (size_t i = 0; i + 2 < stream.size(); i += 3)
        AddTriangle(start + static_cast<int>(i), start + static_cast<int>(i) + 1, start + static_cast<int>(i) + 2);
}

// Writes one vertex per index, so a quad of 4 vertices and 6 indices gives 6. An index out of
// range throws, through at().
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    for (int i : m_indices) stream.push_back(m_verts.at(static_cast<size_t>(i)));
}

void CanvasRenderer::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    for (int i : m_indices) stream.push_back(m_verts.at(static_cast<size_t>(i)));
}

void CanvasRenderer::SetMesh(const VertexHelper& vh) {
    m_verts = vh.vertices();
    m_indices = vh.indices();
    ++m_rebuilds;
    // A mesh set aside earlier is now out of date, and a later Restore must not bring it back.
    DropKept();
}

void CanvasRenderer::Clear() {
    m_verts.clear();
    m_indices.clear();
    DropKept();
}

void CanvasRenderer::DropKept() {
    m_hasKept = false;
    m_keptVerts.clear();
    m_keptIndices.clear();
}

void CanvasRenderer::Keep() {
    m_keptVerts = std::move(m_verts);
    m_keptIndices = std::move(m_indices);
    // A moved-from vector has no guaranteed content, so both are emptied explicitly and the
    // renderer shows nothing meanwhile.
    m_verts.clear();
    m_indices.clear();
    m_hasKept = true;
}

// Works once per Keep, since the kept mesh is moved back and the mark cleared. On false the
// current mesh is left alone.
bool CanvasRenderer::Restore() {
    if (!m_hasKept) return false;
    m_verts = std::move(m_keptVerts);
    m_indices = std::move(m_keptIndices);
    DropKept();
    return true;
}

// Copies the settings only. The renderer, the queue mark and the kept mesh stay with the original,
// so the copy finds or adds a renderer on its own object.
Graphic::Graphic(const Graphic& other)
    : Behaviour(other),
      IRectChangeListener(other),
      m_color(other.m_color),
      m_material(other.m_material),
      m_raycastTarget(other.m_raycastTarget) {}

Graphic::~Graphic() = default;

void Graphic::SetColor(Color c) {
    if (c == m_color) return;
    m_color = c;
    SetVerticesDirty();
}

Material* Graphic::defaultGraphicMaterial() {
    auto& ui = Ui();
    if (!ui.defaultMaterial) {
        Material* m = Material::Create(Shader::Find("UI/Default"), "Default UI Material");
        ui.defaultMaterial = Ref<Material>(m);
    }
    return ui.defaultMaterial.get();
}

Material* Graphic::material() const { return m_material ? m_material.get() : defaultGraphicMaterial(); }

void Graphic::SetMaterial(Material* m) {
    if (m_material.get() == m) return;
    m_material = Ref<Material>(m);
    SetMaterialDirty();
}

Texture2D* Graphic::mainTexture() const { return Texture2D::whiteTexture(); }

Canvas* Graphic::canvas() const { return detail::EnabledCanvasFrom(transform()); }

CanvasRenderer* Graphic::canvasRenderer() {
    // The cached renderer counts only while it sits on this object. Otherwise one is looked up, or
    // added if there is none; null comes back only without a scene object.
    if (CanvasRenderer* r = m_renderer.get(); r && r->sceneObject() == sceneObject()) return r;
    SceneObject* o = sceneObject();
    if (!o) return nullptr;
    auto* r = detail::HeldComponent<CanvasRenderer>(o);
    if (!r) r = o->AddComponent<CanvasRenderer>();
    m_renderer = Ref<CanvasRenderer>(r);
    return r;
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

namespace {
// The flag is the graphic's own m_queued, which holds it to one entry however many setters run
// before the rebuild.
void Queue(Graphic* g, bool& queued) {
    if (queued) return;
    queued = true;
    Ui().dirtyGraphics.push_back(Ref<Graphic>(g));
}
}  // namespace

void Graphic::SetVerticesDirty() {
    // Set even while inactive: OnEnable reads it to tell that a kept mesh is out of date.
    m_vertsDirty = true;
    if (isActiveAndEnabled()) Queue(this, m_queued);
}

void Graphic::SetMaterialDirty() {
    m_materialDirty = true;
    if (isActiveAndEnabled()) Queue(this, m_queued);
}

void Graphic::SetLayoutDirty() {
    if (RectTransform* rt = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(rt);
}

void Graphic::OnRectTransformDimensionsChange() {
    if (!isActiveAndEnabled()) return;
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnEnable() {
    // Lets the graphic be queued again. If an older entry is still waiting, whichever comes second
    // finds the dirty flags clear and builds nothing.
    m_queued = false;
    // A change made while disabled marks the vertices dirty (or moves the rect, the canvas or the
    // texture), and then the mesh is built again.
    const bool kept = m_meshKept;
    m_meshKept = false;
    CanvasRenderer* r = detail::HeldComponent<CanvasRenderer>(sceneObject());
    RectTransform* rt = rectTransform();
    // Restore comes last because it uses the kept mesh up; it must run only after all the
    // comparisons have passed.
    if (kept && r && !m_vertsDirty && rt && rt->rect() == m_keptRect && m_keptCanvas.get() == canvas() &&
        m_keptTexture.get() == mainTexture() && r->Restore()) {
        SetLayoutDirty();
        // The vertices stay as restored, but this queues the graphic, and the rebuild also
        // refreshes its inherited alpha and clipping.
        SetMaterialDirty();
        return;
    }
    if (r) r->Clear();
    SetAllDirty();
}

void Graphic::OnDisable() {
    if (auto* r = detail::HeldComponent<CanvasRenderer>(sceneObject())) {
        RectTransform* rt = rectTransform();
        // Worth keeping only if the mesh is up to date and the renderer was given one at least
        // once. The rectangle, canvas and texture are noted for OnEnable to compare.
        m_meshKept = !m_vertsDirty && rt && r->rebuildCount() > 0;
        if (m_meshKept) {
            m_keptRect = rt->rect();
            m_keptCanvas = Ref<Canvas>(canvas());
            m_keptTexture = Ref<Texture2D>(mainTexture());
            r->Keep();
        } else {
            r->Clear();
        }
    }
    SetLayoutDirty();
}

// Goes round from the lower left corner: a 100 x 40 rectangle about its pivot gives (-50, -20),
// (-50, 20), (50, 20) and (50, -20), with uv running from 0 to 1 along each side.
void Graphic::OnPopulateMesh(VertexHelper& vh) {
    vh.Clear();
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect();
    Color32 c(m_color);
    vh.AddVert({r.xMin(), r.yMin(), 0}, c, {0, 0, 0, 0});
    vh.AddVert({r.xMin(), r.yMax(), 0}, c, {0, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMax(), 0}, c, {1, 1, 0, 0});
    vh.AddVert({r.xMax(), r.yMin(), 0}, c, {1, 0, 0, 0});
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}

void Graphic::UpdateGeometry() {
    VertexHelper vh;
    OnPopulateMesh(vh);
    SceneObject* o = sceneObject();
    // Modifiers run in component order, each on the result of the one before, so their order on
    // the object changes the mesh. Disabled behaviours are skipped.
    for (size_t i = 0; i < o->componentCount(); ++i) {
        Component* c = o->GetComponentAt(i);
        auto* m = detail::HeldCast<IMeshModifier>(c);
        if (!m) continue;
        if (auto* b = detail::HeldCast<Behaviour>(c); b && !b->enabled()) continue;
        m->ModifyMesh(vh);
    }
    canvasRenderer()->SetMesh(vh);
}

void Graphic::UpdateMaterial() { canvasRenderer()->SetMaterial(material(), mainTexture()); }

void Graphic::Rebuild() {
    // Brings the chain of rects up to date before the geometry reads its own.
    if (RectTransform* rt = rectTransform()) rt->SyncChain();
    if (m_vertsDirty) {
        // Cleared before the work, so that a change made during it stays marked for the next
        // rebuild.
        m_vertsDirty = false;
        UpdateGeometry();
    }
    if (m_materialDirty) {
        m_materialDirty = false;
        UpdateMaterial();
    }
}

void CanvasUpdate::Rebuild(Graphic* g) {
    // Cleared first, so a graphic that gets dirty during its own rebuild can queue again. An
    // inactive one leaves the queue here with its dirty flags still set.
    g->m_queued = false;
    if (!g->isActiveAndEnabled()) return;
    g->Rebuild();
    g->canvasRenderer()->SetInheritedAlpha(CanvasGroup::GetAlpha(g->sceneObject()));
    // A graphic that still has a clip is updated even when no clipper is left; otherwise it would
    // stay clipped.
    if (auto* m = dynamic_cast<MaskableGraphic*>(g); m && (m->hasClipRect() || !detail::Ui().clippers.empty())) m->UpdateClipping();
}

bool Graphic::IsRaycastLocationValid(Vector2, const Camera*) { return true; }

Rect Graphic::GetPixelAdjustedRect() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->rect() : Rect();
}

// Intersects the rectangles of all active masks from this object up to the root, in the root
// canvas's space. False means that nothing clips, which differs from true with an empty clip.
bool MaskableGraphic::ComputeClipRect(Rect& clip) const {
    if (!m_maskable || detail::Ui().clippers.empty()) return false;
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    Canvas* c = canvas();
    Canvas* root = c ? c->rootCanvas() : nullptr;
    Transform* space = root ? root->transform() : nullptr;
    for (Transform* t = transform(); t; t = t->parent()) {
        SceneObject* o = t->sceneObject();
        auto* rt = RectTransform::Of(t);
        if (!rt) continue;
        bool clips = false;
        if (auto* m = detail::HeldComponent<RectMask2D>(o); m && m->isActiveAndEnabled()) clips = true;
        // A Mask does not clip the graphic on its own object, whereas a RectMask2D does.
        if (auto* m = detail::HeldComponent<Mask>(o); m && m->isActiveAndEnabled() && t != transform() && m->MaskEnabled())
            clips = true;
        if (!clips) continue;
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        // Takes the upright bounds of the four corners, so a mask of 100 x 100 turned by 45
        // degrees clips to a square about 141 wide.
        float a0 = 1e30f, b0 = 1e30f, a1 = -1e30f, b1 = -1e30f;
        for (auto& p : corners) {
            Vector3 l = space ? space->InverseTransformPoint(p) : p;
            a0 = std::min(a0, l.x);
            b0 = std::min(b0, l.y);
            a1 = std::max(a1, l.x);
            b1 = std::max(b1, l.y);
        }
        if (!any) {
            x0 = a0, y0 = b0, x1 = a1, y1 = b1;
            any = true;
        } else {
            // Spans of 0 to 100 and 60 to 160 leave 60 to 100.
            x0 = std::max(x0, a0), y0 = std::max(y0, b0), x1 = std::min(x1, a1), y1 = std::min(y1, b1);
        }
    }
    if (!any) return false;
    // Masks that don't overlap give a negative size: 0 to 50 with 80 to 120 leaves 80 to 50, which
    // becomes a width of 0.
    clip = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    return true;
}

void MaskableGraphic::UpdateClipping() {
    Rect r;
    m_hasClip = ComputeClipRect(r);
    m_clipRect = m_hasClip ? r : Rect();
    CanvasRenderer* cr = canvasRenderer();
    if (m_hasClip) {
        cr->EnableRectClipping(r);
        // Nothing of the graphic lies inside the clip: the canvas would cull it.
        Vector3 corners[4];
        rectTransform()->GetWorldCorners(corners);
        Canvas* c = canvas();
        Transform* space = c ? c->rootCanvas()->transform() : nullptr;
        Vector3 a = space ? space->InverseTransformPoint(corners[0]) : corners[0];
        Vector3 b = space ? space->InverseTransformPoint(corners[2]) : corners[2];
        Rect mine(std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y));
        // The comparisons include equality, so a graphic that just touches the clip's edge is not
        // culled.
        cr->SetCull(!(mine.xMax() >= r.xMin() && mine.xMin() <= r.xMax() && mine.yMax() >= r.yMin() &&
                      mine.yMin() <= r.yMax()));
    } else {
        // Undoes both settings, so a graphic that was culled shows again once no mask applies.
        cr->DisableRectClipping();
        cr->SetCull(false);
    }
}

// Effects are baked into the mesh by UpdateGeometry, so switching one on or off shows only after
// the vertices are built again.
void BaseMeshEffect::OnEnable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void BaseMeshEffect::OnDisable() {
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

// Without a graphic the value is just stored. An equal value still causes a rebuild, unlike in
// Graphic::SetColor.
void Shadow::SetEffectColor(Color c) {
    m_effectColor = c;
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

void Shadow::SetEffectDistance(Vector2 d) {
    m_effectDistance = d;
    if (Graphic* g = graphic()) g->SetVerticesDirty();
}

}  // namespace Engine
