/*
 * Stores shader parameters in one table per value type, keyed by property id, and fills them from
 * setters, from another material or from a JSON document. A getter looks in the table of its own
 * type first; float and int, and color and vector, then fall back on each other, with a fixed
 * default at the end. Values declared by the shader are not consulted by the getters. Materials
 * made at run time are handed to the asset store, which takes ownership, and callers get a plain
 * pointer.
 */
#include "engine/Material.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/media/MediaJson.h"

namespace Engine {

// The copy refers to the same shader and texture objects as the original, while the tables
// themselves are separate, so later setters on one do not show in the other.
Material::Material(const Material& other)
    : Asset(other),
      m_shader(other.m_shader),
      m_shaderName(other.m_shaderName),
      m_renderQueue(other.m_renderQueue),
      m_keywords(other.m_keywords),
      m_floats(other.m_floats),
      m_ints(other.m_ints),
      m_colors(other.m_colors),
      m_vectors(other.m_vectors),
      m_textures(other.m_textures) {
    SetName(other.name());
}

// Any negative stored value defers to the shader, not just -1, while 0 counts as a queue of its
// own. Without a shader the answer is 2000.
int Material::renderQueue() const {
    if (m_renderQueue >= 0) return m_renderQueue;
    return m_shader ? m_shader->renderQueue() : 2000;
}

// The check keeps each keyword in the list once, in the order of first enabling.
void Material::EnableKeyword(std::string_view keyword) {
    if (!IsKeywordEnabled(keyword)) m_keywords.emplace_back(keyword);
}

// Keeps the order of the remaining keywords; a keyword that is not enabled changes nothing.
void Material::DisableKeyword(std::string_view keyword) {
    m_keywords.erase(std::remove(m_keywords.begin(), m_keywords.end(), keyword), m_keywords.end());
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(m_keywords.begin(), m_keywords.end(), keyword) != m_keywords.end();
}

// True for a value set here or for a property the shader declares. In the second case the getters
// may still return their defaults, because nothing is stored on the material.
bool Material::HasProperty(int id) const {
    if (m_floats.count(id) || m_ints.count(id) || m_colors.count(id) || m_vectors.count(id) || m_textures.count(id))
        return true;
    if (Shader* s = m_shader.get())
        for (auto& p : s->properties())
            if (Shader::PropertyToID(p) == id) return true;
    return false;
}

// After SetInt(id, 3) alone this gives 3.0. Setting one type does not erase the other, so an id
// can hold both, and then the float wins here and the int wins in GetInt.
float Material::GetFloat(int id) const {
    auto it = m_floats.find(id);
    if (it != m_floats.end()) return it->second;
    auto i = m_ints.find(id);
    return i != m_ints.end() ? static_cast<float>(i->second) : 0.0f;
}

// A float used in place of an int is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
int Material::GetInt(int id) const {
    auto it = m_ints.find(id);
    if (it != m_ints.end()) return it->second;
    auto f = m_floats.find(id);
    return f != m_floats.end() ? static_cast<int>(f->second) : 0;
}

// A vector stands in for a missing color with x, y, z, w read as r, g, b, a; GetVector does the
// reverse.
Color Material::GetColor(int id) const {
    auto it = m_colors.find(id);
    if (it != m_colors.end()) return it->second;
    auto v = m_vectors.find(id);
    if (v != m_vectors.end()) return {v->second.x, v->second.y, v->second.z, v->second.w};
    return Color::clear();
}

Vector4 Material::GetVector(int id) const {
    auto it = m_vectors.find(id);
    if (it != m_vectors.end()) return it->second;
    auto c = m_colors.find(id);
    if (c != m_colors.end()) return {c->second.r, c->second.g, c->second.b, c->second.a};
    return {};
}

// Null means either that nothing was set or that an empty reference was stored; HasProperty tells
// the two apart unless the shader declares the id.
Object* Material::GetTexture(int id) const {
    auto it = m_textures.find(id);
    return it != m_textures.end() ? it->second.get() : nullptr;
}

// Replaces whole tables, so a property set only on this material is lost. The shader, its name,
// the queue and the material's own name stay as they are.
void Material::CopyPropertiesFromMaterial(const Material& other) {
    m_keywords = other.m_keywords;
    m_floats = other.m_floats;
    m_ints = other.m_ints;
    m_colors = other.m_colors;
    m_vectors = other.m_vectors;
    m_textures = other.m_textures;
}

// Values are applied as they are read, not gathered first, so a false return can leave part of the
// document applied. Keywords and properties are added to those already present.
bool Material::Read(const nlohmann::json& doc, std::string& error, const TextureFinder& findTexture) {
    detail::JsonReader r(doc, "", error);
    r.String("shader", m_shaderName);
    if (!m_shaderName.empty()) m_shader = Ref<Shader>(Shader::Find(m_shaderName));
    r.Int("renderQueue", m_renderQueue);
    r.Array("keywords", [&](detail::JsonReader& k) {
        if (!k.json().is_string()) error = k.path() + ": expected a string";
        else EnableKeyword(k.json().get<std::string>());
    });
    // Walks the members of one section and passes each key to the callback, which reads the value
    // through the same reader. The ok() test ends the walk at the first error.
    auto map = [&](const char* key, auto&& read) {
        r.Object(key, [&](detail::JsonReader& o) {
            for (auto it = o.json().begin(); it != o.json().end() && o.ok(); ++it) read(o, it.key());
        });
    };
    map("floats", [&](detail::JsonReader& o, const std::string& k) {
        float v = 0;
        o.Number(k.c_str(), v);
        SetFloat(k, v);
    });
    map("ints", [&](detail::JsonReader& o, const std::string& k) {
        int v = 0;
        o.Int(k.c_str(), v);
        SetInt(k, v);
    });
    map("colors", [&](detail::JsonReader& o, const std::string& k) {
        Color v;
        o.ColorValue(k.c_str(), v);
        SetColor(k, v);
    });
    map("vectors", [&](detail::JsonReader& o, const std::string& k) {
        Vector4 v;
        o.Vec4(k.c_str(), v);
        SetVector(k, v);
    });
    map("textures", [&](detail::JsonReader& o, const std::string& k) {
        std::string name;
        o.String(k.c_str(), name);
        // Leaves before the lookup, so a malformed entry is not also logged as a missing texture.
        if (!o.ok()) return;
        // Calling an empty std::function throws, so a missing finder is treated as finding
        // nothing.
        Object* t = findTexture ? findTexture(name) : nullptr;
        if (!t) Debug::LogError("material texture \"" + name + "\" not found (textures." + k + ")");
        // Stored even when null: the property then exists with an empty texture, and a missing
        // texture does not by itself make Read fail.
        SetTexture(k, t);
    });
    return r.ok();
}

// ---- Property blocks ----

float MaterialPropertyBlock::GetFloat(int id) const {
    auto it = m_floats.find(id);
    return it != m_floats.end() ? it->second : 0.0f;
}
// Unlike Material, a block does not convert between types: a value set as a vector is not seen
// here.
Color MaterialPropertyBlock::GetColor(int id) const {
    auto it = m_colors.find(id);
    return it != m_colors.end() ? it->second : Color::clear();
}
Vector4 MaterialPropertyBlock::GetVector(int id) const {
    auto it = m_vectors.find(id);
    return it != m_vectors.end() ? it->second : Vector4();
}
Object* MaterialPropertyBlock::GetTexture(int id) const {
    auto it = m_textures.find(id);
    return it != m_textures.end() ? it->second.get() : nullptr;
}

// ---- Made at run time ----

Material* Material::Create(Shader* shader, std::string name) {
    // The shader's name is not filled in from the shader, so shaderName() is empty until it is
    // set.
    auto m = std::make_unique<Material>(shader);
    m->SetName(std::move(name));
    return static_cast<Material*>(AddAsset(std::move(m)));
}

// Null in gives null out. Copying a copy adds the suffix again: "Wood (Instance)" becomes "Wood
// (Instance) (Instance)".
Material* Material::CreateCopy(const Material* original) {
    if (!original) return nullptr;
    auto m = std::make_unique<Material>(*original);
    m->SetName(original->name() + " (Instance)");
    return static_cast<Material*>(AddAsset(std::move(m)));
}

}  // namespace Engine
