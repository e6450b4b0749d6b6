#pragma once

#include <functional>
#include <utility>

#include "core/services/BaseClsTemplate.h"
#include "engine/Math.h"

namespace Engine {
class Component;
class MaterialPropertyBlock;
class Renderer;
class SceneObject;
class Transform;
}  // namespace Engine

namespace WukGame {

// The UI effect service; its implementation belongs to the UI layer. Rect transforms are passed as
// transforms and mesh texts as their components.
class IUIUtil {
public:
    virtual ~IUIUtil() = default;
    virtual void SetGradientColor(Engine::Transform* rectTran, Engine::Color colorTop, Engine::Color colorBottom,
                                  Engine::Color colorLeft, Engine::Color colorRight, bool splitTextGradient,
                                  float gradientOffsetVertical, float gradientOffsetHorizontal) = 0;
    virtual void DisableGradientColor(Engine::Transform* rectTran) = 0;
    virtual void SetWukOutlineColor(Engine::Transform* tran, Engine::Color color) = 0;
    virtual void RegEngineUIClickSound(std::function<void(int soundId)> onClick) = 0;
    virtual void RegWebGlInput(Engine::SceneObject* go) = 0;
    virtual void SetMeshTextGradientColor(Engine::Component* tmp, Engine::Color topLeft, Engine::Color topRight,
                                          Engine::Color bottomLeft, Engine::Color bottomRight) = 0;
    virtual void SetMeshTextColor(Engine::Component* tmp, Engine::Color c) = 0;
};

// Facade of the UI effect service: every call does nothing without one.
class DUIUitl : public BaseClsTemplate<IUIUtil> {
public:
    static void SetGradientColor(Engine::Transform* rectTran, Engine::Color colorTop, Engine::Color colorBottom,
                                 Engine::Color colorLeft, Engine::Color colorRight, bool splitTextGradient,
                                 float gradientOffsetVertical, float gradientOffsetHorizontal) {
        if (m_imp != nullptr)
            m_imp->SetGradientColor(rectTran, colorTop, colorBottom, colorLeft, colorRight, splitTextGradient,
                                    gradientOffsetVertical, gradientOffsetHorizontal);
    }
    static void DisableGradientColor(Engine::Transform* rectTran) {
        if (m_imp != nullptr) m_imp->DisableGradientColor(rectTran);
    }
    static void SetWukOutlineColor(Engine::Transform* rectTran, Engine::Color color) {
        if (m_imp != nullptr) m_imp->SetWukOutlineColor(rectTran, color);
    }
    static void RegEngineUIClickSound(std::function<void(int)> onClick) {
        if (m_imp != nullptr) m_imp->RegEngineUIClickSound(std::move(onClick));
    }
    static void RegWebGlInput(Engine::SceneObject* go) {
        if (m_imp != nullptr) m_imp->RegWebGlInput(go);
    }
    static void SetMeshTextGradientColor(Engine::Component* tmp, Engine::Color topLeft, Engine::Color topRight,
                                         Engine::Color bottomLeft, Engine::Color bottomRight) {
        if (m_imp != nullptr) m_imp->SetMeshTextGradientColor(tmp, topLeft, topRight, bottomLeft, bottomRight);
    }
    static void SetMeshTextColor(Engine::Component* tmp, Engine::Color c) {
        if (m_imp != nullptr) m_imp->SetMeshTextColor(tmp, c);
    }

    // These work on the engine's UI directly, with or without a service.
    // Enables the element's standard outline effect (adding one when missing) with that colour.
    static void SetOutlineColor(Engine::Transform* rectTran, Engine::Color effectColor);
    // Disables the element's standard outline effect when it has one; none is added.
    static void DisableOutlineColor(Engine::Transform* rectTran);
    // Writes "_OutlineColor" (or "_OutlineWidth") into the text renderer's property block, keeping what
    // the block held; `m_mpbText` is the caller's scratch block and holds the result afterwards.
    static void SetMeshTextOutLineColor(Engine::Renderer* TextRenderer, Engine::MaterialPropertyBlock& m_mpbText,
                                        Engine::Color color);
    static void SetMeshTextOutLineWidth(Engine::Renderer* TextRenderer, Engine::MaterialPropertyBlock& m_mpbText,
                                        float value);
};

}  // namespace WukGame
