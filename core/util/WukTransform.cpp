/*
 * Unpacks vectors into separate components and passes them to the DTransform facade. No method
 * here tests trans, so the handling of a null transform rests with that facade.
 */
#include "core/util/WukTransform.h"

#include "core/services/DTransform.h"

namespace KyvGame {

void WukTransform::SetLocalPosition(Engine::Transform* trans, const WukVector3& pos) {
    WukGame::DTransform::SetLocalPosition(trans, pos.x, pos.y, pos.z);
}

void WukTransform::SetPosition(Engine::Transform* trans, const WukVector3& pos) {
    WukGame::DTransform::SetPosition(trans, pos.x, pos.y, pos.z);
}

void WukTransform::SetLocalScale(Engine::Transform* trans, float scale) {
    // A uniform scale sets z as well, so any earlier z scale is overwritten.
    WukGame::DTransform::SetLocalScale(trans, scale, scale, scale);
}

void WukTransform::SetLocalScale(Engine::Transform* trans, float x, float y, float z) {
    WukGame::DTransform::SetLocalScale(trans, x, y, z);
}

void WukTransform::SetLocalScale(Engine::Transform* trans, const WukVector3& scale) {
    WukGame::DTransform::SetLocalScale(trans, scale.x, scale.y, scale.z);
}

}  // namespace KyvGame
