#pragma once

#include <cstdint>
#include <string_view>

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

// The head of a config file; the file format and its reader belong to the config tables.
struct ResFileHead {
    static constexpr uint32_t RES_FILE_TAG = 11759;
    uint32_t tag = 0;
    uint32_t len = 0;
    uint32_t version = 0;
    uint32_t resnum = 0;
    uint32_t crc32 = 0;
};

// The group under which the web build preloads a level's assets.
struct WebGLPreloadGroupKey {
    static constexpr std::string_view Preload4Level = "WUK_Preload4Level";
};

}  // namespace KyvGame
