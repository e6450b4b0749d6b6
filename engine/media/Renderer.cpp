/*
 * Keeps mesh data, material slots, sorting and line or trail points as plain state, and works out
 * bounds and draw order from them. Reading a material or a filter's mesh through the non-shared
 * getter replaces the shared asset with a private copy, so later edits leave the original alone.
 * Sorting layers are looked up in the project settings at each call, so a stored id depends on the
 * order of that list. Trails are the part that changes over time: each step expires old points
 * before it records a new one.
 */
#include "engine/media/Renderer.h"

#include <algorithm>
#include <limits>

#include "engine/Application.h"
#include "engine/Time.h"

namespace Engine {

// ---- Mesh ----

bool Mesh::SetTriangles(std::vector<int> t) {
    // Everything is checked before the move, so a rejected list leaves the old triangles in place.
    // The vertices must be set first, since indexes are checked against their present count.
    if (t.size() % 3 != 0) return false;
    for (int i : t)
        if (i < 0 || i >= vertexCount()) return false;
    m_triangles = std::move(t);
    return true;
}

void Mesh::RecalculateBounds() {
    if (m_vertices.empty()) {
        m_bounds = Bounds();
        return;
    }
    // Starts from the first vertex, not from zero, so a mesh lying away from the origin doesn't
    // get a box stretched to it.
    Vector3 lo = m_vertices[0], hi = m_vertices[0];
    for (const Vector3& v : m_vertices) {
        lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
        hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
    }
    m_bounds = Bounds((lo + hi) * 0.5f, hi - lo);
}

void Mesh::RecalculateNormals() {
    m_normals.assign(m_vertices.size(), Vector3());
    for (size_t i = 0; i + 2 < m_triangles.size(); i += 3) {
        int a = m_triangles[i], b = m_triangles[i + 1], c = m_triangles[i + 2];
        // The cross product is left at its full length, which is twice the triangle's area, so
        // larger triangles weigh more in a shared vertex's normal. Only the sums are normalized,
        // at the end.
        Vector3 n = Vector3::Cross(m_vertices[b] - m_vertices[a], m_vertices[c] - m_vertices[a]);
        m_normals[a] += n;
        m_normals[b] += n;
        m_normals[c] += n;
    }
    for (Vector3& n : m_normals) n = n.normalized();
}

void Mesh::Clear() {
    m_vertices.clear();
    m_normals.clear();
    m_uv.clear();
    m_uv2.clear();
    m_colors.clear();
    m_triangles.clear();
    m_bounds = Bounds();
}

// ---- Renderer ----

namespace {
const std::vector<std::string>& SortingLayers() { return GetProjectSettings().sortingLayers; }
}  // namespace

int Renderer::SortingLayerValue(int id) {
    const auto& layers = SortingLayers();
    // Id 0 stands for "Default" wherever that name is in the list, so its place has to be searched
    // for. Other ids are the index plus one: id 4 sorts at place 3.
    if (id <= 0) {
        auto it = std::find(layers.begin(), layers.end(), "Default");
        return it != layers.end() ? static_cast<int>(it - layers.begin()) : 0;
    }
    return id - 1 < static_cast<int>(layers.size()) ? id - 1 : 0;
}

std::string Renderer::sortingLayerName() const {
    const auto& layers = SortingLayers();
    if (m_sortingLayerID > 0 && m_sortingLayerID - 1 < static_cast<int>(layers.size()) &&
        layers[m_sortingLayerID - 1] != "Default")
        return layers[m_sortingLayerID - 1];
    return "Default";
}

void Renderer::SetSortingLayerName(std::string_view name) {
    const auto& layers = SortingLayers();
    // Set before the search, so a name that isn't found leaves id 0. The loop doesn't stop at a
    // match, so with duplicate names the last one wins.
    m_sortingLayerID = 0;
    if (name == "Default") return;
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name) m_sortingLayerID = static_cast<int>(i) + 1;
}

void Renderer::SetSharedMaterial(Material* m) {
    if (m_sharedMaterials.empty()) m_sharedMaterials.resize(1);
    m_sharedMaterials[0] = Ref<Material>(m);
}

std::vector<Material*> Renderer::sharedMaterials() const {
    std::vector<Material*> out;
    for (auto& r : m_sharedMaterials) out.push_back(r.get());
    return out;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& list) {
    m_sharedMaterials.clear();
    for (Material* m : list) m_sharedMaterials.emplace_back(m);
}

