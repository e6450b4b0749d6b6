/*
 * Gathers the media module's shared lists, hook handles and listener settings in one struct, so
 * that assigning a fresh one clears them together.
 */
#pragma once

// Engine-internal registries of the media module. Not for game code.

#include <cstdint>
#include <vector>

#include "engine/media/Animation.h"
#include "engine/media/Camera.h"
#include "engine/media/MediaSystem.h"

namespace Engine::detail {

struct MediaState {
    std::vector<Ref<Camera>> cameras;
    // Kept in enable order, which decides between behaviours of equal kind.
    std::vector<Ref<MediaBehaviour>> stepped;
    uint64_t animationHook = 0;
    uint64_t inputHook = 0;
    struct EventReceiver {
        Ref<Behaviour> receiver;
        std::string function;
        AnimationEvents::Handler handler;
    };
    std::vector<EventReceiver> eventReceivers;
    float listenerVolume = 1;
    bool listenerPause = false;
};
MediaState& Media();

}  // namespace Engine::detail
