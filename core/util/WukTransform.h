#pragma once

#include "core/util/WukVector.h"
#include "engine/SceneObject.h"

namespace KyvGame {

// Places engine transforms from the mutable vectors; a missing transform is left alone.
class WukTransform {
public:
    static void SetLocalPosition(Engine::Transform* trans, const WukVector3& pos);
    static void SetPosition(Engine::Transform* trans, const WukVector3& pos);
    // The same scale on all three axes.
    static void SetLocalScale(Engine::Transform* trans, float scale);
    static void SetLocalScale(Engine::Transform* trans, float x, float y, float z);
    static void SetLocalScale(Engine::Transform* trans, const WukVector3& scale);
};

}  // namespace KyvGame
