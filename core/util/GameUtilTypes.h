#pragma once

#include <cstdint>
#include <string_view>

#include "core/codec/ResBinReader.h"
#include "engine/SceneObject.h"

namespace KyvGame {

// Components without state, attached so an object can be inspected in the editor.
class TransformInspector : public Engine::Component {
    ENGINE_OBJECT(TransformInspector, Engine::Component)
public:
    TransformInspector() = default;
};

class RectTransformInspector : public Engine::Component {
    ENGINE_OBJECT(RectTransformInspector, Engine::Component)
public:
    RectTransformInspector() = default;
};

// Registers the two inspectors under their document names, so templates may carry them.
void RegisterGameUtilTypes();

// The head of a config file, one type with the table reader's (two types of one name clashed where
// both headers met).
using ProtoBase::ResFileHead;

// The group under which the web build preloads a level's assets.
struct WebGLPreloadGroupKey {
    static constexpr std::string_view Preload4Level = "WUK_Preload4Level";
};

}  // namespace KyvGame
