#pragma once

// A hero on the player's grid: its config rows, attribute layers, compose level with the buffs
// and main skill of each level, captain flag and aim, and its attack component whose skills fire
// through magazine, reload and pre-reload at an interval scaled by attack speed.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/actor/ActorAttrImpactMgr.h"
#include "battle/actor/ActorEntity.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/schema/Hero.h"

namespace BattleCore {

class ActorReliveCmpt;
class BattlePlayer;
class HeroAttackCmpt;
class HeroEntity;
class SkillEnergyStorageHandle;
class SkillPlayData;
class SkillRuleEventHandle;
struct TaskEventData;

// A bullet that flies back to its hero at reload; the bullets implement it.
class IReloadFlyBackBullet {
public:
    virtual ~IReloadFlyBackBullet() = default;
    virtual void FlyBackImmediately() = 0;
    virtual bool IsDestoryed() const = 0;
    // Which taking from the bullet pool this is.
    virtual uint64_t FlyBackCreateSeq() const = 0;
    // The hero whose reload lists the bullet now; null when it is not listed or has ended.
    virtual const HeroEntity* ListedReloadHero() const = 0;
};

// A listed reload bullet and the taking from the pool it was listed for.
struct ReloadFlyBackEntry {
    IReloadFlyBackBullet* bullet = nullptr;
    uint64_t createSeq = 0;
};

// One shooting skill of a hero: its magazine, reload and attack interval.
class HeroSkill {
public:
    HeroSkill(HeroEntity& hero, BattleContext& context) : m_ownHeroEntity(&hero), m_context(&context) {}

    uint32_t SkillID() const { return m_skillID; }
    void SetSkillID(uint32_t id) {
        m_skillID = id;
        OnSkillChange();
    }
    void OnSkillChange();
    // Once per fixed step.
    void SkillAttack();
    bool CanAttack(bool onlyCheckStatus);
    bool ProcessReload(bool onlyCheckStatus);
    void ProcessPreReload();
    void EnterPreReloadState();
    void EnterReloadState();
    bool IsSkillEnd() const;
    void CalcSpeedAtk(bool forceUpdate);
    void OnFinishFire();
    bool SkillManualAttack();
    bool SkillAutoAttack();
    void ActiveAddMagazines(int32_t num) { SetMagazinesNum(m_agazinesNum + num); }

    // The config's reload time shortened by the reload attribute, at least a tenth of it.
    FP ReloadTime() const;
    FP LeftCd() const;
    FP SkillCd() const { return m_currInternalTime; }
    int32_t MagazinesNum() const { return m_agazinesNum; }
    void SetMagazinesNum(int32_t value);
    bool IsReload() const { return m_isReload; }
    FP StartReloadTime() const { return m_startReloadTime; }
    bool IsAttachSkill() const { return m_isAttachSkill; }
    // The element an attached skill fires through: none without one, or once the cast it belongs
    // to has ended.
    SkillEnergyStorageHandle* EnergyStorageHandle() const;
    void AddReloadFlyBackBullet(IReloadFlyBackBullet& bullet) {
        m_reloadFlyBackBulletList.push_back({&bullet, bullet.FlyBackCreateSeq()});
    }
    const std::vector<ReloadFlyBackEntry>& ReloadFlyBackBulletList() const { return m_reloadFlyBackBulletList; }

    bool CanChangeMagazinesNum = true;

private:
    bool ProcessBulletFlyBack();
    bool IsEntryLive(const ReloadFlyBackEntry& entry) const;
    int32_t FullMagazines() const;
    const SkillPlayData* AttachPlayData() const;
    void FindEnergyStorageHandle();
    // Fires an attached skill through its element, or any other skill through the caster.
    bool Fire(ActorEntity* target);

    HeroEntity* m_ownHeroEntity;
    BattleContext* m_context;
    uint32_t m_skillID = 0;
    FP m_oldSpeedRatioRate = FP::Zero;
    FP m_currInternalTime = FP::Zero;
    FP m_lastAttackTime = FP::Zero;
    bool m_isAttachSkill = false;
    // The element lives in its cast's handle list; the cast is known by its id.
    SkillEnergyStorageHandle* m_energyStorageHandle = nullptr;
    const SkillPlayData* m_energyStoragePlayData = nullptr;
    uint32_t m_energyStoragePlayGID = 0;
    bool m_isHaveReloadAction = false;
    bool m_isWaitingEnterPreReload = false;
    FTimerHandle m_flyBackTimer;
    std::vector<ReloadFlyBackEntry> m_reloadFlyBackBulletList;
    FP m_reloadTime = FP::Zero;
    bool m_isReload = false;
    FP m_startReloadTime = FP::Zero;
    int32_t m_baseMagazinesNum = 0;
    int32_t m_agazinesNum = 0;
    FP m_skillAttackCD = FP::Zero;
};

class HeroAttackCmpt : public ActorEntityCmpt {
public:
    void Awake() override;
    void FixedUpdate(FP deltaTime) override;

    uint32_t MainSkillID() const { return m_mainSkill ? m_mainSkill->SkillID() : 0; }
    // Sets the main skill and tells the level logic (LEVEL_HERO_SKILLCHANGER).
    void SetMainSkillID(uint32_t id);
    uint32_t SecondSkillID() const { return m_2ndSkill ? m_2ndSkill->SkillID() : 0; }
    void SetSecondSkillID(uint32_t id);
    bool CanAttack();
    bool IsBanFire() const;
    HeroSkill* MainSkill() const { return m_mainSkill.get(); }
    HeroSkill* SecondSkill() const { return m_2ndSkill.get(); }

private:
    void HeroAttack();
    void SendSkillChange();

