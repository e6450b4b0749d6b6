#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Material.h"
#include "engine/media/MediaSystem.h"

namespace Engine {

// Vertex data of a mesh, state only.
class Mesh : public Asset {
    ENGINE_OBJECT(Mesh, Asset)
public:
    Mesh() = default;
    Mesh(const Mesh& other) = default;

    const std::vector<Vector3>& vertices() const { return m_vertices; }
    void SetVertices(std::vector<Vector3> v) { m_vertices = std::move(v); }
    const std::vector<Vector2>& uv() const { return m_uv; }
    void SetUV(std::vector<Vector2> v) { m_uv = std::move(v); }
    const std::vector<Vector2>& uv2() const { return m_uv2; }
    void SetUV2(std::vector<Vector2> v) { m_uv2 = std::move(v); }
    const std::vector<Color>& colors() const { return m_colors; }
    void SetColors(std::vector<Color> v) { m_colors = std::move(v); }
    const std::vector<Vector3>& normals() const { return m_normals; }
    void SetNormals(std::vector<Vector3> v) { m_normals = std::move(v); }
    const std::vector<int>& triangles() const { return m_triangles; }
    // False (and nothing set) when an index is outside the vertices or the count is not a multiple of 3.
    bool SetTriangles(std::vector<int> t);
    int vertexCount() const { return static_cast<int>(m_vertices.size()); }
    const Bounds& bounds() const { return m_bounds; }
    void SetBounds(Bounds b) { m_bounds = b; }
    void RecalculateBounds();
    void RecalculateNormals();
    void Clear();
    void MarkDynamic() {}

private:
    std::vector<Vector3> m_vertices, m_normals;
    std::vector<Vector2> m_uv, m_uv2;
    std::vector<Color> m_colors;
    std::vector<int> m_triangles;
    Bounds m_bounds;
};

class Renderer : public MediaBehaviour {
    ENGINE_OBJECT(Renderer, MediaBehaviour)
public:
    Renderer() = default;
    Renderer(const Renderer& other) = default;

    // Headless: a renderer that is on and active is seen.
    bool isVisible() const { return isActiveAndEnabled(); }

    // Sorting layers are the project settings' list: "Default" has id 0, the others their index + 1.
    int sortingLayerID() const { return m_sortingLayerID; }
    void SetSortingLayerID(int id) { m_sortingLayerID = id; }
    std::string sortingLayerName() const;
    // An unknown name selects "Default".
    void SetSortingLayerName(std::string_view name);
    int sortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    Material* sharedMaterial() const { return m_sharedMaterials.empty() ? nullptr : m_sharedMaterials[0].get(); }
    void SetSharedMaterial(Material* m);
    std::vector<Material*> sharedMaterials() const;
    void SetSharedMaterials(const std::vector<Material*>& list);
    // The renderer's own instance, made from the shared material on the first read.
    Material* material();
    void SetMaterial(Material* m) { SetSharedMaterial(m); }
    std::vector<Material*> materials();
    // Whether slot i already holds this renderer's own instance.
    bool HasMaterialInstance(size_t i) const;

    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = m_block; }
    bool HasPropertyBlock() const { return !m_block.isEmpty(); }

    virtual Bounds bounds() const;

    // Draw order: sorting layer (its place in the list), sorting order, then the material's render
    // queue; ties keep the given order.
    static void SortForDrawing(std::vector<Renderer*>& renderers);
    static int SortingLayerValue(int layerId);

protected:
    Kind mediaKind() const override { return Kind::Trail; }
    void StepMedia() override {}

private:
    friend struct RendererFields;
    int m_sortingLayerID = 0;
    int m_sortingOrder = 0;
    std::vector<Ref<Material>> m_sharedMaterials;
    std::vector<Ref<Material>> m_instances;  // per slot, the instance this renderer made
    MaterialPropertyBlock m_block;
};

