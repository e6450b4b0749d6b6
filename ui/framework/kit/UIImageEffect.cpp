/*
 * Applies image looks through shared materials, lifts effect renderers above their canvas, and
 * lays out children in name order. The image setters raise a dirty flag, and LateUpdate turns it
 * into one material change per frame. Those materials come from a small static table that is built
 * on first use and rebuilt when an entry has died. The layout code remembers the length of each
 * child it placed and starts over when one of them changes or disappears.
 */
#include "ui/framework/kit/UIImageEffect.h"

#include <algorithm>
#include <cctype>

#include "engine/media/Renderer.h"
#include "startup/resource/DResources.h"
#include "ui/framework/kit/UIButton.h"

namespace WukGame {

namespace {

bool HasTexture(Engine::Image* img) {
    Engine::Sprite* s = img ? img->overrideSprite() : nullptr;
    return s != nullptr && s->texture() != nullptr;
}

}  // namespace

// ---- UIImageEffect

void UIImageEffect::SetIsGray(bool v) {
    // An unchanged value leaves the flag alone and so costs no material change.
    if (v == m_gray) return;
    m_gray = v;
    m_dirty = true;
}

void UIImageEffect::SetIsCircle(bool v) {
    if (v == m_circle) return;
    m_circle = v;
    m_dirty = true;
    // ModifyMesh writes its extra coordinates in circle mode, so the mesh has to be built again.
    // The gray look changes the material alone and needs no such step.
    if (Engine::Graphic* g = graphic()) g->SetVerticesDirty();
}

void UIImageEffect::InitMat() {
    // Set before the load, so a missing base material is not looked up again on each GetMat; the
    // table stays empty and GetMat returns null until ResetMats.
    m_inited = true;
    Engine::Material* base = DResources::LoadResourceAsset<Engine::Material>("Mat/UIMat");
    if (base == nullptr) return;
    // Neither look asked for: the entry is null on purpose, which is why the search for lost
    // variants skips key 0.
    m_dicMats[0] = nullptr;
    auto variant = [&](uint32_t key, bool gray, int circle) {
        // Works on a copy, so the base material stays as it was loaded.
        Engine::Material* m = Engine::Material::CreateCopy(base);
        if (gray) m->EnableKeyword(GRAY_KEYWORD_NAME);
        else m->DisableKeyword(GRAY_KEYWORD_NAME);
        m->SetInt(CIRCLE_PARAM_NAME, circle);
        m_dicMats[key] = m;
    };
    // The keys have to match GetMatKey: tens for gray, units for circle.
    variant(11, true, 1);
    variant(1, false, 1);
    variant(10, true, 0);
}

Engine::Material* UIImageEffect::GetMat(bool isGray, bool isCircle) {
    // The variants die with the engine that made them: build them again then.
    bool lost = false;
    for (auto& [key, m] : m_dicMats)
        if (key != 0 && !m) lost = true;
    // One dead variant is enough to rebuild the whole table.
    if (!m_inited || lost) {
        m_dicMats.clear();
        InitMat();
    }
    auto it = m_dicMats.find(GetMatKey(isGray, isCircle));
    return it == m_dicMats.end() ? nullptr : it->second.get();
}

void UIImageEffect::ResetMats() {
    m_inited = false;
    m_dicMats.clear();
}

Engine::Image* UIImageEffect::Img() {
    if (!m_cacheImg) m_cacheImg = GetComponent<Engine::Image>();
    return m_cacheImg.get();
}

void UIImageEffect::LateUpdate() {
    // Either flag asks for a pass, and both are cleared, so several changes in one frame end in a
    // single SetMaterial.
    if (!m_debugRefresh && !m_dirty) return;
    m_debugRefresh = false;
    m_dirty = false;
    Engine::Image* img = Img();
    if (HasTexture(img)) img->SetMaterial(GetMat(m_gray, m_circle));
}

void UIImageEffect::ModifyMesh(Engine::VertexHelper& vh) {
    Engine::Image* img = Img();
    if (img == nullptr || !isActiveAndEnabled() || !m_circle) return;
    Engine::Sprite* s = img->overrideSprite();
    Engine::Vector4 uv = s ? s->outerUV() : Engine::Vector4();
    // A sprite area without width or height would divide by zero below.
    if (uv.z == uv.x || uv.w == uv.y) return;
    Engine::UIVertex v;
    for (int i = 0; i < vh.currentVertCount(); ++i) {
        vh.PopulateUIVertex(v, i);
        // Rescales the position inside the sprite's texture area to 0..1. With an area from (0.25,
        // 0.5) to (0.75, 1), a vertex at (0.5, 0.75) gets (0.5, 0.5), whatever place the sprite
        // has in its texture. The z and w parts are kept.
        v.uv1 = {(v.uv0.x - uv.x) / (uv.z - uv.x), (v.uv0.y - uv.y) / (uv.w - uv.y), v.uv1.z, v.uv1.w};
        vh.SetUIVertex(v, i);
    }
}

// ---- UIImageGray

Engine::Material* UIImageGray::GrayMat() { return UIButton::GrayMaterial(); }

void UIImageGray::LateUpdate() {
    if (!m_dirty) return;
    m_dirty = false;
    if (!m_cacheImg) m_cacheImg = GetComponent<Engine::Image>();
    if (HasTexture(m_cacheImg.get())) m_cacheImg->SetMaterial(GetMat(m_gray));
}

// ---- UIEffectSortingLayer

void UIEffectSortingLayer::ResetLayer() {
    if (!m_cacheCanvas) {
        // The search starts at the parent, so a canvas on this very object is not the one used.
        Engine::Transform* p = transform() ? transform()->parent() : nullptr;
        m_cacheCanvas = p ? p->sceneObject()->GetComponentInParent<Engine::Canvas>(true) : nullptr;
    }
    Engine::Canvas* canvas = m_cacheCanvas.get();
    if (canvas == nullptr) return;
    // A canvas at 100 with m_sortOrder 3 puts the renderers at 103.
    const int order = canvas->sortingOrder() + m_sortOrder;
    for (Engine::Renderer* r : sceneObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        r->SetSortingOrder(order);
        std::vector<Engine::Material*> shared = r->sharedMaterials();
        // Looks at the shared materials first and asks for materials() when at least one has to be
        // raised.
        bool low = std::any_of(shared.begin(), shared.end(), [](Engine::Material* m) { return m && m->renderQueue() <= 2999; });
        if (!low) continue;
        std::vector<Engine::Material*> own = r->materials();
        // A queue of 2000 becomes 3000, while 3100 stays. The index is checked against both lists,
        // as they need not be equally long.
        for (size_t i = 0; i < shared.size() && i < own.size(); ++i)
            if (shared[i] && shared[i]->renderQueue() <= 2999 && own[i]) own[i]->SetRenderQueue(3000);
    }
}

// ---- UISimpleSorting

int UISimpleSorting::SortByName(Engine::RectTransform* a, Engine::RectTransform* b) {
    const std::string& x = a->sceneObject()->name();
    const std::string& y = b->sceneObject()->name();
    size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        // The cast matters: std::tolower is undefined for negative values, which a plain char can
        // hold for non-ASCII bytes. The comparison goes character by character, so "Item10" comes
        // before "Item2".
        int cx = std::tolower(static_cast<unsigned char>(x[i])), cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy) return cx < cy ? -1 : 1;
    }
    // With an equal beginning the shorter name comes first: "a" before "ab".
    if (x.size() != y.size()) return x.size() < y.size() ? -1 : 1;
    for (size_t i = 0; i < n; ++i) {
        bool lx = std::islower(static_cast<unsigned char>(x[i])) != 0, ly = std::islower(static_cast<unsigned char>(y[i])) != 0;
        // Reached when the names differ in case at most. "aB" comes before "Ab", decided by the
        // first character whose case differs.
        if (lx != ly) return lx ? -1 : 1;
    }
    return 0;
}