    HeroEntity* m_ownHeroEntity = nullptr;
    std::unique_ptr<HeroSkill> m_mainSkill;
    std::unique_ptr<HeroSkill> m_2ndSkill;
};

class HeroEntity : public ActorEntity {
public:
    explicit HeroEntity(BattleContext& context, uint32_t heroCfgId = 0);
    ~HeroEntity() override;

    std::string name() const override { return {}; }
    int32_t GetTypeId() const override { return static_cast<int32_t>(EntityTypeDefine::EntityHero); }
    uint32_t ActorConfigId() const override { return m_heroCfgID; }
    int32_t ActorAttrID() const override { return m_attrID; }
    ActorEntityType ActorType() const override { return ActorEntityType::eHero; }
    bool IsDieDestroy() const override { return false; }
    uint32_t GetSkillByIdx(uint32_t idx) const override;
    void AfterCreated() override;
    bool OnCreate(ActorEntityCreateData& createData) override;
    bool OnEnterMap() override;
    bool OnInitActorAttr() override;
    void InitModelAttr() override;
    void OnDestroy() override;
    void RecordDamage(int64_t damage) override;
    bool IsMaxComposeLv() const override;
    bool IsHeroEntityClass() const override { return true; }
    HeroRunData* FindHeroRunData() override;
    void SetLibraryMainSkill(uint32_t libSkillId) override;

    void Upgrade();
    // The buffs and skills the gameplay skills give every new hero of a profession (or the captain).
    void LearnBornSkillOrBuff();
    void ProcessHeroLvBuff();
    // Queues a relive at full HP.
    void Relive();
    void AddTagBuff(uint8_t tag, int32_t buffID);
    uint32_t GetSpecSkill(int32_t /*idx*/) const { return 0; }
    void DoLearnAllChooseSkill();
    bool IsRipeHero() const { return HeroLv > 1; }
    bool IsCaptain() const { return m_isCaptain; }
    const TSVector& LastClickPos() const { return m_lastClickPos; }
    const TSVector& AtkDir() const { return m_atkDir; }
    TaskEventData* GetTaskEventData() const;
    // Whether the attack component allows an attack; false without one.
    bool CanTrigger() const;
    HeroAttackCmpt* AttackCmpt() const { return m_heroAttackCmpt; }
    const HeroBaseConfig* BaseConfig() const { return m_heroConfig; }
    const HeroCompositeInfoCfg* HeroComposeCfg() const { return m_composeCfg; }
    const HeroStarGrowUpConfig* HeroStarGrowUpcfg() const { return m_heroStarGrowUpcfg; }

    // The first rule-event element of the main skill's attached cast; none without one.
    SkillRuleEventHandle* GetMainHeroRuleEventHandle() const;

    // Display values of the skills: false or 0 without the attack component or the second skill.
    bool IsReload() const;
    float ReloadTime() const;
    float StartReloadTime() const;
    int32_t MagazinesNum() const;
    float LeftCd() const;
    float SkillCd() const;
    bool SecondIsReload() const;
    float SecondReloadTime() const;
    float SecondStartReloadTime() const;
    int32_t SecondMagazinesNum() const;
    float SecondLeftCd() const;
    float SecondSkillCd() const;
    uint32_t GetSecondHeroSkill() const;
    // The hero's own main skill, a random-skill library id of its compose config (0 for none); a buff
    // may have the attack component cast another one for a while.
    uint32_t GetMainHeroSkill() const { return m_composeCfg ? m_composeCfg->MainSkill : 0; }

    HeroAttackCmpt* m_heroAttackCmpt = nullptr;
    ActorReliveCmpt* m_heroReliveCmpt = nullptr;
    uint32_t m_heroCfgID = 0;
    std::map<uint8_t, int32_t> m_tagBuffDic;
    int32_t m_attrID = 0;
    const HeroBaseConfig* m_heroConfig = nullptr;
    const HeroCompositeInfoCfg* m_composeCfg = nullptr;
    std::vector<const NormalTalentConfig*> m_normalTalentcfgList;
    std::vector<const SpecialTalentConfig*> m_spTalentcfgs;
    const HeroStarGrowUpConfig* m_heroStarGrowUpcfg = nullptr;
    uint32_t OutsideLv = 0;
    uint32_t HeroStar = 0;
    uint32_t HeroSpJieJi = 0;
    // The compose level in this battle.
    int32_t HeroLv = 0;
    uint32_t HeroSkinId = 0;
    bool m_isCaptain = false;
    TSVector m_lastClickPos = TSVector::zero;
    TSVector m_atkDir = TSVector::zero;

private:
    // The highest compose level of the config and star it was looked up for.
    mutable uint32_t m_maxComposeLv = 0;
    mutable uint32_t m_maxComposeLvHero = 0;
    mutable uint32_t m_maxComposeLvStar = 0;

    const HeroSkill* MainHeroSkill() const { return m_heroAttackCmpt ? m_heroAttackCmpt->MainSkill() : nullptr; }
    const HeroSkill* SecondHeroSkill() const { return m_heroAttackCmpt ? m_heroAttackCmpt->SecondSkill() : nullptr; }

    std::unique_ptr<ActorAttrImpactMgr> m_heroAttrImpactMgr;
    std::unique_ptr<ActorAttrImpactMgr> m_composeAttrImpactMgr;
    // The other layers, registered with the actor data.
    std::vector<std::unique_ptr<ActorAttrImpactMgr>> m_attrLayers;
};

}  // namespace BattleCore
