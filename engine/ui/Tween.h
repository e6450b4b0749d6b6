#pragma once

#include <cstdint>
#include <functional>

#include "engine/SceneObject.h"

namespace Engine {

class Graphic;
class CanvasGroup;
class RectTransform;

enum class Ease { Linear = 0, OutBack = 1, OutQuad = 2, InOutQuad = 3, InOutSine = 4 };
enum class LoopType { Restart = 0, Yoyo = 1 };

float Evaluate(Ease ease, float t);

// A handle to a running tween; every setter is ignored once the tween has ended.
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : m_id(id) {}
    uint64_t id() const { return m_id; }
    bool IsActive() const;
    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // count -1 loops for ever; each loop restarts or runs back.
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled time runs on while the game's time is frozen.
    TweenHandle& SetUpdate(bool unscaledTime);
    TweenHandle& OnUpdate(std::function<void()> fn);
    TweenHandle& OnComplete(std::function<void()> fn);
    TweenHandle& OnKill(std::function<void()> fn);

private:
    uint64_t m_id = 0;
};

// Tweens advance at the animation step of the frame. A tween whose target is destroyed is killed
// without its completion callback; an exception in a callback is logged and kills that tween.
class Tweens {
public:
    static TweenHandle LocalScale(Transform* target, Vector3 to, float duration);
    static TweenHandle LocalMove(Transform* target, Vector3 to, float duration);
    static TweenHandle Move(Transform* target, Vector3 worldTo, float duration);
    static TweenHandle AnchorPos(RectTransform* target, Vector2 to, float duration);
    static TweenHandle AnchorPosX(RectTransform* target, float to, float duration);
    static TweenHandle AnchorPosY(RectTransform* target, float to, float duration);
    // The local rotation about z, in degrees.
    static TweenHandle RotateZ(Transform* target, float toDegrees, float duration);
    static TweenHandle ColorTo(Graphic* target, Color to, float duration);
    static TweenHandle Fade(Graphic* target, float alpha, float duration);
    static TweenHandle Fade(CanvasGroup* target, float alpha, float duration);
    // A value from..to handed to step each frame (count-ups); target may be null.
    static TweenHandle Float(Object* target, float from, float to, float duration, std::function<void(float)> step);

    static bool Kill(uint64_t id, bool complete = false);
    // The number killed.
    static int KillAll(const Object* target, bool complete = false);
    static bool Complete(uint64_t id) { return Kill(id, true); }
    static bool IsTweening(const Object* target);
    static bool IsTweening(uint64_t id);
    static int ActiveCount();
};

}  // namespace Engine
