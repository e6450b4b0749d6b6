#pragma once

#include "engine/Math.h"
#include "engine/SceneObject.h"

namespace Engine {
class Camera;
class Mesh;
}  // namespace Engine

namespace WukGame {

// Transform shortcuts. Missing transforms make the setters do nothing.
class DTransform {
public:
    static void ResetLocalPosScaleRot(Engine::Transform* trans);
    static void ResetLocalPosScale(Engine::Transform* trans);
    static void ResetLocalRotation(Engine::Transform* tran);
    static void SetLocalScale(Engine::Transform* trans, float x, float y, float z);
    static void SetLocalScale(Engine::SceneObject* go, float x, float y, float z);
    static void SetLocalPosition(Engine::Transform* trans, float x, float y, float z);
    static void SetPosition(Engine::Transform* trans, float x, float y, float z);
    static void SetPosition(Engine::Transform* trans, const Engine::Transform* src);
    static void SetForward(Engine::Transform* trans, float x, float y, float z);
    static void SetRotation(Engine::Transform* trans, const Engine::Transform* srcTrans);
    static void SetLocalRotation(Engine::Transform* trans, const Engine::Transform* srcTrans);
    // World Euler angles in degrees.
    static void GetTransformEular(const Engine::Transform* trans, float& x, float& y, float& z);
    // Sine and cosine of the world Euler y angle.
    static void GetTransformEularRotation(const Engine::Transform* trans, float& sin, float& cos);

    static Engine::Vector3 GetXZForward(Engine::Vector3 pos1, Engine::Vector3 pos2) {
        return {pos1.x - pos2.x, 0, pos1.z - pos2.z};
    }
    static Engine::Vector3 SetXZ(Engine::Vector3 dest, Engine::Vector3 src) { return {src.x, dest.y, src.z}; }
    // Not clamped.
    static Engine::Vector3 Lerp(Engine::Vector3 startPos, Engine::Vector3 endPos, float lerp) {
        return startPos + (endPos - startPos) * lerp;
    }
    // True when the directions' dot product is below the cosine of `degree`, which is taken as radians.
    static bool CompareVectorDegree(Engine::Vector3 a, Engine::Vector3 b, float degree);
    static void SetGoEnable(Engine::Transform* trans, bool active);
    // Divides the x and z of every vertex by `scale`.
    static void UpdateVertexScale(Engine::Mesh* mesh, float scale);
    // The world scale a world-space UI element needs to keep a fixed size on the screen, capped at
    // `minScale`.
    static float CalUIScale(const Engine::Camera* camera, const Engine::Transform* cameraTrans,
                            const Engine::Transform* rectTrans, float minScale);
    // Lays a flat mesh on the ground below its root, 0.12 above it; without ground the root's height
    // counts as the ground.
    static void UpdateVertexOnGround(Engine::Mesh* mesh, const Engine::Transform* rootTrans, int groundLayer);
    // Seats an actor on a mount by moving the actor's root, the bind point's parent.
    static void BindTransform(Engine::Transform* tranActorBind, const Engine::Transform* transHorseBind);
};

}  // namespace WukGame
