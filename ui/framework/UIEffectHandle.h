#pragma once

namespace KyvGame {

// What a window or widget knows of the effects registered with it: they are destroyed with it.
class UIEffectHandle {
public:
    virtual ~UIEffectHandle() = default;
    virtual void Destroy() = 0;
};

}  // namespace KyvGame
