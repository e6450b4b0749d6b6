#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"
#include "engine/ui/Texture.h"

namespace Engine {

// Named shader values keyed by Shader::PropertyToID.
class ShaderProperties {
public:
    void SetFloat(int id, float v) { m_floats[id] = v; }
    void SetInt(int id, int v) { m_ints[id] = v; }
    void SetColor(int id, Color v) { m_colors[id] = v; }
    void SetVector(int id, Vector4 v) { m_vectors[id] = v; }
    void SetTexture(int id, Texture2D* t) { m_textures[id] = Ref<Texture2D>(t); }
    float GetFloat(int id) const;
    int GetInt(int id) const;
    Color GetColor(int id) const;
    Vector4 GetVector(int id) const;
    Texture2D* GetTexture(int id) const;
    bool Has(int id) const;
    bool empty() const;
    void Clear();

    // By name, for convenience.
    void SetFloat(std::string_view n, float v) { SetFloat(Shader::PropertyToID(n), v); }
    void SetInt(std::string_view n, int v) { SetInt(Shader::PropertyToID(n), v); }
    void SetColor(std::string_view n, Color v) { SetColor(Shader::PropertyToID(n), v); }
    void SetVector(std::string_view n, Vector4 v) { SetVector(Shader::PropertyToID(n), v); }
    void SetTexture(std::string_view n, Texture2D* t) { SetTexture(Shader::PropertyToID(n), t); }
    float GetFloat(std::string_view n) const { return GetFloat(Shader::PropertyToID(n)); }
    int GetInt(std::string_view n) const { return GetInt(Shader::PropertyToID(n)); }
    Color GetColor(std::string_view n) const { return GetColor(Shader::PropertyToID(n)); }
    Vector4 GetVector(std::string_view n) const { return GetVector(Shader::PropertyToID(n)); }
    Texture2D* GetTexture(std::string_view n) const { return GetTexture(Shader::PropertyToID(n)); }

private:
    std::map<int, float> m_floats;
    std::map<int, int> m_ints;
    std::map<int, Color> m_colors;
    std::map<int, Vector4> m_vectors;
    std::map<int, Ref<Texture2D>> m_textures;
};

// Shader, queue, keywords and properties; nothing is shaded.
class Material : public Asset {
    ENGINE_OBJECT(Material, Asset)
public:
    Material() = default;
    explicit Material(Shader* shader) : m_shader(shader) {}
    Material(const Material& other) = default;  // a copy with its own id

    // A copy handed to the engine's store.
    static Material* CreateCopy(const Material* original);
    static Material* Create(Shader* shader, std::string name = {});

    Shader* shader() const { return m_shader.get(); }
    void SetShader(Shader* s) { m_shader = Ref<Shader>(s); }
    // -1 stored means the shader's own queue.
    int renderQueue() const;
    int rawRenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int q) { m_renderQueue = q; }

    void EnableKeyword(const std::string& k) { m_keywords.insert(k); }
    void DisableKeyword(const std::string& k) { m_keywords.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return m_keywords.count(k) != 0; }
    std::vector<std::string> shaderKeywords() const { return {m_keywords.begin(), m_keywords.end()}; }

    ShaderProperties& properties() { return m_properties; }
    const ShaderProperties& properties() const { return m_properties; }
    template <class K>
    void SetFloat(K k, float v) { m_properties.SetFloat(k, v); }
    template <class K>
    void SetInt(K k, int v) { m_properties.SetInt(k, v); }
    template <class K>
    void SetColor(K k, Color v) { m_properties.SetColor(k, v); }
    template <class K>
    void SetVector(K k, Vector4 v) { m_properties.SetVector(k, v); }
    template <class K>
    void SetTexture(K k, Texture2D* t) { m_properties.SetTexture(k, t); }
    template <class K>
    float GetFloat(K k) const { return m_properties.GetFloat(k); }
    template <class K>
    int GetInt(K k) const { return m_properties.GetInt(k); }
    template <class K>
    Color GetColor(K k) const { return m_properties.GetColor(k); }
    template <class K>
    Vector4 GetVector(K k) const { return m_properties.GetVector(k); }
    template <class K>
    Texture2D* GetTexture(K k) const { return m_properties.GetTexture(k); }
    bool HasProperty(std::string_view n) const { return m_properties.Has(Shader::PropertyToID(n)); }
    Texture2D* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Texture2D* t) { SetTexture("_MainTex", t); }

private:
    friend struct MaterialLoader;
    Ref<Shader> m_shader;
    int m_renderQueue = -1;
    std::set<std::string> m_keywords;
    ShaderProperties m_properties;
};

// Per-renderer overrides of material values.
class MaterialPropertyBlock : public ShaderProperties {
public:
    bool isEmpty() const { return empty(); }
};

}  // namespace Engine
