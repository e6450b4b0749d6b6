#pragma once

// What the shared widgets and dialogs of ui/common (item icon, star row, red-dot badge, the common and
// disconnect dialogs, top effects, skill video, player detail) need of the engine's sprites, the tables
// and layers above them. Every hook has a harmless default (the process's own managers where they
// exist, nothing otherwise); tests and app/ replace them, ResetAll restores the defaults.

#include <cstdint>
#include <functional>
#include <string>

#include "config/schema/EffectFont.h"
#include "config/schema/Hero.h"
#include "config/schema/SoundText.h"
#include "core/text/TextConfigMgr.h"

namespace Engine {
class Image;
}

namespace KyvGame {

struct CommonWidgetHooks {
    // Puts a sprite of the sprite table on an image (UISpriteHelper by default).
    static std::function<void(Engine::Image* image, const std::string& sprite, bool nativeSize)> setSprite;
    // Config rows; null without one.
    static std::function<const ResDef::StarQualityConfig*(uint32_t starLevel)> starQualityConfig;
    static std::function<const ResDef::CommonEffectConfig*(uint32_t effectId)> commonEffectConfig;
    static std::function<const ResDef::VideoConfig*(int32_t videoId)> videoConfig;
    // A UI sound of the audio layer (none until it exists).
    static std::function<void(uint32_t soundId)> playUISound;
    // The text table every text of these widgets comes from (TextConfigMgr::Instance() by default).
    static std::function<const TextConfigMgr&()> texts;
    // The logged-in player's level; 0 without player data.
    static std::function<uint32_t()> playerLevel;

    static const TextConfigMgr& Texts() { return texts ? texts() : TextConfigMgr::Instance(); }
    template <class... A>
    static std::string Text(int32_t id, const A&... args) {
        return Texts().GetText(id, args...);
    }
    // A count with its unit texts (plain below 10,000).
    static std::string Num(uint64_t n) { return Texts().Numdispose(n); }

    static void SetSprite(Engine::Image* image, const std::string& sprite, bool nativeSize) {
        if (image && setSprite) setSprite(image, sprite, nativeSize);
    }
    static const ResDef::StarQualityConfig* StarCfg(uint32_t starLevel) {
        return starLevel != 0 && starQualityConfig ? starQualityConfig(starLevel) : nullptr;
    }
    static void PlayUISound(uint32_t soundId) {
        if (playUISound) playUISound(soundId);
    }

    static void ResetAll();
};

}  // namespace KyvGame
