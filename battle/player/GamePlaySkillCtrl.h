#pragma once

// A player's gameplay skills: the groups learned from feather offers or carried in, their held
// counts and learned ids, the small logic object of every skill of a group, the buffs that later
// heroes and monsters receive at birth, and the groups' tags.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/fixmath/FP.h"
#include "battle/frame/Entity.h"
#include "battle/player/PlayerCreateParam.h"
#include "battle/player/RandomSkillCtrl.h"
#include "battle/schema/Skill.h"

namespace BattleCore {

class ActorEntity;
class BattlePlayer;
class HeroEntity;

enum class OccupationEnum : uint8_t {
    ALL = 0,
    POWER = 1,
    QIGONG = 2,
    DOCTOR = 3,
    SWORD = 4,
    SKILL = 5,
    RANDOM = 6,
    CAPTAIN = 7,
};

// What a hero (or every hero) receives: AddType 1 buffs, 2 skills.
struct HeroNeedLearnData {
    std::vector<int32_t> IDList;
    uint8_t AddType = 0;
    uint8_t ProfessionType = 0;
};
using HeroBornLearnData = HeroNeedLearnData;

// AddType 0 every monster, 1 monsters that are not bosses, 2 bosses.
struct MonsterAddBuffData {
    uint8_t AddType = 0;
    int32_t BuffID = 0;
};

class GamePlaySkillBase {
public:
    virtual ~GamePlaySkillBase() = default;
    void Init(const GamePlaySkillCfg* cfg, BattlePlayer& player) {
        m_cfg = cfg;
        m_ownerPlayer = &player;
        OnInit();
    }
    void Start() { OnStart(); }
    void Destroy() { OnDestroy(); }
    const GamePlaySkillCfg* CurCfg() const { return m_cfg; }
    const GamePlaySkillCfg* Cfg() const { return m_cfg; }

protected:
    virtual void OnInit() {}
    virtual void OnStart() {}
    virtual void OnDestroy() {}
    // The whole part of FuncParam[i]; 0 past the row.
    int32_t ParamInt(size_t i) const;
    FP Param(size_t i) const;

    BattlePlayer* m_ownerPlayer = nullptr;
    const GamePlaySkillCfg* m_cfg = nullptr;
};
using GamePlaySkillLogic = GamePlaySkillBase;

class GPSkillAddBuffToDesignatedOccupation : public GamePlaySkillBase {
protected:
    void OnInit() override;
    void OnStart() override;

private:
    void Apply(HeroEntity& hero) const;
    int32_t m_professionType = 0;
    int32_t m_addType = 0;
    std::vector<int32_t> m_addIdList;
};

class GPSkillAddBuffWhenBossBornOrDead : public GamePlaySkillBase {
protected:
    void OnInit() override;
    void OnStart() override;

private:
    uint8_t m_bossState = 0;
    uint8_t m_addType = 0;
    uint32_t m_buffID = 0;
};

class GPSkillAddFeatherWhenStart : public GamePlaySkillBase {
protected:
    void OnInit() override;
    void OnStart() override;

private:
    uint8_t m_addFeatherCnt = 0;
    uint32_t m_itemID = 0;
};

class GPSkillAddBuffToMonster : public GamePlaySkillBase {
protected:
    void OnInit() override;
    void OnStart() override;

private:
    uint8_t m_addType = 0;
    int32_t m_buffID = 0;
};

class GPSkillSetFeatherDropRadio : public GamePlaySkillBase {
protected:
    void OnInit() override { m_dropRadio = Param(0); }
    void OnStart() override;

private:
    FP m_dropRadio = FP::Zero;
};

class GPSkillAddGongFa : public GamePlaySkillBase {
protected:
    void OnInit() override { m_gongFaID = static_cast<uint32_t>(ParamInt(0)); }
    void OnStart() override;

private:
    uint32_t m_gongFaID = 0;
};

class GPSkillChangeCaptainLevel : public GamePlaySkillBase {
protected:
    void OnInit() override { m_level = ParamInt(0); }
    void OnStart() override;

private:
    int32_t m_level = 0;
};

class GamePlaySkillFactory {
public:
    // Null, with a warning, for a kind outside 1 to 7.
    static std::unique_ptr<GamePlaySkillBase> CreateGPSkillByType(int32_t funcType);
};

class GamePlaySkillCtrl : public IBattleContextHost {
public:
    explicit GamePlaySkillCtrl(BattlePlayer& ownPlayer) : m_ownPlayer(&ownPlayer) {}

