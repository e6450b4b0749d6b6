#pragma once

// For the battle client's tests and benchmarks: the battle's tables and skill display documents read
// from the build's folder as the client's resources serve them, the start of a sample level with the
// two sample heroes, and a player who takes every offer.

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/frame/StartLevelParam.h"
#include "battle/player/HeroEntity.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/player/RandomSkillCtrl.h"
#include "battle_client/driver/BattleCoreSys.h"
#include "battle_client/session/BattleClientHooks.h"
#include "config/ResBinResourceLoader.h"

namespace KyvGame::BattleSamples {

// "Config/ResBin_fp/<table>" from <dir>/<table>.bytes, "SkillDisp/<doc>" from <dir>/skilldisp/<doc>.json.
class FolderBattleResources final : public IResBinResources {
public:
    explicit FolderBattleResources(std::string dir) : m_dir(std::move(dir)) {}

    std::optional<std::vector<uint8_t>> LoadStreamAsset(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> LoadResourceAsset(const std::string& path) override {
        const std::string tables = "Config/ResBin_fp/";
        const std::string disp = "SkillDisp/";
        if (path.rfind(tables, 0) == 0) return ReadAll(m_dir + "/" + path.substr(tables.size()) + ".bytes");
        if (path.rfind(disp, 0) == 0) return ReadAll(m_dir + "/skilldisp/" + path.substr(disp.size()) + ".json");
        return std::nullopt;
    }
    void UnloadBinResource(const std::string&) override {}

private:
    static std::optional<std::vector<uint8_t>> ReadAll(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string m_dir;
};

// The level for one role with heroes 1011 and 1012 at level 1, as a server would send it;
// the design view's map size.
inline BattleCore::StartLevelParam SampleStart(uint32_t levelId, uint64_t roleId, int32_t heroHp = 1000,
                                               int32_t heroAtk = 50) {
    BattleCore::StartLevelParam p;
    p.m_levelID = levelId;
    p.m_mapID = 1;
    p.m_levelLogicType = 1;
    p.m_difficult = 1;
    p.m_mapWidth = 12;
    p.m_mapHeight = 7;
    p.m_startStage = 1;
    p.m_gameLevel = 1;
    BattleCore::PlayerCreateParam player;
    player.roleId = roleId;
    player.playerLv = 1;
    uint32_t no = 1;
    for (uint32_t hero : {1011u, 1012u}) {
        BattleCore::HeroBaseData base;
        base.heroNO = no++;
        base.heroID = hero;
        base.heroLevel = 1;
        base.heroStar = 1;
        base.AttrCount = 2;
        base.heroAttrList = {BattleCore::AttrData{2, 1, BattleCore::FP(heroHp)}, BattleCore::AttrData{1, 1, BattleCore::FP(heroAtk)}};
        player.heroBaseData.push_back(base);
    }
    p.AddPlayerCreateParam(player);
    return p;
}

// Every hero offered is placed, every upgrade and skill offer taken: a player taps after seeing the
// offer, so each choice goes into `taps` for the caller to apply before the next frame.
inline void TakeEveryOffer(std::vector<std::function<void()>>& taps) {
    BattleClientHooks::ShowSelectBattleHero = [&taps](const std::vector<BattleCore::HeroBaseData>& heroes, bool isMain) {
        if (heroes.empty()) return;
        const uint32_t hero = heroes.front().heroID;
        taps.push_back([hero, isMain] { BattleCoreSys::Instance().SelectHero(hero, isMain); });
    };
    BattleClientHooks::ShowUpgradeBattleHero = [&taps](const std::vector<BattleCore::HeroEntity*>& heroes) {
        if (heroes.empty() || !heroes.front()) return;
        const uint32_t hero = heroes.front()->ActorConfigId();
        taps.push_back([hero] { BattleCoreSys::Instance().UpgradeHero(hero); });
    };
    BattleClientHooks::OnLevelSelectRandomSkill = [&taps](const BattleCore::RandomSkillData& offer, bool) {
        const uint32_t gid = offer.GID;
        const uint8_t type = offer.RandomType;
        taps.push_back([gid, type] { BattleCoreSys::Instance().SelectRandomSkill(gid, 0, type); });
    };
}

}  // namespace KyvGame::BattleSamples
