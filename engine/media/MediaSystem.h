#pragma once

#include <memory>

#include "engine/Asset.h"
#include "engine/SceneObject.h"

namespace Engine {

// Hands a run-time asset to the engine's store and gives it back typed.
template <class T>
T* AdoptAsset(std::unique_ptr<T> asset) {
    return static_cast<T*>(AddAsset(std::unique_ptr<Asset>(std::move(asset))));
}

// A behaviour the engine steps at the animation stage of every frame while it is active and enabled.
// Kinds step in their order (animators, particles, skeletons, audio, trails, video), each kind in
// enable order.
class MediaBehaviour : public Behaviour {
    ENGINE_OBJECT(MediaBehaviour, Behaviour)
public:
    enum class Kind { Animator = 0, Animation = 1, Particles = 2, Skeleton = 3, Audio = 4, Trail = 5, Video = 6 };

protected:
    MediaBehaviour() = default;
    MediaBehaviour(const MediaBehaviour& other) : Behaviour(other) {}
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;
    virtual Kind mediaKind() const = 0;
    virtual void StepMedia() = 0;

private:
    friend struct MediaAccess;
};

}  // namespace Engine