    BattleContext& Context() const override;

    void SelectSkill(const BattleSkillData& skill);
    void LearnGongFa(uint32_t gongFaID);
    void GMLearnGPSkill(uint32_t id);
    void Destroy();

    // Empties `result`, then the chosen entries in choice order.
    void GetAllSelectSkillId(std::vector<BattleSkillData>& result) const { result = m_selectedSkill; }
    bool HasSelectedSkill(uint32_t skillId) const { return GetSelectedSkillCnt(skillId) > 0; }
    int32_t GetSelectedSkillCnt(uint32_t skillId) const;
    bool IsHaveLearnSkill(uint32_t skillID) const;
    // Held group ids in the order they were first held.
    std::vector<uint32_t> GetAllSelectedSkillCnt() const;
    std::vector<uint32_t> LearnedSkill() const;
    int32_t SkillCount() const { return static_cast<int32_t>(m_skillCnt.size()); }

    void AddSkillCnt(uint32_t skillId);
    void DecSkillCnt(uint32_t gongfaID);
    void AddGongFaTagCnt(uint8_t tagID);
    void DecGongFaTagCnt(uint8_t tagID);
    void AddNotProcessTag(uint8_t tagID) { ++m_notProcessGongFaTag[tagID]; }
    void RemoveSkillBuff(uint32_t gongfaID);

    void OnBossBornOrDeadLearn(bool isBorn);
    void OnMonsterBornAddBuff(ActorEntity& monster);
    void SetCaptionInitLv();
    bool IsCanLearnSkill() const;

    const std::vector<uint32_t>& SelectedSkillIDList() const { return m_selectedSkillIDList; }
    const std::vector<std::unique_ptr<GamePlaySkillBase>>& SkillLogic() const { return m_allSkillLogic; }
    const std::vector<HeroNeedLearnData>& HeroBornLearn() const { return m_heroBornLearnDatas; }
    int32_t CaptaionHeroInitLv() const { return m_captaionHeroInitLv; }
    const std::vector<HeroNeedLearnData>& BossBornLearn() const { return m_onBossBornLearn; }
    const std::vector<HeroNeedLearnData>& BossDeadLearn() const { return m_onBossDeadLearn; }
    const std::map<uint8_t, int32_t>& GongFaTag() const { return m_gongfaTag; }
    const std::map<uint8_t, int32_t>& NotProcessGongFaTag() const { return m_notProcessGongFaTag; }
    const std::vector<MonsterAddBuffData>& MonsterAddBuff() const { return m_MonsterAddBuffData; }

    BattlePlayer* m_ownPlayer;
    std::vector<BattleSkillData> m_selectedSkill;
    // Group id and held count, in the order the groups were first held.
    std::vector<std::pair<uint32_t, int32_t>> m_skillCnt;
    std::vector<uint32_t> m_selectedSkillIDList;
    std::vector<std::unique_ptr<GamePlaySkillBase>> m_allSkillLogic;
    const GamePlaySkillCfg* CurLearnSkillCfg = nullptr;
    std::vector<HeroNeedLearnData> m_heroBornLearnDatas;
    int32_t m_captaionHeroInitLv = 0;
    std::vector<HeroNeedLearnData> m_onBossBornLearn;
    std::vector<HeroNeedLearnData> m_onBossDeadLearn;
    std::map<uint8_t, int32_t> m_gongfaTag;
    std::map<uint8_t, int32_t> m_notProcessGongFaTag;
    std::vector<MonsterAddBuffData> m_MonsterAddBuffData;

private:
    // Steps shared by choosing and learning: the logic objects of the group's skills. Null without
    // the group row.
    const GamePlayGongFaCfg* StartGroup(uint32_t gongFaID);
    void StartSkill(uint32_t skillId);

    static constexpr int32_t kMaxLearnDepth = 8;
    int32_t m_learnDepth = 0;
};

}  // namespace BattleCore
