#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "features/heroes/data/HeroDataEntry.h"
#include "session/player/IHeroRoster.h"

namespace ResDef {
class HeroStarUpCostEntryCfg;
}

namespace net {
class CSFightPlanData;
class CSHeroData;
class CSHeroFetterEntry;
class CSHeroGongMingData;
class CSNotifyHeroZhenRongBootyRecord;
class CSPublicAttrImpactData;
class CSPublicHeroAttrData;
class CSPublicHeroData;
class CSPublicHeroEntry;
}  // namespace net

namespace KyvGame {

// One target hero's one-key star-up plan: the material numbers per cost entry of its next star.
class HeroOneKeyStarUpData {
public:
    explicit HeroOneKeyStarUpData(HeroDataEntryPtr self) : m_selfHero(std::move(self)) {}

    void AddUserHeroNo(std::vector<uint32_t> list) { m_useHeroNoList.push_back(std::move(list)); }
    // Without the 0 numbers, and without lists left empty.
    std::vector<std::vector<uint32_t>> UseHeroNoList() const;
    std::vector<uint32_t> GetAllUseHeroNo() const;
    // Hero id and the number of material heroes of that id, looked up in the logged-in roster, the ids
    // in the order in which they first occur.
    std::vector<std::pair<uint32_t, uint32_t>> GetShowHeroList() const;
    const HeroDataEntryPtr& selfHero() const { return m_selfHero; }
    const std::vector<std::vector<uint32_t>>& RawUseHeroNoList() const { return m_useHeroNoList; }

    bool IsSelected = true;

private:
    HeroDataEntryPtr m_selfHero;
    std::vector<std::vector<uint32_t>> m_useHeroNoList;
};

// One player's hero roster: every owned hero, the fight plan (five slots, empty ones null), the
// resonance list, fetters, claimed line-ups, the hero bag and, for the logged-in player only, the red
// dots and one-key plans. The server owns all of it: only its records change the roster.
class HeroDataMgr : public IHeroRoster {
public:
    static constexpr uint32_t StarUpStageNum = 4;
    static constexpr size_t kPlanSlots = 5;
    // The hero record's own limit: the roster never holds more heroes than one record can carry.
    static constexpr size_t kMaxRosterHeroes = 512;

    HeroDataMgr();
    ~HeroDataMgr();
    HeroDataMgr(const HeroDataMgr&) = delete;
    HeroDataMgr& operator=(const HeroDataMgr&) = delete;

    // Feeding.
    void UpdateHeroData(const net::CSHeroData* data, bool isSelfData);
    void UpdateHeroData(std::span<const net::CSPublicHeroEntry> data, bool isSelfData);
    void UpdateFightPlan(const net::CSFightPlanData& data);
    void UpdateFightPlan(const net::CSPublicHeroData& data);
    void UpdataZhenRongData(const net::CSNotifyHeroZhenRongBootyRecord& data);
    void UpdateSkinInfo();
    void UpdateAllHeroCurAttr();
    void UpdateHeroDataUpLvState();
    void ForceUpdateEquipDataRed();
    void ClearData();

