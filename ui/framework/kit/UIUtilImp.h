#pragma once

#include <string>

#include "core/services/UIUtil.h"
#include "engine/ui/Graphic.h"

namespace WukGame {

// Letter spacing of a UI text: each character moves right by Spacing times its place in its line.
class TextSpacing : public Engine::BaseMeshEffect {
    ENGINE_OBJECT(TextSpacing, Engine::BaseMeshEffect)
public:
    TextSpacing() = default;
    TextSpacing(const TextSpacing& other) = default;
    float Spacing = 0;
    void ModifyMesh(Engine::VertexHelper& vh) override;
};

// The UI effect service over the kit's effects and buttons.
class UIUtilImp final : public IUIUtil {
public:
    void SetGradientColor(Engine::Transform* rectTran, Engine::Color colorTop, Engine::Color colorBottom,
                          Engine::Color colorLeft, Engine::Color colorRight, bool splitTextGradient,
                          float gradientOffsetVertical, float gradientOffsetHorizontal) override;
    void DisableGradientColor(Engine::Transform* rectTran) override;
    void SetWukOutlineColor(Engine::Transform* tran, Engine::Color color) override;
    void RegEngineUIClickSound(std::function<void(int soundId)> onClick) override;
    void RegWebGlInput(Engine::SceneObject*) override {}
    void SetMeshTextGradientColor(Engine::Component* tmp, Engine::Color topLeft, Engine::Color topRight,
                                  Engine::Color bottomLeft, Engine::Color bottomRight) override;
    void SetMeshTextColor(Engine::Component* tmp, Engine::Color c) override;

    static void SetMeshTextContext(Engine::SceneObject* obj, const std::string& context);
    static void SetTextSpacing(Engine::SceneObject* go, float spacing);
};

}  // namespace WukGame
