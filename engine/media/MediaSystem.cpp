/*
 * Ties the media module to the frame loop. Behaviours join a shared list when enabled and leave it
 * when disabled; one frame hook latches input and another steps that list by kind.
 */
#include "engine/media/MediaSystem.h"

#include <algorithm>

#include "engine/FrameHooks.h"
#include "engine/detail/World.h"
#include "engine/media/MediaState.h"

namespace Engine {

struct MediaAccess {
    static MediaBehaviour::Kind KindOf(const MediaBehaviour& b) { return b.mediaKind(); }
    static void Step(MediaBehaviour& b) { b.StepMedia(); }
};

namespace detail {

void ResetInput();
void ResetPhysics();
void LatchInput();

MediaState& Media() {
    static MediaState* state = new MediaState();
    return *state;
}

namespace {
void StepMediaBehaviours() {
    // A copy, because a step may enable or disable behaviours and so change the shared list.
    std::vector<Ref<MediaBehaviour>> list = Media().stepped;
    // The stable sort keeps enable order within a kind; dead references go last.
    std::stable_sort(list.begin(), list.end(), [](const Ref<MediaBehaviour>& a, const Ref<MediaBehaviour>& b) {
        MediaBehaviour* pa = a.get();
        MediaBehaviour* pb = b.get();
        if (!pa || !pb) return pa != nullptr && pb == nullptr;
        return MediaAccess::KindOf(*pa) < MediaAccess::KindOf(*pb);
    });
    for (auto& r : list) {
        MediaBehaviour* b = r.get();
        // Checked just before stepping, since an earlier step may have destroyed or disabled this
        // one.
        if (!b || !b->isActiveAndEnabled()) continue;
        detail::Guard(b, "animation step", [&] { MediaAccess::Step(*b); });
    }
}
}  // namespace

void ClearMedia() {
    Media() = MediaState();
    ResetInput();
    ResetPhysics();
}

void ResetMedia() {
    // Must come first: clearing afterwards would wipe the stored hook handles.
    ClearMedia();
    MediaState& m = Media();
    m.inputHook = AddFrameHook(FrameStage::Input, [] { LatchInput(); });
    m.animationHook = AddFrameHook(FrameStage::Animation, [] { StepMediaBehaviours(); });
}

}  // namespace detail

void MediaBehaviour::OnEnable() {
    auto& list = detail::Media().stepped;
    list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
    list.emplace_back(this);
}

void MediaBehaviour::OnDisable() {
    auto& list = detail::Media().stepped;
    list.erase(std::remove_if(list.begin(), list.end(), [this](const Ref<MediaBehaviour>& r) { return r.get() == this || !r; }),
               list.end());
}

}  // namespace Engine
