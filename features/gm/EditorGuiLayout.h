#pragma once

// The immediate-mode GUI pass of the developer overlays, recorded as the steps it lays out.

#include <functional>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace KyvGame {

// One button of an overlay, in the engine's immediate GUI pass.
struct EditorGuiButton {
    std::string label;
    float minWidth = 0;
    float minHeight = 0;
    std::function<void()> onClick;
};

// One step of an immediate-mode layout pass, in drawing order.
struct EditorGuiElement {
    enum class Kind {
        BeginArea,
        EndArea,
        BeginHorizontal,
        EndHorizontal,
        BeginVertical,
        EndVertical,
        FlexibleSpace,
        Space,
        Button,
        Color,
        Box
    };
    Kind kind = Kind::Space;
    // A group's fixed width and height (0: as its content needs); a space's length along its group.
    float width = 0;
    float height = 0;
    float length = 0;
    EditorGuiButton button;
    // The GUI colour from this step on.
    Engine::Color color = Engine::Color::white();
    // A box's text.
    std::string text;
};

// What one GUI pass lays out: areas, groups, spaces, colours, boxes and buttons, in order.
struct EditorGuiLayout {
    std::vector<EditorGuiElement> elements;

    // An area of the screen, from its upper left corner.
    void BeginArea(float width, float height) { Add(EditorGuiElement::Kind::BeginArea, width, height); }
    void EndArea() { Add(EditorGuiElement::Kind::EndArea); }
    void BeginHorizontal(float width, float height) { Add(EditorGuiElement::Kind::BeginHorizontal, width, height); }
    void EndHorizontal() { Add(EditorGuiElement::Kind::EndHorizontal); }
    void BeginVertical(float height) { Add(EditorGuiElement::Kind::BeginVertical, 0, height); }
    void EndVertical() { Add(EditorGuiElement::Kind::EndVertical); }
    void FlexibleSpace() { Add(EditorGuiElement::Kind::FlexibleSpace); }
    void Space(float length);
    void Button(EditorGuiButton button);
    void SetColor(Engine::Color color);
    void Box(std::string text);
    // The buttons alone, in order.
    std::vector<EditorGuiButton> Buttons() const;

private:
    void Add(EditorGuiElement::Kind kind, float width = 0, float height = 0);
};

}  // namespace KyvGame
