/*
 * Runs time-based animations of object properties. The Tweens functions build a capture and an
 * apply callback and register them through Add; AdvanceTweens then steps each live tween, which
 * captures its start value, eases its progress and applies the result until Finish ends it. All
 * tweens live in one shared list, and handles refer to them by id, not by pointer. Ending a tween
 * only marks it dead; AdvanceTweens erases the dead ones after its loop.
 */
#include "engine/ui/Tween.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/Time.h"
#include "engine/detail/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/detail/UiState.h"

namespace Engine {

namespace {

struct TweenState {
    uint64_t id = 0;
    Ref<Object> target;
    // Tells a tween made without a target from one whose target was destroyed; the Ref is empty in
    // both cases.
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    // Includes the delay, so progress is measured from elapsed - delay.
    float elapsed = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool started = false;
    bool dead = false;
    std::function<void()> capture;
    std::function<void(float)> apply;
    std::function<void()> onUpdate, onComplete, onKill;
};

struct TweenWorld {
    // Held by pointer so that a TweenState stays at its address when a callback adds a tween and
    // the vector grows.
    std::vector<std::unique_ptr<TweenState>> tweens;
    uint64_t nextId = 0;
};

TweenWorld& T() {
    static TweenWorld* w = new TweenWorld();
    return *w;
}

// Skips dead tweens still in the list, so a handle goes inert as soon as its tween ends. Ids start
// at 1, so a default handle with id 0 matches nothing.
TweenState* Find(uint64_t id) {
    for (auto& t : T().tweens)
        if (t->id == id && !t->dead) return t.get();
    return nullptr;
}

TweenHandle Add(Object* target, float duration, std::function<void()> capture, std::function<void(float)> apply) {
    auto t = std::make_unique<TweenState>();
    t->id = ++T().nextId;
    t->target = Ref<Object>(target);
    t->hasTarget = target != nullptr;
    t->duration = duration > 0 ? duration : 0;
    t->capture = std::move(capture);
    t->apply = std::move(apply);
    uint64_t id = t->id;
    T().tweens.push_back(std::move(t));
    return TweenHandle(id);
}

// Runs a callback of the tween; false (tween killed) when it threw.
bool Call(TweenState* t, const std::function<void()>& fn, const char* phase) {
    if (!fn) return true;
    if (detail::Guard(t->target.get(), phase, fn)) return true;
    t->dead = true;
    return false;
}

// With complete set, applies the end value and calls onComplete before onKill; otherwise just
// onKill runs.
void Finish(TweenState* t, bool complete) {
    if (t->dead) return;
    if (complete) {
        // A tween completed before its first step has no start value yet, and apply needs one.
        if (!t->started && Call(t, t->capture, "tween")) t->started = true;
        // An even number of yoyo loops ends where it began: 2 loops finish at 0, 1 or 3 at 1.
        bool back = t->loopType == LoopType::Yoyo && t->loops > 0 && t->loops % 2 == 0;
        if (!t->dead && Call(t, [t, back] { t->apply(Evaluate(t->ease, back ? 0.0f : 1.0f)); }, "tween") && !t->dead)
            Call(t, t->onComplete, "tween onComplete");
    }
    auto onKill = t->onKill;
    // Marked before onKill runs, so a Kill of the same id from inside that callback finds nothing.
    t->dead = true;
    if (onKill) detail::Guard(t->target.get(), "tween onKill", onKill);
}

void Step(TweenState* t) {
    if (t->hasTarget && !t->target) {
        // The target went away: no completion.
        t->onComplete = nullptr;
        Finish(t, false);
        return;
    }
    float dt = t->unscaled ? Time::unscaledDeltaTime() : Time::deltaTime();
    t->elapsed += dt;
    if (t->elapsed < t->delay) return;
    // The start value is read once the delay is over, not at creation, so changes made to the
    // target meanwhile are respected.
    if (!t->started) {
        t->started = true;
        if (!Call(t, t->capture, "tween")) return;
    }
    float local = t->elapsed - t->delay;
    // A zero duration counts as a huge number of finished loops: a tween with one loop ends on
    // this step, while an endless one stays at phase 1.
    double loop = t->duration > 0 ? std::floor(local / t->duration) : 1e9;
    if (t->loops >= 0 && loop >= t->loops) {
        Finish(t, true);
        return;
    }
    // With duration 2 and local 3.5, loop is 1 and phase 0.75; a yoyo tween turns that into 0.25
    // because odd loops run backwards.
    float phase = t->duration > 0 ? (local - static_cast<float>(loop) * t->duration) / t->duration : 1;
    if (t->loopType == LoopType::Yoyo && static_cast<int64_t>(loop) % 2 == 1) phase = 1 - phase;
    if (!Call(t, [t, phase] { t->apply(Evaluate(t->ease, phase)); }, "tween")) return;
    Call(t, t->onUpdate, "tween onUpdate");
}

}  // namespace

// Input is clamped to 0..1, but the result may leave that range: OutBack at 0.5 gives about 1.088,
// so setters briefly receive values past the target.
float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::OutBack: {
        const float s = 1.70158f;
        float u = t - 1;
        return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::OutQuad:
        return -t * (t - 2);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InOutSine:
        return -(std::cos(Mathf::PI * t) - 1) / 2;
    }
    return t;
}

