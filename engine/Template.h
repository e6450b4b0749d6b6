#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Asset.h"
#include "engine/SceneObject.h"

namespace Engine {

// A template (".template.json", {"format":"template/1","root":{...}}) parsed into a dormant prototype:
// it belongs to no scene and never wakes. Instantiate copies it.
class SceneObjectTemplate : public Asset {
    ENGINE_OBJECT(SceneObjectTemplate, Asset)
public:
    SceneObjectTemplate() = default;
    SceneObjectTemplate(const SceneObjectTemplate&) = delete;
    ~SceneObjectTemplate() override;
    SceneObject* root() const { return m_root; }
    // Errors met while loading (each was logged); the rest loaded.
    int errorCount() const { return m_errors; }

    // Null (with the error logged) when the document is not valid JSON or has no root.
    static std::unique_ptr<SceneObjectTemplate> FromJson(const nlohmann::json& document, const AssetLoadContext& ctx);
    static std::unique_ptr<SceneObjectTemplate> FromText(std::string_view text, const AssetLoadContext& ctx);
    // JSON text or CBOR (packed bundles store templates in CBOR), told apart by the first byte.
    static std::unique_ptr<SceneObjectTemplate> FromBytes(std::span<const uint8_t> bytes, const AssetLoadContext& ctx);

private:
    friend struct TemplateAccess;
    std::vector<std::unique_ptr<SceneObject>> m_objects;
    SceneObject* m_root = nullptr;
    int m_errors = 0;
};

// A scene document (".scene.json", {"format":"scene/1","roots":[...]}).
class SceneAsset : public Asset {
    ENGINE_OBJECT(SceneAsset, Asset)
public:
    SceneAsset() = default;
    explicit SceneAsset(nlohmann::json document) : m_document(std::move(document)) {}
    const nlohmann::json& document() const { return m_document; }

private:
    nlohmann::json m_document;
};

// Deep copies. References inside the copied tree point at the copies; references outside it are kept.
// The copy is named original + "(Clone)"; under an inactive parent it does not wake.
SceneObject* Instantiate(const SceneObject* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObject* original, Vector3 position, Quaternion rotation, Transform* parent = nullptr);
SceneObject* Instantiate(const SceneObjectTemplate* original, Transform* parent = nullptr, bool worldPositionStays = false);
SceneObject* Instantiate(const SceneObjectTemplate* original, Vector3 position, Quaternion rotation,
                         Transform* parent = nullptr);
// A copy of the component's object; the matching component of the copy.
template <class T>
T* Instantiate(const T* component, Transform* parent = nullptr, bool worldPositionStays = false) {
    static_assert(std::is_base_of_v<Component, T>);
    if (!component) return nullptr;
    SceneObject* copy = Instantiate(component->sceneObject(), parent, worldPositionStays);
    if (!copy) return nullptr;
    const SceneObject* original = component->sceneObject();
    for (size_t i = 0; i < original->componentCount(); ++i)
        if (original->GetComponentAt(i) == component) return dynamic_cast<T*>(copy->GetComponentAt(i));
    return nullptr;
}

class InstantiateOperation : public AsyncOperation {
public:
    SceneObject* result() const { return m_result.get(); }
    Ref<SceneObject> m_result;
};
// Completes at the next frame boundary; Dispose before then cancels it.
std::unique_ptr<InstantiateOperation> InstantiateAsync(const SceneObject* original, Transform* parent = nullptr);
std::unique_ptr<InstantiateOperation> InstantiateAsync(const SceneObjectTemplate* original, Transform* parent = nullptr);

namespace detail {
// Builds the roots of a scene document into scene, live and woken. False when the document is invalid.
bool BuildSceneDocument(const nlohmann::json& document, Scene* scene, const AssetLoadContext& ctx);
}  // namespace detail

}  // namespace Engine