class SpriteRenderer : public Renderer {
    ENGINE_OBJECT(SpriteRenderer, Renderer)
public:
    SpriteRenderer() = default;
    SpriteRenderer(const SpriteRenderer& other) = default;
    // A sprite asset of the UI module; held untyped so renderers do not depend on it.
    Object* sprite() const { return m_sprite.get(); }
    void SetSprite(Object* sprite) { m_sprite = Ref<Object>(sprite); }
    Color color() const { return m_color; }
    void SetColor(Color c) { m_color = c; }
    bool flipX() const { return m_flipX; }
    void SetFlipX(bool v) { m_flipX = v; }
    bool flipY() const { return m_flipY; }
    void SetFlipY(bool v) { m_flipY = v; }

private:
    friend struct RendererFields;
    Ref<Object> m_sprite;
    Color m_color = Color::white();
    bool m_flipX = false, m_flipY = false;
};

class MeshFilter : public Component {
    ENGINE_OBJECT(MeshFilter, Component)
public:
    MeshFilter() = default;
    MeshFilter(const MeshFilter& other) = default;
    Mesh* sharedMesh() const { return m_mesh.get(); }
    void SetSharedMesh(Mesh* mesh) { m_mesh = Ref<Mesh>(mesh); m_own = false; }
    // The filter's own copy, made on the first read (an empty mesh when there is none).
    Mesh* mesh();
    void SetMesh(Mesh* mesh) { SetSharedMesh(mesh); }

private:
    friend struct RendererFields;
    Ref<Mesh> m_mesh;
    bool m_own = false;
};

class MeshRenderer : public Renderer {
    ENGINE_OBJECT(MeshRenderer, Renderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer& other) = default;
    // The mesh filter's bounds in world space.
    Bounds bounds() const override;
};

class LineRenderer : public Renderer {
    ENGINE_OBJECT(LineRenderer, Renderer)
public:
    LineRenderer() = default;
    LineRenderer(const LineRenderer& other) = default;
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count) { m_positions.resize(count > 0 ? count : 0); }
    // Out-of-range indexes are ignored (and read as zero).
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    const std::vector<Vector3>& positions() const { return m_positions; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool v) { m_useWorldSpace = v; }
    bool loop() const { return m_loop; }
    void SetLoop(bool v) { m_loop = v; }
    float startWidth() const { return m_startWidth; }
    void SetStartWidth(float w) { m_startWidth = w; }
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float w) { m_endWidth = w; }
    float widthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float w) { m_widthMultiplier = w; }
    Color startColor() const { return m_startColor; }
    void SetStartColor(Color c) { m_startColor = c; }
    Color endColor() const { return m_endColor; }
    void SetEndColor(Color c) { m_endColor = c; }

private:
    friend struct RendererFields;
    std::vector<Vector3> m_positions;
    bool m_useWorldSpace = true, m_loop = false;
    float m_startWidth = 1, m_endWidth = 1, m_widthMultiplier = 1;
    Color m_startColor = Color::white(), m_endColor = Color::white();
};

// Records its world position every frame while emitting and drops the points older than `time`.
class TrailRenderer : public Renderer {
    ENGINE_OBJECT(TrailRenderer, Renderer)
public:
    TrailRenderer() = default;
    TrailRenderer(const TrailRenderer& other) = default;
    float time() const { return m_time; }
    void SetTime(float t) { m_time = t; }
    // When on, the object is destroyed once its trail has shrunk to nothing.
    bool autodestruct() const { return m_autodestruct; }
    void SetAutodestruct(bool v) { m_autodestruct = v; }
    bool emitting() const { return m_emitting; }
    void SetEmitting(bool v) { m_emitting = v; }
    float minVertexDistance() const { return m_minVertexDistance; }
    void SetMinVertexDistance(float d) { m_minVertexDistance = d; }
    float startWidth() const { return m_startWidth; }
    void SetStartWidth(float w) { m_startWidth = w; }
    float endWidth() const { return m_endWidth; }
    void SetEndWidth(float w) { m_endWidth = w; }
    void Clear() { m_points.clear(); }
    int positionCount() const { return static_cast<int>(m_points.size()); }
    Vector3 GetPosition(int index) const;

protected:
    void StepMedia() override;

private:
    friend struct RendererFields;
    struct Point {
        Vector3 position;
        double time;
    };
    std::vector<Point> m_points;
    float m_time = 5, m_minVertexDistance = 0.1f, m_startWidth = 1, m_endWidth = 1;
    bool m_autodestruct = false, m_emitting = true, m_hadPoints = false;
};

}  // namespace Engine
