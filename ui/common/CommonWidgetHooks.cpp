/*
 * Supplies the defaults behind the shared widgets' sprites, effect, star and video rows, sound,
 * texts and player level. ResetAll assigns them all and runs once at static initialization. Two
 * hooks are deliberately left empty, since the header's wrappers handle that case themselves.
 */
#include "ui/common/CommonWidgetHooks.h"

#include "config/mgr/BattleConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/VideoConfigMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/framework/kit/UISpriteHelper.h"

namespace KyvGame {

std::function<void(Engine::Image*, const std::string&, bool)> CommonWidgetHooks::setSprite;
std::function<const ResDef::StarQualityConfig*(uint32_t)> CommonWidgetHooks::starQualityConfig;
std::function<const ResDef::CommonEffectConfig*(uint32_t)> CommonWidgetHooks::commonEffectConfig;
std::function<const ResDef::VideoConfig*(int32_t)> CommonWidgetHooks::videoConfig;
std::function<void(uint32_t)> CommonWidgetHooks::playUISound;
std::function<const TextConfigMgr&()> CommonWidgetHooks::texts;
std::function<uint32_t()> CommonWidgetHooks::playerLevel;

void CommonWidgetHooks::ResetAll() {
    setSprite = [](Engine::Image* image, const std::string& sprite, bool nativeSize) {
        WukGame::UISpriteHelper::Instance().SetSprite(image, sprite, nativeSize);
    };
    starQualityConfig = [](uint32_t level) { return HeroConfigMgr::Instance().GetStarQualityCfg(level); };
    commonEffectConfig = [](uint32_t id) { return CommonEffectConfigMgr::Instance().GetCommonEffectConfig(id); };
    videoConfig = [](int32_t id) { return VideoConfigMgr::Instance().GetVideoConfig(id); };
    // PlayUISound tests the hook first, so an empty one means silence.
    playUISound = nullptr;
    // Empty makes Texts() fall back to TextConfigMgr::Instance() at each call.
    texts = nullptr;
    playerLevel = []() -> uint32_t {
        // Level 0 stands for both no data center and no current player, so callers need no check
        // of their own.
        if (!DataCenterSys::HasInstance()) return 0;
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        return player ? player->Level() : 0u;
    };
}

namespace {
// Has to stay below the hook definitions, since it assigns to them during this file's own
// initialization.
const bool kWidgetDefaultsSet = (CommonWidgetHooks::ResetAll(), true);
}

}  // namespace KyvGame
