/*
 * Records each layout call as one element at the end of an ordered list; nothing is drawn here,
 * and Buttons() later picks the buttons back out of that list.
 */
#include "features/gm/EditorGuiLayout.h"

#include <utility>

namespace KyvGame {

void EditorGuiLayout::Add(EditorGuiElement::Kind kind, float width, float height) {
    EditorGuiElement element;
    element.kind = kind;
    element.width = width;
    element.height = height;
    elements.push_back(std::move(element));
}

void EditorGuiLayout::Space(float length) {
    // Add() appends the new element, so elements.back() is the one to complete until the next
    // Add().
    Add(EditorGuiElement::Kind::Space);
    elements.back().length = length;
}

void EditorGuiLayout::Button(EditorGuiButton button) {
    Add(EditorGuiElement::Kind::Button);
    elements.back().button = std::move(button);
}

std::vector<EditorGuiButton> EditorGuiLayout::Buttons() const {
    // Returns copies, so changing them leaves the recorded layout as it was.
    std::vector<EditorGuiButton> buttons;
    for (const EditorGuiElement& e : elements)
        if (e.kind == EditorGuiElement::Kind::Button) buttons.push_back(e.button);
    return buttons;
}

void EditorGuiLayout::SetColor(Engine::Color color) {
    Add(EditorGuiElement::Kind::Color);
    elements.back().color = color;
}

void EditorGuiLayout::Box(std::string text) {
    Add(EditorGuiElement::Kind::Box);
    elements.back().text = std::move(text);
}

}  // namespace KyvGame
