#pragma once

// A player's learned gameplay skills and its random-skill offers. These bodies keep what the
// player and the level logic hand them; the skill kinds and the offers come with the skill units.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/player/PlayerCreateParam.h"
#include "battle/schema/Skill.h"

namespace BattleCore {

class BattlePlayer;
class MonsterEntity;

// One learned gameplay skill.
class GamePlaySkillLogic {
public:
    virtual ~GamePlaySkillLogic() = default;
    virtual void Init(const GamePlaySkillCfg* cfg, BattlePlayer& player) {
        m_cfg = cfg;
        m_player = &player;
    }
    virtual void Start() {}
    virtual void Destroy() {}
    const GamePlaySkillCfg* Cfg() const { return m_cfg; }

protected:
    const GamePlaySkillCfg* m_cfg = nullptr;
    BattlePlayer* m_player = nullptr;
};

class GamePlaySkillFactory {
public:
    // Null for a kind without an implementation.
    static std::unique_ptr<GamePlaySkillLogic> CreateGPSkillByType(int32_t funcType);
};

// Buffs or skills a hero gets when it is placed: for a profession (0 every hero, 7 the captain).
struct HeroBornLearnData {
    int32_t ProfessionType = 0;
    // 1 buffs, 2 skills.
    int32_t AddType = 0;
    std::vector<uint32_t> IDList;
};

class GamePlaySkillCtrl {
public:
    explicit GamePlaySkillCtrl(BattlePlayer& player) : m_player(&player) {}

    void SelectSkill(const BattleSkillData& data) { m_selectSkills.push_back(data); }
    // Empties `result`, then the chosen skills in choice order.
    void GetAllSelectSkillId(std::vector<BattleSkillData>& result) const { result = m_selectSkills; }
    bool HasSelectedSkill(uint32_t skillId) const { return GetSelectedSkillCnt(skillId) > 0; }
    int32_t GetSelectedSkillCnt(uint32_t skillId) const;
    std::vector<uint32_t> GetAllSelectedSkillCnt() const;
    // Raises the captain to the level the learned skills give; none so far.
    void SetCaptionInitLv() {}
    // Hooks of the monsters' birth and a boss's death; the learned skills act on them.
    void OnBossBornOrDeadLearn(bool /*isBorn*/) {}
    void OnMonsterBornAddBuff(MonsterEntity& /*monster*/) {}
    void Destroy();

    std::vector<std::unique_ptr<GamePlaySkillLogic>> m_allSkillLogic;
    std::vector<BattleSkillData> m_selectSkills;
    std::vector<HeroBornLearnData> HeroBornLearn;
    const GamePlaySkillCfg* CurLearnSkillCfg = nullptr;

private:
    BattlePlayer* m_player;
};

// The random-skill offers of a player.
struct RandomSkillOffer {
    uint32_t GID = 0;
    std::vector<BattleSkillData> SkillList;
};

class RandomSkillCtrl {
public:
    explicit RandomSkillCtrl(BattlePlayer& player) : m_player(&player) {}
    void Update() {}
    // The cached offer, removed from the cache; null for an unknown offer or an index past it.
    std::unique_ptr<RandomSkillOffer> CheckAndRmvSkill(uint32_t gid, int32_t skillIdx);

    std::vector<std::unique_ptr<RandomSkillOffer>> m_cache;

private:
    BattlePlayer* m_player;
};

}  // namespace BattleCore
