#pragma once

#include <functional>

namespace Engine::Testing {

// Runs `frame` until `done` holds, asking before each frame and once more after the last; false when
// maxFrames frames ran out first.
template <class Frame>
bool FramesUntil(const std::function<bool()>& done, int maxFrames, Frame&& frame) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        frame();
    }
    return done();
}

}  // namespace Engine::Testing
