#pragma once

// A player's hero grid: the line-up brought in, the offers of heroes to place and to upgrade, the
// captain, merges, relives, the captain's aim and each hero's damage record.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/actor/ActorDefine.h"
#include "battle/config/ResOrderedMap.h"
#include "battle/fixmath/FP.h"
#include "battle/fixmath/TSVector.h"
#include "battle/frame/Entity.h"
#include "battle/frame/FTimerMgr.h"
#include "battle/player/HeroEntity.h"
#include "battle/player/PlayerCreateParam.h"

namespace BattleCore {

class ActorEntity;
class BattlePlayer;

struct DeleteHeroData {
    uint32_t heroActorID = 0;
    int32_t heroComposeLv = 0;
    int32_t heroGridIdx = 0;
};

class BattleHeroMgr : public IBattleContextHost {
public:
    static constexpr int32_t NO_BUFF_LVL = 1;

    explicit BattleHeroMgr(BattlePlayer& ownPlayer);
    ~BattleHeroMgr() override;
    BattleHeroMgr(const BattleHeroMgr&) = delete;
    BattleHeroMgr& operator=(const BattleHeroMgr&) = delete;

    BattleContext& Context() const override;
    bool Init(const PlayerCreateParam& createParam);
    void Update();
    void Destroy();

    // The offers, as visual events through the level logic.
    void SelectHero();
    void UpgradeHero();
    void OnSelectHero(uint32_t heroId);
    // The new hero, or null when refused.
    HeroEntity* CreateHero(uint32_t heroId, int32_t mergeLv, ActorBornType bornType, bool isFrozen, int32_t bornIdx);
    void OnUpgradeHero(uint32_t heroId);
    void OnTouchScreen(const TSVector& touchPos);
    void SetAutoAtkState(bool value) { m_isAutoAtk = value; }
    bool AutoAtk() const { return m_isAutoAtk; }
    void SetAutoAtk(bool value) { m_isAutoAtk = value; }
    void ReliveHero(uint32_t heroId);

    void RecordHeroDamage(uint32_t heroCfgID, int64_t damage);
    void RecordLastDayHeroDamage(uint32_t heroCfgID, int64_t damage);
    void CreateRunData(uint32_t heroId, int32_t mergeLv);
    void UpgradeRunData(uint32_t heroId, int32_t mergeLv);

    void OnActorCreate(ActorEntity* actor);
    void OnActorDied(ActorEntity* /*actor*/) {}
    void OnActorDestroy(ActorEntity* /*actor*/) {}

    // Queries.
    const std::vector<HeroEntity*>& GetHeroList() const { return m_heroEntities; }
    const std::vector<HeroEntity*>& HeroList() const { return m_heroEntities; }
    int32_t HeroCount() const { return static_cast<int32_t>(m_heroEntities.size()); }
    HeroEntity* CaptainHero() const;
    const std::vector<HeroBaseData>& GetAllPickHeroBaseDatas() const { return m_pickHeroBaseDatas; }
    const std::vector<HeroBaseData>& GetHeroBaseDatas() const { return m_heroBaseDatas; }
    const HeroBaseData* GetPickHeroBaseDataByIdx(int32_t index) const;
    const HeroBaseData* GetHeroBaseData(uint32_t heroCfgId) const;
    HeroEntity* GetHeroEntityByHeroID(uint32_t heroID) const;
    HeroEntity* GetHeroEntity(uint32_t actorId) const;
    HeroRunData* GetHeroRunData(uint32_t heroCfgID) const;
    HeroRunData& HeroRunDataOf(uint32_t heroCfgID);
    int64_t GetHeroLastDayDamage(uint32_t heroCfgID) const;
    int64_t GetAllHeroTotalDamage() const;
    int64_t GetCurMaxDamage() const;
    int32_t GetOneSpecificHeroCnt(uint32_t heroId, uint32_t heroLv) const;
    int32_t GetOneSpecificHeroCnt(uint32_t heroId) const;
    int32_t GetOneSpecificHeroCntByCpLv(uint32_t composeLv) const;
    FP GetSpecialAttrValue(int32_t attrType) const;
    bool AllHeroIsDead() const;
    HeroEntity* GetLowestShieldHero() const;
    bool CheckLineHasAtkHero(uint32_t /*lineindex*/) const { return false; }

    // Library skills given to every hero, or to one kind of hero.
    void AddGlobalSkill(const std::vector<uint32_t>& skillIdList);
    void AddGlobalSkill(uint32_t skillId);
    void RmvGlobalSkill(uint32_t skillId);
    void AddSkillToOneKindOfHero(uint32_t heroId, uint32_t skillId);
    void RemoveSkillTOneKindOfHero(uint32_t heroId, uint32_t skillId);

    // Draws over heroes.
    void CheckCurRowIsNeedRand(uint32_t RandCnt, std::vector<HeroEntity*>& need, std::vector<HeroEntity*>& curRowCan);
    void RandomFreezeHeros(uint32_t freezeCnt);
    void FreezeXLineHeros(uint32_t /*line*/) {}
    void EditorChangeHeroPos(HeroEntity* /*hero*/, int32_t /*idx*/) {}
    void OnCreateNewHeroOnGridIdx(uint32_t /*heroId*/, uint32_t /*gridIdx*/) {}
    void CheckAddDefaultHeroBaseData(uint32_t /*heroId*/) {}
    void StopCreatePrevHero();
    // Every hero weighs the same in a draw and none is put back.
    static uint32_t GetCommonRndHeroWeight(HeroEntity* const& hero);
    static uint32_t GetCommonRndHeroActorIDWeight(const DeleteHeroData& hero);
    static bool CommonHeroIsPutBack(HeroEntity* const& hero);
    static bool CommonHeroActorIDIsPutBack(const DeleteHeroData& hero);

    std::vector<uint32_t> GlobalSkillIdList;
    ResOrderedMap<uint32_t, std::vector<uint32_t>> SpecialSkillIdDicList;

private:
    bool CheckCanCreateHero(uint32_t heroId) const;
    int32_t CalcHeroBornIdx(uint32_t heroId) const;

    BattlePlayer* m_ownPlayer;
    std::vector<HeroBaseData> m_heroBaseDatas;
    std::vector<HeroBaseData> m_pickHeroBaseDatas;
    mutable ResOrderedMap<uint32_t, HeroRunData> m_dicHeroRunData;
    ResOrderedMap<uint32_t, int64_t> m_dicLastDayDmg;
    // Actors stay owned by the registry; dead heroes stay listed.
    std::vector<HeroEntity*> m_heroEntities;
    FP m_selectHeroInterval = FP::Zero;
    FP m_curSelectTime = FP::Zero;
    FP m_curUpgradeTime = FP::Zero;
    FP m_upgradeHeroInterval = FP::Zero;
    HeroEntity* m_mainHero = nullptr;
    bool m_isAutoAtk = false;
    FTimerHandle m_waitCreatePrevHeroTime;
    std::vector<HeroEntity*> m_tmpRndHeroResult;
    std::vector<HeroEntity*> m_tmpUpgradeCandidates;
    std::vector<HeroEntity*> m_tmpDeleteRndHeroResult;
    std::vector<HeroEntity*> m_tmpFreezeRndHeroResult;
    // Cleared by Destroy: the registry's notifications then no longer reach this manager.
    std::shared_ptr<bool> m_listening;
};

}  // namespace BattleCore
