#pragma once

#include <string>

namespace Engine {
class Image;
}

namespace WukGame {

// Puts a sprite named in the sprite table on an image.
class ISpriteTool {
public:
    virtual ~ISpriteTool() = default;
    virtual void SetSprite(Engine::Image* image, const std::string& spriteName, bool bSetNativeSize) = 0;
};

}  // namespace WukGame
