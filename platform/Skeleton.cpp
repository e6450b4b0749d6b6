#include "platform/Skeleton.h"

namespace WukGame {

void DSkeleton::SetSkin(Engine::SceneObject* go, const std::string& skinName) {
    if (m_imp) m_imp->SetSkin(go, skinName);
}
Engine::Vector3 DSkeleton::GetBonePos(Engine::SceneObject* go, const std::string& boneName) {
    return m_imp ? m_imp->GetBonePos(go, boneName) : Engine::Vector3{};
}
float DSkeleton::PlayAnimation(Engine::SceneObject* go, const std::string& animName, bool loop, bool forceReplay) {
    return m_imp ? m_imp->PlayAnimation(go, animName, loop, forceReplay) : 0.0f;
}
void DSkeleton::SetSkeletonScale(Engine::SceneObject* go, float scaleX, float scaleY) {
    if (m_imp) m_imp->SetSkeletonScale(go, scaleX, scaleY);
}
void DSkeleton::SetMaterialOverride(Engine::SceneObject* go, Engine::Object* replaceMat, int32_t atlasIdx) {
    if (m_imp) m_imp->SetMaterialOverride(go, replaceMat, atlasIdx);
}
void DSkeleton::ClearMaterialOverride(Engine::SceneObject* go) {
    if (m_imp) m_imp->ClearMaterialOverride(go);
}
void DSkeleton::SetSkeletonValid(Engine::SceneObject* go, bool valid) {
    if (m_imp) m_imp->SetSkeletonValid(go, valid);
}
void DSkeleton::SetAnimationTimeScale(Engine::SceneObject* go, float timeScale) {
    if (m_imp) m_imp->SetAnimationTimeScale(go, timeScale);
}
void DSkeleton::AddFollowEffect(Engine::SceneObject* go, const std::string& boneName, Engine::SceneObject* effectGo) {
    if (m_imp) m_imp->AddFollowEffect(go, boneName, effectGo);
}
void DSkeleton::SetWebGLFrameRate(float Frame) {
    if (m_imp) m_imp->SetWebGLFrameRate(Frame);
}

}  // namespace WukGame