    // Queries.
    HeroDataEntryPtr GetDataEntry(uint32_t heroNo) const;
    HeroDataEntryPtr GetDataEntryForID(uint32_t heroID) const;
    bool HaveOwnerHero(uint32_t heroId) const { return GetDataEntryForID(heroId) != nullptr; }
    bool CheckHeroEntryUnlock(uint32_t heroID) const { return HaveOwnerHero(heroID); }
    uint32_t GetHeroEntryUnlockStar(uint32_t heroID) const;
    HeroDataEntryPtr GetMaxDataEntryByID(uint32_t heroID) const;
    HeroDataEntryPtr GetMaxStarDataEntryByID(uint32_t heroID) const;
    HeroDataEntryPtr GetNoActiveHeroDataEntry(uint32_t heroId) const;
    // None, not an empty list, without such a hero.
    std::optional<std::vector<HeroDataEntryPtr>> GetHeroListByHeroID(uint32_t heroID) const;
    size_t GetHeroAllCnt() const { return m_heroDataList.size(); }
    std::vector<HeroDataEntryPtr> GetAllHeroList(bool isNeedSort) const;
    std::vector<HeroDataEntryPtr> GetAllTaskNoPlanHeroList() const { return m_heroDataList; }
    std::vector<HeroDataEntryPtr> GetAllHeroByProfrssion(uint32_t profession) const;
    std::vector<HeroDataEntryPtr> GetAllNoPlanHeroList(bool isFilterSp) const;
    std::vector<HeroDataEntryPtr> GetNoFightHeroList() const;
    HeroDataEntryPtr GetPlanHeroByProfrssion(uint32_t professionId) const;
    HeroDataEntryPtr GetFightHeroDataByProfession(uint32_t profession) const;
    const std::vector<HeroDataEntryPtr>& GetFightPlanEntry() const { return m_curAllOnPlanHero; }
    const std::vector<HeroDataEntryPtr>& GetFightPlanEntry(int32_t) const { return m_curAllOnPlanHero; }
    const std::vector<HeroDataEntryPtr>& GetCurFightPlanList() const { return m_curAllOnPlanHero; }
    std::vector<uint32_t> GetFightPlanID() const;
    int64_t GetFightPlanFightPower() const;
    bool CheckHeroIsFight(uint32_t heroNo) const { return CheckHeroIsInFightPlan(heroNo); }
    bool CheckHeroIsInFightPlan(uint32_t heroNo) const;
    bool CheckHeroIsInCurFightPlan(uint32_t heroNo) const { return CheckHeroIsInFightPlan(heroNo); }
    bool CheckHasBattleHeroToFightByData(const HeroDataEntry& entry) const;
    bool CheckHasBatterHeroToFight() const;
    std::vector<HeroDataEntryPtr> GetEntryByStarLvAndHeroIdAndGrading(uint32_t heroId, uint32_t starLv,
                                                                      uint32_t grading) const;
    std::vector<HeroDataEntryPtr> GetEntryByStarLvAndGrading(uint32_t starLv, uint32_t grading) const;
    std::vector<HeroDataEntryPtr> GetHomologyHeroEntryList(uint32_t heroId, uint32_t starLv, uint32_t grading) const;
    const std::vector<HeroDataEntryPtr>& GetHeroGongMingList() const { return m_heroGongMingDataList; }
    bool IsHeroInGongMingList(uint32_t heroNo) const;
    uint32_t GetHeroMaxLv() const;
    uint32_t GetGongMingLv() const;
    uint32_t GetMinLvFormGongMingListExpect(uint32_t heroNo) const;
    // The same, none while the roster holds no hero other than Sp ones.
    std::optional<uint32_t> ResonanceLevelBase(uint32_t heroNo) const;
    bool CheckHeroResonanceRed() const { return false; }
    const std::vector<std::unique_ptr<net::CSHeroFetterEntry>>& HeroFetterEntryList() const { return m_heroFetterEntryList; }
    const net::CSHeroFetterEntry* GetCSHeroFetterEntry(uint32_t fetterType) const;
    const std::vector<std::unique_ptr<net::CSPublicHeroAttrData>>& GetOtherPlayerHeroAttrData() const {
        return m_otherPlayerHeroAttrData;
    }
    bool IsGainZhenRongPrize(uint32_t zhenRongID) const;
    int32_t BagSize() const;
    int32_t BuyBagSizeCnt() const { return m_buyBagSizeCnt; }
    int32_t RebornCnt() const { return m_rebornCnt; }
    uint32_t HeroNum() const { return m_heroNum; }
    float TotalAtk() const { return m_totalAtk; }
    float TotalAtkSpeed() const { return m_totalAtkSpeed; }
    bool HasGongMingData() const { return m_hasGongMingData; }
    const net::CSHeroGongMingData& GongMingData() const { return *m_gongMingData; }
    bool IsSelfData() const { return m_isSelfData; }
    std::vector<std::shared_ptr<HeroOneKeyStarUpData>> GetHeroOneKeyStarUpList() const;

