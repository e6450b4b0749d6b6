/*
 * Looks up shader properties by id, with a neutral default for an absent one, and creates
 * materials that are handed to the asset store.
 */
#include "engine/ui/Material.h"

namespace Engine {

namespace {
template <class M, class V>
V Find(const M& m, int id, V fallback) {
    auto it = m.find(id);
    return it == m.end() ? fallback : it->second;
}
}  // namespace

float ShaderProperties::GetFloat(int id) const { return Find(m_floats, id, 0.0f); }
int ShaderProperties::GetInt(int id) const { return Find(m_ints, id, 0); }
Color ShaderProperties::GetColor(int id) const { return Find(m_colors, id, Color::clear()); }
Vector4 ShaderProperties::GetVector(int id) const { return Find(m_vectors, id, Vector4()); }
// The map holds handles rather than raw pointers, hence the get() in place of Find.
Texture2D* ShaderProperties::GetTexture(int id) const {
    auto it = m_textures.find(id);
    return it == m_textures.end() ? nullptr : it->second.get();
}
// True for an id set under any type, so GetFloat can still return 0 for it.
bool ShaderProperties::Has(int id) const {
    return m_floats.count(id) || m_ints.count(id) || m_colors.count(id) || m_vectors.count(id) || m_textures.count(id);
}
bool ShaderProperties::empty() const {
    return m_floats.empty() && m_ints.empty() && m_colors.empty() && m_vectors.empty() && m_textures.empty();
}
void ShaderProperties::Clear() {
    m_floats.clear();
    m_ints.clear();
    m_colors.clear();
    m_vectors.clear();
    m_textures.clear();
}

// A negative m_renderQueue defers to the shader, while 0 counts as an explicit queue.
int Material::renderQueue() const {
    if (m_renderQueue >= 0) return m_renderQueue;
    return m_shader ? m_shader->renderQueue() : 3000;
}

// Copying a copy appends the suffix again. The name is set before the move, which leaves m empty;
// the caller gets a non-owning pointer.
Material* Material::CreateCopy(const Material* original) {
    if (!original) return nullptr;
    auto m = std::make_unique<Material>(*original);
    m->SetName(original->name() + " (Instance)");
    return static_cast<Material*>(AddAsset(std::move(m)));
}

Material* Material::Create(Shader* shader, std::string name) {
    auto m = std::make_unique<Material>(shader);
    m->SetName(std::move(name));
    return static_cast<Material*>(AddAsset(std::move(m)));
}

}  // namespace Engine
