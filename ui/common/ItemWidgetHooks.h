#pragma once

// What the cost item, currency bar, quick-buy and quick-use windows, item and box tips, inventory,
// skill tips and popups of ui/common read beyond CommonUiHooks: more config rows, and what layers
// above the UI answer (the battle, the GM console, the kept-skill record, the equipment bag). Config
// hooks default to the process's managers; the others to nothing until their layer exists. ResetAll
// restores the defaults.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/schema/Booty.h"
#include "config/schema/GamePlaySkill.h"
#include "config/schema/Hero.h"
#include "config/schema/HeroSkill.h"
#include "config/schema/Item.h"
#include "config/schema/Param.h"
#include "config/schema/PlayerLevel.h"
#include "config/schema/Shop.h"
#include "protocol/schema/ChapterFlow.h"
#include "protocol/schema/EquipmentTreasure.h"

namespace Engine {
class Transform;
}

namespace KyvGame {

class UIWindowBase;

struct ItemWidgetHooks {
    // Config rows; null (or none) without one.
    static std::function<const ResDef::ShopItemConfig*(uint32_t itemId, uint32_t cnt)> shopItemByItem;
    static std::function<const ResDef::PlayerExpConfig*(uint32_t level)> playerExpConfig;
    // Whether the current player's stamina is at its cap (false without a player).
    static std::function<bool()> heroStmaMax;
    // The rows of a booty id within the player's level band; none when the table lacks the id.
    static std::function<std::optional<std::vector<const ResDef::BootyConfig*>>(int32_t bootyId)> bootyConfigs;
    static std::function<const ResDef::GetGoodsWayConfig*(uint32_t wayId)> getWayConfig;
    static std::function<int32_t(int32_t paramId)> intParam;
    static std::function<const ResDef::GamePlayGongFaCfg*(uint32_t gongFaId)> gongFaConfig;
    static std::function<const ResDef::SkillLvUpConfig*(uint32_t heroId, uint32_t skillType)> skillBySkillType;
    static std::function<std::vector<const ResDef::HeroStarGrowUpConfig*>(uint32_t heroId, uint32_t skillType)>
        starGrowUpList;
    static std::function<std::vector<const ResDef::SPHeroConfig*>(uint32_t heroId)> spSkillCfgs;
    static std::function<const ResDef::BattleParamConfig*(int32_t paramId)> battleParam;
    // The login world's shop is hidden (store review on iOS).
    static std::function<bool()> notCanShowShop;

    // Layers above the UI; none of them is built yet.
    // A UI sound still playing in the UI effect group (the audio layer).
    static std::function<bool(uint32_t soundId)> isUISoundPlaying;
    static std::function<bool()> isInBattle;
    // One prop into the running battle.
    static std::function<void(uint32_t itemId, int32_t itemType, int32_t count, int32_t propId)> addBattleProp;
    // The kept-skill record of the last battle (null without one) and its clear.
    static std::function<std::shared_ptr<const net::CSNotifyBattleAfterData>()> keepSkillData;
    static std::function<void()> clearKeepSkillData;
    // The equipment bag: its pieces (none without the feature), their order, and the equipment icon of
    // a bag cell (made under root on first use, then filled; the click opens the piece's tips).
    static std::function<std::vector<std::shared_ptr<const net::CSEquipEntry>>()> equipEntries;
    static std::function<bool(const net::CSEquipEntry& a, const net::CSEquipEntry& b)> equipBefore;
    static std::function<void(UIWindowBase& cell, Engine::Transform* root, const net::CSEquipEntry& entry)> showEquipItem;

    static void ResetAll();
};

}  // namespace KyvGame
