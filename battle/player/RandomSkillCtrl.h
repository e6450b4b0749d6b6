#pragma once

// A player's random-skill offers: the candidate libraries built once at creation, the offers drawn
// from the battle's generator when a click item is tapped, kept by id until the player answers or
// re-rolls, and the automatic placement of the remaining heroes.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/frame/Entity.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/schema/Param.h"

namespace BattleCore {

class BattlePlayer;
class SkillRandomConfig;
class GamePlaySkillCfg;

// The kind of an offer; equals the click type of the tapped drop item.
enum class RandomItemEventType : uint8_t {
    RANDOM_TYPE_EGG = 1,
    RANDOM_TYPE_FEATHER = 2,
};


// One open offer.
class RandomSkillData {
public:
    std::unique_ptr<RandomSkillData> Clone() const { return std::make_unique<RandomSkillData>(*this); }

    uint32_t GID = 0;
    uint8_t RandomType = 0;
    std::vector<BattleSkillData> SkillList;
};

class RandomSkillCtrl : public IBattleContextHost {
public:
    explicit RandomSkillCtrl(BattlePlayer& ownPlayer);

    BattleContext& Context() const override;
    void Update() {}

    void RequestRandomSkill(RandomItemEventType randomType);
    void RequestReRandSkill(ReRandSkillType reRandType, uint32_t gid);
    // The open offer, closed; null and nothing changed for an unknown id or an index past it.
    std::unique_ptr<RandomSkillData> CheckAndRmvSkill(uint32_t gid, int32_t skillIdx);
    void AutoRandomSelectHero();

    void UpdateRandomLib(RandomItemEventType randomType);
    std::vector<const SkillRandomConfig*> RandomSkill(RandomItemEventType randomType);
    void RemoveSkillFromLib(const RandomSkillData& removeData);

    bool IsOwnOneStageEquip() const;
    bool IsHaveEquipCanLvUp() const;
    bool IsHaveLearnedAllHigherLvEquip(uint32_t skillID) const;
    static uint32_t GetSkillWeight(const SkillRandomConfig* cfg);
    static bool SkillIsPutBack(const SkillRandomConfig* /*cfg*/) { return false; }

    const std::map<uint32_t, std::unique_ptr<RandomSkillData>>& OpenOffers() const { return m_cacheRandomSkillDatas; }
    const std::vector<const SkillRandomConfig*>& TempLib() const { return m_tempLib; }
    uint32_t LastGID() const { return m_gid; }

private:
    void OpenOffer(RandomItemEventType randomType, const std::vector<const SkillRandomConfig*>& rows, bool isReRand);
    bool HeroOnGrid(uint32_t heroId) const;
    uint8_t LevelLogicType() const;

    BattlePlayer* m_ownPlayer;
    uint32_t m_gid = 0;
    uint32_t m_randomLibID = 0;
    std::vector<uint32_t> m_cacheDataIdList;
    std::map<uint64_t, std::vector<const GamePlaySkillCfg*>> m_baseLibCache;
    std::map<uint32_t, std::unique_ptr<RandomSkillData>> m_cacheRandomSkillDatas;
    std::vector<uint32_t> m_preSkillLib;
    std::vector<const SkillRandomConfig*> m_tempLib;
    std::vector<const SkillRandomConfig*> m_heroRandomLibrary;
    std::vector<const SkillRandomConfig*> m_skillRandomLibrary;
    std::vector<const SkillRandomConfig*> m_oneStageLibrary;
};

}  // namespace BattleCore