// A slot counts as instanced only while it still holds the copy made for it. Assigning another
// shared material breaks the match, and the next read through materials() makes a new copy.
bool Renderer::HasMaterialInstance(size_t i) const {
    return i < m_sharedMaterials.size() && i < m_instances.size() && m_instances[i] &&
           m_instances[i].get() == m_sharedMaterials[i].get();
}

std::vector<Material*> Renderer::materials() {
    // Lines the instance slots up with the material slots; instances past the new end are let go.
    m_instances.resize(m_sharedMaterials.size());
    std::vector<Material*> out;
    for (size_t i = 0; i < m_sharedMaterials.size(); ++i) {
        Material* shared = m_sharedMaterials[i].get();
        if (shared && !HasMaterialInstance(i)) {
            auto copy = std::make_unique<Material>(*shared);
            copy->SetName(shared->name() + " (Instance)");
            Material* inst = AdoptAsset(std::move(copy));
            m_instances[i] = Ref<Material>(inst);
            // The copy takes the shared slot too, so sharedMaterial() returns the instance from
            // now on and HasMaterialInstance() recognises it. Empty slots stay null in the result.
            m_sharedMaterials[i] = Ref<Material>(inst);
        }
        out.push_back(m_sharedMaterials[i].get());
    }
    return out;
}

Material* Renderer::material() {
    // Keeps the [0] below valid. The call to materials() instances every filled slot, not just the
    // first.
    if (m_sharedMaterials.empty()) return nullptr;
    return materials()[0];
}

Bounds Renderer::bounds() const { return Bounds(transform()->position(), Vector3()); }

void Renderer::SortForDrawing(std::vector<Renderer*>& renderers) {
    auto queue = [](const Renderer* r) {
        const Material* m = r->sharedMaterial();
        return m ? m->renderQueue() : 2000;
    };
    // Each key decides only when the ones before it are equal. A renderer without a material sorts
    // as queue 2000.
    std::stable_sort(renderers.begin(), renderers.end(), [&](const Renderer* a, const Renderer* b) {
        int la = SortingLayerValue(a->m_sortingLayerID), lb = SortingLayerValue(b->m_sortingLayerID);
        if (la != lb) return la < lb;
        if (a->m_sortingOrder != b->m_sortingOrder) return a->m_sortingOrder < b->m_sortingOrder;
        return queue(a) < queue(b);
    });
}

// ---- Mesh filter and renderer ----

Mesh* MeshFilter::mesh() {
    // Copies when the mesh is still shared or there is none. SetSharedMesh clears m_own, so a
    // newly assigned mesh is copied again on the next read.
    if (!m_own || !m_mesh) {
        auto copy = m_mesh ? std::make_unique<Mesh>(*m_mesh) : std::make_unique<Mesh>();
        if (m_mesh) copy->SetName(m_mesh->name() + " Instance");
        m_mesh = Ref<Mesh>(AdoptAsset(std::move(copy)));
        m_own = true;
    }
    return m_mesh.get();
}

Bounds MeshRenderer::bounds() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return Renderer::bounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 lo = mesh->bounds().min(), hi = mesh->bounds().max();
    // Starts at a transformed corner with zero size, so the box grows from the mesh and not from
    // the world origin.
    Bounds out(m.MultiplyPoint3x4(lo), Vector3());
    // All eight corners are needed because rotation can make any of them the outermost. The bits
    // of i choose high or low per axis: i = 5 takes hi.x, lo.y, hi.z.
    for (int i = 0; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return out;
}

// ---- Lines and trails ----

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index >= 0 && index < positionCount()) m_positions[index] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_positions[index] : Vector3();
}

Vector3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? m_points[index].position : Vector3();
}

void TrailRenderer::StepMedia() {
    double now = Time::timeAsDouble();
    // A point exactly m_time old is kept. Expiry runs before recording, so the empty check below
    // sees the trail without this frame's point.
    m_points.erase(std::remove_if(m_points.begin(), m_points.end(), [&](const Point& p) { return now - p.time > m_time; }),
                   m_points.end());
    // Every point expired: the trail stood still (or stopped emitting) for `time` seconds.
    if (m_points.empty() && m_hadPoints && m_autodestruct) {
        Destroy(sceneObject());
        // Leaves before recording, or an emitting trail would add a new point to an object already
        // being destroyed.
        return;
    }
    if (!m_emitting) return;
    Vector3 p = transform()->position();
    // Distance is measured from the last recorded point, not the last frame, so slow movement adds
    // up. At 0.04 per frame and a minimum of 0.1, a point is recorded on every third frame.
    if (m_points.empty() || Vector3::Distance(m_points.back().position, p) >= m_minVertexDistance) m_points.push_back({p, now});
    m_hadPoints = true;
}

}  // namespace Engine
