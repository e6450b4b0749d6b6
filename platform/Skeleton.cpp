/*
 * Plays and adjusts skeletal animations on scene objects. The static facade forwards to the
 * registered service, and SkeletonImp looks up the needed component on the given object at the
 * time of the call. SkeletonImp stores nothing itself: skin, scale, overrides and playback live in
 * the engine's components.
 */
#include "platform/Skeleton.h"

#include "engine/media/Skeleton.h"

namespace WukGame {

void DSkeleton::SetSkin(Engine::SceneObject* go, const std::string& skinName) {
    if (m_imp) m_imp->SetSkin(go, skinName);
}
Engine::Vector3 DSkeleton::GetBonePos(Engine::SceneObject* go, const std::string& boneName) {
    return m_imp ? m_imp->GetBonePos(go, boneName) : Engine::Vector3{};
}
float DSkeleton::PlayAnimation(Engine::SceneObject* go, const std::string& animName, bool loop, bool forceReplay) {
    // A result of 0 can mean that no service is registered or that the service found nothing to
    // play.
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
    // SkeletonImp has an empty body for this, so with that service the call changes nothing.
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

namespace WukGame {

namespace {
// Accepts a null object, so callers need to test just the returned component.
Engine::SkeletonRenderer* RendererOf(Engine::SceneObject* go) {
    return go != nullptr ? go->GetComponent<Engine::SkeletonRenderer>() : nullptr;
}
Engine::SkeletonAnimation* AnimationOf(Engine::SceneObject* go) {
    return go != nullptr ? go->GetComponent<Engine::SkeletonAnimation>() : nullptr;
}
}  // namespace

void SkeletonImp::SetSkin(Engine::SceneObject* go, const std::string& skinName) {
    Engine::SkeletonRenderer* r = RendererOf(go);
    if (r == nullptr) return;
    r->skeleton().SetSkin(skinName);
    // The pose is reset after the skin is chosen, so the reset works with the new skin. It also
    // drops the pose that a running animation had given the skeleton.
    r->skeleton().SetToSetupPose();
}

Engine::Vector3 SkeletonImp::GetBonePos(Engine::SceneObject* go, const std::string& boneName) {
    Engine::SkeletonRenderer* r = RendererOf(go);
    Engine::Vector3 p;
    // Returns a fresh zero vector rather than p when the bone isn't found. A caller can't tell a
    // missing bone from one at the origin.
    if (r == nullptr || !r->FindBone(boneName, p)) return {};
    return p;
}

// The lookups form a chain in which a missing component, data asset or animation leads to the same
// return of 0, before any playback is touched. The duration is the one stored in the data, without
// the time scale: a 2-second animation still answers 2 when SetAnimationTimeScale has set 2.
float SkeletonImp::PlayAnimation(Engine::SceneObject* go, const std::string& animName, bool loop, bool forceReplay) {
    Engine::SkeletonAnimation* a = AnimationOf(go);
    const Engine::SkeletonData* data = a != nullptr ? a->skeletonDataAsset() : nullptr;
    const Engine::SkeletonAnimationData* anim = data != nullptr ? data->FindAnimation(animName) : nullptr;
    if (anim == nullptr) return 0;
    float duration = anim->duration;
    if (forceReplay) {
        // Clearing the tracks and the pose first makes the replay start from a known state. The
        // animation added to track 0 then has no earlier entry to wait for.
        a->state().ClearTracks();
        a->skeleton().SetToSetupPose();
        if (!animName.empty()) a->state().AddAnimation(0, animName, loop, 0);
    } else {
        // The component plays it with its own loop setting.
        a->SetAnimationName(animName);
    }
    return duration;
}

void SkeletonImp::SetSkeletonScale(Engine::SceneObject* go, float scaleX, float scaleY) {
    if (Engine::SkeletonRenderer* r = RendererOf(go)) {
        // Scales the skeleton itself and leaves the scene object's transform alone.
        r->skeleton().scaleX = scaleX;
        r->skeleton().scaleY = scaleY;
    }
}

void SkeletonImp::SetMaterialOverride(Engine::SceneObject* go, Engine::Object* replaceMat, int32_t atlasIdx) {
    Engine::SkeletonRenderer* r = RendererOf(go);
    const Engine::SkeletonData* data = r != nullptr ? r->skeletonDataAsset() : nullptr;
    // The index must lie within the asset's atlases: with three of them 0 to 2 pass, while -1 and
    // 3 are ignored.
    if (data == nullptr || atlasIdx < 0 || atlasIdx >= data->atlasCount()) return;
    // The override is keyed by the atlas's own primary material. An object that isn't a Material
    // turns into null in the cast, and that null is what gets passed on.
    r->SetMaterialOverride(data->atlasPrimaryMaterial(atlasIdx), dynamic_cast<Engine::Material*>(replaceMat));
}

void SkeletonImp::ClearMaterialOverride(Engine::SceneObject* go) {
    // Removes the overrides of all atlases at once; there is no way here to clear a single index.
    if (Engine::SkeletonRenderer* r = RendererOf(go)) r->ClearMaterialOverrides();
}

void SkeletonImp::SetAnimationTimeScale(Engine::SceneObject* go, float timeScale) {
    if (Engine::SkeletonAnimation* a = AnimationOf(go)) a->SetTimeScale(timeScale);
}

void SkeletonImp::AddFollowEffect(Engine::SceneObject* go, const std::string& boneName, Engine::SceneObject* effectGo) {
    Engine::SkeletonAnimation* a = AnimationOf(go);
    if (a == nullptr || effectGo == nullptr) return;
    auto* follower = effectGo->GetComponent<Engine::BoneFollower>();
    // An existing follower is reused, so a second call moves the effect to the new skeleton and
    // bone instead of adding another component.
    if (follower == nullptr) follower = effectGo->AddComponent<Engine::BoneFollower>();
    // The skeleton is set before the bone, so the follower already has its skeleton when it gets
    // the bone name.
    follower->SetSkeletonRenderer(a);
    follower->SetBone(boneName);
}

// Destroys just the follower component; the effect object itself stays. The method isn't part of
// ISkeleton, so it can't be reached through the facade.
void SkeletonImp::RemoveFollowEffect(Engine::SceneObject* effectGo) {
    if (effectGo == nullptr) return;
    if (auto* follower = effectGo->GetComponent<Engine::BoneFollower>()) Engine::Destroy(follower);
}

}  // namespace WukGame
