#pragma once

// What the shared displays of ui/common read from the tables, the player data and the text table,
// and how they reach windows of other features. Every hook defaults to the process's own managers;
// tests and the app may replace them, and ResetAll restores the defaults.

#include <cstdint>
#include <functional>
#include <string>

#include "config/mgr/ItemConfigMgr.h"
#include "config/schema/Attribute.h"
#include "config/schema/ChatEmoji.h"
#include "config/schema/Equip.h"
#include "config/schema/Hero.h"
#include "config/schema/Item.h"
#include "config/schema/Model.h"

namespace KyvGame {

struct CommonUiHooks {
    // Config rows; null without one.
    static std::function<const ResDef::AttrDataConfig*(int32_t attrType)> attrConfig;
    static std::function<float(int32_t paramId)> floatParam;
    static std::function<const ResDef::CurrencyTypeConfig*(int32_t bootyItemType)> currencyByBootyType;
    static std::function<const ResDef::CurrencyTypeConfig*(int32_t currencyType)> currencyByType;
    static std::function<ItemConfigData*(uint32_t itemId)> itemConfig;
    static std::function<const ResDef::GoodsConfig*(uint32_t itemId)> goodsConfig;
    // The goods row of an id of any kind of reward (a currency, a hero, goods); silent without one.
    static std::function<const ResDef::GoodsConfig*(uint32_t itemId)> goodsConfigIfAny;
    static std::function<const ResDef::HeroBaseConfig*(uint32_t heroId)> heroBaseConfig;
    static std::function<const ResDef::ModelConfig*(uint32_t modelId)> modelConfig;
    // No manager of these tables is built yet: both default to none.
    static std::function<const ResDef::EmojiConfig*(uint32_t emojiId)> emojiConfig;
    static std::function<const ResDef::EquipBaseConfig*(uint32_t equipId)> equipBaseConfig;
    // The frame count of an animated head's config (0 without one).
    static std::function<uint32_t(int32_t headId)> dynamicHeadFrameNum;
    // The current player's amount of a currency; 0 without player data.
    static std::function<uint32_t(int32_t currencyType)> playerMoney;
    static std::function<std::string(int32_t textId)> text;
    // The text of an id of the text table (a TextDefine or a plain number); empty without the hook.
    template <class Id>
    static std::string Text(Id id) {
        return text ? text(static_cast<int32_t>(id)) : std::string();
    }
    // The quality frame sprite (the common UI configuration's item frames).
    static std::function<std::string(int32_t quality)> qualityImgName;

    // Defaults of the hooks whose owners are not built yet; a hook still at one counts as unanswered.
    static const ResDef::EmojiConfig* NoEmojiConfig(uint32_t emojiId);
    static const ResDef::EquipBaseConfig* NoEquipBaseConfig(uint32_t equipId);

    static void ResetAll();
};

}  // namespace KyvGame
