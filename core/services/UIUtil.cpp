/*
 * Sets outlines on UI elements and mesh texts directly through the engine, without the installed
 * service. UI elements use an outline component that is switched on and off, while mesh texts use
 * a property block, which affects one renderer and leaves its material alone. Null targets are
 * ignored.
 */
#include "core/services/UIUtil.h"

#include "core/services/DEngineUtil.h"
#include "engine/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Graphic.h"

namespace WukGame {

void DUIUitl::SetOutlineColor(Engine::Transform* rectTran, Engine::Color effectColor) {
    if (rectTran == nullptr) return;
    auto* outline = DEngineUtil::AddBehaviour<Engine::Outline>(rectTran->sceneObject());
    if (outline == nullptr) return;
    // DisableOutlineColor only switches the component off, so one that is found again may still be
    // disabled.
    outline->SetEnabled(true);
    outline->SetEffectColor(effectColor);
}

void DUIUitl::DisableOutlineColor(Engine::Transform* rectTran) {
    if (rectTran == nullptr) return;
    if (auto* outline = rectTran->sceneObject()->GetComponent<Engine::Outline>()) outline->SetEnabled(false);
}

void DUIUitl::SetMeshTextOutLineColor(Engine::Renderer* TextRenderer, Engine::MaterialPropertyBlock& m_mpbText,
                                      Engine::Color color) {
    if (TextRenderer == nullptr) return;
    // Setting a block replaces the renderer's previous one, so it is read first; otherwise an
    // outline width set earlier would be lost.
    TextRenderer->GetPropertyBlock(m_mpbText);
    m_mpbText.SetColor("_OutlineColor", color);
    TextRenderer->SetPropertyBlock(m_mpbText);
}

void DUIUitl::SetMeshTextOutLineWidth(Engine::Renderer* TextRenderer, Engine::MaterialPropertyBlock& m_mpbText,
                                      float value) {
    if (TextRenderer == nullptr) return;
    TextRenderer->GetPropertyBlock(m_mpbText);
    m_mpbText.SetFloat("_OutlineWidth", value);
    TextRenderer->SetPropertyBlock(m_mpbText);
}

}  // namespace WukGame
