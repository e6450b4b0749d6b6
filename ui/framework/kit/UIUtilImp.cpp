/*
 * Applies text and button effects to scene objects handed in by callers: letter spacing,
 * gradients, outline and text colours, and click sounds. Most of the functions find a component on
 * the object, return quietly when it or the object is missing, and write the new values to it.
 * TextSpacing does its work later, when the mesh is built, so SetTextSpacing stores a value and
 * marks the text for rebuilding.
 */
#include "ui/framework/kit/UIUtilImp.h"

#include "engine/ui/MeshText.h"
#include "engine/ui/Text.h"
#include "ui/framework/kit/TextEffects.h"
#include "ui/framework/kit/UIButton.h"

namespace WukGame {

// Treats quad q as character q and shifts it by its distance from the start of its line. With
// Spacing 2 and lines starting at 0 and 5, quad 4 moves by 8, quad 5 by 0 and quad 6 by 2.
void TextSpacing::ModifyMesh(Engine::VertexHelper& vh) {
    if (!isActiveAndEnabled() || Spacing == 0) return;
    auto* text = GetComponent<Engine::Text>();
    if (text == nullptr) return;
    const auto& lines = text->cachedTextGenerator().lines();
    Engine::UIVertex v;
    const int quads = vh.currentVertCount() / 4;
    // Never set back, since q only rises; the loop below moves it on to the last line that starts
    // at or before q.
    size_t line = 0;
    for (int q = 0; q < quads; ++q) {
        while (line + 1 < lines.size() && lines[line + 1].startCharIdx <= q) ++line;
        int start = lines.empty() ? 0 : lines[line].startCharIdx;
        float dx = Spacing * static_cast<float>(q - start);
        for (int k = 0; k < 4; ++k) {
            vh.PopulateUIVertex(v, q * 4 + k);
            v.position.x += dx;
            vh.SetUIVertex(v, q * 4 + k);
        }
    }
}

void UIUtilImp::SetGradientColor(Engine::Transform* rectTran, Engine::Color colorTop, Engine::Color colorBottom,
                                 Engine::Color colorLeft, Engine::Color colorRight, bool splitTextGradient,
                                 float gradientOffsetVertical, float gradientOffsetHorizontal) {
    if (rectTran == nullptr) return;
    Engine::SceneObject* go = rectTran->sceneObject();
    auto* g = go->GetComponent<GradientColor>();
    if (g == nullptr) g = go->AddComponent<GradientColor>();
    // An existing component may have been switched off by DisableGradientColor, which leaves it on
    // the object.
    g->SetEnabled(true);
    g->SetColorTop(colorTop);
    g->SetColorBottom(colorBottom);
    g->SetColorLeft(colorLeft);
    g->SetColorRight(colorRight);
    g->SetSplitTextGradient(splitTextGradient);
    g->SetGradientOffsetVertical(gradientOffsetVertical);
    g->SetGradientOffsetHorizontal(gradientOffsetHorizontal);
}

void UIUtilImp::DisableGradientColor(Engine::Transform* rectTran) {
    if (rectTran == nullptr) return;
    if (auto* g = rectTran->sceneObject()->GetComponent<GradientColor>()) g->SetEnabled(false);
}

void UIUtilImp::SetWukOutlineColor(Engine::Transform* tran, Engine::Color color) {
    if (tran == nullptr) return;
    if (auto* o = tran->sceneObject()->GetComponent<WukTextOutline>()) o->SetOutLineColor(color);
}

void UIUtilImp::RegEngineUIClickSound(std::function<void(int)> onClick) {
    // Passes a copy here and moves the function only in the last call, so both kinds of button
    // receive it.
    UIButtonSound::AddPlaySoundAction(onClick);
    UIButton::AddPlaySoundAction(std::move(onClick));
}

void UIUtilImp::SetMeshTextGradientColor(Engine::Component* tmp, Engine::Color topLeft, Engine::Color topRight,
                                         Engine::Color bottomLeft, Engine::Color bottomRight) {
    // The cast gives null for a null pointer as well as for a component of another type.
    auto* text = dynamic_cast<Engine::MeshText*>(tmp);
    if (text == nullptr) return;
    text->enableVertexGradient = true;
    text->colorGradient = {topLeft, topRight, bottomLeft, bottomRight};
}

void UIUtilImp::SetMeshTextColor(Engine::Component* tmp, Engine::Color c) {
    auto* text = dynamic_cast<Engine::MeshText*>(tmp);
    if (text == nullptr) return;
    // Switches off a gradient set earlier, so the single colour replaces it.
    text->enableVertexGradient = false;
    text->color = c;
}

void UIUtilImp::SetMeshTextContext(Engine::SceneObject* obj, const std::string& context) {
    if (obj == nullptr) return;
    if (auto* text = obj->GetComponent<Engine::MeshText>()) text->text = context;
}

void UIUtilImp::SetTextSpacing(Engine::SceneObject* go, float spacing) {
    if (go == nullptr) return;
    auto* text = go->GetComponent<Engine::Text>();
    auto* effect = go->GetComponent<TextSpacing>();
    if (text == nullptr || effect == nullptr) return;
    effect->Spacing = spacing;
    // Storing the spacing changes no vertices; marking them dirty has the mesh built again with
    // the new value.
    text->SetVerticesDirty();
    text->SetLayoutDirty();
}

}  // namespace WukGame
