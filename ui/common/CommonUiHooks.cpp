/*
 * Fills the lookups that the shared displays call with lambdas over the config managers, the
 * player data and the text table. ResetAll assigns every hook, so one call undoes any replacement.
 * It runs once during static initialization through kDefaultsSet, and again whenever a test or the
 * app wants the defaults back. Each lambda looks up its manager only when it is called, so filling
 * the hooks touches no manager.
 */
#include "ui/common/CommonUiHooks.h"

#include "config/ResBinUtil.h"
#include "config/mgr/AttrDataConfigMgr.h"
#include "config/mgr/HeadConfigMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ModelConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "core/text/TextConfigMgr.h"
#include "session/datacenter/DataCenterSys.h"
#include "session/player/PlayerData.h"
#include "ui/common/UICommonCfg.h"

namespace KyvGame {

std::function<const ResDef::AttrDataConfig*(int32_t)> CommonUiHooks::attrConfig;
std::function<float(int32_t)> CommonUiHooks::floatParam;
std::function<const ResDef::CurrencyTypeConfig*(int32_t)> CommonUiHooks::currencyByBootyType;
std::function<const ResDef::CurrencyTypeConfig*(int32_t)> CommonUiHooks::currencyByType;
std::function<ItemConfigData*(uint32_t)> CommonUiHooks::itemConfig;
std::function<const ResDef::GoodsConfig*(uint32_t)> CommonUiHooks::goodsConfig;
std::function<const ResDef::GoodsConfig*(uint32_t)> CommonUiHooks::goodsConfigIfAny;
std::function<const ResDef::HeroBaseConfig*(uint32_t)> CommonUiHooks::heroBaseConfig;
std::function<const ResDef::ModelConfig*(uint32_t)> CommonUiHooks::modelConfig;
std::function<const ResDef::EmojiConfig*(uint32_t)> CommonUiHooks::emojiConfig;
std::function<const ResDef::EquipBaseConfig*(uint32_t)> CommonUiHooks::equipBaseConfig;
std::function<uint32_t(int32_t)> CommonUiHooks::dynamicHeadFrameNum;
std::function<uint32_t(int32_t)> CommonUiHooks::playerMoney;
std::function<std::string(int32_t)> CommonUiHooks::text;
std::function<std::string(int32_t)> CommonUiHooks::qualityImgName;

// Every hook declared in the struct needs a line here. One left out would stay empty at startup
// and would keep a test's replacement after that test ends.
void CommonUiHooks::ResetAll() {
    attrConfig = [](int32_t t) { return AttrDataConfigMgr::Instance().GetAttrDataConfigByAttrID(t); };
    floatParam = [](int32_t id) { return ParamConfigMgr::Instance().GetFloatParam(id); };
    currencyByBootyType = [](int32_t t) { return ItemConfigMgr::Instance().GetCurrencyTypeCfgByBootyItemType(t); };
    currencyByType = [](int32_t t) { return ItemConfigMgr::Instance().GetCurrencyTypeCfg(t); };
    itemConfig = [](uint32_t id) { return ItemConfigDataMgr::Instance().GetItemConfig(id); };
    goodsConfig = [](uint32_t id) { return ItemConfigMgr::Instance().GetGoodsConfig(id); };
    goodsConfigIfAny = [](uint32_t id) { return ItemConfigMgr::Instance().FindGoodsConfig(id); };
    heroBaseConfig = [](uint32_t id) { return HeroConfigMgr::Instance().GetHeroBaseConfig(id); };
    modelConfig = [](uint32_t id) { return ModelConfigMgr::Instance().GetModelCfg(id); };
    // Named functions rather than lambdas, so that a caller can compare the hook's target with
    // them and tell an unanswered hook from a replaced one.
    emojiConfig = &NoEmojiConfig;
    equipBaseConfig = &NoEquipBaseConfig;
    // The head of sex 0 (the male row), as the reward display asks.
    dynamicHeadFrameNum = [](int32_t headId) -> uint32_t {
        const ResDef::HeadConfig* cfg =
            HeadConfigMgr::Instance().GetHeadCfg(ResBinUtil::Make64Key(static_cast<uint32_t>(headId), 0));
        // A missing row and a frame count of zero or less both give 0. Without the sign test a
        // count of -1 would turn into 4294967295 in the cast.
        return cfg && cfg->FrameNum > 0 ? static_cast<uint32_t>(cfg->FrameNum) : 0u;
    };
    playerMoney = [](int32_t currencyType) -> uint32_t {
        // Asked before Instance(), so a read with no data center yet answers 0, the same answer as
        // when there is no current player.
        if (!DataCenterSys::HasInstance()) return 0;
        const PlayerData* player = DataCenterSys::Instance().CurPlayerData();
        return player ? player->GetMoney(currencyType) : 0u;
    };
    text = [](int32_t id) { return TextConfigMgr::Instance().GetText(id); };
    qualityImgName = [](int32_t quality) { return UICommonCfg::GetItemQualityImgName(quality); };
}

const ResDef::EmojiConfig* CommonUiHooks::NoEmojiConfig(uint32_t) { return nullptr; }
const ResDef::EquipBaseConfig* CommonUiHooks::NoEquipBaseConfig(uint32_t) { return nullptr; }

namespace {
// The comma expression runs ResetAll for its effect and stores true. Objects of one source file
// are initialized from top to bottom, so this must stay below the hook definitions: placed above
// them, it would assign to function objects not yet constructed. The order between source files is
// not fixed, so static initializers elsewhere cannot count on filled hooks.
const bool kDefaultsSet = (CommonUiHooks::ResetAll(), true);
}

}  // namespace KyvGame
