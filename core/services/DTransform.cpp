/*
 * Offers null-tolerant shortcuts for placing transforms, plus a few geometry helpers for mounts,
 * meshes and world-space UI. The setters check their pointers and forward to the engine, and the
 * getters fall back to zero angles. The mesh helpers take the vertex list, change it and write it
 * back as a whole. Ground fitting relies on the downward cast in DPhysics, and the direction
 * comparisons share one normalising helper.
 */
#include "core/services/DTransform.h"

#include <cmath>

#include "core/services/DPhysics.h"
#include "engine/media/Camera.h"
#include "engine/media/Renderer.h"

namespace WukGame {

namespace {

// Vectors of length 1e-5 or less become zero, which avoids dividing by a vanishing length. A dot
// product with such a result is 0.
Engine::Vector3 NormalizedOrZero(Engine::Vector3 v) {
    float len = v.magnitude();
    return len > 1e-5f ? v / len : Engine::Vector3::zero();
}

}  // namespace

void DTransform::ResetLocalPosScaleRot(Engine::Transform* trans) {
    if (trans == nullptr) return;
    trans->SetLocalPosition(Engine::Vector3::zero());
    trans->SetLocalRotation(Engine::Quaternion());
    trans->SetLocalScale(Engine::Vector3::one());
}

void DTransform::ResetLocalPosScale(Engine::Transform* trans) {
    if (trans == nullptr) return;
    trans->SetLocalPosition(Engine::Vector3::zero());
    trans->SetLocalScale(Engine::Vector3::one());
}

void DTransform::ResetLocalRotation(Engine::Transform* tran) {
    if (tran != nullptr) tran->SetLocalRotation(Engine::Quaternion());
}

void DTransform::SetLocalScale(Engine::Transform* trans, float x, float y, float z) {
    if (trans != nullptr) trans->SetLocalScale({x, y, z});
}

void DTransform::SetLocalScale(Engine::SceneObject* go, float x, float y, float z) {
    // Just the scene object is checked here; the transform overload checks the transform it is
    // given.
    if (go != nullptr) SetLocalScale(go->transform(), x, y, z);
}

void DTransform::SetLocalPosition(Engine::Transform* trans, float x, float y, float z) {
    if (trans != nullptr) trans->SetLocalPosition({x, y, z});
}

void DTransform::SetPosition(Engine::Transform* trans, float x, float y, float z) {
    if (trans != nullptr) trans->SetPosition({x, y, z});
}

void DTransform::SetPosition(Engine::Transform* trans, const Engine::Transform* src) {
    if (trans != nullptr && src != nullptr) trans->SetPosition(src->position());
}

void DTransform::SetForward(Engine::Transform* trans, float x, float y, float z) {
    if (trans != nullptr) trans->SetForward({x, y, z});
}

void DTransform::SetRotation(Engine::Transform* trans, const Engine::Transform* srcTrans) {
    if (trans != nullptr && srcTrans != nullptr) trans->SetRotation(srcTrans->rotation());
}

void DTransform::SetLocalRotation(Engine::Transform* trans, const Engine::Transform* srcTrans) {
    if (trans != nullptr && srcTrans != nullptr) trans->SetLocalRotation(srcTrans->localRotation());
}

void DTransform::GetTransformEular(const Engine::Transform* trans, float& x, float& y, float& z) {
    Engine::Vector3 e = trans != nullptr ? trans->eulerAngles() : Engine::Vector3::zero();
    x = e.x;
    y = e.y;
    z = e.z;
}

void DTransform::GetTransformEularRotation(const Engine::Transform* trans, float& sin, float& cos) {
    // A missing transform counts as angle 0, giving sine 0 and cosine 1.
    float y = trans != nullptr ? trans->eulerAngles().y : 0;
    // The factor is pi / 180, as the engine's angles are in degrees while std::sin and std::cos
    // take radians; 90 becomes about 1.5708.
    float radian = y * 0.017453292f;
    sin = std::sin(radian);
    cos = std::cos(radian);
}

bool DTransform::CompareVectorDegree(Engine::Vector3 a, Engine::Vector3 b, float degree) {
    // True means the directions are further apart than the limit. Perpendicular vectors with a
    // limit of 0.5 compare 0 with about 0.878 and give true. A zero vector also yields 0, so it
    // behaves like a perpendicular one.
    return Engine::Vector3::Dot(NormalizedOrZero(a), NormalizedOrZero(b)) < std::cos(degree);
}

void DTransform::SetGoEnable(Engine::Transform* trans, bool active) {
    if (trans != nullptr) trans->sceneObject()->SetActive(active);
}

void DTransform::BindTransform(Engine::Transform* tranActorBind, const Engine::Transform* transHorseBind) {
    if (tranActorBind == nullptr || transHorseBind == nullptr) return;
    Engine::Transform* root = tranActorBind->parent();
    // The bind point itself is never moved, so without a parent there is nothing to place.
    if (root == nullptr) return;
    root->SetPosition(transHorseBind->position() - tranActorBind->localPosition());
    root->SetRotation(transHorseBind->rotation());
    // Must follow SetRotation, which replaces the whole rotation and would discard this extra
    // quarter turn.
    root->Rotate({90, 0, 0});
}

// The scale must not be zero. Each call divides the current vertices again, so repeated calls
// accumulate: 2 applied twice shrinks x and z to a quarter.
void DTransform::UpdateVertexScale(Engine::Mesh* mesh, float scale) {
    if (mesh == nullptr) return;
    std::vector<Engine::Vector3> v = mesh->vertices();
    for (Engine::Vector3& p : v) {
        p.x /= scale;
        p.z /= scale;
    }
    mesh->SetVertices(std::move(v));
}

float DTransform::CalUIScale(const Engine::Camera* camera, const Engine::Transform* cameraTrans,
                             const Engine::Transform* rectTrans, float minScale) {
    if (camera == nullptr || cameraTrans == nullptr || rectTrans == nullptr) return minScale;
    // Half the width of a probe in pixels, which grows with the screen height: 540 pixels give 50,
    // and 1080 give 100.
    float e = static_cast<float>(camera->pixelHeight()) / 540.0f * 100.0f * 0.5f;
    Engine::Vector3 elem = rectTrans->position();
    // Depth of the element along the camera's view direction, used as z for both probe ends so
    // that they are measured at the element's own distance.
    float f = Engine::Vector3::Dot(NormalizedOrZero(cameraTrans->forward()), elem - cameraTrans->position());
    Engine::Vector3 s = camera->WorldToScreenPoint(elem);
    Engine::Vector3 a = camera->ScreenToWorldPoint({s.x - e, s.y, f});
    Engine::Vector3 b = camera->ScreenToWorldPoint({s.x + e, s.y, f});
    // World length of the probe divided by 100. At a height of 1080 the ends are 200 pixels apart;
    // if that spans 1.5 world units, the result is 0.015.
    float g = (b - a).magnitude() / 100.0f;
    // Despite its name, minScale is an upper limit: 0.015 is returned as 0.01 for a limit of 0.01,
    // but stays 0.015 for a limit of 0.02.
    return g >= minScale ? minScale : g;
}

void DTransform::UpdateVertexOnGround(Engine::Mesh* mesh, const Engine::Transform* rootTrans, int groundLayer) {
    if (mesh == nullptr || rootTrans == nullptr) return;
    Engine::Vector3 p = rootTrans->position();
    std::vector<Engine::Vector3> v = mesh->vertices();
    for (Engine::Vector3& vert : v) {
        Engine::Vector3 hit;
        // Vertices count as offsets from the root's position, without its rotation or scale. A
        // miss leaves hit unchanged, so its height is filled in here.
        if (!DPhysics::CastPositionOntoGround(p + vert, hit, groundLayer)) hit.y = p.y;
        // The old vertex height is discarded. With the root at 5 and ground at 4.5 the new y is
        // -0.38; without ground it is 0.12.
        vert = {vert.x, hit.y - p.y + 0.12f, vert.z};
    }
    mesh->SetVertices(std::move(v));
}

}  // namespace WukGame