    // Growth checks and red dots.
    bool IsCanUpdateHeroStar(const HeroDataEntry& heroData, bool isHaveStage, uint32_t stage) const;
    bool IsEnoughToUp(std::span<const ResDef::HeroStarUpCostEntryCfg> costHero, const HeroDataEntry& heroData,
                      bool isFilterSp) const;
    bool IsCanUpdateSpSkill(const HeroDataEntry& heroData) const;
    std::vector<HeroDataEntryPtr> GetAllCanBeLinkHeroList(uint32_t profession) const;
    bool IsLinkTargetRed(const HeroDataEntry& heroData) const;
    std::vector<HeroDataEntryPtr> GetCanDecomposeList() const;
    bool IsCurCanPick(uint32_t curPickHeroNo, bool isShowTips) const;
    void CheckHeroRedNoteState();
    void CheckSelectHeroRed(const HeroDataEntry* heroData);
    void CheckCanShowZhenRongRed();
    void CheckGongMingCanUp();
    void CheckCanDecomposeRed();
    void ClearHeroRedByHeroNoList(std::span<const uint32_t> heroNoList);

    // One-key planning.
    void ComputeOneKeyList();
    void ComputeHeroCanUpStar(const HeroDataEntryPtr& selfDataEntry);
    void ComputeHeroCanUpStar(const HeroDataEntryPtr& selfDataEntry, const std::vector<HeroDataEntryPtr>& materials);
    std::vector<HeroDataEntryPtr> GetAllHeroMaterialList() const;

    // The attributes of the heroes of the fight plan, slot by slot (none for an empty slot).
    struct PlanHeroAttr {
        uint32_t HeroNO = 0;
        uint32_t HeroId = 0;
        uint32_t HeroLv = 0;
        uint32_t Star = 0;
        HeroActorAttrData Attr;
    };
    std::vector<std::optional<PlanHeroAttr>> GetFightPlanAttrs() const;

private:
    // Null when the roster is full and the number is new.
    HeroDataEntryPtr FindOrAdd(uint32_t heroNo);
    // Logs the first hero whose id has no base row.
    void WarnUnknownHeroId(uint32_t heroId, uint32_t heroNo);
    void RefreshSequence();
    void RefreshFightState();
    void RefreshAllAttr();
    void RebuildGongMingList();
    bool StagedGrowth(const HeroDataEntry& hero) const;
    void ClearNumberMap();

    // Kept for outside attribute sources; no roster operation fills or reads it yet.
    ActorAttrImpactMgr m_allOutsideAttrMgr{"AllOutsideAttr"};
    // The number map in insertion order (it is only ever emptied whole), with its index.
    std::vector<HeroDataEntryPtr> m_heroDataMapOrder;
    std::unordered_map<uint32_t, HeroDataEntryPtr> m_heroDataDic;
    std::vector<HeroDataEntryPtr> m_curAllOnPlanHero;
    std::vector<HeroDataEntryPtr> m_heroDataList;
    // Resonance heroes by number: emptied with the roster, never filled (the list below is what is read).
    std::unordered_map<uint32_t, HeroDataEntryPtr> m_heroGongMingDataDic;
    std::vector<HeroDataEntryPtr> m_heroGongMingDataList;
    std::vector<std::unique_ptr<net::CSPublicHeroAttrData>> m_otherPlayerHeroAttrData;
    std::vector<std::unique_ptr<net::CSHeroFetterEntry>> m_heroFetterEntryList;
    float m_totalAtk = 0;
    float m_totalAtkSpeed = 0;
    uint32_t m_heroNum = 0;
    int32_t m_bagSize = 0;
    int32_t m_buyBagSizeCnt = 0;
    int32_t m_rebornCnt = 0;
    std::vector<uint32_t> m_gainZhenRongIDs;
    std::unique_ptr<net::CSHeroGongMingData> m_gongMingData;
    bool m_hasGongMingData = false;
    bool m_isSelfData = false;
    bool m_loggedRosterBound = false;
    bool m_warnedUnknownHero = false;
    // The one-key plans by target number, in the order they were made.
    std::vector<std::shared_ptr<HeroOneKeyStarUpData>> m_heroOneKeyStarUpDatas;
    std::vector<HeroDataEntryPtr> m_canOneKeyStarList;
    std::vector<uint32_t> m_asOneKeyMaterialHeroNo;
    // Look-ups over the reserved numbers and the planned targets while the plans are built.
    std::unordered_set<uint32_t> m_oneKeyReserved;
    std::unordered_set<uint32_t> m_oneKeyTargets;
};

}  // namespace KyvGame