bool TweenHandle::IsActive() const { return Find(m_id) != nullptr; }

// Looks the tween up on each call and returns the handle either way, so chained setters do no harm
// after the tween has ended.
#define HANDLE_SET(body)                         \
    if (TweenState* t = Find(m_id)) { body; }   \
    return *this;
TweenHandle& TweenHandle::SetEase(Ease e) { HANDLE_SET(t->ease = e) }
TweenHandle& TweenHandle::SetDelay(float s) { HANDLE_SET(t->delay = s > 0 ? s : 0) }
// Counts below -1 become -1 (endless). A count of 0 is kept and finishes on the first step past
// the delay.
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) { HANDLE_SET(t->loops = count < -1 ? -1 : count; t->loopType = type) }
TweenHandle& TweenHandle::SetUpdate(bool unscaled) { HANDLE_SET(t->unscaled = unscaled) }
TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) { HANDLE_SET(t->onUpdate = std::move(fn)) }
TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) { HANDLE_SET(t->onComplete = std::move(fn)) }
TweenHandle& TweenHandle::OnKill(std::function<void()> fn) { HANDLE_SET(t->onKill = std::move(fn)) }
#undef HANDLE_SET

namespace {
// The two callbacks share from: capture fills it on the first active step and apply interpolates
// from it, so capture must run first.
template <class V, class Get, class Set>
TweenHandle Value(Object* target, V to, float duration, Get get, Set set) {
    auto from = std::make_shared<V>();
    return Add(
        target, duration, [from, get] { *from = get(); },
        [from, to, set](float e) { set(*from + (to - *from) * e); });
}
}  // namespace

TweenHandle Tweens::LocalScale(Transform* tr, Vector3 to, float d) {
    // The callbacks hold a Ref, not the raw pointer; Step ends the tween before calling them once
    // the target is gone.
    Ref<Transform> r(tr);
    return Value(tr, to, d, [r] { return r->localScale(); }, [r](Vector3 v) { r->SetLocalScale(v); });
}

TweenHandle Tweens::LocalMove(Transform* tr, Vector3 to, float d) {
    Ref<Transform> r(tr);
    return Value(tr, to, d, [r] { return r->localPosition(); }, [r](Vector3 v) { r->SetLocalPosition(v); });
}

TweenHandle Tweens::Move(Transform* tr, Vector3 to, float d) {
    Ref<Transform> r(tr);
    return Value(tr, to, d, [r] { return r->position(); }, [r](Vector3 v) { r->SetPosition(v); });
}

TweenHandle Tweens::AnchorPos(RectTransform* rt, Vector2 to, float d) {
    Ref<RectTransform> r(rt);
    return Value(rt, to, d, [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); });
}

