#pragma once

#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Texture.h"

namespace Engine {

class Canvas;
class Camera;

struct UIVertex {
    Vector3 position;
    Vector3 normal{0, 0, -1};
    Vector4 tangent{1, 0, 0, -1};
    Color32 color{255, 255, 255, 255};
    Vector4 uv0, uv1, uv2, uv3;
    static UIVertex simpleVert() { return {}; }
};

// Vertices and triangles of one graphic's mesh while it is built.
class VertexHelper {
public:
    int currentVertCount() const { return static_cast<int>(m_verts.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }
    void Clear() {
        m_verts.clear();
        m_indices.clear();
    }
    void PopulateUIVertex(UIVertex& vertex, int i) const { vertex = m_verts.at(static_cast<size_t>(i)); }
    void SetUIVertex(const UIVertex& vertex, int i) { m_verts.at(static_cast<size_t>(i)) = vertex; }
    void AddVert(const UIVertex& v) { m_verts.push_back(v); }
    void AddVert(Vector3 position, Color32 color, Vector4 uv0);
    void AddTriangle(int a, int b, int c);
    // Vertices in the order bottom-left, top-left, top-right, bottom-right.
    void AddUIVertexQuad(const UIVertex quad[4]);
    void AddUIVertexStream(const std::vector<UIVertex>& verts, const std::vector<int>& indices);
    // Three vertices per triangle, as GetUIVertexStream gives them (6 per quad).
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    const std::vector<UIVertex>& vertices() const { return m_verts; }
    const std::vector<int>& indices() const { return m_indices; }

private:
    std::vector<UIVertex> m_verts;
    std::vector<int> m_indices;
};

// Components on a graphic's object that change its mesh after it is built, in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

// Keeps what the canvas would draw for one graphic: the final vertices, the material, the texture, the
// clip rectangle.
class CanvasRenderer : public Component {
    ENGINE_OBJECT(CanvasRenderer, Component)
public:
    CanvasRenderer() = default;
    CanvasRenderer(const CanvasRenderer& other) = default;

    const std::vector<UIVertex>& vertices() const { return m_verts; }
    const std::vector<int>& indices() const { return m_indices; }
    int vertexCount() const { return static_cast<int>(m_verts.size()); }
    // Three vertices per triangle.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    void SetMesh(const VertexHelper& vh);
    void Clear();
    // Takes the mesh out of drawing but keeps it, for a graphic disabled with nothing left to rebuild.
    void Keep();
    // Draws the kept mesh again; false (and nothing drawn) when none is kept.
    bool Restore();
    int rebuildCount() const { return m_rebuilds; }

    Color GetColor() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    float GetAlpha() const { return m_color.a; }
    void SetAlpha(float a) { m_color.a = a; }
    // Alpha of the canvas groups above, at the last canvas update.
    float GetInheritedAlpha() const { return m_inheritedAlpha; }
    void SetInheritedAlpha(float a) { m_inheritedAlpha = a; }
    Material* GetMaterial() const { return m_material.get(); }
    void SetMaterial(Material* m, Texture2D* t) {
        m_material = Ref<Material>(m);
        m_texture = Ref<Texture2D>(t);
    }
    Texture2D* GetTexture() const { return m_texture.get(); }
    bool hasRectClipping() const { return m_hasClip; }
    Rect clipRect() const { return m_clipRect; }
    void EnableRectClipping(Rect r) {
        m_hasClip = true;
        m_clipRect = r;
    }
    void DisableRectClipping() { m_hasClip = false; }
    bool cull() const { return m_cull; }
    void SetCull(bool c) { m_cull = c; }

private:
    void DropKept();

    std::vector<UIVertex> m_verts;
    std::vector<int> m_indices;
    std::vector<UIVertex> m_keptVerts;
    std::vector<int> m_keptIndices;
    bool m_hasKept = false;
    Color m_color = Color::white();
    float m_inheritedAlpha = 1;
    Ref<Material> m_material;
    Ref<Texture2D> m_texture;
    Rect m_clipRect;
    bool m_hasClip = false;
    bool m_cull = false;
    int m_rebuilds = 0;
};

// Base of every drawn UI element (text, image, raw image). Changes mark the graphic dirty; its mesh is
// rebuilt at the canvas step of the frame, not at once.
class Graphic : public Behaviour, public IRectChangeListener {
    ENGINE_OBJECT(Graphic, Behaviour)
public:
    Graphic(const Graphic& other);
    ~Graphic() override;

