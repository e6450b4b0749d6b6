/*
 * Holds replaceable lookups as static std::function slots and fills the config ones with lambdas
 * that forward to the manager singletons. ResetAll is the single place that sets the defaults. It
 * runs once during static initialisation and can be called again to discard replacements. A lambda
 * fetches its manager on each call, so filling the slots touches no manager and needs none to be
 * ready.
 */
#include "ui/common/ItemWidgetHooks.h"

#include "config/mgr/BootyConfigMgr.h"
#include "config/mgr/GamePlaySkillCfgMgr.h"
#include "config/mgr/HeroConfigMgr.h"
#include "config/mgr/ItemConfigMgr.h"
#include "config/mgr/ParamConfigMgr.h"
#include "config/mgr/PlayerExpConfigMgr.h"
#include "config/mgr/ShopConfigMgr.h"
#include "session/login/WorldDirMgr.h"

namespace KyvGame {

std::function<const ResDef::ShopItemConfig*(uint32_t, uint32_t)> ItemWidgetHooks::shopItemByItem;
std::function<const ResDef::PlayerExpConfig*(uint32_t)> ItemWidgetHooks::playerExpConfig;
std::function<bool()> ItemWidgetHooks::heroStmaMax;
std::function<std::optional<std::vector<const ResDef::BootyConfig*>>(int32_t)> ItemWidgetHooks::bootyConfigs;
std::function<const ResDef::GetGoodsWayConfig*(uint32_t)> ItemWidgetHooks::getWayConfig;
std::function<int32_t(int32_t)> ItemWidgetHooks::intParam;
std::function<const ResDef::GamePlayGongFaCfg*(uint32_t)> ItemWidgetHooks::gongFaConfig;
std::function<const ResDef::SkillLvUpConfig*(uint32_t, uint32_t)> ItemWidgetHooks::skillBySkillType;
std::function<std::vector<const ResDef::HeroStarGrowUpConfig*>(uint32_t, uint32_t)> ItemWidgetHooks::starGrowUpList;
std::function<std::vector<const ResDef::SPHeroConfig*>(uint32_t)> ItemWidgetHooks::spSkillCfgs;
std::function<const ResDef::BattleParamConfig*(int32_t)> ItemWidgetHooks::battleParam;
std::function<bool()> ItemWidgetHooks::notCanShowShop;
std::function<bool(uint32_t)> ItemWidgetHooks::isUISoundPlaying;
std::function<bool()> ItemWidgetHooks::isInBattle;
std::function<void(uint32_t, int32_t, int32_t, int32_t)> ItemWidgetHooks::addBattleProp;
std::function<std::shared_ptr<const net::CSNotifyBattleAfterData>()> ItemWidgetHooks::keepSkillData;
std::function<void()> ItemWidgetHooks::clearKeepSkillData;
std::function<std::vector<std::shared_ptr<const net::CSEquipEntry>>()> ItemWidgetHooks::equipEntries;
std::function<bool(const net::CSEquipEntry&, const net::CSEquipEntry&)> ItemWidgetHooks::equipBefore;
std::function<void(UIWindowBase&, Engine::Transform*, const net::CSEquipEntry&)> ItemWidgetHooks::showEquipItem;

void ItemWidgetHooks::ResetAll() {
    shopItemByItem = [](uint32_t id, uint32_t cnt) { return ShopConfigMgr::Instance().GetShopItemConfigByItemIDAndCnt(id, cnt); };
    playerExpConfig = [](uint32_t level) { return PlayerExpConfigMgr::Instance().GetPlayerExpConfig(level); };
    heroStmaMax = [] { return PlayerExpConfigMgr::Instance().IsHeroStmaMax(); };
    // The optional passes through unchanged, so a caller can tell a missing booty id (nullopt)
    // from an id that yields an empty list.
    bootyConfigs = [](int32_t id) { return BootyConfigMgr::Instance().GetBootyConfigByBootyID(id); };
    getWayConfig = [](uint32_t id) { return ItemConfigMgr::Instance().GetGetGoodsWayConfig(id); };
    intParam = [](int32_t id) { return ParamConfigMgr::Instance().GetIntParam(id); };
    gongFaConfig = [](uint32_t id) { return GamePlaySkillCfgMgr::Instance().GetGongFaCfg(id); };
    skillBySkillType = [](uint32_t heroId, uint32_t type) {
        return HeroConfigMgr::Instance().GetUnlockSkillInfoBySkillType(heroId, type);
    };
    starGrowUpList = [](uint32_t heroId, uint32_t type) {
        return HeroConfigMgr::Instance().GetHeroStarGrowUpConfigList(heroId, type);
    };
    // Flattens the manager's owning row pointers into raw ones. A hero without rows gives an empty
    // vector, not null. The vector is the caller's, but the rows still belong to the manager.
    spSkillCfgs = [](uint32_t heroId) {
        std::vector<const ResDef::SPHeroConfig*> out;
        if (const auto* rows = HeroConfigMgr::Instance().GetHeroSpSkillCfgs(heroId)) {
            for (const auto& row : *rows) out.push_back(row.get());
        }
        return out;
    };
    battleParam = [](int32_t id) { return ParamConfigMgr::Instance().GetBattleParam(id); };
    // Looks up the login world on each call, so a change of world shows at once. With no world
    // info the answer is false, which leaves the shop visible.
    notCanShowShop = [] {
        const WorldInfo* world = WorldDirMgr::Instance().GetWorldInfo(WorldDirMgr::Instance().LoginWorldId());
        return world != nullptr && world->IsNotCanShowShop();
    };
    // From here on the slots are emptied, which also drops whatever a layer had installed. Calling
    // an empty std::function throws std::bad_function_call, so callers have to test the slot
    // first.
    isUISoundPlaying = nullptr;
    isInBattle = nullptr;
    addBattleProp = nullptr;
    keepSkillData = nullptr;
    clearKeepSkillData = nullptr;
    equipEntries = nullptr;
    equipBefore = nullptr;
    showEquipItem = nullptr;
}

namespace {
// The comma expression runs ResetAll for its effect and yields true. It must stay below the slot
// definitions: variables of one source file are initialised in order, so placed higher it would
// assign to slots not yet constructed.
const bool kItemWidgetDefaultsSet = (ItemWidgetHooks::ResetAll(), true);
}

}  // namespace KyvGame
