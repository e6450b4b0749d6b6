#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Engine {
class Image;
}

namespace KyvGame {

// What the login screens need of layers and settings beyond them; an empty hook does nothing.
struct LoginScreenHooks {
    // Sets an image to a sprite of the sprite table by name.
    static inline std::function<void(Engine::Image& image, const std::string& spriteName)> SetSprite;
    // The sprite name of a currency's icon (the common UI configuration).
    static inline std::function<std::string(int32_t currencyType)> CurrencyIconName;
    // The device clock in seconds since 1970 (the new-server notice); empty: the system clock.
    static inline std::function<int64_t()> NowSeconds;
    // The audio manager: the UI background music of a sound id, muting all background music, and the
    // stored volumes.
    static inline std::function<void(int32_t soundId)> PlayUiBgm;
    static inline std::function<void(bool isStop)> StopOrStartAllBgm;
    static inline std::function<void()> InitVolume;

    static void ResetAll() {
        SetSprite = nullptr;
        CurrencyIconName = nullptr;
        NowSeconds = nullptr;
        PlayUiBgm = nullptr;
        StopOrStartAllBgm = nullptr;
        InitVolume = nullptr;
    }
};

}  // namespace KyvGame
