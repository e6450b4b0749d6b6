#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"
#include "engine/Math.h"

namespace Engine {

// Shader parameters of renderers and graphics, kept as state only (nothing is shaded). Properties are
// keyed by Shader::PropertyToID.
class Material : public Asset {
    ENGINE_OBJECT(Material, Asset)
public:
    Material() = default;
    explicit Material(Shader* shader) : m_shader(shader) {}
    // A new material with the same shader, queue, keywords and properties.
    Material(const Material& other);

    Shader* shader() const { return m_shader.get(); }
    void SetShader(Shader* shader) { m_shader = Ref<Shader>(shader); }
    // The shader's name as authored, kept when the shader itself is not loaded.
    const std::string& shaderName() const { return m_shaderName; }
    void SetShaderName(std::string name) { m_shaderName = std::move(name); }

    // -1 (the default) means the shader's own queue.
    int renderQueue() const;
    int rawRenderQueue() const { return m_renderQueue; }
    void SetRenderQueue(int queue) { m_renderQueue = queue; }

    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;
    const std::vector<std::string>& shaderKeywords() const { return m_keywords; }

    bool HasProperty(int nameId) const;
    bool HasProperty(std::string_view name) const { return HasProperty(Shader::PropertyToID(name)); }
    void SetFloat(int nameId, float value) { m_floats[nameId] = value; }
    void SetFloat(std::string_view name, float value) { SetFloat(Shader::PropertyToID(name), value); }
    float GetFloat(int nameId) const;
    float GetFloat(std::string_view name) const { return GetFloat(Shader::PropertyToID(name)); }
    void SetInt(int nameId, int value) { m_ints[nameId] = value; }
    void SetInt(std::string_view name, int value) { SetInt(Shader::PropertyToID(name), value); }
    int GetInt(int nameId) const;
    int GetInt(std::string_view name) const { return GetInt(Shader::PropertyToID(name)); }
    void SetColor(int nameId, Color value) { m_colors[nameId] = value; }
    void SetColor(std::string_view name, Color value) { SetColor(Shader::PropertyToID(name), value); }
    Color GetColor(int nameId) const;
    Color GetColor(std::string_view name) const { return GetColor(Shader::PropertyToID(name)); }
    void SetVector(int nameId, Vector4 value) { m_vectors[nameId] = value; }
    void SetVector(std::string_view name, Vector4 value) { SetVector(Shader::PropertyToID(name), value); }
    Vector4 GetVector(int nameId) const;
    Vector4 GetVector(std::string_view name) const { return GetVector(Shader::PropertyToID(name)); }
    void SetTexture(int nameId, Object* texture) { m_textures[nameId] = Ref<Object>(texture); }
    void SetTexture(std::string_view name, Object* texture) { SetTexture(Shader::PropertyToID(name), texture); }
    Object* GetTexture(int nameId) const;
    Object* GetTexture(std::string_view name) const { return GetTexture(Shader::PropertyToID(name)); }

    Color color() const { return GetColor("_Color"); }
    void SetColor(Color c) { SetColor("_Color", c); }
    Object* mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Object* texture) { SetTexture("_MainTex", texture); }
    void CopyPropertiesFromMaterial(const Material& other);

    // Reads a ".mat.json" document; false with `error` naming the field for a malformed one. The
    // "textures" section names textures that `findTexture` resolves; one it cannot find is logged and left
    // empty.
    using TextureFinder = std::function<Object*(const std::string& name)>;
    bool Read(const nlohmann::json& doc, std::string& error, const TextureFinder& findTexture = {});

private:
    Ref<Shader> m_shader;
    std::string m_shaderName;
    int m_renderQueue = -1;
    std::vector<std::string> m_keywords;
    std::map<int, float> m_floats;
    std::map<int, int> m_ints;
    std::map<int, Color> m_colors;
    std::map<int, Vector4> m_vectors;
    std::map<int, Ref<Object>> m_textures;

public:
    // A material made at run time and handed to the engine's store.
    static Material* Create(Shader* shader, std::string name = {});
    // A copy (" (Instance)" added to the name) handed to the engine's store.
    static Material* CreateCopy(const Material* original);
};

// Per-renderer overrides of material properties.
class MaterialPropertyBlock {
public:
    void SetFloat(int id, float v) { m_floats[id] = v; }
    void SetFloat(std::string_view name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    float GetFloat(int id) const;
    void SetColor(int id, Color v) { m_colors[id] = v; }
    void SetColor(std::string_view name, Color v) { SetColor(Shader::PropertyToID(name), v); }
    Color GetColor(int id) const;
    void SetVector(int id, Vector4 v) { m_vectors[id] = v; }
    void SetVector(std::string_view name, Vector4 v) { SetVector(Shader::PropertyToID(name), v); }
    Vector4 GetVector(int id) const;
    void SetTexture(int id, Object* t) { m_textures[id] = Ref<Object>(t); }
    Object* GetTexture(int id) const;
    bool isEmpty() const { return m_floats.empty() && m_colors.empty() && m_vectors.empty() && m_textures.empty(); }
    void Clear() { *this = MaterialPropertyBlock(); }

private:
    std::map<int, float> m_floats;
    std::map<int, Color> m_colors;
    std::map<int, Vector4> m_vectors;
    std::map<int, Ref<Object>> m_textures;
};

}  // namespace Engine