    Color color() const { return m_color; }
    virtual void SetColor(Color c);
    // None means the default UI material.
    Material* material() const;
    virtual void SetMaterial(Material* m);
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }
    virtual Texture2D* mainTexture() const;
    static Material* defaultGraphicMaterial();

    RectTransform* rectTransform() const { return RectTransform::Of(transform()); }
    // The nearest enabled canvas above (or on) this object.
    Canvas* canvas() const;
    CanvasRenderer* canvasRenderer();

    virtual void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetLayoutDirty();
    virtual void SetMaterialDirty();
    bool verticesDirty() const { return m_vertsDirty; }

    // Builds the mesh now: populate, then every enabled mesh modifier on the object.
    virtual void Rebuild();
    // Point test used by the raycaster: inside the rectangle and accepted by IsRaycastLocationValid.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera);
    Rect GetPixelAdjustedRect() const;

    void OnRectTransformDimensionsChange() override;

    // The mesh as the graphic builds it before modifiers.
    virtual void OnPopulateMesh(VertexHelper& vh);

protected:
    Graphic() = default;
    void OnEnable() override;
    void OnDisable() override;
    virtual void UpdateGeometry();
    virtual void UpdateMaterial();

    Color m_color = Color::white();
    Ref<Material> m_material;
    bool m_raycastTarget = true;

private:
    friend struct UiRegistration;
    friend struct CanvasUpdate;
    bool m_vertsDirty = false;
    bool m_materialDirty = false;
    bool m_queued = false;
    Ref<CanvasRenderer> m_renderer;
    // What the kept mesh was built against: a hidden window shown again with none of it changed
    // draws its meshes as they were instead of building them all again.
    bool m_meshKept = false;
    Rect m_keptRect;
    Ref<Canvas> m_keptCanvas;
    Ref<Texture2D> m_keptTexture;
};

// The canvas step's rebuild of one queued graphic.
struct CanvasUpdate {
    static void Rebuild(Graphic* g);
};

// A graphic that masks clip: it keeps the clip rectangle of the masks above it.
class MaskableGraphic : public Graphic {
    ENGINE_OBJECT(MaskableGraphic, Graphic)
public:
    MaskableGraphic(const MaskableGraphic& other) = default;
    bool maskable() const { return m_maskable; }
    void SetMaskable(bool v) { m_maskable = v; }
    // The intersection of the rectangles of the masks above, in the root canvas's space; false without one.
    bool ComputeClipRect(Rect& clip) const;
    // What the last canvas update found.
    bool hasClipRect() const { return m_hasClip; }
    Rect clipRect() const { return m_clipRect; }
    void UpdateClipping();

protected:
    MaskableGraphic() = default;
    bool m_maskable = true;

private:
    friend struct UiRegistration;
    bool m_hasClip = false;
    Rect m_clipRect;
};

// A mesh modifier that is a behaviour: enabling or disabling it rebuilds the graphic.
class BaseMeshEffect : public Behaviour, public IMeshModifier {
    ENGINE_OBJECT(BaseMeshEffect, Behaviour)
public:
    BaseMeshEffect(const BaseMeshEffect& other) = default;
    Graphic* graphic() const { return GetComponent<Graphic>(); }

protected:
    BaseMeshEffect() = default;
    void OnEnable() override;
    void OnDisable() override;
};

// Shadow and outline keep their settings and leave the mesh as it is; pictures of the screen draw their
// copies under the graphic.
class Shadow : public BaseMeshEffect {
    ENGINE_OBJECT(Shadow, BaseMeshEffect)
public:
    Shadow() = default;
    Shadow(const Shadow& other) = default;
    void ModifyMesh(VertexHelper&) override {}
    Color effectColor() const { return m_effectColor; }
    void SetEffectColor(Color c);
    Vector2 effectDistance() const { return m_effectDistance; }
    void SetEffectDistance(Vector2 d);
    bool useGraphicAlpha() const { return m_useGraphicAlpha; }
    void SetUseGraphicAlpha(bool v) { m_useGraphicAlpha = v; }

private:
    friend struct UiRegistration;
    Color m_effectColor{0, 0, 0, 0.5f};
    Vector2 m_effectDistance{1, -1};
    bool m_useGraphicAlpha = true;
};

class Outline : public Shadow {
    ENGINE_OBJECT(Outline, Shadow)
public:
    Outline() = default;
    Outline(const Outline& other) = default;
};

}  // namespace Engine
