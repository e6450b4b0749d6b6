#pragma once

#include <string>

#include "engine/SceneObject.h"

namespace Engine {

// The four corner colours of a mesh text's vertex gradient.
struct VertexGradient {
    Color topLeft = Color::white(), topRight = Color::white(), bottomLeft = Color::white(),
          bottomRight = Color::white();
};

// The text object of the text-rendering package, drawn by its own renderer: state only.
class MeshText : public Behaviour {
    ENGINE_OBJECT(MeshText, Behaviour)
public:
    MeshText() = default;
    MeshText(const MeshText& other) = default;

    std::string text;
    Color color = Color::white();
    bool enableVertexGradient = false;
    VertexGradient colorGradient;
};

}  // namespace Engine
