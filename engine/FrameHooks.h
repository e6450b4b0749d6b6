#pragma once

#include <cstdint>
#include <functional>

namespace Engine {

// Engine modules that react to time (input, animation, canvases) join the frame here.
enum class FrameStage { Input = 4, Animation = 7, Canvas = 9 };

uint64_t AddFrameHook(FrameStage stage, std::function<void()> fn);
void RemoveFrameHook(uint64_t token);
// Runs the hooks of one stage at once (Canvas::ForceUpdateCanvases, for one).
void RunFrameStage(FrameStage stage);

}  // namespace Engine