void UISimpleSorting::ResetTransState(Engine::RectTransform* rect) {
    if (rect == nullptr) return;
    // Anchors and pivot all go to the top left corner, so children can be placed by adding up
    // lengths from there.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
}

void UISimpleSorting::ForceSorting() {
    Engine::RectTransform* self = Engine::RectTransform::Of(transform());
    if (self == nullptr) return;
    ResetTransState(self);
    m_rectTransforms.clear();
    m_rectTransLengthList.clear();
    std::vector<Engine::RectTransform*> children;
    for (int i = 0; i < self->childCount(); ++i) {
        Engine::Transform* c = self->GetChild(i);
        Engine::RectTransform* rc = Engine::RectTransform::Of(c);
        if (rc != nullptr && c->sceneObject()->activeSelf()) children.push_back(rc);
    }
    // Stable, so children with the same name keep their sibling order.
    std::stable_sort(children.begin(), children.end(),
                     [](Engine::RectTransform* a, Engine::RectTransform* b) { return SortByName(a, b) < 0; });
    float L = 0;
    for (Engine::RectTransform* c : children) {
        ResetTransState(c);
        // Downwards is negative y. Heights 30 and 20 give positions 0 and -30, and a total L of
        // 50.
        c->SetLocalPosition(m_Horizontal ? Engine::Vector3(L, 0, 0) : Engine::Vector3(0, -L, 0));
        float len = m_Horizontal ? c->rect().width : c->rect().height;
        m_rectTransforms.emplace_back(c);
        m_rectTransLengthList.push_back(len);
        L += len;
    }
    Engine::Vector2 size = self->sizeDelta();
    // The parent grows along the stacking axis and keeps its other size.
    self->SetSizeDelta(m_Horizontal ? Engine::Vector2(L, size.y) : Engine::Vector2(size.x, L));
}

void UISimpleSorting::UpdateSorting() {
    // Looks at the children placed by the last ForceSorting. The list is empty before the first
    // such call, so that call has to come from outside.
    for (size_t i = 0; i < m_rectTransforms.size(); ++i) {
        Engine::RectTransform* c = m_rectTransforms[i].get();
        if (c == nullptr || (m_Horizontal ? c->rect().width : c->rect().height) != m_rectTransLengthList[i]) {
            ForceSorting();
            // ForceSorting has just rebuilt the lists being walked, so the loop must not go on.
            return;
        }
    }
}

}  // namespace WukGame