TweenHandle Tweens::AnchorPosX(RectTransform* rt, float to, float d) {
    Ref<RectTransform> r(rt);
    // Reads y afresh on each step, so an AnchorPosY tween can run on the same object at the same
    // time.
    return Value(rt, to, d, [r] { return r->anchoredPosition().x; },
                 [r](float v) { r->SetAnchoredPosition({v, r->anchoredPosition().y}); });
}

TweenHandle Tweens::AnchorPosY(RectTransform* rt, float to, float d) {
    Ref<RectTransform> r(rt);
    return Value(rt, to, d, [r] { return r->anchoredPosition().y; },
                 [r](float v) { r->SetAnchoredPosition({r->anchoredPosition().x, v}); });
}

TweenHandle Tweens::RotateZ(Transform* tr, float to, float d) {
    Ref<Transform> r(tr);
    return Value(tr, to, d, [r] {
            float z = r->localEulerAngles().z;
            // Angles above 180 become negative: from 350 to 10 the turn starts at -10 and covers
            // 20 degrees instead of 340 backwards.
            return z > 180 ? z - 360 : z;
        },
        [r](float z) {
            Vector3 e = r->localEulerAngles();
            r->SetLocalEulerAngles({e.x, e.y, z});
        });
}

TweenHandle Tweens::ColorTo(Graphic* g, Color to, float d) {
    Ref<Graphic> r(g);
    auto from = std::make_shared<Color>();
    return Add(
        g, d, [from, r] { *from = r->color(); }, [from, to, r](float e) { r->SetColor(Color::Lerp(*from, to, e)); });
}

TweenHandle Tweens::Fade(Graphic* g, float alpha, float d) {
    Ref<Graphic> r(g);
    return Value(g, alpha, d, [r] { return r->color().a; },
                 [r](float a) {
                     Color c = r->color();
                     c.a = a;
                     r->SetColor(c);
                 });
}

TweenHandle Tweens::Fade(CanvasGroup* g, float alpha, float d) {
    Ref<CanvasGroup> r(g);
    return Value(g, alpha, d, [r] { return r->alpha(); }, [r](float a) { r->SetAlpha(a); });
}

TweenHandle Tweens::Float(Object* target, float from, float to, float d, std::function<void(float)> step) {
    // Nothing to capture, as the start value is given by the caller.
    return Add(target, d, [] {}, [from, to, step](float e) {
        if (step) step(from + (to - from) * e);
    });
}

bool Tweens::Kill(uint64_t id, bool complete) {
    TweenState* t = Find(id);
    if (!t) return false;
    Finish(t, complete);
    return true;
}

int Tweens::KillAll(const Object* target, bool complete) {
    // Ids are gathered first because the callbacks run by Kill may add tweens, which would
    // invalidate a loop over the list. One already ended by an earlier callback is not counted.
    std::vector<uint64_t> ids;
    for (auto& t : T().tweens)
        if (!t->dead && t->hasTarget && t->target.get() == target) ids.push_back(t->id);
    int n = 0;
    for (uint64_t id : ids) n += Kill(id, complete) ? 1 : 0;
    return n;
}

bool Tweens::IsTweening(const Object* target) {
    for (auto& t : T().tweens)
        if (!t->dead && t->hasTarget && t->target.get() == target) return true;
    return false;
}

bool Tweens::IsTweening(uint64_t id) { return Find(id) != nullptr; }

int Tweens::ActiveCount() {
    int n = 0;
    for (auto& t : T().tweens) n += t->dead ? 0 : 1;
    return n;
}

namespace detail {

// Drops the tweens without calling onComplete or onKill, and ids start from 1 again.
void ResetTweens() { T() = TweenWorld(); }

void AdvanceTweens() {
    auto& list = T().tweens;
    // Tweens started during this step begin next frame.
    size_t count = list.size();
    // Goes by index because a callback may grow the vector, which would break iterators.
    for (size_t i = 0; i < count; ++i) {
        TweenState* t = list[i].get();
        if (!t->dead) Step(t);
    }
    std::erase_if(list, [](const std::unique_ptr<TweenState>& t) { return t->dead; });
}

}  // namespace detail

}  // namespace Engine
